// Timers on a virtual clock, with the same shape as the Table's `timers` dependency. Time moves
// only when advance() or runNext() is called, so tests step a round exactly and benchmarks run
// tables as fast as the processor allows. Each timer's work may go on asynchronously (a table
// step waiting for its balance changes): a timer function that answers a promise is waited
// for, and the work it started is let settle, before the clock moves on, so that the timers it
// sets start from its own time.

// Resolves once the work that the promises settled so far started is done: every microtask, and
// whatever they queued, runs before an immediate.
const settled = () => new Promise((resolve) => setImmediate(resolve));

export class VirtualTimers {
  constructor() {
    this.time = 0;
    this.seq = 0;
    this.queue = [];
    this.setTimeout = this.setTimeout.bind(this);
    this.clearTimeout = this.clearTimeout.bind(this);
    this.now = this.now.bind(this);
  }

  now() {
    return this.time;
  }

  setTimeout(fn, ms) {
    const timer = { at: this.time + Math.max(0, ms), seq: (this.seq += 1), fn };
    this.queue.push(timer);
    return timer;
  }

  clearTimeout(timer) {
    const at = this.queue.indexOf(timer);
    if (at >= 0) this.queue.splice(at, 1);
  }

  pending() {
    return this.queue.length;
  }

  #takeDue(limit) {
    let best = -1;
    for (let i = 0; i < this.queue.length; i += 1) {
      const t = this.queue[i];
      if (t.at > limit) continue;
      if (best < 0 || t.at < this.queue[best].at || (t.at === this.queue[best].at && t.seq < this.queue[best].seq)) best = i;
    }
    return best < 0 ? null : this.queue.splice(best, 1)[0];
  }

  // Runs every timer due within `ms` from now, in time order, then sets the clock to now + ms.
  async advance(ms) {
    const end = this.time + ms;
    for (let t = this.#takeDue(end); t; t = this.#takeDue(end)) {
      this.time = t.at;
      await t.fn();
      await settled();
    }
    this.time = end;
  }

  // Runs the next timer, whenever it is due; false when none is left.
  async runNext() {
    const t = this.#takeDue(Infinity);
    if (!t) return false;
    this.time = Math.max(this.time, t.at);
    await t.fn();
    await settled();
    return true;
  }
}
