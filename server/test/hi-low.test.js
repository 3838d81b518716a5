import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { GuessAnimationMs } from '../src/minigames/hi-low.js';
import { isCardCode } from '../src/game/cards.js';
import { miniGamePlayer, request, resumedMiniGamePlayer, startServer, tempDir, testRoute } from './support/server.js';

const start = 1_000_000;

describe('High-Low', () => {
  let env;
  let clock = Date.UTC(2026, 5, 1, 12);
  before(async () => {
    env = await startServer({ now: () => clock, startingChips: start });
  });
  after(() => env.close());

  const join = (p, BetAmount) => request(p.hiLow, 'JoinHiLowGame', { playerId: p.id, BetAmount });
  const claim = (p, BetAmount) => request(p.hiLow, 'HiLowGameWinner', { playerId: p.id, BetAmount });
  const chips = (p) => env.server.accounts.chips(p.id);

  it('announces the bounds, the guesses and the multiplier, and deals one card more than the guesses', async () => {
    const p = await miniGamePlayer(env, 'hl_deal');
    const terms = await request(p.hiLow, 'HiLowGame', { playerId: p.id });
    assert.deepEqual(terms.result, { minBet: 100, maxBet: 100_000, cardSelectCount: 5, reward: 3 });
    const joined = await join(p, 500);
    assert.equal(joined.status, 'success');
    assert.equal(joined.result.BetAmount, 500);
    assert.equal(joined.result.chips, start - 500);
    assert.equal(joined.result.cards.length, 6);
    assert.ok(joined.result.cards.every(isCardCode));
    assert.equal(new Set(joined.result.cards).size, 6, 'one deck, no card twice');
  });

  it('takes a bet at either bound and refuses one outside them or above the balance, taking nothing', async () => {
    const p = await miniGamePlayer(env, 'hl_bounds');
    const cases = [
      [100, 'success'], [100_000, 'success'], [99, 'fail'], [100_001, 'fail'], [0, 'fail'], [-100, 'fail'],
    ];
    let expected = start;
    for (const [bet, status] of cases) {
      const answer = await join(p, bet);
      assert.equal(answer.status, status, `bet ${bet}`);
      if (status === 'success') expected -= bet;
      else assert.match(answer.message, /between 100 and 100,000 chips/);
      assert.equal(await chips(p), expected, `balance after bet ${bet}`);
    }
    await env.server.accounts.debit(p.id, (await chips(p)) - 150);
    const broke = await join(p, 200);
    assert.equal(broke.status, 'fail');
    assert.equal(await chips(p), 150);
  });

  it('pays bet x multiplier once, for a claim made after the guesses could be played', async () => {
    const p = await miniGamePlayer(env, 'hl_win');
    const dealt = ['7H', '7S', 'AD', '2C', 'KD', 'KS'];
    assert.equal((await testRoute(env, '/test/hilow', { cards: dealt.join(','), playerId: p.id })).status, 200);
    const joined = await join(p, 1000);
    assert.deepEqual(joined.result.cards, dealt);
    clock += 4 * GuessAnimationMs;
    const won = await claim(p, 1000);
    assert.equal(won.status, 'success', won.message);
    assert.deepEqual(won.result, { BetAmount: 1000, winChips: 3000, chips: start + 2000 });
    const again = await claim(p, 1000);
    assert.equal(again.status, 'fail');
    assert.equal(await chips(p), start + 2000, 'a second claim pays nothing');
  });

  it('refuses a forged claim and ends the game it names', async () => {
    const cases = [
      { title: 'without a join', bet: 1000, joinBet: null, waitMs: 60_000 },
      { title: 'for another amount', bet: 2000, joinBet: 1000, waitMs: 60_000 },
      { title: 'sooner than four guesses animate', bet: 1000, joinBet: 1000, waitMs: 4 * GuessAnimationMs - 1 },
      { title: 'at once', bet: 1000, joinBet: 1000, waitMs: 0 },
    ];
    for (const [n, { title, bet, joinBet, waitMs }] of cases.entries()) {
      const p = await miniGamePlayer(env, `hl_forged${n}`);
      if (joinBet !== null) assert.equal((await join(p, joinBet)).status, 'success');
      const taken = start - (joinBet ?? 0);
      clock += waitMs;
      const forged = await claim(p, bet);
      assert.equal(forged.status, 'fail', title);
      assert.notEqual(forged.message, '');
      assert.equal(await chips(p), taken, `${title}: nothing paid`);
      clock += 60_000;
      assert.equal((await claim(p, joinBet ?? bet)).status, 'fail', `${title}: the game is over after one claim`);
      assert.equal(await chips(p), taken);
    }
  });

  it('lets a two-card game be claimed at once, as its only guess ends it without a slide', async () => {
    const p = await miniGamePlayer(env, 'hl_two');
    await testRoute(env, '/test/hilow', { cards: '2H,9S', playerId: p.id });
    assert.deepEqual((await join(p, 100)).result.cards, ['2H', '9S']);
    assert.equal((await claim(p, 100)).status, 'success');
    assert.equal(await chips(p), start + 200);
  });

  it('gives up an unfinished game at the next join: only the new bet can be claimed', async () => {
    const p = await miniGamePlayer(env, 'hl_rejoin');
    await join(p, 5000);
    await join(p, 100);
    clock += 60_000;
    assert.equal((await claim(p, 5000)).status, 'fail');
    assert.equal(await chips(p), start - 5100, 'the first bet stays lost, as closing the game mid-way leaves it');
  });

  it('pays the game joined on one connection once when the account claims it on another', async () => {
    const p = await miniGamePlayer(env, 'hl_twice');
    await join(p, 1000);
    clock += 60_000;
    const other = await resumedMiniGamePlayer(env, p);
    assert.equal((await claim(other, 1000)).status, 'success');
    assert.equal((await claim(other, 1000)).status, 'fail');
    assert.equal((await claim(p, 1000)).status, 'fail', 'the old connection no longer speaks for the account');
    assert.equal(await chips(p), start + 2000);
  });

  it('refuses a fixed deal that is not two or more different cards', async () => {
    for (const cards of ['AD', 'AD,AD', 'AD,1X', '']) {
      assert.equal((await testRoute(env, '/test/hilow', { cards })).status, 400, cards);
    }
  });
});

