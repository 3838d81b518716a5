import assert from 'node:assert/strict';
import fs from 'node:fs';
import { describe, it } from 'node:test';
import { defaults } from '../src/config.js';
import { GuessAnimationMs } from '../src/minigames/hi-low.js';
import { LuckyCardProduct } from '../src/minigames/lucky-draw.js';
import { miniGamePlayer, request, resumedMiniGamePlayer, startServer, tempDir, testRoute } from './support/server.js';

const startChips = 100_000;
const startDiamonds = 10;
const total = defaults.scratchPrizes.reduce((sum, p) => sum + p.weight, 0);
function fractionFor(amount) {
  let below = 0;
  for (const prize of defaults.scratchPrizes) {
    if (prize.amount === amount) return (below + prize.weight / 2) / total;
    below += prize.weight;
  }
  throw new Error(`no prize of ${amount}`);
}

describe('chips and diamonds across the three games', () => {
  it('move only by the bets, fees and prizes the server decided, through forged claims, a second connection and a restart', async () => {
    const dataDir = tempDir();
    let clock = Date.UTC(2026, 5, 1, 12, 1);
    const draws = [];
    const options = {
      dataDir, now: () => clock, random: () => draws.shift() ?? 0, startingChips: startChips, startingDiamonds: startDiamonds,
      verifyLuckyCardReceipt: async (receipt) => (receipt.startsWith('bought-by-')
        ? { productId: LuckyCardProduct, transactionId: receipt, playerId: receipt.slice('bought-by-'.length) } : null),
    };
    let env = await startServer(options);
    const expected = {};
    const names = ['ledger_a', 'ledger_b', 'ledger_c'];
    const players = [];
    for (const name of names) {
      const p = await miniGamePlayer(env, name);
      players.push(p);
      expected[p.id] = { chips: startChips, diamonds: startDiamonds };
    }
    const [a, b, c] = players;
    const check = async (when) => {
      for (const p of players) {
        const row = await env.server.accounts.get(p.id);
        assert.deepEqual({ chips: row.chips, diamonds: row.diamonds }, expected[p.id], `${when}: ${p.id}`);
      }
    };

    try {
      // High-Low: a wins a fixed five-card game, b loses (claims nothing), c forges a win.
      await testRoute(env, '/test/hilow', { cards: '3H,9S,2D,AC,TD', playerId: a.id });
      for (const [p, bet] of [[a, 2000], [b, 500], [c, 10_000]]) {
        assert.equal((await request(p.hiLow, 'JoinHiLowGame', { playerId: p.id, BetAmount: bet })).status, 'success');
        expected[p.id].chips -= bet;
      }
      assert.equal((await request(c.hiLow, 'HiLowGameWinner', { playerId: c.id, BetAmount: 10_000 })).status, 'fail');
      clock += 3 * GuessAnimationMs;
      assert.equal((await request(a.hiLow, 'HiLowGameWinner', { playerId: a.id, BetAmount: 2000 })).status, 'success');
      expected[a.id].chips += 2000 * defaults.hiLowMultiplier;
      await check('after High-Low');

      // Scratch card: a and b pay for a card; a uncovers it naming more than it holds.
      draws.push(fractionFor(5000), fractionFor(0));
      for (const p of [a, b]) {
        assert.equal((await request(p.scratch, 'JoinScratchCardGame', { playerId: p.id, daimonds: 1 })).status, 'success');
        expected[p.id].diamonds -= 1;
      }
      await request(a.scratch, 'ScratchCardWinner', { playerId: a.id, daimonds: 1, scratchCardCount: 1, amount: 100_000 });
      expected[a.id].chips += 5000;
      await check('after the scratch cards');

      // Lucky draw: a takes a free card, b a bought one, c both a free and a forged bought one.
      for (const [p, card, purchaseReceipt] of [[a, 'KH'], [b, 'KH', `bought-by-${b.id}`], [c, 'QH'], [c, 'KH', `bought-by-${a.id}`]]) {
        await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card, ...(purchaseReceipt ? { purchaseReceipt } : {}) });
      }
      await check('after taking lucky cards');
      await env.close();

      // A restart with b's scratch card and the lucky cards still open.
      clock += 60_000;
      env = await startServer(options);
      const back = await Promise.all(players.map((p) => resumedMiniGamePlayer(env, p)));
      await request(back[1].scratch, 'JoinScratchCardGame', { playerId: b.id, daimonds: 1 });
      await request(back[1].scratch, 'ScratchCardWinner', { playerId: b.id, daimonds: 1, scratchCardCount: 1, amount: 5000 });
      await request(back[1].scratch, 'ScratchCardWinner', { playerId: b.id, daimonds: 1, scratchCardCount: 1, amount: 5000 });
      await request(back[0].hiLow, 'HiLowGameWinner', { playerId: a.id, BetAmount: 2000 });
      await testRoute(env, '/test/luckydraw', { card: 'KH' });
      await testRoute(env, '/test/luckydraw', { card: 'KH' });
      expected[a.id].chips += defaults.luckyDrawPrize;
      expected[b.id].chips += defaults.luckyDrawPrize;
      await check('after the draw');
    } finally {
      await env.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
