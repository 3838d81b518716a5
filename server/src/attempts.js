// Limits on attempts that guess or flood: throttles that make each failure beyond a free
// allowance wait longer, hourly quotas, and the queue that shares the password hashing fairly
// between addresses. Everything lives in memory and is forgotten with time.

// A failure throttle per key (a user name, an account, an address). Up to `free` failures go
// unhindered; after that every attempt waits for the delay set by the last failure, which starts
// at baseMs and doubles with each failure up to maxMs. Failures are forgotten forgetMs after the
// last one. With `inFlight`, attempts still running count as possible failures, so that requests
// sent all at once cannot pass the allowance before the first of them has failed.
export class Throttle {
  constructor({ free, baseMs, maxMs, forgetMs, inFlight = false, now }) {
    Object.assign(this, { free, baseMs, maxMs, forgetMs, inFlight, now });
    this.entries = new Map(); // key -> { failures, pending, until, last }
  }

  #entry(key) {
    let entry = this.entries.get(key);
    const now = this.now();
    if (entry && entry.pending === 0 && entry.until <= now && now - entry.last > this.forgetMs) {
      this.entries.delete(key);
      entry = undefined;
    }
    return entry;
  }

  #touch(key) {
    let entry = this.#entry(key);
    if (!entry) {
      entry = { failures: 0, pending: 0, until: 0, last: this.now() };
      this.entries.set(key, entry);
    }
    return entry;
  }

  // How long the next attempt on the key must wait, in ms; 0 when it may go now.
  waitMs(key) {
    const entry = this.#entry(key);
    if (!entry) return 0;
    const now = this.now();
    if (entry.until > now) return entry.until - now;
    if (this.inFlight && entry.pending > 0 && entry.failures + entry.pending >= this.free) return this.baseMs;
    return 0;
  }

  begin(key) {
    this.#touch(key).pending += 1;
  }

  // Ends an attempt that begin() started; a failed one counts.
  end(key, failed) {
    const entry = this.#touch(key);
    entry.pending = Math.max(0, entry.pending - 1);
    if (failed) this.fail(key);
  }

  fail(key) {
    const entry = this.#touch(key);
    const now = this.now();
    entry.failures += 1;
    entry.last = now;
    if (entry.failures >= this.free) {
      entry.until = now + Math.min(this.maxMs, this.baseMs * 2 ** (entry.failures - this.free));
    }
  }

  // A success: the key's failures are forgiven.
  clear(key) {
    const entry = this.entries.get(key);
    if (!entry) return;
    if (entry.pending === 0) this.entries.delete(key);
    else Object.assign(entry, { failures: 0, until: 0 });
  }

  sweep() {
    for (const key of [...this.entries.keys()]) this.#entry(key);
  }
}

// At most `limit` uses per key within any windowMs.
export class Quota {
  constructor({ limit, windowMs, now }) {
    Object.assign(this, { limit, windowMs, now });
    this.uses = new Map(); // key -> times of the uses in the window, oldest first
  }

  #recent(key) {
    const since = this.now() - this.windowMs;
    const times = (this.uses.get(key) || []).filter((time) => time > since);
    if (times.length) this.uses.set(key, times);
    else this.uses.delete(key);
    return times;
  }

  // Takes one use; returns 0, or (taking nothing) the ms until a use is free again.
  take(key) {
    const times = this.#recent(key);
    if (times.length >= this.limit) return Math.max(1, times[0] + this.windowMs - this.now());
    times.push(this.now());
    this.uses.set(key, times);
    return 0;
  }

  // Gives back the newest use, for an attempt that did not happen after all.
  giveBack(key) {
    const times = this.uses.get(key);
    if (!times) return;
    times.pop();
    if (!times.length) this.uses.delete(key);
  }

  sweep() {
    for (const key of [...this.uses.keys()]) this.#recent(key);
  }
}

// Runs at most `limit` tasks at once. The next task comes from the key with the fewest tasks
// running, and among those the one served longest ago, so that one address sending many
// requests queues behind itself and not in front of everyone else.
export class FairQueue {
  constructor(limit) {
    this.limit = limit;
    this.running = 0;
    this.starts = 0;
    this.keys = new Map(); // key -> { jobs: [{ task, resolve, reject }], running, lastStart }
  }

  run(key, task) {
    return new Promise((resolve, reject) => {
      let state = this.keys.get(key);
      if (!state) {
        state = { jobs: [], running: 0, lastStart: 0 };
        this.keys.set(key, state);
      }
      state.jobs.push({ task, resolve, reject });
      this.#pump();
    });
  }

  #nextKey() {
    let best = null;
    for (const [key, state] of this.keys) {
      if (!state.jobs.length) continue;
      const better = !best || state.running < best.state.running
        || (state.running === best.state.running && state.lastStart < best.state.lastStart);
      if (better) best = { key, state };
    }
    return best;
  }

  #pump() {
    for (let next = this.#nextKey(); next && this.running < this.limit; next = this.#nextKey()) {
      const { key, state } = next;
      const job = state.jobs.shift();
      this.running += 1;
      state.running += 1;
      state.lastStart = ++this.starts;
      Promise.resolve()
        .then(job.task)
        .then(job.resolve, job.reject)
        .finally(() => {
          this.running -= 1;
          state.running -= 1;
          if (!state.running && !state.jobs.length) this.keys.delete(key);
          this.#pump();
        });
    }
  }
}

// "30 seconds", "1 minute", "15 minutes": a wait as a player reads it, rounded up.
export function waitText(ms) {
  const seconds = Math.max(1, Math.ceil(ms / 1000));
  if (seconds < 60) return seconds === 1 ? '1 second' : `${seconds} seconds`;
  const minutes = Math.ceil(seconds / 60);
  return minutes === 1 ? '1 minute' : `${minutes} minutes`;
}
