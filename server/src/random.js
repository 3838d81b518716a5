// The server's source of chance: the operating system's secure generator, read through
// crypto.randomInt. A source is a function giving a number in [0, 1); tables, bots and the mini
// games take one injected, so tests fix the deal.

import crypto from 'node:crypto';

// The widest range crypto.randomInt draws from: 2^48 - 1 values, each fraction its own.
const fractionSteps = 2 ** 48 - 1;

export function secureRandom() {
  return crypto.randomInt(fractionSteps) / fractionSteps;
}

// A whole number in [0, n) from a source.
export function randomBelow(random, n) {
  return Math.min(n - 1, Math.floor(random() * n));
}
