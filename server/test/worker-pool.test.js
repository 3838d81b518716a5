import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { WorkerPool } from '../src/worker-pool.js';

// A worker that answers { echo } after `ms` milliseconds, or dies when asked to.
const echoWorker = new URL(`data:text/javascript,${encodeURIComponent(`
  import { parentPort } from 'node:worker_threads';
  parentPort.on('message', ({ echo, ms = 0, die = false }) => {
    if (die) throw new Error('asked to die');
    setTimeout(() => parentPort.postMessage({ echo }), ms);
  });
`)}`);

describe('the worker pool', () => {
  it('runs jobs on its workers, queueing those beyond their number', async () => {
    const pool = new WorkerPool(echoWorker, 2);
    try {
      const finished = [];
      const jobs = [1, 2, 3, 4].map((n) => pool.run({ echo: n, ms: 50 }).then((out) => { finished.push(n); return out.echo; }));
      assert.deepEqual(await Promise.all(jobs), [1, 2, 3, 4]);
      assert.equal(pool.workers.size, 2, 'no more workers than asked for');
      assert.deepEqual(new Set(finished.slice(0, 2)), new Set([1, 2]), 'the queued jobs ran after the first two');
    } finally {
      await pool.close();
    }
  });

  it('fails the job of a worker that dies and goes on with a new one', async () => {
    const pool = new WorkerPool(echoWorker, 1);
    try {
      const dying = pool.run({ die: true });
      const next = pool.run({ echo: 'after' });
      await assert.rejects(dying, /asked to die/);
      assert.deepEqual(await next, { echo: 'after' });
    } finally {
      await pool.close();
    }
  });

  it('refuses jobs once closed', async () => {
    const pool = new WorkerPool(echoWorker, 1);
    const outcomes = Promise.allSettled([pool.run({ echo: 1, ms: 10_000 }), pool.run({ echo: 2 })]);
    await pool.close();
    const [running, queued] = await outcomes;
    assert.equal(running.status, 'rejected', 'the running job ends with its worker');
    assert.match(queued.reason.message, /closed/);
    await assert.rejects(pool.run({ echo: 3 }), /closed/);
  });
});