describe('High-Low across a restart and under a time scale', () => {
  it('keeps the taken bet of a game in play through a restart and pays its claim once', async () => {
    const dataDir = tempDir();
    let clock = Date.UTC(2026, 5, 1, 12);
    const first = await startServer({ dataDir, now: () => clock, startingChips: start });
    const p = await miniGamePlayer(first, 'hl_restart');
    const joined = await request(p.hiLow, 'JoinHiLowGame', { playerId: p.id, BetAmount: 2000 });
    assert.equal(joined.status, 'success');
    await first.close();

    clock += 60_000;
    const second = await startServer({ dataDir, now: () => clock });
    try {
      const { hiLow: socket } = await resumedMiniGamePlayer(second, p);
      assert.equal(await second.server.accounts.chips(p.id), start - 2000, 'the bet stays taken');
      const won = await request(socket, 'HiLowGameWinner', { playerId: p.id, BetAmount: 2000 });
      assert.equal(won.status, 'success');
      assert.equal(won.result.chips, start + 4000);
      assert.equal((await request(socket, 'HiLowGameWinner', { playerId: p.id, BetAmount: 2000 })).status, 'fail');
    } finally {
      await second.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it('shortens the wait for a claim by the time scale of a test server', async () => {
    let clock = 0;
    const env = await startServer({ now: () => clock, timeScale: 10 });
    try {
      const p = await miniGamePlayer(env, 'hl_scaled');
      await request(p.hiLow, 'JoinHiLowGame', { playerId: p.id, BetAmount: 100 });
      clock += (4 * GuessAnimationMs) / 10;
      assert.equal((await request(p.hiLow, 'HiLowGameWinner', { playerId: p.id, BetAmount: 100 })).status, 'success');
    } finally {
      await env.close();
    }
  });

  it('has no deal-fixing route without --test', async () => {
    const env = await startServer({ test: false });
    try {
      assert.equal((await testRoute(env, '/test/hilow', { cards: 'AD,KD' })).status, 404);
    } finally {
      await env.close();
    }
  });
});
