import { test } from 'node:test';
import assert from 'node:assert/strict';
import { makeTable, dealOf } from './fixture.js';
import { DEFAULT_TIMING, LOW_CHIPS_MESSAGE, scaleTiming } from '../../src/game/table.js';

const three = { a: 10_000, b: 10_000, c: 10_000 };

async function seatThree(fx) {
  for (const id of ['a', 'b', 'c']) await fx.table.join(id);
}

test('a full round: countdown, boot, deal, turns, a denied side show, pack, show, finish, reset', async () => {
  // Turn order after dealer a: b, c, a.
  const deck = dealOf(['2S', '7D', '9C'], ['KS', 'KD', '4C'], ['AH', 'AD', '3S']);
  const fx = makeTable({}, { balances: three, decks: [deck] });
  assert.equal((await fx.table.join('a')).roomId, 'room1');
  const joined = await fx.table.join('b');
  assert.deepEqual(joined, {
    roomId: 'room1', bootAmount: 100, chaalLimit: 1000, potLimit: 100_000, maxBlind: 4, dealerPic: 0,
    minBlind: 0, tableSpeed: 'fast', noOfPlayers: 5, tableType: 'normal', tableLogo: 'normal',
    typeOfTable: 'Normal', tableNumber: '12',
  });
  await fx.table.join('c');
  const list = fx.last('OnPlayerInfoList');
  assert.deepEqual(list.result.map((p) => [p.id, p.seatIndex, p.status, p.chips]), [
    ['a', 0, 'waiting', 10_000], ['b', 1, 'waiting', 10_000], ['c', 2, 'waiting', 10_000],
  ]);
  assert.deepEqual(Object.keys(list.result[0]), ['id', 'status', 'playerName', 'chips', 'blind', 'packed', 'seatIndex',
    'fbPlayerId', 'profilePictureType', 'profilePictureUrl', 'avatarId', 'giftId', 'lastAction', 'betAmount']);
  fx.take();

  await fx.timers.advance(4000);
  assert.deepEqual(fx.take().map((p) => [p.event, p.record.timer]), [
    ['OnGameStartWait', 4], ['OnGameStartWait', 3], ['OnGameStartWait', 2], ['OnGameStartWait', 1],
  ]);
  assert.equal(fx.last('OnGameStartWait').maxTimer, 5);
  await fx.timers.advance(1000);
  assert.deepEqual(fx.events(), ['OnGameStarted', 'OnBootAmountCollect']);
  assert.deepEqual(fx.last('OnBootAmountCollect'), {
    playerChip: [{ id: 'b', chips: 9900, boot: 100 }, { id: 'c', chips: 9900, boot: 100 }, { id: 'a', chips: 9900, boot: 100 }],
    pot: 300, roomId: 'room1',
  });
  await fx.timers.advance(1200);
  assert.deepEqual(fx.take().map((p) => p.record), [{
    playerCards: [{ playerId: 'b' }, { playerId: 'c' }, { playerId: 'a' }], dealerId: 'a', hukum: '', potAmount: 300, roomId: 'room1',
  }]);
  await fx.timers.advance(3 * 3 * 150 + 600);
  const afterDeal = fx.take();
  assert.deepEqual(afterDeal.map((p) => [p.to, p.event]), [
    ['b', 'OnEnableSeenButton'], ['c', 'OnEnableSeenButton'], ['a', 'OnEnableSeenButton'], ['room', 'OnTurnPlayer'],
  ]);
  assert.deepEqual(afterDeal[3].record, {
    playerId: 'b', noChaalLimit: false, minChaal: 100, maxChaal: 200, roomId: 'room1',
    enableSideShowButton: false, enableShowButton: false, enableBlindButton: true, enableChaalButton: false,
    timer: 10, maxTimer: 10, sideshow: { fromPlayerId: '', toPlayerId: '' }, defaultButtons: [],
  });
  for (const id of ['a', 'b', 'c']) {
    assert.deepEqual(afterDeal[3].views[id], { ...afterDeal[3].record, defaultButtons: [{ playerId: id, isPack: 0, isBlind: 0, isChaal: -1 }] });
  }

  assert.equal((await fx.table.action('c', { action: 'chaal', amount: 100 })).error, 'It is not your turn.');
  assert.equal((await fx.table.action('b', { action: 'chaal', amount: 250 })).error, 'That amount is not allowed.');
  await fx.table.action('b', { action: 'chaal', amount: 200, hasRaised: true });
  assert.deepEqual(fx.take().map((p) => p.event), ['OnPlayerAction', 'OnTurnPlayer']);
  assert.deepEqual(fx.last('OnPlayerAction'), {
    roomId: 'room1', action: 'chaal', playerId: 'b', hasRaised: true, betAmount: 200, playerChips: 9700, potAmount: 500, lastAction: 'Blind',
  });
  assert.deepEqual([fx.last('OnTurnPlayer').playerId, fx.last('OnTurnPlayer').minChaal, fx.last('OnTurnPlayer').maxChaal], ['c', 200, 400]);

  // c looks during the turn: the others learn it and the turn is offered again at seen stakes.
  await fx.timers.advance(3000);
  assert.deepEqual(await fx.table.seeCard('c'), { playerId: 'c', cards: ['KS', 'KD', '4C'] });
  assert.deepEqual(fx.take().map((p) => [p.event, p.record.playerId]), [['OnCardSeen', 'c'], ['OnTurnPlayer', 'c']]);
  const seenTurn = fx.last('OnTurnPlayer');
  assert.deepEqual([seenTurn.minChaal, seenTurn.maxChaal, seenTurn.enableBlindButton, seenTurn.enableChaalButton, seenTurn.timer],
    [400, 800, false, true, 7]);
  await fx.act('c', 'chaal', 400);
  assert.equal(fx.last('OnPlayerAction').lastAction, 'Chaal');

  await fx.table.seeCard('a');
  const aTurn = fx.last('OnTurnPlayer');
  assert.deepEqual([aTurn.playerId, aTurn.enableSideShowButton, aTurn.enableShowButton], ['a', true, false]);
  fx.take();
  await fx.act('a', 'sideshow');
  const sideShow = fx.take();
  assert.deepEqual(sideShow.map((p) => p.event), ['OnPlayerAction', 'OnTurnPlayer', 'OnSideShowRequest']);
  assert.deepEqual([sideShow[0].record.action, sideShow[0].record.betAmount, sideShow[0].record.potAmount], ['sideshow', 400, 1300]);
  assert.deepEqual([sideShow[1].record.playerId, sideShow[1].record.sideshow], ['c', { fromPlayerId: 'a', toPlayerId: 'c' }]);
  assert.deepEqual(sideShow[2].record, { roomId: 'room1', fromPlayerId: 'a', toPlayerId: 'c', timer: 10, maxTimer: 10 });
  assert.equal((await fx.table.sideShowResponse('b', 'a', true)).error, 'There is no side show to answer.');
  assert.deepEqual(await fx.table.sideShowResponse('c', 'a', false), { ok: true });
  assert.deepEqual(fx.take().map((p) => [p.event, p.record]), [
    ['OnSideShowActionNotification', { roomId: 'room1', toPlayerId: 'a', formPlayerId: 'c', action: false, isTimeOut: false }],
    ['OnTurnPlayer', fx.last('OnTurnPlayer')],
  ]);
  assert.equal(fx.last('OnTurnPlayer').playerId, 'b');

  await fx.act('b', 'pack');
  assert.deepEqual(fx.last('OnPlayerAction'), {
    roomId: 'room1', action: 'pack', playerId: 'b', hasRaised: false, betAmount: 0, playerChips: 9700, potAmount: 1300, lastAction: 'Pack',
  });
  const cTurn = fx.last('OnTurnPlayer');
  assert.deepEqual([cTurn.playerId, cTurn.enableShowButton, cTurn.enableSideShowButton, cTurn.minChaal], ['c', true, false, 400]);
  fx.take();
  await fx.act('c', 'show');
  assert.deepEqual(fx.take().map((p) => p.event), ['OnPlayerAction', 'OnOpenOpponentCards']);
  assert.deepEqual(fx.last('OnOpenOpponentCards'), {
    roomId: 'room1', playersCards: [{ playerId: 'c', cards: ['KS', 'KD', '4C'] }, { playerId: 'a', cards: ['AH', 'AD', '3S'] }],
  });
  await fx.timers.advance(2500);
  assert.deepEqual(fx.last('OnGameFinished'), {
    winners: [{ playerId: 'a', playerName: 'Name a', playerChips: 11_200, winingChips: 1700, winingType: 'Pair', cards: ['AH', 'AD', '3S'] }],
    roomId: 'room1',
  });
  assert.deepEqual(Object.fromEntries(fx.bank), { a: 11_200, b: 9700, c: 9100 });
  assert.equal(fx.finished.length, 1);
  assert.deepEqual(fx.finished[0].players.map((p) => [p.playerId, p.won, p.betTotal, p.handType, p.shown]), [
    ['b', false, 300, 'High Card', false], ['c', false, 900, 'Pair', true], ['a', true, 500, 'Pair', true],
  ]);
  fx.take();
  await fx.timers.advance(5000);
  assert.deepEqual(fx.events(), ['OnGameReset']);
  await fx.timers.advance(1500);
  assert.deepEqual(fx.take().map((p) => [p.event, p.record.timer]), [['OnGameStartWait', 5]]);
});

