import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { defaults } from '../src/config.js';
import { miniGamePlayer, request, resumedMiniGamePlayer, startServer, tempDir } from './support/server.js';

// The fraction that draws the amount from the prize table of the defaults.
function fractionFor(amount) {
  const total = defaults.scratchPrizes.reduce((sum, p) => sum + p.weight, 0);
  let below = 0;
  for (const prize of defaults.scratchPrizes) {
    if (prize.amount === amount) return (below + prize.weight / 2) / total;
    below += prize.weight;
  }
  throw new Error(`no prize of ${amount}`);
}

const startChips = 50_000;
const startDiamonds = 10;

describe('scratch card', () => {
  let env;
  let draws;
  before(async () => {
    draws = [];
    env = await startServer({ startingChips: startChips, startingDiamonds: startDiamonds, random: () => (draws.length ? draws.shift() : 0) });
  });
  after(() => env.close());

  const terms = (p, scratchCardCount = 0) => request(p.scratch, 'ScratchCardGame', { playerId: p.id, scratchCardCount });
  const join = (p, daimonds) => request(p.scratch, 'JoinScratchCardGame', { playerId: p.id, daimonds });
  const uncover = (p, amount, scratchCardCount = 1) =>
    request(p.scratch, 'ScratchCardWinner', { playerId: p.id, daimonds: 1, scratchCardCount, amount });
  const balance = async (p) => {
    const row = await env.server.accounts.get(p.id);
    return { chips: row.chips, diamonds: row.diamonds };
  };

  it('announces the top prize of its table and draws the amount when the fee is paid', async () => {
    const p = await miniGamePlayer(env, 'sc_terms');
    assert.deepEqual((await terms(p)).result, { prize: 100_000, daimondsforGamePlay: 1 });
    draws.push(fractionFor(25_000));
    assert.deepEqual((await join(p, 1)).result, { diamond: startDiamonds - 1, amount: 25_000 });
    assert.deepEqual((await uncover(p, 25_000)).result, { chips: startChips + 25_000 });
    assert.deepEqual(await balance(p), { chips: startChips + 25_000, diamonds: startDiamonds - 1 });
  });

  it('credits the paid card once, whatever amount the client names', async () => {
    const p = await miniGamePlayer(env, 'sc_forged');
    draws.push(fractionFor(1000));
    assert.equal((await join(p, 1)).result.amount, 1000);
    const larger = await uncover(p, 100_000);
    assert.equal(larger.status, 'success');
    assert.equal(larger.result.chips, startChips + 1000, 'the amount drawn, not the one named');
    const again = await uncover(p, 1000);
    assert.equal(again.status, 'fail', 'a card is uncovered once');
    assert.equal((await balance(p)).chips, startChips + 1000);
  });

  it('refuses to uncover a card nobody paid for', async () => {
    const p = await miniGamePlayer(env, 'sc_unpaid');
    const answer = await uncover(p, 100_000);
    assert.equal(answer.status, 'fail');
    assert.deepEqual(await balance(p), { chips: startChips, diamonds: startDiamonds });
  });

  it('draws "better luck" as one of its outcomes: a zero amount credits nothing and ends the turn', async () => {
    const p = await miniGamePlayer(env, 'sc_zero');
    draws.push(fractionFor(0));
    assert.equal((await join(p, 1)).result.amount, 0);
    assert.deepEqual((await uncover(p, 0)).result, { chips: startChips });
    assert.equal((await uncover(p, 0)).status, 'fail');
  });

  it('gives the fifth card of every series free, counting the series itself', async () => {
    const p = await miniGamePlayer(env, 'sc_series');
    const fees = [];
    for (let card = 0; card < 7; card++) {
      // The count the client sends is its own and changes nothing.
      const fee = (await terms(p, 4 - (card % 5))).result.daimondsforGamePlay;
      fees.push(fee);
      assert.equal((await join(p, fee)).status, 'success');
      assert.equal((await uncover(p, 0)).status, 'success');
    }
    assert.deepEqual(fees, [1, 1, 1, 1, 0, 1, 1]);
    assert.equal((await balance(p)).diamonds, startDiamonds - 6);
  });

  it('refuses a fee other than the due one, and a fee the player cannot pay, opening no turn', async () => {
    const p = await miniGamePlayer(env, 'sc_fee');
    assert.equal((await join(p, 0)).status, 'fail', 'the first card is not free');
    await env.server.accounts.debitDiamonds(p.id, startDiamonds);
    const broke = await join(p, 1);
    assert.equal(broke.status, 'fail');
    assert.match(broke.message, /diamonds/);
    assert.equal((await uncover(p, 0)).status, 'fail', 'no card to uncover');
    assert.deepEqual(await balance(p), { chips: startChips, diamonds: 0 });
  });

  it('hands a paid, covered card back to a repeated join, on another connection too, without a second fee', async () => {
    const p = await miniGamePlayer(env, 'sc_repeat');
    draws.push(fractionFor(5000));
    const first = await join(p, 1);
    const other = await resumedMiniGamePlayer(env, p);
    const repeated = await join(other, 1);
    assert.deepEqual(repeated.result, first.result);
    assert.equal((await uncover(other, 5000)).result.chips, startChips + 5000);
    assert.deepEqual(await balance(p), { chips: startChips + 5000, diamonds: startDiamonds - 1 });
  });
});

describe('scratch card across a restart', () => {
  it('keeps a paid card and the series through a restart and credits the card once', async () => {
    const dataDir = tempDir();
    const first = await startServer({ dataDir, random: () => fractionFor(2500) });
    const p = await miniGamePlayer(first, 'sc_restart');
    for (let card = 0; card < 3; card++) {
      await request(p.scratch, 'JoinScratchCardGame', { playerId: p.id, daimonds: 1 });
      await request(p.scratch, 'ScratchCardWinner', { playerId: p.id, daimonds: 1, scratchCardCount: card + 1, amount: 0 });
    }
    const joined = await request(p.scratch, 'JoinScratchCardGame', { playerId: p.id, daimonds: 1 });
    assert.equal(joined.result.amount, 2500);
    const paid = await first.server.accounts.get(p.id);
    await first.close();

    const second = await startServer({ dataDir });
    try {
      const back = await resumedMiniGamePlayer(second, p);
      const replayed = await request(back.scratch, 'JoinScratchCardGame', { playerId: p.id, daimonds: 1 });
      assert.deepEqual(replayed.result, { diamond: paid.diamonds, amount: 2500 }, 'the paid card, not a new one');
      const won = await request(back.scratch, 'ScratchCardWinner', { playerId: p.id, daimonds: 1, scratchCardCount: 4, amount: 2500 });
      assert.equal(won.result.chips, paid.chips + 2500);
      assert.equal((await request(back.scratch, 'ScratchCardGame', { playerId: p.id, scratchCardCount: 0 })).result.daimondsforGamePlay, 0,
        'the fifth card of the series is free');
    } finally {
      await second.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
