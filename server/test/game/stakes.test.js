import { test } from 'node:test';
import assert from 'node:assert/strict';
import { stakeRange, isValidBet, stakeAfterBet } from '../../src/game/stakes.js';

test('stake bounds', async (t) => {
  const cases = [
    [{ stake: 100, seen: false, chips: 10_000, chaalLimit: 0 }, 100, 200, 'blind: one to two stakes'],
    [{ stake: 100, seen: true, chips: 10_000, chaalLimit: 0 }, 200, 400, 'seen: two to four stakes'],
    [{ stake: 100, seen: true, chips: 10_000, chaalLimit: 300 }, 200, 300, 'chaal limit caps the maximum'],
    [{ stake: 200, seen: true, chips: 10_000, chaalLimit: 300 }, 300, 300, 'chaal limit caps the minimum too'],
    [{ stake: 100, seen: false, chips: 10_000, chaalLimit: 150 }, 100, 150, 'blind under a limit'],
    [{ stake: 100, seen: true, chips: 10_000, chaalLimit: 300, noLimit: true }, 200, 10_000, 'no limit: up to the balance'],
    [{ stake: 100, seen: false, chips: 150, chaalLimit: 0 }, 100, 150, 'balance caps the maximum'],
    [{ stake: 100, seen: true, chips: 150, chaalLimit: 0 }, 200, 0, 'balance below the minimum: no bet'],
  ];
  for (const [input, min, max, title] of cases) {
    await t.test(title, () => {
      const range = stakeRange(input);
      assert.equal(range.minChaal, min);
      assert.equal(range.maxChaal, max);
      assert.equal(range.canBet, max > 0);
    });
  }
});

test('bets inside the bounds only', () => {
  const range = stakeRange({ stake: 100, seen: true, chips: 1000 });
  for (const [amount, ok] of [[200, true], [400, true], [300, true], [199, false], [401, false], [250.5, false], [Number.NaN, false]]) {
    assert.equal(isValidBet(range, amount), ok, String(amount));
  }
});

test('stake after a bet', () => {
  assert.equal(stakeAfterBet(100, 200, false), 200);
  assert.equal(stakeAfterBet(100, 400, true), 200);
  assert.equal(stakeAfterBet(100, 200, true), 100);
  assert.equal(stakeAfterBet(200, 300, true), 200); // a capped seen bet never lowers it
});