test('an accepted side show opens both hands to the two players only and packs the loser', async (t) => {
  const cases = [
    // a's hand, c's hand, winner, loser
    [['AH', 'AD', '3S'], ['KS', 'KD', '4C'], 'a', 'c', 'asker wins'],
    [['KH', 'KC', '4D'], ['KS', 'KD', '4C'], 'c', 'a', 'equal hands: the asker loses'],
  ];
  for (const [aHand, cHand, winner, loser, title] of cases) {
    await t.test(title, async () => {
      const fx = makeTable({}, { balances: three, decks: [dealOf(['2S', '7D', '9C'], cHand, aHand)] });
      await seatThree(fx);
      await fx.startRound();
      await fx.act('b', 'chaal', 100);
      await fx.table.seeCard('c');
      await fx.act('c', 'chaal', 200);
      await fx.table.seeCard('a');
      await fx.act('a', 'sideshow');
      fx.take();
      await fx.table.sideShowResponse('c', 'a', true);
      const pushed = fx.take();
      const cards = { roomId: 'room1', winner: { playerId: winner, cards: winner === 'a' ? aHand : cHand }, loser: { playerId: loser, cards: loser === 'a' ? aHand : cHand } };
      const outcome = { roomId: 'room1', sideShowLoserId: loser, sideShowWinnerId: winner };
      assert.deepEqual(pushed.map((p) => [p.to, p.event, p.record]), [
        ['room', 'OnSideShowActionNotification', { roomId: 'room1', toPlayerId: 'a', formPlayerId: 'c', action: true, isTimeOut: false }],
        ['a', 'OnSideShowWinnerCards', cards],
        ['c', 'OnSideShowWinnerCards', cards],
      ]);
      // The open hands stay up for the pause; then the loser packs and the play moves on.
      await fx.timers.advance(2499);
      assert.deepEqual(fx.events(), []);
      await fx.timers.advance(1);
      const after = fx.take();
      assert.deepEqual(after.slice(0, 2).map((p) => [p.to, p.event, p.record]), [
        ['room', 'OnSideShowPlayerPack', outcome],
        ['room', 'OnSideShowWinner', outcome],
      ]);
      const next = after.find((p) => p.event === 'OnTurnPlayer');
      assert.equal(next.record.playerId, 'b');
      const entries = Object.fromEntries(Object.entries(next.views).map(([id, view]) => [id, view.defaultButtons.map((d) => d.playerId)]));
      assert.deepEqual(entries, { a: winner === 'a' ? ['a'] : [], b: ['b'], c: winner === 'c' ? ['c'] : [] });
    });
  }
});

