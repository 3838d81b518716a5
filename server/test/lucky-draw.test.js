import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { newDeck } from '../src/game/cards.js';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { drawTimeText, LuckyCardProduct } from '../src/minigames/lucky-draw.js';
import { miniGamePlayer, request, resumedMiniGamePlayer, startServer, tempDir, testRoute } from './support/server.js';

const day = 24 * 3600 * 1000;
const prize = 250_000;

// The store's check as the lucky draw calls it: "lucky:OWNER:N" is a genuine lucky-card receipt
// issued to OWNER, "chips:OWNER:N" a genuine receipt of another product; anything else is forged.
async function storeVerifier(receipt) {
  const [kind, owner, n] = receipt.split(':');
  if (!n) return null;
  if (kind === 'lucky') return { productId: LuckyCardProduct, transactionId: `purchase-${owner}-${n}`, playerId: owner };
  if (kind === 'chips') return { productId: 'com.velmora.chips.small', transactionId: `purchase-${owner}-${n}`, playerId: owner };
  if (kind === 'broken') throw new Error('the store is down');
  return null;
}

// The random fraction that draws `card`.
const drawing = (card) => (newDeck().indexOf(card) + 0.5) / 52;

describe('lucky draw', () => {
  let env;
  let clock = Date.UTC(2026, 5, 1, 12, 3);
  before(async () => {
    env = await startServer({ now: () => clock, startingChips: 0, verifyLuckyCardReceipt: storeVerifier });
  });
  after(() => env.close());

  const take = (p, card, purchaseReceipt) =>
    request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card, ...(purchaseReceipt === undefined ? {} : { purchaseReceipt }) });
  const cardsOf = async (p) => (await request(p.lucky, 'LuckyDrawMyCards', { playerId: p.id })).result.yourCards;

  it('grants three free cards a day, counted against the maximum, then refuses a card without a receipt', async () => {
    const p = await miniGamePlayer(env, 'ld_free');
    const before = await request(p.lucky, 'LuckyDrawGame', { playerId: p.id });
    assert.deepEqual(before.result, {
      time: drawTimeText(Date.UTC(2026, 5, 1, 12, 10)), prize, nx: 0, isFreeTurn: true, enableCardsSelection: true,
      gamePlayCount: 0, maxGamePlayCount: 3,
    });
    for (const [n, card] of ['AD', '7C', 'KH'].entries()) {
      const taken = await take(p, card);
      assert.equal(taken.status, 'success');
      assert.notEqual(taken.message, '');
      assert.equal(taken.result.gamePlayCount, n + 1);
      assert.equal(taken.result.isFreeTurn, n + 1 < 3);
    }
    const refused = await take(p, '2S');
    assert.equal(refused.status, 'fail');
    assert.match(refused.message, /free cards/);
    assert.deepEqual(await cardsOf(p), ['AD', '7C', 'KH']);
    clock += day;
    assert.equal((await request(p.lucky, 'LuckyDrawGame', { playerId: p.id })).result.isFreeTurn, true, 'a new day, new free cards');
    clock -= day;
  });

  it('takes a bought card against a genuine lucky-card receipt, once', async () => {
    const p = await miniGamePlayer(env, 'ld_bought');
    const thief = await miniGamePlayer(env, 'ld_thief');
    for (const card of ['AS', 'AH', 'AC']) await take(p, card);
    const receipt = `lucky:${p.id}:1`;
    const bought = await take(p, 'QD', receipt);
    assert.equal(bought.status, 'success', bought.message);
    assert.deepEqual(bought.result.yourCards, ['AS', 'AH', 'AC', 'QD']);
    assert.equal(bought.result.gamePlayCount, 3, 'a bought card takes no free turn');

    const repeated = await take(p, 'QD', receipt);
    assert.equal(repeated.status, 'success', 'the same join again (its answer lost) answers as the first');
    const refusals = [
      ['the receipt for another card', p, 'JD', receipt],
      ["another player's receipt", thief, 'JD', receipt],
      ['a forged receipt', p, 'JD', 'lucky-looking text'],
      ['a receipt of another product', p, 'JD', `chips:${p.id}:2`],
      ['a receipt the store cannot check now', p, 'JD', `broken:${p.id}:3`],
    ];
    for (const [title, who, card, text] of refusals) {
      const answer = await take(who, card, text);
      assert.equal(answer.status, 'fail', title);
      assert.notEqual(answer.message, '', title);
    }
    assert.deepEqual(await cardsOf(p), ['AS', 'AH', 'AC', 'QD']);
    assert.deepEqual(await cardsOf(thief), []);
  });

  it('refuses a card the player holds already, or that is no card, and keeps the receipt for another card', async () => {
    const p = await miniGamePlayer(env, 'ld_twice');
    await take(p, '9H');
    for (const card of ['9H', '', 'ZZ', '10H']) assert.equal((await take(p, card, `lucky:${p.id}:9`)).status, 'fail', card);
    assert.equal((await take(p, '8H', `lucky:${p.id}:9`)).status, 'success');
    assert.deepEqual(await cardsOf(p), ['9H', '8H']);
  });

  it('pays every holder of the drawn card once and keeps the winners of the last draw', async () => {
    const holders = [await miniGamePlayer(env, 'ld_hold1'), await miniGamePlayer(env, 'ld_hold2')];
    const other = await miniGamePlayer(env, 'ld_other');
    for (const h of holders) await take(h, '5D');
    await take(holders[0], '6D');
    await take(other, '4D');
    const drawn = await testRoute(env, '/test/luckydraw', { card: '5D' });
    assert.equal(drawn.status, 200);
    assert.equal(drawn.body.card, '5D');
    const answer = await request(other.lucky, 'LuckyDrawWinner', { playerId: other.id });
    assert.equal(answer.result.card, '5D');
    assert.deepEqual(answer.result.winners.map((w) => [w.playerId, w.playerName, w.prize]),
      [[holders[0].id, 'Player ld_hold1', prize], [holders[1].id, 'Player ld_hold2', prize]]);
    assert.deepEqual(answer.result.winners[0], {
      playerId: holders[0].id, playerName: 'Player ld_hold1', prize, fbPlayerId: '', profilePictureType: 'avatar',
      profilePictureUrl: '', avatarId: 0,
    });
    assert.deepEqual(await Promise.all(holders.map((h) => env.server.accounts.chips(h.id))), [prize, prize], 'two cards, one of them lucky: one prize');
    assert.equal(await env.server.accounts.chips(other.id), 0);
    assert.deepEqual(await cardsOf(holders[0]), [], 'the next draw starts empty');

    await testRoute(env, '/test/luckydraw', { card: '5D' });
    assert.deepEqual(await Promise.all(holders.map((h) => env.server.accounts.chips(h.id))), [prize, prize], 'a later draw pays nobody again');
    assert.deepEqual((await request(other.lucky, 'LuckyDrawWinner', { playerId: other.id })).result, { card: '5D', winners: [] });
  });

  it('refuses a test draw of something that is no card', async () => {
    assert.equal((await testRoute(env, '/test/luckydraw', { card: 'XX' })).status, 400);
  });
});

