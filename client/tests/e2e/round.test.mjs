// Rounds at a table of bots, played through the automation channel. Every step is checked on
// what the player sees and on what went over the wire (the client's debug log names every
// request and push): a whole round against the usual bots (the own cards seen, a chaal, a raise
// with plus, then a pack or a win) up to "OnGameReset" and the next countdown; a side show asked
// of a bot, denied and then accepted; a round that ends in the player's show. The last two use
// the server's steady test bots, which look at their cards at once and always bet the lowest
// amount, so the table reaches the state the case needs without luck.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  chipText, pushesOf, quickPlay, requestsOf, seeCardsButton, signUpAndLogIn, startBoth, waitFor,
  waitAnswer, waitPush, waitRequest,
} from './flow.mjs';

const logEnd = async (client) => (await client.log()).length;

async function text(client, path, index = 0) {
  const state = await client.get(path, index);
  return state.ok && state.visible ? state.text : null;
}

async function visible(client, path, index = 0) {
  const state = await client.get(path, index);
  return state.ok && state.visible;
}

async function tappable(client, path) {
  const state = await client.get(path);
  return state.ok && state.visible && state.enabled && state.interactable !== false;
}

function waitText(client, path, wanted, { index = 0, seconds = 10 } = {}) {
  return waitFor(`${path} to read ${JSON.stringify(wanted)}`, async () => {
    const shown = await text(client, path, index);
    return wanted instanceof RegExp ? wanted.test(shown ?? '') : shown === wanted;
  }, { seconds, everyMs: 100 });
}

// The own player, the table and its seats once the table's player list holds `players` people.
async function seatedTable(client, players) {
  const me = (await requestsOf(client, 'JoinRoom'))[0].record.playerId;
  const { record } = await waitPush(client, 'OnPlayerInfoList', { seconds: 30, test: (r) => r.result.length === players });
  const own = record.result.find((p) => p.id === me);
  assert.ok(own, 'the own player has a seat');
  const names = new Map(record.result.map((p) => [p.id, p.playerName]));
  // The own seat is drawn in slot 0; the others follow in seat order.
  const slots = new Map(record.result.map((p) => [p.id, (((p.seatIndex - own.seatIndex) % 7) + 7) % 7]));
  return { me, roomId: record.roomId, myName: own.playerName, names, slots, bots: record.result.filter((p) => p.id !== me).map((p) => p.id) };
}

// How many players the usual bots seat with one person: about two thirds of the table's seats
// (3 of 5, 5 of 7).
async function usualFill(client) {
  return Math.round(((await client.count('PlayerPanel/btnSitHere')) * 2) / 3);
}

// The open cards of a slot, as card codes ("AS"), once the faces are drawn; null while closed.
async function openCards(client, slot) {
  const codes = [];
  for (let i = 0; i < 3; i += 1) {
    const card = await client.get(`TeenPattiPlayer/playerOpenCard${i}`, slot);
    const code = /^image:\/\/cards\/(.+)$/.exec(card.picture ?? '')?.[1];
    if (!card.ok || !card.visible || !code || code === 'back') return null;
    codes.push(code);
  }
  return codes;
}

function waitOpenCards(client, slot, cards, seconds = 10) {
  return waitFor(`slot ${slot} to show ${cards.join(' ')}`, async () => {
    const shown = await openCards(client, slot);
    return shown !== null && shown.join() === cards.join();
  }, { seconds, everyMs: 100 });
}

// Taps the see-cards button once it is offered; checks the request, its answer and the own cards.
async function seeOwnCards(client, table) {
  const button = await seeCardsButton(client);
  await waitFor('the see-cards button', () => tappable(client, button), { seconds: 30 });
  const from = await logEnd(client);
  await client.tap(button);
  const sent = await waitRequest(client, 'SeeCard', { from, seconds: 10 });
  assert.deepEqual(sent.record, { playerId: table.me, roomId: table.roomId }, '"SeeCard" names the player and the table');
  const { record: answer } = await waitAnswer(client, 'SeeCard', { from, seconds: 10 });
  assert.equal(answer.status, 'success', `the cards are given: ${JSON.stringify(answer)}`);
  const { cards } = answer.result;
  assert.equal(cards.length, 3);
  await waitOpenCards(client, 0, cards);
  assert.equal(await text(client, 'TeenPattiPlayer/txtLastAction', 0), 'Card Seen', 'the own badge says the cards are seen');
  assert.ok(!(await visible(client, button)), 'the see-cards button is gone');
  return cards;
}