test('a side show not answered in time counts as denied', async () => {
  const fx = makeTable({}, { balances: three });
  await seatThree(fx);
  await fx.startRound();
  await fx.act('b', 'chaal', 100);
  await fx.table.seeCard('c');
  await fx.act('c', 'chaal', 200);
  await fx.table.seeCard('a');
  await fx.act('a', 'sideshow');
  fx.take();
  await fx.timers.advance(9999);
  assert.deepEqual(fx.events(), []);
  await fx.timers.advance(1);
  assert.deepEqual(fx.last('OnSideShowActionNotification'), { roomId: 'room1', toPlayerId: 'a', formPlayerId: 'c', action: false, isTimeOut: true });
  assert.equal(fx.last('OnTurnPlayer').playerId, 'b');
});

test('a time-out packs; the last player standing takes the pot', async () => {
  const fx = makeTable({}, { balances: { a: 10_000, b: 10_000 } });
  await fx.table.join('a');
  await fx.table.join('b');
  await fx.startRound();
  assert.equal(fx.last('OnTurnPlayer').playerId, 'b');
  fx.take();
  await fx.timers.advance(10_000);
  assert.deepEqual(fx.events(), ['OnPlayerAction', 'OnGameFinished']);
  assert.deepEqual(fx.last('OnPlayerAction'), {
    roomId: 'room1', action: 'timeout', playerId: 'b', hasRaised: false, betAmount: 0, playerChips: 9900, potAmount: 200, lastAction: 'timeout',
  });
  assert.deepEqual(fx.last('OnGameFinished').winners, [
    { playerId: 'a', playerName: 'Name a', playerChips: 10_100, winingChips: 200, winingType: 'Others Packed', cards: [] },
  ]);
  assert.deepEqual(fx.finished[0].players.map((p) => [p.playerId, p.shown]), [['b', false], ['a', false]], 'no hand opened');
});

// Runs the table's timers up to `until` ms; gives every push with the time it went out.
async function timeline(fx, until) {
  const seen = [];
  while (fx.timers.now() < until && await fx.timers.runNext()) {
    for (const p of fx.take()) seen.push({ at: fx.timers.now(), ...p });
  }
  return seen;
}

test('a time scale runs the same steps, each that many times shorter, and the turn records tell the shortened waits', async () => {
  // Nobody acts: the turns run out, round after round.
  const run = async (timing, until) => {
    const deck = dealOf(['2S', '7D', '9C'], ['KS', 'KD', '4C'], ['AH', 'AD', '3S']);
    const fx = makeTable({ speed: 'slow', timing }, { balances: three, decks: [deck, deck] });
    await seatThree(fx);
    fx.take();
    return await timeline(fx, until);
  };
  const real = await run({}, 120_000);
  const scaled = await run(scaleTiming(DEFAULT_TIMING, 10), 12_000);

  const shortenedTurn = (record) => ({ ...record, timer: record.timer / 10, maxTimer: record.maxTimer / 10 });
  const shortened = (p) => {
    if (p.event !== 'OnTurnPlayer') return { ...p, at: p.at / 10 };
    const views = Object.fromEntries(Object.entries(p.views).map(([id, view]) => [id, shortenedTurn(view)]));
    return { ...p, at: p.at / 10, record: shortenedTurn(p.record), views };
  };
  assert.deepEqual(scaled, real.map(shortened));
  assert.equal(scaled.filter((p) => p.event === 'OnGameReset').length, 2, 'two whole rounds');
  // The countdown (its first step went out at the join) keeps its five steps, a tenth of a second each.
  assert.deepEqual(scaled.filter((p) => p.event === 'OnGameStartWait').slice(0, 4).map((p) => [p.at, p.record.timer, p.record.maxTimer]),
    [[100, 4, 5], [200, 3, 5], [300, 2, 5], [400, 1, 5]]);
  assert.equal(scaled.find((p) => p.event === 'OnGameStarted').at, 500);
  // A turn record says 2 s, and the turn runs out 2 s later.
  const turn = scaled.find((p) => p.event === 'OnTurnPlayer');
  assert.deepEqual([turn.record.timer, turn.record.maxTimer], [2, 2]);
  const timeout = scaled.find((p) => p.event === 'OnPlayerAction');
  assert.deepEqual([timeout.record.action, timeout.record.playerId, timeout.at - turn.at], ['timeout', turn.record.playerId, 2000]);
});