describe('lucky draw schedule', () => {
  it('answers no lucky card before the first draw, and draws at the next whole ten minutes', async () => {
    const base = Date.UTC(2026, 5, 1, 12, 3);
    const timers = new VirtualTimers();
    const env = await startServer({ timers, now: () => base + timers.now(), startingChips: 0, random: () => drawing('JC') });
    try {
      const p = await miniGamePlayer(env, 'ld_sched');
      assert.deepEqual((await request(p.lucky, 'LuckyDrawWinner', { playerId: p.id })).result, { card: '', winners: [] });
      await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: 'JC' });
      await timers.advance(7 * 60 * 1000 - 1);
      await env.server.luckyDraw.idle();
      assert.equal(await env.server.accounts.chips(p.id), 0);
      await timers.advance(1);
      await env.server.luckyDraw.idle();
      assert.equal(await env.server.accounts.chips(p.id), prize);
      const game = await request(p.lucky, 'LuckyDrawGame', { playerId: p.id });
      assert.equal(game.result.time, drawTimeText(Date.UTC(2026, 5, 1, 12, 20)));
    } finally {
      await env.close();
    }
  });

  it('makes a draw whose time has come before a request reads it, when its timer is late', async () => {
    let clock = Date.UTC(2026, 5, 1, 12, 3);
    const env = await startServer({ now: () => clock, startingChips: 0, random: () => drawing('8C') });
    try {
      const p = await miniGamePlayer(env, 'ld_late');
      await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: '8C' });
      clock = Date.UTC(2026, 5, 1, 12, 10);
      assert.deepEqual((await request(p.lucky, 'LuckyDrawMyCards', { playerId: p.id })).result.yourCards, [], 'a new draw');
      assert.equal((await request(p.lucky, 'LuckyDrawWinner', { playerId: p.id })).result.card, '8C');
      assert.equal(await env.server.accounts.chips(p.id), prize);
    } finally {
      await env.close();
    }
  });

  it('follows the configured minutes between draws', async () => {
    const timers = new VirtualTimers();
    const env = await startServer({ timers, now: () => timers.now(), luckyDrawMinutes: 1, random: () => drawing('2S') });
    try {
      const p = await miniGamePlayer(env, 'ld_minute');
      await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: '2S' });
      const before = await env.server.accounts.chips(p.id);
      await timers.advance(60 * 1000);
      await env.server.luckyDraw.idle();
      assert.equal(await env.server.accounts.chips(p.id), before + prize);
    } finally {
      await env.close();
    }
  });

  it('keeps the cards through a restart and makes a draw whose time passed while the server was down', async () => {
    const dataDir = tempDir();
    let clock = Date.UTC(2026, 5, 1, 12, 3);
    const first = await startServer({ dataDir, now: () => clock, startingChips: 0, verifyLuckyCardReceipt: storeVerifier });
    const p = await miniGamePlayer(first, 'ld_restart');
    await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: 'TS' });
    await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: 'TH', purchaseReceipt: `lucky:${p.id}:1` });
    await first.close();

    clock = Date.UTC(2026, 5, 1, 12, 25);
    const second = await startServer({ dataDir, now: () => clock, random: () => drawing('TH'), verifyLuckyCardReceipt: storeVerifier });
    try {
      const back = await resumedMiniGamePlayer(second, p);
      const winners = await request(back.lucky, 'LuckyDrawWinner', { playerId: p.id });
      assert.equal(winners.result.card, 'TH');
      assert.deepEqual(winners.result.winners.map((w) => w.playerId), [p.id]);
      assert.equal(await second.server.accounts.chips(p.id), prize);
      const reused = await request(back.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: 'TH', purchaseReceipt: `lucky:${p.id}:1` });
      assert.equal(reused.status, 'fail', 'a receipt of a past draw stays used');
      const game = await request(back.lucky, 'LuckyDrawGame', { playerId: p.id });
      assert.equal(game.result.time, drawTimeText(Date.UTC(2026, 5, 1, 12, 30)));
    } finally {
      await second.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it('refuses every receipt until the store verifier is connected, and has no draw route without --test', async () => {
    const env = await startServer({ test: false });
    try {
      const p = await miniGamePlayer(env, 'ld_default');
      for (const card of ['AD', 'KD', 'QD']) await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card });
      const bought = await request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card: 'JD', purchaseReceipt: `lucky:${p.id}:1` });
      assert.equal(bought.status, 'fail');
      assert.equal((await testRoute(env, '/test/luckydraw')).status, 404);
    } finally {
      await env.close();
    }
  });
});