// The last turn message of the own player from line `from` on.
async function ownTurn(client, table, from) {
  const turns = (await pushesOf(client, 'OnTurnPlayer', from)).filter((e) => e.record.playerId === table.me);
  assert.ok(turns.length > 0, 'the own turn was announced');
  return turns.at(-1).record;
}

// Waits for the own turn to bet (the chaal or blind button usable), for a bot's side-show
// question to the player or for the round's finish.
async function nextOwnTurnOrFinish(client, from, bet = 'BetPanel/btnChaal') {
  return waitFor('the own turn or the finish', async () => {
    if ((await pushesOf(client, 'OnGameFinished', from)).length > 0) return 'finished';
    if ((await text(client, 'messagePopupPanel/txtMessage'))?.startsWith('Side show request from ')) return 'question';
    return (await tappable(client, bet)) ? 'turn' : false;
  }, { seconds: 120, everyMs: 150 });
}

// A bot asks the player for a side show: the question and the request panel with its buttons,
// then "Denied" sends the answer, the question goes and the answer line tells the table.
async function denySideShowAskedOfMe(client, table, from) {
  const request = (await pushesOf(client, 'OnSideShowRequest', from)).filter((e) => e.record.toPlayerId === table.me).at(-1)?.record;
  assert.ok(request, 'the question comes with "OnSideShowRequest"');
  const question = `Side show request from ${table.names.get(request.fromPlayerId)}`;
  assert.equal(await text(client, 'messagePopupPanel/txtMessage'), question);
  assert.deepEqual([(await client.get('messagePopupPanel/btnPositiveAction')).text, (await client.get('messagePopupPanel/btnNegativeAction')).text], ['Accept', 'Denied']);
  assert.equal(await text(client, 'SideShowRequestPanel/txtSideShowMessage'), question);
  assert.ok(await visible(client, 'SideShowRequestPanel/panelButtons'), 'the asked player gets the answer buttons');
  const tapAt = await logEnd(client);
  await client.tap('messagePopupPanel/btnNegativeAction');
  const { record: sent } = await waitRequest(client, 'SideShowResponce', { from: tapAt, seconds: 10 });
  assert.deepEqual(sent, { toPlayerId: request.fromPlayerId, formPlayerId: table.me, responce: false, roomId: table.roomId });
  const { record: answer } = await waitPush(client, 'OnSideShowActionNotification', { from: tapAt, seconds: 10 });
  assert.deepEqual([answer.toPlayerId, answer.formPlayerId, answer.action, answer.isTimeOut], [request.fromPlayerId, table.me, false, false]);
  await client.waitHidden('messagePopupPanel', 5);
  assert.ok(!(await visible(client, 'SideShowRequestPanel/txtSideShowMessage')), 'the answer closes the request panel');
  await waitActionLine(client, table, `${table.myName} has denied the side show request`, tapAt);
}

// The action line reads `wanted`, unless a push after line `from` has already written the next
// one (a bot acting at once, the finish of the round).
async function waitActionLine(client, table, wanted, from) {
  await waitFor(`the action line ${JSON.stringify(wanted)}, or the next one right after it`, async () => {
    if ((await text(client, 'GamePanel/txtPlayerActionNotification')) === wanted) return true;
    if ((await pushesOf(client, 'OnGameFinished', from)).length > 0) return true;
    return (await pushesOf(client, 'OnPlayerAction', from)).some((e) => e.record.playerId !== table.me && e.record.action !== 'chaal');
  }, { seconds: 10, everyMs: 100 });
}

// Taps an action button of the bet panel; gives the "PlayerAction" sent and the table's answer.
async function act(client, table, button) {
  const from = await logEnd(client);
  await client.tap(button);
  const { record: sent } = await waitRequest(client, 'PlayerAction', { from, seconds: 10 });
  const { record: done } = await waitPush(client, 'OnPlayerAction', { from, seconds: 10, test: (r) => r.playerId === table.me });
  await waitFor('the bet panel to hide', async () => !(await visible(client, 'BetPanel/btnPack')), { seconds: 10 });
  return { sent, done, from };
}