test('under a time scale the seat of a lost connection is still kept for the whole grace period', async () => {
  const fx = makeTable({ timing: scaleTiming(DEFAULT_TIMING, 10) }, { balances: three });
  await seatThree(fx);
  await fx.table.disconnected('c');
  await fx.timers.advance(59_999);
  assert.ok(fx.table.seatedPlayers().some((s) => s.playerId === 'c'));
  await fx.timers.advance(1);
  assert.ok(!fx.table.seatedPlayers().some((s) => s.playerId === 'c'));
});

test('the pot limit opens every hand and the best wins', async () => {
  const deck = dealOf(['2S', '7D', '9C'], ['KS', 'KD', '4C'], ['AH', 'AD', '3S']);
  const fx = makeTable({ potLimit: 1300 }, { balances: three, decks: [deck] });
  await seatThree(fx);
  await fx.startRound();
  await fx.act('b', 'chaal', 200);
  await fx.act('c', 'chaal', 400);
  fx.take();
  assert.deepEqual(fx.events(), []);
  assert.equal((await fx.table.action('a', { action: 'chaal', amount: 200 })).error, 'That amount is not allowed.');
  await fx.act('a', 'chaal', 400);
  assert.deepEqual(fx.events(), ['OnPlayerAction', 'OnPotLimitReached', 'OnOpenOpponentCards']);
  assert.deepEqual(fx.last('OnOpenOpponentCards').playersCards.map((p) => p.playerId), ['b', 'c', 'a']);
  await fx.timers.advance(2500);
  assert.deepEqual(fx.last('OnGameFinished').winners.map((w) => [w.playerId, w.winingChips, w.winingType]), [['a', 1300, 'Pair']]);
});

test('the blind limit and the show rules', async (t) => {
  await t.test('after maxBlind blind bets a player must see', async () => {
    const fx = makeTable({ maxBlind: 1 }, { balances: { a: 10_000, b: 10_000 } });
    await fx.table.join('a');
    await fx.table.join('b');
    await fx.startRound();
    await fx.act('b', 'chaal', 100);
    await fx.act('a', 'chaal', 100);
    const turn = fx.last('OnTurnPlayer');
    assert.deepEqual([turn.playerId, turn.enableBlindButton, turn.enableChaalButton, turn.enableShowButton], ['b', false, false, false]);
    assert.equal((await fx.table.action('b', { action: 'chaal', amount: 100 })).error, 'You must see your cards first.');
    await fx.table.seeCard('b');
    const seen = fx.last('OnTurnPlayer');
    assert.deepEqual([seen.enableChaalButton, seen.minChaal, seen.maxChaal], [true, 200, 400]);
  });
  await t.test('a seen player cannot ask a blind one for a show', async () => {
    const fx = makeTable({}, { balances: { a: 10_000, b: 10_000 } });
    await fx.table.join('a');
    await fx.table.join('b');
    await fx.startRound();
    await fx.table.seeCard('b');
    assert.equal(fx.last('OnTurnPlayer').enableShowButton, false);
    assert.equal((await fx.table.action('b', { action: 'show' })).error, 'A show is not possible now.');
    await fx.act('b', 'chaal', 200);
    assert.equal(fx.last('OnTurnPlayer').enableShowButton, true); // blind a may show against seen b
  });
});

test('pre-chosen actions are shown to their own seat only and applied on the turn', async () => {
  const fx = makeTable({}, { balances: three });
  await seatThree(fx);
  await fx.startRound();
  assert.deepEqual(await fx.table.defaultAction('c', 'blind', true), { ok: true });
  assert.deepEqual(await fx.table.defaultAction('a', 'pack', false), { ok: true });
  assert.equal((await fx.table.defaultAction('a', 'chaal', false)).error, 'That action is not available.');
  await fx.act('b', 'chaal', 100);
  const turn = fx.last('OnTurnPlayer');
  assert.equal(turn.playerId, 'c');
  assert.deepEqual(turn.defaultButtons, [], 'a watcher sees nobody\'s choice');
  assert.deepEqual(['b', 'c', 'a'].map((id) => fx.view('OnTurnPlayer', id).defaultButtons), [
    [{ playerId: 'b', isPack: 0, isBlind: 0, isChaal: -1 }],
    [{ playerId: 'c', isPack: 0, isBlind: 2, isChaal: -1 }],
    [{ playerId: 'a', isPack: 1, isBlind: 0, isChaal: -1 }],
  ]);
  fx.take();
  await fx.timers.advance(1000);
  const pushed = fx.take();
  assert.deepEqual(pushed.map((p) => [p.event, p.record.playerId, p.record.action]), [
    ['OnPlayerAction', 'c', 'chaal'], ['OnTurnPlayer', 'a', undefined],
  ]);
  assert.equal(pushed[0].record.betAmount, 100);
  assert.deepEqual(pushed[1].views.a.defaultButtons, [{ playerId: 'a', isPack: 0, isBlind: 0, isChaal: -1 }]);
  await fx.timers.advance(1000);
  assert.deepEqual([fx.last('OnPlayerAction').playerId, fx.last('OnPlayerAction').action], ['a', 'pack']);
  // The permanent choice stays for c's next turn.
  await fx.act('b', 'chaal', 100);
  assert.equal(fx.view('OnTurnPlayer', 'c').defaultButtons[0].isBlind, 2);
});

