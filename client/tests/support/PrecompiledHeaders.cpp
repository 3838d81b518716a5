// The translation unit that makes the precompiled headers shared by the unoptimised suites.
