import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Round } from '../../src/game/round.js';
import { dealOf } from './fixture.js';

const SETTINGS = { bootAmount: 100, chaalLimit: 0, potLimit: 0, maxBlind: 4, minBlind: 0, noLimit: false, gameType: 'normal', aceLowSecond: true };

function wallet(balances) {
  const chips = new Map(Object.entries(balances));
  const forfeits = [];
  return {
    chips: (id) => chips.get(id) ?? 0,
    forfeit: (id) => forfeits.push(id),
    forfeits,
    debit: (id, n) => (chips.get(id) >= n ? (chips.set(id, chips.get(id) - n), true) : false),
    credit: (id, n) => chips.set(id, chips.get(id) + n),
    total: () => [...chips.values()].reduce((a, b) => a + b, 0),
    map: chips,
  };
}

// Seats 0..n-1 with ids p0.., dealer p0, so the turn order is p1, p2, ..., p0.
async function makeRound(hands, settings = {}, balances) {
  const ids = hands.map((_, i) => `p${i}`);
  const w = wallet(balances ?? Object.fromEntries(ids.map((id) => [id, 10_000])));
  const order = [...ids.slice(1), ids[0]];
  const inTurnOrder = order.map((id) => hands[ids.indexOf(id)]);
  const deck = [...dealOf(...inTurnOrder), 'JC', '9D'];
  const round = new Round({
    players: ids.map((playerId, seatIndex) => ({ playerId, seatIndex })),
    dealerId: 'p0',
    deck,
    settings: { ...SETTINGS, ...settings },
    wallet: w,
  });
  await round.collectBoot();
  return { round, w };
}

test('the deal: cards one at a time from the player after the dealer; the hukum card after them', async () => {
  const { round } = await makeRound([['AS', 'AD', 'AC'], ['2S', '3S', '4S'], ['9H', '9D', '5C']], { gameType: 'hukum' });
  assert.deepEqual(round.players.map((p) => [p.playerId, p.cards]), [
    ['p1', ['2S', '3S', '4S']], ['p2', ['9H', '9D', '5C']], ['p0', ['AS', 'AD', 'AC']],
  ]);
  assert.equal(round.hukum, 'JC');
  assert.equal(round.turn, 'p1');
  assert.equal(round.pot, 300);
});

test('hukum wild cards decide a show', async () => {
  // The hukum card is a jack: p1's jack stands for the ace of hearts, making A-K-Q of hearts.
  const { round, w } = await makeRound([['AS', 'AD', '3C'], ['JS', 'KH', 'QH']], { gameType: 'hukum' });
  assert.equal(round.hukum, 'JC');
  round.see('p1');
  round.see('p0');
  assert.ok(!(await round.chaal('p1', 200)).error);
  assert.ok(!(await round.show('p0')).error);
  assert.equal(round.finished.reason, 'show');
  assert.deepEqual(round.finished.winners.map((x) => x.playerId), ['p1']);
  assert.equal(round.finished.handType, 'Pure Sequence');
  assert.equal(w.total(), 20_000);
});

test('equal hands: the asker of a show loses; at the pot limit the pot is split', async (t) => {
  await t.test('show', async () => {
    const { round } = await makeRound([['KH', 'KC', '4D'], ['KS', 'KD', '4C']]);
    await round.chaal('p1', 100);
    await round.show('p0');
    assert.deepEqual(round.finished.winners.map((x) => x.playerId), ['p1']);
  });
  await t.test('pot limit', async () => {
    const { round, w } = await makeRound([['KH', 'KC', '4D'], ['KS', 'KD', '4C'], ['2S', '3D', '7C']], { potLimit: 401 });
    await round.chaal('p1', 101);
    assert.equal(round.finished.reason, 'potLimit');
    assert.deepEqual(round.finished.winners.map((x) => [x.playerId, x.winingChips]), [['p1', 201], ['p0', 200]]);
    assert.equal(w.total(), 30_000);
  });
});

test('side shows: only a seen player, against the previous active seen player, with more than two left', async () => {
  const { round, w } = await makeRound([['2S', '5D', '9C'], ['3S', '6D', '8C'], ['4S', '7D', 'TC'], ['2D', '6H', 'JC']]);
  // order p1 p2 p3 p0
  round.see('p1');
  assert.equal(round.options('p1').enableSideShowButton, false); // p0 before it is blind
  await round.chaal('p1', 200);
  round.see('p2');
  assert.equal(round.options('p2').enableSideShowButton, true);
  await round.pack('p1', 'leave');
  assert.deepEqual(w.forfeits, ['p1'], 'the stake of a pack is the pot\'s at once');
  assert.equal(round.options('p2').enableSideShowButton, false); // p0 is now the previous one, blind
  round.see('p0');
  const asked = await round.requestSideShow('p2');
  assert.deepEqual(asked.sideShow, { from: 'p2', to: 'p0' });
  assert.equal((await round.chaal('p2', 400)).error, 'A side show is pending.');
  const answer = await round.answerSideShow('p0', true);
  assert.deepEqual([answer.winner.playerId, answer.loser.playerId], ['p2', 'p0']);
  assert.deepEqual(w.forfeits, ['p1', 'p0'], 'so is the side show loser\'s');
  assert.equal(round.turn, 'p3');
  assert.equal(round.options('p3').enableShowButton, true); // two left
  assert.equal(round.options('p3').enableSideShowButton, false);
});

test('a side show ends when the asked player leaves; the turn passes from the asker', async () => {
  const { round } = await makeRound([['2S', '5D', '9C'], ['3S', '6D', '8C'], ['4S', '7D', 'TC']]);
  round.see('p1');
  round.see('p2');
  await round.chaal('p1', 200);
  await round.requestSideShow('p2');
  const left = await round.pack('p1', 'leave');
  assert.deepEqual(left.sideShowCancelled, { from: 'p2', to: 'p1' });
  assert.equal(round.sideShow, null);
  assert.equal(round.turn, 'p0');
});

test('seeing waits for minBlind blind bets; revert gives every bet back', async () => {
  const { round, w } = await makeRound([['2S', '5D', '9C'], ['3S', '6D', '8C']], { minBlind: 1 });
  assert.equal(round.see('p1').error, 'You cannot see your cards yet.');
  await round.chaal('p1', 150);
  assert.deepEqual(round.see('p1').cards, ['3S', '6D', '8C']);
  const back = await round.revert();
  assert.deepEqual(back, [{ playerId: 'p1', revertChips: 250 }, { playerId: 'p0', revertChips: 100 }]);
  assert.deepEqual(Object.fromEntries(w.map), { p0: 10_000, p1: 10_000 });
});

test('a player whose chips do not cover the bet may only pack', async () => {
  const { round } = await makeRound([['2S', '5D', '9C'], ['3S', '6D', '8C']], {}, { p0: 10_000, p1: 150 });
  round.see('p1');
  const options = round.options('p1');
  assert.deepEqual([options.enableChaalButton, options.enableShowButton, options.maxChaal], [false, false, 0]);
  assert.equal((await round.chaal('p1', 200)).error, 'That amount is not allowed.');
  assert.ok(!(await round.pack('p1')).error);
  assert.deepEqual(round.finished.winners.map((x) => [x.playerId, x.winingChips]), [['p0', 200]]);
});