test('a player without the boot gets LowChipsAction and sits out', async () => {
  const fx = makeTable({}, { balances: { a: 10_000, b: 10_000, poor: 50 } });
  await fx.table.join('poor');
  assert.deepEqual(fx.last('LowChipsAction', 'poor'), { roomID: 'room1', playerID: 'poor', message: LOW_CHIPS_MESSAGE });
  await fx.table.join('a');
  await fx.timers.advance(10_000);
  assert.equal(fx.table.state, 'idle');
  await fx.table.join('b');
  await fx.startRound();
  assert.deepEqual(fx.last('OnPlayerDeck').playerCards.map((p) => p.playerId), ['b', 'a']);
  assert.equal(fx.pushes.filter((p) => p.event === 'LowChipsAction').length, 1);
});

test('leaving, standing up, disconnection and rejoining', async (t) => {
  await t.test('leaving on the own turn packs and passes the turn', async () => {
    const fx = makeTable({}, { balances: three });
    await seatThree(fx);
    await fx.startRound();
    fx.take();
    assert.deepEqual(await fx.table.leave('b'), { ok: true });
    assert.deepEqual(fx.events(), ['OnPlayerAction', 'OnTurnPlayer', 'OnPlayerLeft', 'OnPlayerInfoList']);
    assert.equal(fx.last('OnTurnPlayer').playerId, 'c');
    assert.deepEqual(fx.last('OnPlayerLeft'), { playerId: 'b', roomId: 'room1' });
    assert.equal((await fx.table.leave('b')).error, 'You are not seated at this table.');
  });
  await t.test('standing up in the next round frees the seat at the reset', async () => {
    const fx = makeTable({}, { balances: three });
    await seatThree(fx);
    await fx.startRound();
    assert.deepEqual(await fx.table.standUpInNextRound('a'), { ok: true });
    await fx.timers.advance(30_000);
    assert.deepEqual(fx.table.seatedPlayers().map((s) => s.playerId), ['b', 'c']);
  });
  await t.test('a disconnected player keeps the seat for the grace period', async () => {
    const fx = makeTable({}, { balances: three });
    await seatThree(fx);
    await fx.table.disconnected('c');
    await fx.timers.advance(59_999);
    assert.ok(fx.table.seatedPlayers().some((s) => s.playerId === 'c'));
    await fx.table.reconnected('c');
    await fx.table.disconnected('c');
    await fx.timers.advance(60_000);
    assert.ok(!fx.table.seatedPlayers().some((s) => s.playerId === 'c'));
  });
  await t.test('a player back from a drop during the countdown gets the countdown and the deal again', async () => {
    const fx = makeTable({}, { balances: { a: 10_000 }, bots: true });
    fx.roster.play.tableSize = 2;
    await fx.table.join('a');
    await fx.timers.advance(3000 + 2000);
    assert.equal(fx.table.seatedPlayers().length, 2, 'one bot sits with the person');
    assert.equal(fx.table.state, 'countdown');
    await fx.table.disconnected('a');
    await fx.timers.advance(1000);
    assert.equal(fx.last('OnGameStartWait').timer, 0, 'the countdown stops without the person');
    fx.take();
    await fx.table.reconnected('a');
    await fx.timers.advance(5000 + 1200);
    assert.deepEqual(fx.events().filter((e) => e !== 'OnGameStartWait'), ['OnGameStarted', 'OnBootAmountCollect', 'OnPlayerDeck']);
    assert.deepEqual(fx.last('OnPlayerDeck').playerCards.map((p) => p.playerId).sort(), fx.table.seatedPlayers().map((s) => s.playerId).sort());
  });
  await t.test('one of two dropped players coming back restarts the countdown before the other\'s grace ends', async () => {
    const fx = makeTable({}, { balances: three });
    await seatThree(fx);
    await fx.timers.advance(2000);
    await fx.table.disconnected('b');
    await fx.table.disconnected('c');
    await fx.timers.advance(1000);
    assert.equal(fx.table.state, 'idle');
    await fx.timers.advance(10_000);
    fx.take();
    await fx.table.reconnected('b');
    await fx.timers.advance(5000);
    assert.deepEqual(fx.last('OnBootAmountCollect').playerChip.map((p) => p.id).sort(), ['a', 'b']);
    assert.ok(fx.table.seatedPlayers().some((s) => s.playerId === 'c'), 'c still has the grace period');
  });
  await t.test('a resubscribe during a round sends the table state to that player', async () => {
    const fx = makeTable({}, { balances: three });
    await seatThree(fx);
    await fx.startRound();
    await fx.table.seeCard('c');
    await fx.table.defaultAction('a', 'pack', false);
    await fx.act('b', 'chaal', 100);
    await fx.act('c', 'chaal', 200);
    await fx.timers.advance(1000); // a packs as chosen in advance
    await fx.timers.advance(4000);
    fx.take();
    await fx.table.resubscribe('c');
    const pushed = fx.take();
    assert.deepEqual(pushed.map((p) => [p.to, p.event]), [
      ['c', 'OnPlayerInfoList'], ['c', 'OnJoinPlayerDeck'], ['c', 'OnPlayerCards'], ['c', 'OnTurnPlayer'],
    ]);
    assert.deepEqual(pushed[1].record.playerCards, [{ playerId: 'b' }, { playerId: 'c' }]); // a has packed
    assert.equal(pushed[2].record.playerCards.length, 3);
    assert.deepEqual([pushed[3].record.playerId, pushed[3].record.timer], ['b', 6]);
    assert.deepEqual(pushed[3].record.defaultButtons, [{ playerId: 'c', isPack: 0, isBlind: -1, isChaal: 0 }]);
    await fx.table.resubscribe('watcher');
    assert.deepEqual(fx.take().find((p) => p.event === 'OnTurnPlayer').record.defaultButtons, []);
    const info = Object.fromEntries(pushed[0].record.result.map((p) => [p.id, [p.status, p.blind, p.packed, p.lastAction, p.betAmount]]));
    assert.deepEqual(info, { a: ['playing', true, true, 'Pack', 0], b: ['playing', true, false, 'Blind', 100], c: ['playing', false, false, 'Chaal', 200] });
  });
  await t.test('manual join takes a free seat only', async () => {
    const fx = makeTable({}, { balances: three });
    await fx.table.join('a');
    assert.equal((await fx.table.manualJoin('b', 0)).error, 'That seat is taken.');
    assert.equal((await fx.table.manualJoin('b', 9)).error, 'There is no such seat.');
    assert.equal((await fx.table.manualJoin('b', 3)).roomId, 'room1');
    assert.equal((await fx.table.manualJoin('b', 4)).error, 'You are already seated.');
  });
});