async function ownChipsShow(client, amount) {
  await waitText(client, 'TeenPattiPlayer/txtPlayerChips', chipText(amount));
}

async function chaal(client, table, turn) {
  assert.equal(await text(client, 'BetPanel/txtChaalValue'), chipText(turn.minChaal), 'the amount starts at the lowest bet');
  const { sent, done } = await act(client, table, 'BetPanel/btnChaal');
  assert.deepEqual([sent.action, sent.chaalAmount, sent.hasRaised], ['chaal', turn.minChaal, false]);
  assert.deepEqual([done.action, done.betAmount], ['chaal', turn.minChaal]);
  await ownChipsShow(client, done.playerChips);
}

async function raiseAndChaal(client, table, turn) {
  assert.ok(await tappable(client, 'BetPanel/btnPlusChaal'), 'plus is offered');
  assert.ok(!(await visible(client, 'BetPanel/btnMinusChaal')), 'minus is not offered at the lowest bet');
  await client.tap('BetPanel/btnPlusChaal');
  await waitText(client, 'BetPanel/txtChaalValue', chipText(turn.maxChaal));
  assert.ok(await visible(client, 'BetPanel/btnMinusChaal'), 'minus comes with the raise');
  assert.ok(!(await visible(client, 'BetPanel/btnPlusChaal')), 'plus goes at the highest bet');
  const { sent, done } = await act(client, table, 'BetPanel/btnChaal');
  assert.deepEqual([sent.action, sent.chaalAmount, sent.hasRaised], ['chaal', turn.maxChaal, true], 'the raised amount goes out');
  assert.deepEqual([done.action, done.betAmount, done.hasRaised], ['chaal', turn.maxChaal, true]);
  await ownChipsShow(client, done.playerChips);
}

async function pack(client, table) {
  const { sent, done, from } = await act(client, table, 'BetPanel/btnPack');
  assert.deepEqual([sent.action, sent.hasRaised], ['pack', false]);
  assert.equal(done.action, 'pack');
  // The pack of the last but one player ends the round at once, and the winner's line follows.
  await waitActionLine(client, table, `${table.myName} has packed`, from);
  await waitText(client, 'TeenPattiPlayer/txtLastAction', 'Packed');
  assert.equal(await openCards(client, 0), null, 'the own cards are closed');
}

// The finish from line `from` on: the winner's line, the crown and the emptied pot.
async function checkFinish(client, table, from) {
  const { record, at } = await waitPush(client, 'OnGameFinished', { from, seconds: 120 });
  assert.ok(record.winners.length > 0, 'the round has a winner');
  const winner = record.winners.at(-1);
  await waitText(client, 'GamePanel/txtPlayerActionNotification', `${winner.playerName} won by ${winner.winingType}!`);
  assert.ok(await visible(client, 'TeenPattiPlayer/imgCrown', table.slots.get(winner.playerId)), 'the winner wears the crown');
  assert.ok(!(await visible(client, 'GamePanel/txtPotAmount')), 'the pot is emptied');
  return { winners: record.winners, at };
}

// "OnGameReset" after line `from`: the round is cleared, then the next countdown shows.
async function checkResetAndCountdown(client, from) {
  const { at } = await waitPush(client, 'OnGameReset', { from, seconds: 30 });
  await waitFor('the table cleared for the next round', async () => (await openCards(client, 0)) === null
    && !(await visible(client, 'BetPanel/btnPack'))
    && !(await visible(client, await seeCardsButton(client))), { seconds: 10 });
  await waitPush(client, 'OnGameStartWait', { from: at, seconds: 30, test: (r) => r.timer > 0 });
  await waitText(client, 'GamePanel/txtNotificationMessage', /^Game will start in\n[1-5]$/, { seconds: 10 });
}

