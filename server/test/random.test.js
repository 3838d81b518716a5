import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import { describe, it } from 'node:test';
import { newDeck, shuffledDeck } from '../src/game/cards.js';
import { secureRandom } from '../src/random.js';
import { miniGamePlayer, request, startServer, testRoute } from './support/server.js';

describe('the source of chance', () => {
  it('reads the secure generator through crypto.randomInt, a fraction in [0, 1)', (t) => {
    const widest = 2 ** 48 - 1;
    const calls = t.mock.method(crypto, 'randomInt', (max) => max - 1);
    assert.ok(secureRandom() < 1);
    assert.deepEqual(calls.mock.calls[0].arguments, [widest]);
    calls.mock.mockImplementation(() => 0);
    assert.equal(secureRandom(), 0);
    calls.mock.restore();
    for (let i = 0; i < 1000; i++) {
      const x = secureRandom();
      assert.ok(x >= 0 && x < 1);
    }
    assert.deepEqual(shuffledDeck(secureRandom).sort(), newDeck().sort(), 'a shuffle is a permutation of the deck');
  });

  it('deals the tables, the bots and the three games from the secure generator unless a test injects another', async (t) => {
    const env = await startServer({ startingChips: 0 });
    try {
      const { tables, hiLow, scratchCard, luckyDraw } = env.server;
      for (const [what, random] of Object.entries({
        tables: tables.random, bots: tables.bots.random, hiLow: hiLow.random, scratchCard: scratchCard.random, luckyDraw: luckyDraw.random,
      })) assert.equal(random, secureRandom, what);

      const p = await miniGamePlayer(env, 'secure');
      await env.server.accounts.credit(p.id, 1000);
      // With the generator pinned to its lowest value, every draw is the first choice.
      t.mock.method(crypto, 'randomInt', () => 0);
      const dealt = await request(p.hiLow, 'JoinHiLowGame', { playerId: p.id, BetAmount: 100 });
      assert.deepEqual(dealt.result.cards, shuffledDeck(() => 0).slice(0, 6));
      assert.equal((await request(p.scratch, 'JoinScratchCardGame', { playerId: p.id, daimonds: 1 })).result.amount, 0);
      await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: newDeck()[0] });
      assert.equal((await testRoute(env, '/test/luckydraw')).body.card, newDeck()[0]);
    } finally {
      await env.close();
    }
  });
});