test('stopping a table gives the players in play their bets and what the packed forfeited', async () => {
  const fx = makeTable({}, { balances: three });
  await seatThree(fx);
  await fx.startRound();
  await fx.act('b', 'chaal', 200);
  await fx.act('c', 'pack');
  fx.take();
  await fx.table.stop();
  assert.deepEqual(fx.take().map((p) => [p.event, p.record.playerId, p.record.revertChips, p.record.playerChips]), [
    ['OnRevertChips', 'b', 350, 10_050], ['OnRevertChips', 'a', 150, 10_050],
  ]);
  assert.equal(fx.bank.get('c'), 9900);
  assert.equal(fx.timers.pending(), 0);
});

const seated = (fx) => fx.table.seatedPlayers();
const botsAt = (fx) => seated(fx).filter((s) => s.bot).map((s) => s.playerId);
const people = (n) => Object.fromEntries(Array.from({ length: n }, (_, i) => [`p${i + 1}`, 100_000]));

test('bots fill a table to about two thirds of its seats, leaving the rest to people', async (t) => {
  for (const [seats, filled] of [[5, 3], [7, 5]]) {
    await t.test(`${filled} of ${seats} seats`, async () => {
      const fx = makeTable({ maxPlayers: seats }, { balances: people(1), bots: true });
      await fx.table.join('p1');
      await fx.timers.advance(3000);
      assert.deepEqual(seated(fx).map((s) => [s.seatIndex, s.bot]), Array.from({ length: filled }, (_, i) => [i, i > 0]));
      const names = fx.last('OnPlayerInfoList').result.map((p) => p.playerName);
      assert.equal(new Set(names).size, filled, `names told apart: ${names}`);
      await fx.startRound();
      assert.equal(fx.table.round.players.length, filled, 'all of them are dealt in');
    });
  }
  await t.test('people beyond two thirds get no bots', async () => {
    const fx = makeTable({}, { balances: people(3), bots: true });
    for (const id of ['p1', 'p2', 'p3']) await fx.table.join(id);
    await fx.timers.advance(3000);
    assert.deepEqual(botsAt(fx), []);
  });
});

test('a person finding the table full takes a bot\'s seat; a seat freed in a round is filled after it', async () => {
  const fx = makeTable({ maxPlayers: 7 }, { balances: people(4), bots: true });
  await fx.table.join('p1');
  await fx.timers.advance(3000);
  assert.equal(botsAt(fx).length, 4);
  await fx.startRound();
  await fx.table.join('p2');
  await fx.table.join('p3');
  assert.equal(seated(fx).length, 7, 'the table is full');
  const before = botsAt(fx);
  fx.take();
  assert.equal((await fx.table.join('p4')).roomId, 'room1');
  const gone = before.filter((id) => !botsAt(fx).includes(id));
  assert.equal(gone.length, 1, 'one bot gave up its seat');
  assert.ok(seated(fx).some((s) => s.playerId === 'p4' && !s.bot));
  assert.ok(fx.take().some((p) => p.event === 'OnPlayerLeft' && p.record.playerId === gone[0]), 'it left as a player leaves');

  for (const id of ['p2', 'p3', 'p4']) await fx.table.leave(id);
  assert.equal(seated(fx).length, 4);
  await fx.timers.advance(3000);
  assert.equal(fx.table.state, 'playing');
  assert.equal(seated(fx).length, 4, 'no bot sits down during the round');
  for (let ms = 0; fx.table.state !== 'idle' && ms < 600_000; ms += 100) await fx.timers.advance(100);
  await fx.timers.advance(3000);
  assert.equal(seated(fx).length, 5, 'a bot sits down between rounds');
  assert.notEqual(fx.table.state, 'playing');
});

