import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { Manager } from 'socket.io-client';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { dealOf, randomForDecks } from './game/fixture.js';
import { nextPush, recordPushes, registration, request, startServer, until, userLogin } from './support/server.js';

// Four people on a quick-play table play one scripted round over real sockets, on the virtual
// clock of the engine: boot, deal, turns, a side show denied and one accepted, a show, the
// finish and the reset.

const hands = {
  b: ['2S', '7D', '9C'],
  c: ['KS', 'KD', '4C'],
  d: ['QH', 'JH', '9H'],
  a: ['AH', 'AD', 'AS'],
};
// The dealer is the first seat (a), so the turns run b, c, d, a.
const deck = dealOf(hands.b, hands.c, hands.d, hands.a);

const tableEvents = [
  'OnPlayerInfoList', 'OnGameStartWait', 'OnGameStarted', 'OnBootAmountCollect', 'OnPlayerDeck', 'OnTurnPlayer',
  'OnCardSeen', 'OnPlayerAction', 'OnSideShowRequest', 'OnSideShowActionNotification', 'OnSideShowWinnerCards',
  'OnSideShowPlayerPack', 'OnSideShowWinner', 'OnOpenOpponentCards', 'OnGameFinished', 'OnGameReset',
];

describe('a round over real sockets', () => {
  let env;
  let timers;
  const people = {};

  before(async () => {
    timers = new VirtualTimers();
    // The first draw gives the new quick-play table five seats; the deal follows.
    const dealing = randomForDecks([deck]);
    let drawn = 0;
    const random = () => (drawn++ === 0 ? 0 : dealing());
    env = await startServer({ startingChips: 10_000, timers, random });
    for (const name of ['a', 'b', 'c', 'd']) {
      const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
      const main = env.connect('/', { manager });
      assert.equal((await request(main, 'RegisterPlayer', registration(`p${name}`))).status, 'success');
      const login = await request(main, 'LoginPlayer', userLogin(`p${name}`));
      const lobby = await request(main, 'LobbyAction', { type: 'quick_play' });
      const game = env.connect(`/${lobby.result.namespaceText}`, { manager });
      people[name] = { manager, main, game, id: login.result.playerId, pushes: recordPushes(game, tableEvents) };
    }
  });
  after(() => env.close());

  const id = (name) => people[name].id;
  const chipsOf = (name) => env.server.accounts.chips(id(name));
  const totalChips = async () => (await Promise.all(['a', 'b', 'c', 'd'].map(chipsOf))).reduce((sum, chips) => sum + chips, 0);
  const turnOf = (name) => nextPush(people.a.game, 'OnTurnPlayer', (r) => r.playerId === id(name));
  async function act(name, event, payload) {
    const answer = await request(people[name].game, event, { playerId: id(name), roomId: people.roomId, ...payload });
    assert.equal(answer.status, 'success', `${name} ${event}: ${answer.message}`);
    return answer;
  }

  it('seats the four people at one table', async () => {
    for (const name of ['a', 'b', 'c', 'd']) {
      const joined = await request(people[name].game, 'JoinRoom', { playerId: id(name) });
      assert.equal(joined.status, 'success');
      people.roomId ??= joined.result.roomId;
      assert.equal(joined.result.roomId, people.roomId);
      assert.deepEqual(joined.result, {
        roomId: people.roomId, bootAmount: 100, chaalLimit: 12_800, potLimit: 102_400, maxBlind: 4, dealerPic: 0,
        minBlind: 0, tableSpeed: 'slow', noOfPlayers: 5, tableType: 'normal', tableLogo: 'normal',
        typeOfTable: 'Quick Play', tableNumber: joined.result.tableNumber,
      });
    }
    const lists = () => people.a.pushes.filter((p) => p.event === 'OnPlayerInfoList' && p.record.result.length === 4);
    await until(() => lists().length > 0, 'the list of four');
    const list = lists()[0].record;
    assert.deepEqual(list.result.map((p) => [p.id, p.seatIndex, p.playerName, p.chips]), [
      [id('a'), 0, 'Player pa', 10_000], [id('b'), 1, 'Player pb', 10_000],
      [id('c'), 2, 'Player pc', 10_000], [id('d'), 3, 'Player pd', 10_000],
    ]);
    const relogin = await request(people.a.main, 'LoginPlayer', userLogin('pa'));
    assert.deepEqual(relogin.result.room, { roomId: people.roomId, namespaceString: 'teenpatti' });
  });

  it('counts down, collects the boot and deals', async () => {
    const dealt = nextPush(people.a.game, 'OnPlayerDeck');
    const firstTurn = turnOf('b');
    await timers.advance(5000);
    await timers.advance(1200);
    const deal = await dealt;
    assert.deepEqual(deal, {
      playerCards: ['b', 'c', 'd', 'a'].map((name) => ({ playerId: id(name) })),
      dealerId: id('a'), hukum: '', potAmount: 400, roomId: people.roomId,
    });
    await timers.advance(3 * 4 * 150 + 600);
    const turn = await firstTurn;
    assert.deepEqual([turn.minChaal, turn.maxChaal, turn.noChaalLimit, turn.enableBlindButton, turn.enableChaalButton,
      turn.enableSideShowButton, turn.enableShowButton], [100, 200, false, true, false, false, false]);
    assert.deepEqual(turn.sideshow, { fromPlayerId: '', toPlayerId: '' });
    const firstTurnAt = (name) => people[name].pushes.find((p) => p.event === 'OnTurnPlayer')?.record;
    await until(() => ['a', 'b', 'c', 'd'].every(firstTurnAt), 'the first turn at every seat');
    for (const name of ['a', 'b', 'c', 'd']) {
      assert.deepEqual(firstTurnAt(name).defaultButtons, [{ playerId: id(name), isPack: 0, isBlind: 0, isChaal: -1 }],
        `${name} sees only its own pre-chosen actions`);
    }
    const events = people.c.pushes.map((p) => p.event);
    assert.deepEqual(events.filter((e) => e !== 'OnPlayerInfoList'), [
      'OnGameStartWait', 'OnGameStartWait', 'OnGameStartWait', 'OnGameStartWait', 'OnGameStartWait',
      'OnGameStarted', 'OnBootAmountCollect', 'OnPlayerDeck', 'OnTurnPlayer',
    ]);
    const boot = people.c.pushes.find((p) => p.event === 'OnBootAmountCollect').record;
    assert.deepEqual(boot, {
      playerChip: ['b', 'c', 'd', 'a'].map((name) => ({ id: id(name), chips: 9900, boot: 100 })),
      pot: 400, roomId: people.roomId,
    });
    assert.equal((await totalChips()) + 400, 40_000);
  });

  it('plays blind and seen chaals with the right stakes', async () => {
    const action = nextPush(people.d.game, 'OnPlayerAction', (r) => r.playerId === id('b'));
    const cTurn = turnOf('c');
    await act('b', 'PlayerAction', { action: 'chaal', chaalAmount: 100, hasRaised: false });
    assert.deepEqual(await action, {
      roomId: people.roomId, action: 'chaal', playerId: id('b'), hasRaised: false, betAmount: 100, playerChips: 9800,
      potAmount: 500, lastAction: 'Blind',
    });
    await cTurn;
    const seenTurn = nextPush(people.a.game, 'OnTurnPlayer', (r) => r.playerId === id('c') && r.enableChaalButton);
    const seen = await act('c', 'SeeCard', {});
    assert.deepEqual(seen.result, { playerId: id('c'), cards: hands.c });
    const offer = await seenTurn;
    assert.deepEqual([offer.minChaal, offer.maxChaal], [200, 400]);
    const tooMuch = await request(people.c.game, 'PlayerAction', {
      action: 'chaal', chaalAmount: 500, playerId: id('c'), roomId: people.roomId, hasRaised: true,
    });
    assert.equal(tooMuch.status, 'fail');
    const dTurn = turnOf('d');
    await act('c', 'PlayerAction', { action: 'chaal', chaalAmount: 200, hasRaised: false });
    await dTurn;
  });

  it('a side show that is denied goes on with the next turn', async () => {
    await act('d', 'SeeCard', {});
    const request_ = nextPush(people.c.game, 'OnSideShowRequest');
    await act('d', 'PlayerAction', { action: 'sideshow', sideShowAmount: 200, hasRaised: false });
    assert.deepEqual(await request_, { roomId: people.roomId, fromPlayerId: id('d'), toPlayerId: id('c'), timer: 10, maxTimer: 10 });
    const notice = nextPush(people.b.game, 'OnSideShowActionNotification');
    const aTurn = turnOf('a');
    await act('c', 'SideShowResponce', { toPlayerId: id('d'), formPlayerId: id('c'), responce: false, playerId: undefined });
    assert.deepEqual(await notice, {
      roomId: people.roomId, toPlayerId: id('d'), formPlayerId: id('c'), action: false, isTimeOut: false,
    });
    await aTurn;
  });

  it('a side show that is accepted opens both hands to the two and packs the loser', async () => {
    await act('a', 'SeeCard', {});
    const asked = nextPush(people.d.game, 'OnSideShowRequest');
    await act('a', 'PlayerAction', { action: 'sideshow', sideShowAmount: 200, hasRaised: false });
    await asked;
    const cards = nextPush(people.d.game, 'OnSideShowWinnerCards');
    const winner = nextPush(people.b.game, 'OnSideShowWinner');
    await act('d', 'SideShowResponce', { toPlayerId: id('a'), formPlayerId: id('d'), responce: true, playerId: undefined });
    assert.deepEqual(await cards, {
      roomId: people.roomId, winner: { playerId: id('a'), cards: hands.a }, loser: { playerId: id('d'), cards: hands.d },
    });
    assert.equal(people.b.pushes.some((p) => p.event === 'OnSideShowWinnerCards'), false, 'only the two see the hands');
    const bTurn = turnOf('b');
    await timers.advance(2500);
    assert.deepEqual(await winner, { roomId: people.roomId, sideShowLoserId: id('d'), sideShowWinnerId: id('a') });
    await bTurn;
  });

  it('a pack leaves two, and the show decides the round', async () => {
    const cTurn = nextPush(people.a.game, 'OnTurnPlayer', (r) => r.playerId === id('c') && r.enableShowButton);
    await act('b', 'PlayerAction', { action: 'pack', hasRaised: false });
    await cTurn;
    const opened = nextPush(people.b.game, 'OnOpenOpponentCards');
    await act('c', 'PlayerAction', { action: 'show', showAmount: 200, hasRaised: false });
    assert.deepEqual(await opened, {
      roomId: people.roomId, playersCards: [{ playerId: id('c'), cards: hands.c }, { playerId: id('a'), cards: hands.a }],
    });
    const finished = nextPush(people.b.game, 'OnGameFinished');
    await timers.advance(2500);
    assert.deepEqual(await finished, {
      winners: [{ playerId: id('a'), playerName: 'Player pa', playerChips: 11_000, winingChips: 1300, winingType: 'Trail', cards: hands.a }],
      roomId: people.roomId,
    });
    assert.deepEqual(await Promise.all(['a', 'b', 'c', 'd'].map(chipsOf)), [11_000, 9800, 9500, 9700]);
    assert.equal(await totalChips(), 40_000, 'chips conserved');
    const reset = nextPush(people.d.game, 'OnGameReset');
    await timers.advance(5000);
    assert.deepEqual(await reset, { roomId: people.roomId });
  });

  it('keeps the statistics of the finished round', async () => {
    const profile = await request(people.b.main, 'GetPlayerProfile', { myPlayerId: id('b'), playerId: id('a'), roomId: people.roomId });
    const { gamePlayed, gameWon, biggestChipsWon, highestChipWon, bestHand } = profile.result;
    assert.deepEqual([gamePlayed, gameWon, biggestChipsWon, highestChipWon, bestHand], [1, 1, 1300, 11_000, hands.a]);
    const own = (await request(people.b.main, 'GetPlayerProfile', { myPlayerId: id('b'), playerId: id('b'), roomId: people.roomId })).result;
    assert.deepEqual([own.gamePlayed, own.gameWon, own.biggestChipsWon, own.highestChipWon], [1, 0, 0, 9800]);
    const week = (await request(people.b.main, 'GetweeklyContestList', { playerId: id('b'), week: 'current_week' })).result;
    assert.deepEqual(week.weeklyContest.map((e) => [e.playerId, e.chips]), [[id('a'), 1300]], 'the win counts in the weekly contest');
    const loser = await request(people.b.main, 'PlayerProfile', { playerId: id('b') });
    assert.equal(loser.result.chips, 9800);
  });

  it('keeps as best hand only hands that were shown', async () => {
    const bestHandOf = async (name) => (await request(people.a.main, 'GetPlayerProfile', {
      myPlayerId: id('a'), playerId: id(name), roomId: people.roomId,
    })).result.bestHand;
    assert.deepEqual(await bestHandOf('b'), [], 'packed unseen: never shown');
    assert.deepEqual(await bestHandOf('c'), hands.c, 'opened at the show');
    assert.deepEqual(await bestHandOf('d'), hands.d, 'opened in the side show it lost');
  });

  it('refuses moves for another player at the table', async () => {
    const answer = await request(people.b.game, 'SeeCard', { playerId: id('a'), roomId: people.roomId });
    assert.deepEqual([answer.status, answer.message], ['fail', 'You can only act for your own account.']);
    const side = await request(people.b.game, 'SideShowResponce', { toPlayerId: id('b'), formPlayerId: id('c'), responce: true, roomId: people.roomId });
    assert.equal(side.status, 'fail');
  });
});
