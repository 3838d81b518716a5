// A few worker threads for work that would hold up the event loop (and with it every other
// player). Jobs wait in one queue and go to the first free worker; a worker answers each
// message with one message. A worker that dies fails its job and is replaced by the next job.
//
//   const pool = new WorkerPool(new URL('./some-worker.js', import.meta.url), 2);
//   const output = await pool.run(input);   // input and output are structured-cloned
//   await pool.close();

import { Worker } from 'node:worker_threads';

export class WorkerPool {
  constructor(file, size) {
    this.file = file;
    this.size = Math.max(1, size);
    this.queue = [];
    this.idle = [];
    this.jobs = new Map(); // busy worker -> its job
    this.workers = new Set();
    this.closed = false;
  }

  run(input) {
    if (this.closed) return Promise.reject(new Error('The worker pool is closed.'));
    return new Promise((resolve, reject) => {
      this.queue.push({ input, resolve, reject });
      this.#dispatch();
    });
  }

  #dispatch() {
    while (this.queue.length && !this.closed) {
      const worker = this.idle.pop() ?? (this.workers.size < this.size ? this.#spawn() : null);
      if (!worker) return;
      const job = this.queue.shift();
      this.jobs.set(worker, job);
      // A busy worker keeps the process alive until its answer is in; an idle one does not.
      worker.ref();
      worker.postMessage(job.input);
    }
  }

  #spawn() {
    const worker = new Worker(this.file);
    this.workers.add(worker);
    const finish = (settle) => {
      const job = this.jobs.get(worker);
      this.jobs.delete(worker);
      if (job) settle(job);
    };
    worker.on('message', (output) => {
      finish((job) => job.resolve(output));
      worker.unref();
      this.idle.push(worker);
      this.#dispatch();
    });
    worker.on('error', (error) => finish((job) => job.reject(error)));
    worker.on('exit', (code) => {
      finish((job) => job.reject(new Error(`The worker stopped (exit code ${code}).`)));
      this.workers.delete(worker);
      this.idle = this.idle.filter((w) => w !== worker);
      this.#dispatch();
    });
    return worker;
  }

  async close() {
    this.closed = true;
    for (const job of this.queue.splice(0)) job.reject(new Error('The worker pool is closed.'));
    await Promise.all([...this.workers].map((worker) => worker.terminate()));
  }
}