test('a whole round against bots: own cards seen, chaal, a raise with plus, pack or win, the reset and the next countdown', { timeout: 420_000 }, async (t) => {
  const { client, passed } = await startBoth(t);
  await signUpAndLogIn(client);
  await quickPlay(client);
  const table = await seatedTable(client, await usualFill(client));

  // The bots choose by chance: a round may end before the own third turn. Then the next one
  // is played, up to a few rounds.
  let mark = 0;
  for (let round = 1; ; round += 1) {
    assert.ok(round <= 5, 'a round gave the player a chaal and a raise within five rounds');
    const deal = await waitPush(client, 'OnPlayerDeck', { from: mark, seconds: 90 });
    await seeOwnCards(client, table);
    let raised = false;
    let packed = false;
    let chaals = 0;
    for (;;) {
      const next = await nextOwnTurnOrFinish(client, deal.at);
      if (next === 'finished') break;
      if (next === 'question') {
        await denySideShowAskedOfMe(client, table, deal.at);
        continue;
      }
      const turn = await ownTurn(client, table, deal.at);
      if (chaals === 0 || turn.maxChaal <= turn.minChaal) {
        await chaal(client, table, turn);
        chaals += 1;
      } else if (!raised) {
        await raiseAndChaal(client, table, turn);
        raised = true;
      } else {
        await pack(client, table);
        packed = true;
        break;
      }
    }
    const finish = await checkFinish(client, table, deal.at);
    if (!raised) {
      mark = finish.at;
      continue;
    }
    const won = finish.winners.some((w) => w.playerId === table.me);
    const shown = (await pushesOf(client, 'OnOpenOpponentCards', deal.at)).some((e) => e.record.playersCards.some((p) => p.playerId === table.me));
    assert.ok(packed || won || shown, 'the round ended for the player by a pack, a win or a show');
    await checkResetAndCountdown(client, finish.at);
    break;
  }
  passed();
});

test('a side show asked of a bot: the request, the bot\'s denial, then its acceptance and the result', { timeout: 300_000 }, async (t) => {
  const { client, server, passed } = await startBoth(t);
  await server.http('POST', '/test/bots?play=steady&sideShow=deny&players=3');
  await signUpAndLogIn(client);
  await quickPlay(client);
  const table = await seatedTable(client, 3);
  const deal = await waitPush(client, 'OnPlayerDeck', { seconds: 90 });
  const myCards = await seeOwnCards(client, table);

  // Bets until the side show is offered (the bot before the player has to have seen its cards).
  async function untilSideShowOffered() {
    for (let turns = 0; turns < 4; turns += 1) {
      assert.equal(await nextOwnTurnOrFinish(client, deal.at), 'turn', 'steady bots keep the round going');
      const turn = await ownTurn(client, table, deal.at);
      if (turn.enableSideShowButton) {
        assert.ok(await visible(client, 'BetPanel/btnSideShow'), 'the side-show button is offered');
        assert.ok(!(await visible(client, 'BetPanel/btnShow')), 'no show button with three in play');
        return turn;
      }
      assert.ok(!(await visible(client, 'BetPanel/btnSideShow')));
      await chaal(client, table, turn);
    }
    return assert.fail('the side show was not offered within four own turns');
  }

  async function askSideShow() {
    const turn = await untilSideShowOffered();
    const { sent, done, from } = await act(client, table, 'BetPanel/btnSideShow');
    assert.deepEqual([sent.action, sent.sideShowAmount, sent.hasRaised], ['sideshow', turn.minChaal, false]);
    assert.deepEqual([done.action, done.betAmount], ['sideshow', turn.minChaal]);
    const { record: pending } = await waitPush(client, 'OnTurnPlayer', { from, test: (r) => r.sideshow.fromPlayerId === table.me });
    const asked = pending.sideshow.toPlayerId;
    assert.ok(table.bots.includes(asked), 'a bot is asked');
    const askedName = table.names.get(asked);
    return { asked, askedName, pending, from };
  }

  // The first request: the requester sees the pending request without buttons, then the denial.
  const first = await askSideShow();
  await waitText(client, 'SideShowRequestPanel/txtSideShowMessage', `${table.myName} has send sideshow request to ${first.askedName}`, { seconds: 2 });
  assert.equal(await text(client, 'SideShowRequestPanel/txtTimer'), String(first.pending.timer));
  assert.ok(!(await visible(client, 'SideShowRequestPanel/panelButtons')), 'the requester gets no answer buttons');
  assert.equal(await text(client, 'GamePanel/txtPlayerActionNotification'), `You have send sideshow request to ${first.askedName}`);
  assert.ok(!(await client.isShown('CustomMessagePopupPanel')) && !(await client.isShown('messagePopupPanel')), 'no question for the requester');
  const denial = await waitPush(client, 'OnSideShowActionNotification', { from: first.from, seconds: 15 });
  assert.deepEqual(denial.record, { roomId: table.roomId, toPlayerId: table.me, formPlayerId: first.asked, action: false, isTimeOut: false });
  await waitText(client, 'GamePanel/txtPlayerActionNotification', `${first.askedName} has denied the side show request`);
  assert.ok(!(await visible(client, 'SideShowRequestPanel/txtSideShowMessage')), 'the answer closes the request panel');

  // The second request is accepted: both hands compared, the loser packed, the result line.
  await server.http('POST', '/test/bots?sideShow=accept');
  const second = await askSideShow();
  const acceptance = await waitPush(client, 'OnSideShowActionNotification', { from: second.from, seconds: 15 });
  assert.deepEqual([acceptance.record.formPlayerId, acceptance.record.action], [second.asked, true]);
  const { record: compared } = await waitPush(client, 'OnSideShowWinnerCards', { from: second.from, seconds: 5 });
  assert.deepEqual([compared.winner.playerId, compared.loser.playerId].sort(), [table.me, second.asked].sort());
  const mine = compared.winner.playerId === table.me ? compared.winner : compared.loser;
  assert.deepEqual(mine.cards, myCards, 'the own hand is the one compared');
  const { record: outcome } = await waitPush(client, 'OnSideShowWinner', { from: second.from, seconds: 5 });
  const winnerName = table.names.get(outcome.sideShowWinnerId);
  const loserName = table.names.get(outcome.sideShowLoserId);
  await waitText(client, 'GamePanel/txtPlayerActionNotification', `${winnerName} won side show request against ${loserName}`);
  await waitText(client, 'TeenPattiPlayer/txtLastAction', 'Packed', { index: table.slots.get(outcome.sideShowLoserId) });
  assert.equal(await openCards(client, table.slots.get(outcome.sideShowLoserId)), null, 'the loser\'s cards are closed');
  if (outcome.sideShowWinnerId === table.me) assert.deepEqual(await openCards(client, 0), myCards, 'the own cards stay face up');
  assert.ok(!(await visible(client, 'SideShowRequestPanel/txtSideShowMessage')), 'the request panel is closed');
  passed();
});