test('bots come and go between rounds only, each with one name and picture for its stay', async (t) => {
  for (const comeAndGo of [true, false]) {
    await t.test(comeAndGo ? 'coming and going' : 'switched off', async () => {
      const fx = makeTable({}, { balances: people(1), bots: true });
      fx.roster.play.comeAndGo = comeAndGo;
      await fx.table.join('p1');
      await fx.timers.advance(30 * 60_000); // p1 times out every turn; the bots play on
      assert.ok(fx.finished.length >= 20, `rounds played: ${fx.finished.length}`);

      let inRound = false;
      let lastBots = null;
      const faces = new Map();
      const stays = [];
      for (const { event, record } of fx.pushes) {
        if (event === 'OnGameStarted') inRound = true;
        if (event === 'OnGameReset') inRound = false;
        if (event === 'OnPlayerLeft') assert.ok(!inRound, `${record.playerId} left during a round`);
        if (event === 'OnBootAmountCollect') assert.equal(record.playerChip.length, 3, 'every round is dealt to three');
        if (event !== 'OnPlayerInfoList') continue;
        const bots = record.result.filter((p) => p.id !== 'p1');
        for (const p of bots) {
          const face = `${p.playerName} ${p.avatarId}`;
          if (!faces.has(p.id)) stays.push(p.playerName);
          assert.equal(faces.get(p.id) ?? face, face, `${p.id} keeps its name and picture`);
          faces.set(p.id, face);
        }
        const ids = bots.map((p) => p.id).join();
        if (lastBots !== null && ids !== lastBots) assert.ok(!inRound, 'bots change between rounds only');
        lastBots = ids;
      }
      const newcomers = faces.size - 2;
      if (comeAndGo) {
        assert.ok(newcomers > 0 && newcomers < fx.finished.length, `${newcomers} newcomers in ${fx.finished.length} rounds`);
        for (let i = 2; i < stays.length; i += 1) {
          assert.ok(!stays.slice(Math.max(0, i - 3), i).includes(stays[i]), `a newcomer ${stays[i]} takes no name just seen`);
        }
      } else {
        assert.equal(newcomers, 0, 'the same two bots stay');
      }
    });
  }
});

test('bots play rounds with a person and leave with the last one', async () => {
  const fx = makeTable({}, { balances: people(1), bots: true });
  await fx.table.join('p1');
  await fx.timers.advance(10 * 60_000); // p1 times out every turn; bots play on
  assert.ok(fx.finished.length >= 10, `rounds played: ${fx.finished.length}`);
  assert.ok(fx.finished.some((r) => r.reason === 'show' || r.reason === 'potLimit'));
  await fx.table.leave('p1');
  await fx.timers.advance(60_000);
  assert.deepEqual(fx.table.seatedPlayers(), []);
  assert.equal(fx.table.state, 'idle');
  assert.equal(fx.timers.pending(), 0);
});

test('a hukum table turns up a card that no player holds', async () => {
  const fx = makeTable({ gameType: 'hukum' }, { balances: three });
  await seatThree(fx);
  await fx.startRound();
  const { hukum } = fx.last('OnPlayerDeck');
  assert.match(hukum, /^[2-9TJQKA][SDCH]$/);
  const held = [];
  for (const id of ['a', 'b', 'c']) held.push(...(await fx.table.seeCard(id)).cards);
  assert.equal(new Set([...held, hukum]).size, 10);
  assert.equal(fx.table.joinResponse().tableType, 'hukum');
});

test('seeing drops a blind choice made in advance', async () => {
  const fx = makeTable({}, { balances: three });
  await seatThree(fx);
  await fx.startRound();
  await fx.table.defaultAction('c', 'blind', true);
  await fx.table.seeCard('c');
  await fx.act('b', 'chaal', 100);
  assert.deepEqual(fx.view('OnTurnPlayer', 'c').defaultButtons, [{ playerId: 'c', isPack: 0, isBlind: -1, isChaal: 0 }]);
  fx.take();
  await fx.timers.advance(1000);
  assert.deepEqual(fx.events(), []);
});

test('with minBlind set, the see button is offered after that many blind bets', async () => {
  const fx = makeTable({ minBlind: 1 }, { balances: { a: 10_000, b: 10_000 } });
  await fx.table.join('a');
  await fx.table.join('b');
  await fx.startRound();
  assert.ok(!fx.pushes.some((p) => p.event === 'OnEnableSeenButton'));
  assert.equal((await fx.table.seeCard('b')).error, 'You cannot see your cards yet.');
  fx.take();
  await fx.act('b', 'chaal', 100);
  assert.deepEqual(fx.take().map((p) => [p.to, p.event]), [['room', 'OnPlayerAction'], ['b', 'OnEnableSeenButton'], ['room', 'OnTurnPlayer']]);
  assert.equal((await fx.table.seeCard('b')).cards.length, 3);
});

// Advances the virtual clock until it is `id`'s own turn to bet (no side show pending).
async function untilTurnOf(fx, id) {
  for (let ms = 0; ms < 120_000; ms += 100) {
    const round = fx.table.round;
    if (fx.table.state === 'playing' && fx.table.dealt && round.turn === id && !round.sideShow) return;
    await fx.timers.advance(100);
  }
  assert.fail(`no turn of ${id}`);
}

