import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { WorkerPool } from '../src/worker-pool.js';

// A worker that answers { echo, started, ended } after `ms` milliseconds (the times of the job on
// the wall clock), or dies when asked to.
const echoWorker = new URL(`data:text/javascript,${encodeURIComponent(`
  import { parentPort } from 'node:worker_threads';
  parentPort.on('message', ({ echo, ms = 0, die = false }) => {
    if (die) throw new Error('asked to die');
    const started = Date.now();
    setTimeout(() => parentPort.postMessage({ echo, started, ended: Date.now() }), ms);
  });
`)}`);

// The most jobs that ran at the same moment.
function mostAtOnce(jobs) {
  return Math.max(...jobs.map(({ started }) => jobs.filter((job) => job.started <= started && started < job.ended).length));
}

describe('the worker pool', () => {
  it('runs jobs on its workers, queueing those beyond their number', async () => {
    const pool = new WorkerPool(echoWorker, 2);
    try {
      const jobs = await Promise.all([1, 2, 3, 4].map((n) => pool.run({ echo: n, ms: 50 })));
      assert.deepEqual(jobs.map((job) => job.echo), [1, 2, 3, 4]);
      assert.equal(pool.workers.size, 2, 'no more workers than asked for');
      assert.equal(mostAtOnce(jobs), 2, 'two jobs at a time, the others queued');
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
      assert.equal((await next).echo, 'after');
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