test('a round that ends in the player\'s show: the request, both hands opened, the winner', { timeout: 300_000 }, async (t) => {
  const { client, server, passed } = await startBoth(t);
  await server.http('POST', '/test/bots?play=steady&players=2');
  await signUpAndLogIn(client);
  await quickPlay(client);
  const table = await seatedTable(client, 2);
  const bot = table.bots[0];
  const deal = await waitPush(client, 'OnPlayerDeck', { seconds: 90 });

  // The player stays blind, so the steady bot, having seen, may not show first.
  assert.equal(await nextOwnTurnOrFinish(client, deal.at, 'BetPanel/btnShow'), 'turn');
  const turn = await ownTurn(client, table, deal.at);
  assert.ok(turn.enableShowButton);
  assert.ok(await visible(client, 'BetPanel/btnBlind'), 'a blind player bets blind');
  assert.ok(!(await visible(client, 'BetPanel/btnChaal')));
  assert.ok(!(await visible(client, 'BetPanel/btnSideShow')), 'never show and side show together');
  const { sent, done, from } = await act(client, table, 'BetPanel/btnShow');
  assert.deepEqual([sent.action, sent.showAmount, sent.hasRaised], ['show', turn.minChaal, false]);
  assert.deepEqual([done.action, done.betAmount], ['show', turn.minChaal]);
  await waitText(client, 'GamePanel/txtPlayerActionNotification', `${table.myName} has make show request`);

  const { record: opened } = await waitPush(client, 'OnOpenOpponentCards', { from, seconds: 10 });
  const hands = new Map(opened.playersCards.map((p) => [p.playerId, p.cards]));
  assert.deepEqual([...hands.keys()].sort(), [table.me, bot].sort(), 'both hands are opened');
  await waitOpenCards(client, 0, hands.get(table.me));
  await waitOpenCards(client, table.slots.get(bot), hands.get(bot));
  assert.ok(!(await visible(client, await seeCardsButton(client))), 'nothing left to see');

  const { winners } = await checkFinish(client, table, from);
  assert.equal(winners.length, 1);
  assert.deepEqual(winners[0].cards, hands.get(winners[0].playerId), 'the winner\'s hand is one of those shown');
  assert.deepEqual(await openCards(client, 0), hands.get(table.me), 'the hands stay open until the reset');
  passed();
});