test('steady bots of a test table: filled up to the set size, they look, bet the lowest amount, answer side shows as set and show once two are left', async () => {
  const fx = makeTable({}, { balances: { p1: 100_000 }, bots: true });
  fx.roster.play.steady = true;
  fx.roster.play.tableSize = 3;
  fx.roster.play.acceptSideShow = false;
  await fx.table.join('p1');
  await fx.timers.advance(3000);
  assert.deepEqual(fx.table.seatedPlayers().map((s) => [s.seatIndex, s.bot]), [[0, false], [1, true], [2, true]]);
  const bots = fx.table.seatedPlayers().filter((s) => s.bot).map((s) => s.playerId);

  await untilTurnOf(fx, 'p1');
  await fx.table.seeCard('p1');
  await fx.act('p1', 'chaal', fx.last('OnTurnPlayer').minChaal);
  await untilTurnOf(fx, 'p1');
  const botActions = fx.pushes.filter((p) => p.event === 'OnPlayerAction' && bots.includes(p.record.playerId));
  assert.ok(botActions.length >= 2);
  assert.ok(botActions.every((p) => p.record.action === 'chaal' && p.record.lastAction === 'Chaal'), 'bots look first, then bet');
  assert.ok(bots.every((id) => fx.pushes.some((p) => p.event === 'OnCardSeen' && p.record.playerId === id)));
  assert.ok(fx.last('OnTurnPlayer').enableSideShowButton);

  fx.take();
  await fx.act('p1', 'sideshow');
  await fx.timers.advance(2799);
  assert.ok(!fx.take().some((p) => p.event === 'OnSideShowActionNotification'), 'a steady bot takes the longest think time to answer');
  await fx.timers.advance(1);
  assert.deepEqual(fx.last('OnSideShowActionNotification'), { roomId: 'room1', toPlayerId: 'p1', formPlayerId: bots[1], action: false, isTimeOut: false });

  fx.roster.play.acceptSideShow = true;
  await untilTurnOf(fx, 'p1');
  await fx.act('p1', 'sideshow');
  await fx.timers.advance(3000);
  assert.equal(fx.last('OnSideShowActionNotification').action, true);
  await fx.timers.advance(2500);
  const { sideShowLoserId } = fx.last('OnSideShowPlayerPack');
  await fx.timers.advance(3000);
  assert.equal(fx.finished.length, 1);
  assert.equal(fx.finished[0].reason, 'show');
  const show = fx.pushes.find((p) => p.event === 'OnPlayerAction' && p.record.action === 'show');
  assert.ok(bots.includes(show.record.playerId), 'a steady bot asks for the show');
  assert.ok(show.record.playerId !== sideShowLoserId);
});

test('steady bots fill a two-seat game and never show against a blind player', async () => {
  const fx = makeTable({}, { balances: { p1: 100_000 }, bots: true });
  fx.roster.play.steady = true;
  fx.roster.play.tableSize = 2;
  await fx.table.join('p1');
  await fx.timers.advance(3000);
  assert.equal(fx.table.seatedPlayers().length, 2);
  for (let turn = 0; turn < 3; turn += 1) {
    await untilTurnOf(fx, 'p1');
    assert.ok(fx.last('OnTurnPlayer').enableShowButton);
    await fx.act('p1', 'chaal', fx.last('OnTurnPlayer').minChaal);
  }
  assert.equal(fx.finished.length, 0);
  await untilTurnOf(fx, 'p1');
  await fx.act('p1', 'show');
  await fx.timers.advance(3000);
  assert.equal(fx.finished[0].reason, 'show');
});

test('the steps of a table run one at a time while its balance changes are stored', async (t) => {
  const start = async () => {
    const fx = makeTable({}, { balances: three, slowBank: true });
    await seatThree(fx);
    await fx.startRound();
    assert.equal(fx.table.round.turn, 'b');
    fx.take();
    return fx;
  };
  await t.test('two bets sent at once: one is taken, the other finds the turn gone', async () => {
    const fx = await start();
    const answers = await Promise.all([1, 2].map(() => fx.table.action('b', { action: 'chaal', amount: 100 })));
    assert.deepEqual(answers, [{ ok: true }, { error: 'It is not your turn.' }]);
    assert.equal(fx.bank.get('b'), 9800);
    assert.equal(fx.table.round.turn, 'c');
  });
  await t.test('a bet still being stored when the turn runs out: the bet stands', async () => {
    const fx = await start();
    const bet = fx.table.action('b', { action: 'chaal', amount: 100 });
    await fx.timers.advance(DEFAULT_TIMING.fastTurnMs);
    assert.deepEqual(await bet, { ok: true });
    assert.deepEqual(fx.take().filter((p) => p.event === 'OnPlayerAction').map((p) => [p.record.playerId, p.record.action]), [['b', 'chaal']]);
    assert.equal(fx.table.round.player('b').packed, false);
  });
  await t.test('a leave sent with a bet: the bet, then the pack', async () => {
    const fx = await start();
    const [bet, left] = await Promise.all([fx.table.action('b', { action: 'chaal', amount: 100 }), fx.table.leave('b')]);
    assert.deepEqual([bet, left], [{ ok: true }, { ok: true }]);
    assert.deepEqual(fx.take().filter((p) => p.event === 'OnPlayerAction').map((p) => [p.record.playerId, p.record.action]),
      [['b', 'chaal'], ['b', 'pack']]);
    assert.equal(fx.bank.get('b'), 9800, 'the bet stays in the pot');
  });
});
