// A worker for the worker pool's tests: answers { echo } after `ms` milliseconds, or dies
// when asked to.
import { parentPort } from 'node:worker_threads';

parentPort.on('message', ({ echo, ms = 0, die = false }) => {
  if (die) throw new Error('asked to die');
  setTimeout(() => parentPort.postMessage({ echo }), ms);
});
