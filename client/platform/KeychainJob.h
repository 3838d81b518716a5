#pragma once

#include <qt6keychain/keychain.h>

#include <QString>

// A job of the system's protected storage for one key, never falling back to a plain file. It has
// no parent and deletes itself once it has finished: the storage's answer may come after the object
// that asked is gone (the Secret Service answers from the event loop, and reaches the job then), so
// the job must outlive it. Connect `finished` with the asking object as the context, so that a late
// answer reaches nobody.
template <typename Job>
Job* NewKeychainJob(const QString& service, const QString& key)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}
