// Every button of the lobby and of the table, tapped against the server as ./play starts it (no
// --test: no test bots, no known deals, the real speed). Each row names the button, what it opens
// or does, and the setup it needs (a seat, a turn, the cards seen); every row starts from a known
// screen (the lobby alone, or the table alone with the own player seated) and leaves it so. No tap
// may show "Currently, this feature is not available.", and no answer of the server to what a row
// sends may fail unless the row expects it. A suite runs its rows with one client and one login;
// its table rows share one table, where a second person, played over Socket.IO, sits down for the
// side shows asked of the own player. The rows that wait for the end of a round (a side show or a
// show offered, a side show asked) are marked `rounds`: they take a minute or more of real-speed
// rounds, so they run in a suite of their own beside the others.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { root } from '../../../scripts/lib/velmora.mjs';
import { backToLobby, confirm, logIn, register, waitSettled } from './accounts.mjs';
import { answersOf, pushesOf, requestsOf, seeCardsButton, startBoth, waitAnswer, waitFor, waitPush, waitRequest } from './flow.mjs';

// The server's own Socket.IO client package (a development dependency of the server).
const { Manager } = createRequire(path.join(root, 'server', 'package.json'))('socket.io-client');

const account = { name: 'Button Tester', username: 'buttontester', password: 'secret123' };
const asker = { name: 'Side Asker', username: 'sideasker', password: 'secret123' };
const seer = { name: 'Card Seer', username: 'cardseer', password: 'secret123' };
const notice = 'Currently, this feature is not available.';

// The widget classes the lobby's and the table's views draw; every button they declare needs a row.
export const screens = {
  lobby: ['lobby/LobbyPanel.h', 'lobby/MiniGamesPanel.h'],
  table: ['table/GamePanel.h', 'table/PlayerPanel.h', 'table/TeenPattiPlayer.h', 'table/BetPanel.h',
    'table/PreBetPanel.h', 'table/SideShowRequestPanel.h'],
};

// The buttons a widget class declares, as the paths of their items ("BetPanel/btnPack").
export function declaredButtons(header) {
  const text = fs.readFileSync(path.join(root, 'client', header), 'utf8');
  const owner = path.basename(header, '.h');
  return [...text.matchAll(/Q_PROPERTY\((?:ButtonWidget|LongClickButton)\* (\w+)/g)].map((found) => `${owner}/${found[1]}`);
}

const logEnd = async (client) => (await client.log()).length;

async function state(client, path, index = 0) {
  const answer = await client.get(path, index);
  return answer.ok ? answer : { visible: false };
}

const visible = async (client, path, index = 0) => (await state(client, path, index)).visible === true;

async function tappable(client, path, index = 0) {
  const s = await state(client, path, index);
  return s.visible && s.enabled && s.interactable !== false;
}

// The notice, if either message shows it.
async function noticeShown(client) {
  const shown = await client.panels();
  for (const popup of ['messagePopupPanel', 'popupAutoHideNotificationPanel']) {
    if (shown.includes(popup) && (await state(client, `${popup}/txtMessage`)).text === notice) return popup;
  }
  return null;
}

// Polls `check` like waitFor, but fails at once when the notice shows.
async function until(client, what, check, seconds = 30) {
  const result = await waitFor(what, async () => {
    const popup = await noticeShown(client);
    if (popup) return { notice: popup };
    const value = await check();
    return value ? { value } : null;
  }, { seconds, everyMs: 100 });
  assert.ok(!result.notice, `${what}: the ${result.notice} says "${notice}"`);
  return result.value;
}

// Closes a panel by its own close button, whichever name it has.
async function closePanel(client, panel) {
  for (const name of ['btnClose', 'btnClosePanel', 'btnCloseSettings', 'btnCloseChatPanel']) {
    if (await tappable(client, `${panel}/${name}`)) {
      await client.tap(`${panel}/${name}`);
      await client.waitHidden(panel, 10);
      return;
    }
  }
  assert.fail(`${panel} has no close button to tap`);
}

async function dismissMessage(client) {
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel', 10);
}

// The server's answers, from line `from` on, that were not a success.
async function failedAnswers(client, from) {
  const head = /^\[APIManager\] Response of (\S+) {2}: (.*)$/;
  const failed = [];
  for (const line of await client.log(from)) {
    const found = head.exec(line);
    if (!found) continue;
    let status;
    try {
      status = JSON.parse(found[2]).status;
    } catch {
      continue;
    }
    if (!String(status).startsWith('success')) failed.push({ event: found[1], line });
  }
  return failed;
}

// Waits for a successful answer to `event` from line `from` on.
async function succeeded(client, event, from, seconds = 15) {
  const { record } = await waitAnswer(client, event, { from, seconds });
  assert.equal(String(record.status), 'success', `${event}: ${JSON.stringify(record)}`);
  return record;
}

// --- The known screens ------------------------------------------------------------------------

// Panels that may stay over a known screen: the short notice that hides by itself.
const passing = ['popupAutoHideNotificationPanel'];

async function onlyShown(client, screen) {
  const shown = (await client.panels()).filter((name) => !passing.includes(name));
  return shown.length === 1 && shown[0] === screen;
}

async function inLobby(client) {
  await waitFor('the lobby alone', async () =>
    (await onlyShown(client, 'LobbyPanel')) && !(await visible(client, 'MiniGamesPanel/btnClosePanel')), { seconds: 30 });
}

// A side-show question may come at any moment of a round; it is answered no, so that it never
// covers the table.
async function answerSideShowQuestion(client) {
  if (!(await client.isShown('messagePopupPanel'))) return;
  if ((await state(client, 'messagePopupPanel/txtMessage')).text?.startsWith('Side show request from ')) {
    await client.send({ cmd: 'tap', path: 'messagePopupPanel/btnNegativeAction' });
  }
}

async function atTable(client) {
  await waitFor('the table alone', async () => {
    await answerSideShowQuestion(client);
    return onlyShown(client, 'GamePanel');
  }, { seconds: 30 });
}

// --- The table's places -----------------------------------------------------------------------

const slotCount = (client) => client.count('PlayerPanel/btnSitHere');

async function seatedSlots(client) {
  const slots = [];
  const count = await slotCount(client);
  for (let slot = 0; slot < count; slot += 1) {
    const name = await state(client, 'TeenPattiPlayer/txtName', slot);
    if (name.visible && name.text) slots.push(slot);
  }
  return slots;
}

// Seated, not watching: the chat shows only to a seated player.
async function ownSeated(client) {
  return (await visible(client, 'GamePanel/btnChat')) && (await seatedSlots(client)).includes(0);
}

const ownSeatEmpty = async (client) => !(await visible(client, 'GamePanel/btnChat')) && !(await visible(client, 'TeenPattiPlayer/txtName', 0));

// A bot's slot (the own player sits in slot 0).
async function botSlot(client) {
  return waitFor('a bot at the table', async () => (await seatedSlots(client)).find((slot) => slot !== 0), { seconds: 30 });
}

// An empty place offering `button` ("btnInvite" while seated, "btnSitHere" while standing).
async function emptySlot(client, button) {
  return waitFor(`an empty place with ${button}`, async () => {
    const count = await slotCount(client);
    for (let slot = 0; slot < count; slot += 1) {
      if (await tappable(client, `PlayerPanel/${button}`, slot)) return { slot };
    }
    return null;
  }, { seconds: 30 }).then(({ slot }) => slot);
}

async function standUp(client) {
  if (!(await ownSeated(client))) return;
  const from = await logEnd(client);
  await client.tapWhenReady('GamePanel/btnStandUp');
  await confirm(client);
  await succeeded(client, 'StandUp', from);
  await waitFor('the own seat to empty', () => ownSeatEmpty(client));
}

async function sitDown(client) {
  if (await ownSeated(client)) return;
  const from = await logEnd(client);
  await client.tapWhenReady('PlayerPanel/btnSitHere', { index: await emptySlot(client, 'btnSitHere') });
  await succeeded(client, 'ManualJoinRoom', from);
  await waitFor('the own player seated at the bottom', () => ownSeated(client));
}

// The own turn: `which` of the bet panel's buttons can be tapped (a turn of the rounds the usual
// bots play, which may take a round or two).
async function ownTurnWith(client, which) {
  await waitFor(`the own turn with BetPanel/${which}`, async () => {
    await answerSideShowQuestion(client);
    return tappable(client, `BetPanel/${which}`);
  }, { seconds: 180, everyMs: 100 });
}

// Ends an own turn that a row opened without betting: the lowest blind or chaal.
async function playTurn(client) {
  for (const bet of ['BetPanel/btnBlind', 'BetPanel/btnChaal']) {
    if (await tappable(client, bet)) {
      const from = await logEnd(client);
      await client.tap(bet);
      await succeeded(client, 'PlayerAction', from);
      return;
    }
  }
}

// How long a row waits for the end of a round to offer what it needs. A round where three or more
// players have seen their cards and keep betting the lowest amount ends only at the pot limit
// (1,024 boots), after some 200 turns of up to three seconds each: a row may have to sit one out.
const roundRowSeconds = 660;

// Plays the rounds (the lowest bet on each own turn) until an own turn offers `which` of the bet
// panel's buttons: a side show once the previous player has seen the cards, a show once the round
// is down to two players. The cards are seen at once, or with `blind` only when the blind turns
// are used up: a blind player is offered the show against the last other player whether that one
// has seen or not, a seen player only against a seen one.
async function playUntilOffered(client, which, { blind = false } = {}) {
  await waitFor(`an own turn with BetPanel/${which}`, async () => {
    await answerSideShowQuestion(client);
    if (await tappable(client, `BetPanel/${which}`)) return true;
    const see = await seeCardsButton(client);
    const mustSee = async () => (await tappable(client, 'BetPanel/btnPack'))
      && !(await tappable(client, 'BetPanel/btnBlind')) && !(await tappable(client, 'BetPanel/btnChaal'));
    if ((!blind || (await mustSee())) && (await tappable(client, see))) await client.tap(see);
    else await playTurn(client);
    return false;
  }, { seconds: roundRowSeconds, everyMs: 100 });
}

// The own cards seen as soon as they may be, until `button` can be tapped.
async function seenUntil(client, what, button) {
  await waitFor(what, async () => {
    await answerSideShowQuestion(client);
    const see = await seeCardsButton(client);
    if (await tappable(client, see)) await client.tap(see);
    return tappable(client, button);
  }, { seconds: 180 });
}

// Another player's turn while the own player is still in the round: the pre-bet panel is shown.
async function preBetWith(client, which) {
  await waitFor(`the pre-bet panel with PreBetPanel/${which}`, async () => {
    await answerSideShowQuestion(client);
    return tappable(client, `PreBetPanel/${which}`);
  }, { seconds: 180, everyMs: 100 });
}

// Clears a pre-bet choice that is still on (a short tap on it), while the panel still shows.
async function clearPreBet(client, which, toggle) {
  if (!(await tappable(client, `PreBetPanel/${which}`))) return;
  if (!(await state(client, `PreBetPanel/${toggle}`)).checked) return;
  const from = await logEnd(client);
  await client.tap(`PreBetPanel/${which}`);
  await waitAnswer(client, 'PlayerDefaultAction', { from, seconds: 10 });
}

// The lowest and highest amounts of the own turn now on, as its turn message gave them (a limited
// table's plus goes straight to the highest, which the chaal limit may hold below twice the
// lowest).
async function ownTurnRange(client) {
  const [{ record: join }] = await requestsOf(client, 'JoinRoom');
  const { record: turn } = (await pushesOf(client, 'OnTurnPlayer')).filter((e) => e.record.playerId === join.playerId).at(-1);
  assert.equal(await chaalValue(client), turn.minChaal, 'the bet panel starts at the turn\'s lowest amount');
  return { minChaal: turn.minChaal, maxChaal: turn.maxChaal };
}

const chaalValue = async (client) => Number(((await state(client, 'BetPanel/txtChaalValue')).text ?? '').replace(/,/g, ''));

// --- A second person at the table -------------------------------------------------------------

async function ask(socket, event, payload) {
  const reply = await socket.timeout(15_000).emitWithAck(event, payload);
  return typeof reply === 'string' ? JSON.parse(reply) : reply;
}

// The table of the latest join as its latest player list shows it: the server seat of the own
// player, the number of seats and the seats taken.
async function tableSeats(client) {
  const { record: join } = (await requestsOf(client, 'JoinRoom')).at(-1);
  const { record: entered } = (await answersOf(client, 'JoinRoom')).at(-1);
  const { roomId } = entered.result;
  const { record: players } = (await pushesOf(client, 'OnPlayerInfoList'))
    .filter((e) => e.record.roomId === roomId && e.record.result.some((p) => p.id === join.playerId)).at(-1);
  return {
    roomId,
    own: players.result.find((p) => p.id === join.playerId).seatIndex,
    seats: await slotCount(client),
    taken: new Set(players.result.map((p) => p.seatIndex)),
  };
}

// Moves the own player, when the seat after it is taken, to a free seat whose next seat is free
// too (for a person to sit right after it). Standing, the table keeps the own seat's rotation:
// slot k shows server seat own + k.
async function freeSeatAfterOwn(client) {
  const { own, seats, taken } = await tableSeats(client);
  const free = (seat) => seat === own || !taken.has(seat);
  if (free((own + 1) % seats)) return;
  const target = Array.from({ length: seats }, (_, seat) => seat).find((seat) => seat !== own && free(seat) && free((seat + 1) % seats));
  assert.notEqual(target, undefined, 'two free seats side by side');
  await standUp(client);
  const from = await logEnd(client);
  await client.tapWhenReady('PlayerPanel/btnSitHere', { index: (target - own + seats) % seats });
  await succeeded(client, 'ManualJoinRoom', from);
  const { record: sat } = (await requestsOf(client, 'ManualJoinRoom', from)).at(-1);
  assert.equal(sat.seatIndex, target, 'the slot tapped shows the seat chosen');
  await waitFor('the own player seated at the bottom', () => ownSeated(client));
}

// A person played over Socket.IO as a client would, seated next to the own player (`offset` 1:
// in the first free seat after it, -1: before it): it looks at its cards as soon as it may, asks for a side
// show whenever it may when `asks` (its previous player, the own player with the cards seen, is
// the one asked), bets the lowest amount otherwise, and says no to the side shows asked of it. The
// usual bots ask for side shows only by chance, and see their cards only now and then.
async function seatPerson(t, server, client, person, { offset, asks }) {
  const manager = new Manager(server.url, { transports: ['websocket'], reconnection: false });
  const main = manager.socket('/');
  const place = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
  await register(server, person);
  const login = await ask(main, 'LoginPlayer', {
    deviceId: `e2e-${person.username}`, isFbLogin: false, username: person.username, password: person.password, platform: 'Linux', ...place, imeiNumber: '',
  });
  assert.equal(login.status, 'success', `LoginPlayer: ${login.message}`);
  const me = login.result.playerId;
  const lobby = await ask(main, 'LobbyAction', { type: 'quick_play' });
  const game = manager.socket(`/${lobby.result.namespaceText}`);
  t.after(() => {
    game.close();
    main.close();
  });

  const { roomId, own, seats, taken } = await tableSeats(client);
  // The free seat nearest to the own player on that side.
  const seatIndex = Array.from({ length: seats - 1 }, (_, k) => (own + offset * (k + 1) + seats) % seats).find((seat) => !taken.has(seat));
  assert.notEqual(seatIndex, undefined, 'a free seat at the table');
  const joined = await ask(game, 'JoinRoom', { playerId: me, roomId });
  assert.equal(joined.status, 'success', `JoinRoom: ${joined.message}`);
  // Joining takes any free seat: it stands up and takes the chosen one.
  const stood = await ask(game, 'StandUp', { playerId: me, roomId });
  assert.equal(stood.status, 'success', `StandUp: ${stood.message}`);
  const moved = await ask(game, 'ManualJoinRoom', { playerId: me, roomId, seatIndex });
  assert.equal(moved.status, 'success', `ManualJoinRoom ${seatIndex}: ${moved.message}`);

  const act = (action, amount) => ask(game, 'PlayerAction', {
    action, chaalAmount: amount, playerId: me, roomId, hasRaised: false,
  }).then((answer) => answer.status === 'success');
  // A request left unanswered when the case ends is of no interest.
  const quietly = (work) => work().catch(() => {});
  game.on('OnTurnPlayer', (turn) => quietly(async () => {
    if (turn.playerId !== me || turn.sideshow.fromPlayerId) return;
    await ask(game, 'SeeCard', { playerId: me, roomId });
    // The turn's amounts were those of an unseen player; a seen player's chaal is twice the blind.
    const bets = [['chaal', turn.minChaal], ['chaal', 2 * turn.minChaal], ['pack', 0]];
    for (const [action, amount] of asks ? [['sideshow', 0], ...bets] : bets) {
      if (await act(action, amount)) return;
    }
  }));
  game.on('OnSideShowRequest', (request) => quietly(async () => {
    if (request.toPlayerId !== me) return;
    await ask(game, 'SideShowResponce', { toPlayerId: request.fromPlayerId, formPlayerId: me, responce: false, roomId });
  }));
  return {
    // Leaves the table (and its seat to the next person).
    leave: async () => {
      game.removeAllListeners('OnTurnPlayer');
      const left = await ask(game, 'LeaveTable', { playerId: me, roomId });
      assert.equal(left.status, 'success', `LeaveTable: ${left.message}`);
    },
  };
}

// The own player asked for a side show by the person after it: the question in the message dialog
// with its `label` button, and the request panel with its own buttons under it. The person sits
// down for the next round, and a round where everyone left has seen and bets on can go on for
// minutes. Until the person plays, the bot after it may ask the own player too: that one is
// answered no.
async function sideShowAsked(client, seatAsker, label) {
  await seatAsker();
  const question = `Side show request from ${asker.name}`;
  await waitFor('a side show asked of the own player', async () => {
    if (await tappable(client, 'SideShowRequestPanel/btnAccept')) {
      if ((await state(client, 'messagePopupPanel/txtMessage')).text === question) return true;
      await answerSideShowQuestion(client);
      return false;
    }
    const see = await seeCardsButton(client);
    if (await tappable(client, see)) await client.tap(see);
    else await playTurn(client);
    return false;
  }, { seconds: roundRowSeconds, everyMs: 100 });
  const button = label === 'Accept' ? 'btnPositiveAction' : 'btnNegativeAction';
  assert.equal((await state(client, `messagePopupPanel/${button}`)).text, label);
}

// --- The rows ---------------------------------------------------------------------------------
// Each row: `button` (and `index`, or `setup` giving { index } or { path } and what `check` and
// `close` get), `opens` (the panel it shows) or `does` (what it does, checked by `check`),
// `refused` (answers that may fail: the server's "no" is then the button's answer), `close` when
// its panel is not closed by its own close button or the row leaves something to undo, `endsIn`
// when it leaves the screen for another, `alsoTaps` for the buttons its closing taps, `rounds`
// when it waits for the end of a round, and `skip` (why it cannot be tapped) for a button no
// player can reach.

export function lobbyRows(client) {
  const opensWithRows = (panel, rows) => async () =>
    waitFor(`rows in ${panel}`, async () => (await client.count(rows)) > 0, { seconds: 15 });
  const miniGame = (button, panel) => ({
    button: `MiniGamesPanel/${button}`,
    opens: panel,
    setup: async () => {
      await client.tapWhenReady('LobbyPanel/btnMiniGame');
      await waitFor('the mini-games chooser', () => visible(client, 'MiniGamesPanel/btnClosePanel'));
    },
    check: async () => assert.ok(!(await visible(client, 'MiniGamesPanel/btnClosePanel')), 'the chooser closes'),
  });
  const chipStore = (button, tab) => ({
    button: `LobbyPanel/${button}`,
    opens: 'InAppPurchasePanel',
    check: async () => {
      await waitFor(`the ${tab} packs with the store's prices`, async () =>
        /\.00$/.test((await state(client, 'InAppPurchaseItemRowObject/txtPrice', 0)).text ?? ''), { seconds: 15 });
      const title = (await state(client, 'InAppPurchaseItemRowObject/txtTitle', 0)).text ?? '';
      assert.equal(/Diamonds/.test(title), tab === 'diamond', `the ${tab} tab: ${title}`);
    },
  });
  return [
    {
      button: 'LobbyPanel/btnPlayerProfile',
      opens: 'PlayerProfile',
      check: async () => waitFor('the own name', async () => (await state(client, 'PlayerProfile/txtName')).text === account.name),
    },
    { button: 'LobbyPanel/free1crChips', opens: 'OTPVerificationPanel' },
    chipStore('btnChipStore', 'chip'),
    chipStore('btnDiamondStore', 'diamond'),
    { button: 'LobbyPanel/btnOpenNotificationPanel', opens: 'NotificationPanel' },
    { button: 'LobbyPanel/btnSetting', opens: 'SettingPanel' },
    {
      button: 'LobbyPanel/btnQuickPlay',
      opens: 'GamePanel',
      check: async (from) => succeeded(client, 'JoinRoom', from),
      // The lobby asks for the daily bonus as it shows again; its "no" is not the next row's.
      close: async () => {
        const from = await logEnd(client);
        await backToLobby(client);
        await waitAnswer(client, 'GetDailyBonus', { from });
      },
    },
    {
      button: 'LobbyPanel/btnPlayOnTable',
      opens: 'PlayOnTablePanel',
      check: opensWithRows('PlayOnTablePanel', 'PlayOnTableGameRowButton/btnRow'),
    },
    { button: 'LobbyPanel/btnNoLimitTable', opens: 'NoLimitTablePanel' },
    { button: 'LobbyPanel/btnCreatePrivateTable', opens: 'CreatePrivateTable' },
    { button: 'LobbyPanel/btnPlayHukum', opens: 'PlayHukumPanel' },
    { button: 'LobbyPanel/btnBuddies', opens: 'BuddiesPanel' },
    { button: 'LobbyPanel/btnLeaderboard', opens: 'LeaderboardPanel' },
    {
      button: 'LobbyPanel/btnMiniGame',
      does: 'shows the mini-games chooser',
      alsoTaps: ['MiniGamesPanel/btnClosePanel'],
      check: async () => waitFor('the chooser', () => visible(client, 'MiniGamesPanel/btnMiniGameHighLow')),
      close: async () => {
        await client.tap('MiniGamesPanel/btnClosePanel');
        await waitFor('the chooser to close', async () => !(await visible(client, 'MiniGamesPanel/btnClosePanel')));
      },
    },
    miniGame('btnMiniGameHighLow', 'HighLowGame'),
    miniGame('btnMiniGameScratchCard', 'ScratchCardGame'),
    miniGame('btnMiniGameLuckyDraw', 'LuckyDrawGame'),
    {
      // The bonus was claimed at login: the server says so.
      button: 'LobbyPanel/btnDailyBonus',
      does: 'asks for the daily bonus and shows the server\'s answer',
      refused: ['GetDailyBonus'],
      check: async (from) => {
        await waitAnswer(client, 'GetDailyBonus', { from });
        await waitFor('the server\'s answer', async () => (await client.isShown('messagePopupPanel')) && !(await client.isShown('loader')));
        assert.equal((await state(client, 'messagePopupPanel/txtMessage')).text, 'You have already collected today\'s bonus.');
      },
      close: () => dismissMessage(client),
    },
    { button: 'LobbyPanel/btnFreeChips', opens: 'FreeChipsPanel' },
    {
      button: 'LobbyPanel/btnSpecialOffer',
      opens: 'InAppPurchaseSpecialOfferPanel',
      check: opensWithRows('InAppPurchaseSpecialOfferPanel', 'InAppPurchaseItemRowObject/txtOldQuantity'),
    },
    {
      button: 'LobbyPanel/btnFlashSale',
      opens: 'FlashSalePanel',
      check: async () => waitFor('the flash sale\'s store price', async () =>
        /\.00$/.test((await state(client, 'InAppPurchaseItemRowObject/txtPrice')).text ?? ''), { seconds: 15 }),
    },
    { button: 'LobbyPanel/btnLikeButton', opens: 'RateUsPanel' },
  ];
}

export function tableRows(t, client, server) {
  const seated = () => sitDown(client);
  let askerSeated = null;
  const seatAsker = () => {
    askerSeated ??= freeSeatAfterOwn(client).then(() => seatPerson(t, server, client, asker, { offset: 1, asks: true }));
    return askerSeated;
  };
  // The previous player of the own side show: one who has seen the cards and stays in, at the
  // table for that row only (it would keep every later round from coming down to two players).
  const seatSeer = () => seatPerson(t, server, client, seer, { offset: -1, asks: false });
  const answered = (accept) => async (from) => {
    await waitRequest(client, 'SideShowResponce', { from, seconds: 10, test: (r) => r.responce === accept });
    await waitPush(client, 'OnSideShowActionNotification', { from, seconds: 10, test: (r) => r.action === accept && !r.isTimeOut });
    await waitFor('the question to close', async () => !(await client.isShown('messagePopupPanel')), { seconds: 10 });
  };
  return [
    { button: 'GamePanel/btnMenu', opens: 'MenuPanel', setup: seated },
    { button: 'GamePanel/btnInfo', opens: 'TableInfoPanel', setup: seated },
    { button: 'GamePanel/btnSettings', opens: 'GameSettingPanel', setup: seated },
    {
      // The table shows its notifications button only while there is one: the operator sends one.
      button: 'GamePanel/btnNotification',
      opens: 'NotificationPanel',
      setup: async () => {
        await seated();
        const [{ record: join }] = await requestsOf(client, 'JoinRoom');
        server.command(`notify ${join.playerId} Welcome to the table`);
        await waitFor('the notifications button', () => visible(client, 'GamePanel/btnNotification'), { seconds: 20 });
      },
      check: async () => waitFor('the notice in the list', async () =>
        (await client.count('BuddyNotificationRowObject/txtMessage')) > 0, { seconds: 15 }),
    },
    { button: 'GamePanel/btnBuddies', opens: 'BuddiesPanel', setup: seated },
    { button: 'GamePanel/btnLeaderboard', opens: 'LeaderboardPanel', setup: seated },
    {
      button: 'GamePanel/btnCamera',
      does: 'saves a picture of the table and says where',
      setup: seated,
      check: async () => until(client, 'the share notice', async () =>
        (await client.isShown('popupAutoHideNotificationPanel'))
        && (await state(client, 'popupAutoHideNotificationPanel/txtMessage')).text?.startsWith('Picture copied. Saved at ')),
    },
    {
      button: 'GamePanel/btnChipStore',
      opens: 'InAppPurchasePanel',
      setup: seated,
      check: async () => waitFor('the store\'s prices', async () =>
        /\.00$/.test((await state(client, 'InAppPurchaseItemRowObject/txtPrice', 0)).text ?? ''), { seconds: 15 }),
    },
    {
      button: 'GamePanel/btnDealer',
      opens: 'ChangeDealerPanel',
      setup: seated,
      check: async () => waitFor('the dealers', async () => (await client.count('DealerRowObject/btnSetAsCurrentDealer')) >= 2),
    },
    {
      button: 'GamePanel/btnTip',
      does: 'tips the dealer',
      setup: seated,
      check: async (from) => {
        await succeeded(client, 'TipToDealer', from);
        await waitPush(client, 'OnTipToDealer', { from, seconds: 10 });
      },
    },
    { button: 'GamePanel/btnChat', opens: 'ChatPanel', setup: seated },
    {
      button: 'TeenPattiPlayer/btnTapOnPlayerProfile',
      opens: 'PlayerProfile',
      setup: async () => { await seated(); return { index: 0 }; },
      check: async () => waitFor('the own name', async () => (await state(client, 'PlayerProfile/txtName')).text === account.name),
    },
    {
      button: 'TeenPattiPlayer/btnTapOnPlayerProfile',
      opens: 'OtherPlayerProfile',
      setup: async () => { await seated(); return { index: await botSlot(client) }; },
      check: async (from) => succeeded(client, 'GetPlayerProfile', from),
    },
    {
      button: 'TeenPattiPlayer/btnOpenGiftPanel',
      opens: 'GiftStorePanel',
      setup: async () => { await seated(); return { index: await botSlot(client) }; },
    },
    {
      button: 'PlayerPanel/btnInvite',
      opens: 'InviteBuddiesPanel',
      setup: async () => { await seated(); return { index: await emptySlot(client, 'btnInvite') }; },
    },
    {
      button: 'PreBetPanel/btnBlind',
      does: 'chooses blind for the own next turn',
      setup: async () => { await seated(); await preBetWith(client, 'btnBlind'); },
      check: async (from) => {
        await succeeded(client, 'PlayerDefaultAction', from);
        await waitFor('the blind choice ticked', async () => (await state(client, 'PreBetPanel/toggleBlind')).checked);
      },
      close: () => clearPreBet(client, 'btnBlind', 'toggleBlind'),
    },
    {
      button: 'BetPanel/btnBlind',
      does: 'bets blind on the own turn, cards unseen',
      setup: async () => { await seated(); await ownTurnWith(client, 'btnBlind'); },
      check: async (from) => {
        await succeeded(client, 'PlayerAction', from);
        await waitFor('the bet panel to go', async () => !(await visible(client, 'BetPanel/btnPack')));
      },
    },
    {
      button: 'GamePanel/btnSeeCards',
      does: 'shows the own cards',
      setup: async () => {
        await seated();
        const button = await seeCardsButton(client);
        await waitFor('the see-cards button', async () => {
          await answerSideShowQuestion(client);
          return tappable(client, button);
        }, { seconds: 180 });
        return { path: button };
      },
      check: async (from) => {
        await succeeded(client, 'SeeCard', from);
        await waitFor('the own cards face up', async () => (await state(client, 'TeenPattiPlayer/txtLastAction', 0)).text === 'Card Seen');
      },
    },
    {
      button: 'PreBetPanel/btnChaal',
      does: 'chooses chaal for the own next turn',
      setup: async () => {
        await seated();
        await seenUntil(client, 'the pre-bet chaal, cards seen', 'PreBetPanel/btnChaal');
      },
      check: async (from) => {
        await succeeded(client, 'PlayerDefaultAction', from);
        await waitFor('the chaal choice ticked', async () => (await state(client, 'PreBetPanel/toggleChaal')).checked);
      },
      close: () => clearPreBet(client, 'btnChaal', 'toggleChaal'),
    },
    {
      button: 'BetPanel/btnChaal',
      does: 'bets a chaal on the own turn, cards seen',
      setup: async () => {
        await seated();
        await seenUntil(client, 'the own turn with the cards seen', 'BetPanel/btnChaal');
      },
      check: async (from) => succeeded(client, 'PlayerAction', from),
    },
    {
      button: 'BetPanel/btnPlusChaal',
      does: 'raises the own bet to the turn\'s highest amount',
      setup: async () => {
        await seated();
        await ownTurnWith(client, 'btnPlusChaal');
        return ownTurnRange(client);
      },
      check: async (_from, { maxChaal }) => assert.equal(await chaalValue(client), maxChaal),
      close: () => playTurn(client),
    },
    {
      button: 'BetPanel/btnMinusChaal',
      does: 'takes the raised bet back to the turn\'s lowest amount',
      setup: async () => {
        await seated();
        await ownTurnWith(client, 'btnPlusChaal');
        const range = await ownTurnRange(client);
        await client.tap('BetPanel/btnPlusChaal');
        await waitFor('the raised amount', async () => (await chaalValue(client)) === range.maxChaal);
        return range;
      },
      check: async (_from, { minChaal }) => assert.equal(await chaalValue(client), minChaal),
      close: () => playTurn(client),
    },
    {
      button: 'PreBetPanel/btnPack',
      does: 'chooses to pack on the own next turn',
      setup: async () => { await seated(); await preBetWith(client, 'btnPack'); },
      check: async (from) => {
        await succeeded(client, 'PlayerDefaultAction', from);
        await waitFor('the pack choice ticked', async () => (await state(client, 'PreBetPanel/togglePack')).checked);
      },
      close: () => clearPreBet(client, 'btnPack', 'togglePack'),
    },
    {
      button: 'BetPanel/btnPack',
      does: 'packs on the own turn',
      setup: async () => { await seated(); await ownTurnWith(client, 'btnPack'); },
      check: async (from) => {
        await succeeded(client, 'PlayerAction', from);
        await waitFor('the own seat packed', async () => (await state(client, 'TeenPattiPlayer/txtLastAction', 0)).text === 'Packed');
      },
    },
    {
      button: 'GamePanel/btnStandUp',
      does: 'asks, then stands the own player up',
      setup: seated,
      check: async () => {
        await waitFor('the question', async () => (await state(client, 'messagePopupPanel/txtMessage')).text
          === 'Are you sure you want to stand-up from the table?');
        const from = await logEnd(client);
        await confirm(client);
        await succeeded(client, 'StandUp', from);
        await waitFor('the own seat to empty', () => ownSeatEmpty(client));
      },
    },
    {
      button: 'PlayerPanel/btnSitHere',
      does: 'seats the own player at that place, drawn at the bottom',
      setup: async () => { await standUp(client); return { index: await emptySlot(client, 'btnSitHere') }; },
      check: async (from) => {
        await succeeded(client, 'ManualJoinRoom', from);
        await waitFor('the own player seated at the bottom', () => ownSeated(client));
      },
    },
    {
      button: 'BetPanel/btnShow',
      rounds: true,
      does: 'asks for the show that ends the round',
      setup: async () => { await seated(); await playUntilOffered(client, 'btnShow', { blind: true }); },
      check: async (from) => {
        await succeeded(client, 'PlayerAction', from);
        await waitPush(client, 'OnGameFinished', { from, seconds: 20 });
      },
    },
    {
      button: 'BetPanel/btnSideShow',
      rounds: true,
      does: 'asks the previous player for a side show',
      setup: async () => {
        await seated();
        const person = await seatSeer();
        await playUntilOffered(client, 'btnSideShow');
        return { person };
      },
      check: async (from) => {
        await succeeded(client, 'PlayerAction', from);
        const [{ record: join }] = await requestsOf(client, 'JoinRoom');
        await waitPush(client, 'OnSideShowRequest', { from, seconds: 10, test: (r) => r.fromPlayerId === join.playerId });
      },
      close: ({ person }) => person.leave(),
    },
    {
      button: 'messagePopupPanel/btnPositiveAction',
      rounds: true,
      does: 'accepts, in the question dialog, the side show asked of the own player',
      setup: async () => { await seated(); await sideShowAsked(client, seatAsker, 'Accept'); },
      check: answered(true),
    },
    {
      button: 'messagePopupPanel/btnNegativeAction',
      rounds: true,
      does: 'denies, in the question dialog, the side show asked of the own player',
      setup: async () => { await seated(); await sideShowAsked(client, seatAsker, 'Denied'); },
      check: answered(false),
    },
    {
      button: 'SideShowRequestPanel/btnAccept',
      skip: 'under the scrim of the question dialog that asks the same; reachable only without it (a re-join during the side show)',
    },
    {
      button: 'SideShowRequestPanel/btnDenied',
      skip: 'under the scrim of the question dialog that asks the same; reachable only without it (a re-join during the side show)',
    },
    {
      // Last: it leaves the table.
      button: 'GamePanel/btnBackToLobby',
      does: 'asks, then leaves the table for the lobby',
      setup: seated,
      // The lobby asks for the daily bonus as it shows; it was claimed at login.
      refused: ['GetDailyBonus'],
      check: async () => {
        await waitFor('the question', async () => (await state(client, 'messagePopupPanel/txtMessage')).text
          === 'Are you sure you want to leave the table?');
        const from = await logEnd(client);
        await confirm(client);
        await succeeded(client, 'LeaveTable', from);
        await waitSettled(client, 'LobbyPanel');
      },
      endsIn: () => inLobby(client),
    },
  ];
}

// One row: from the known screen, its setup, the tap, what it opens or does, its panel closed,
// and the known screen again.
async function runRow(t, client, row, known) {
  const what = row.opens ? `opens ${row.opens}` : row.does;
  const name = `${row.button}${row.skip ? '' : ` ${what}`}`;
  let failed = false;
  await t.test(name, { skip: row.skip }, async () => {
    try {
      await playRow(client, row, known);
    } catch (error) {
      failed = true;
      throw error;
    }
  });
  return !failed;
}

async function playRow(client, row, known) {
  await known();
  const context = (await row.setup?.()) ?? {};
  const path = context.path ?? row.button;
  const from = await logEnd(client);
  await client.tapWhenReady(path, { index: context.index ?? row.index ?? 0 });
  if (row.opens) await until(client, `${row.opens} with no loader over it`, async () => {
    const shown = await client.panels();
    return shown.includes(row.opens) && !shown.includes('loader');
  });
  else await until(client, 'the tap\'s first answer', async () => !(await client.isShown('loader')), 15);
  await row.check?.(from, context);
  assert.equal(await noticeShown(client), null, `"${notice}" after ${row.button}`);
  const failed = (await failedAnswers(client, from)).filter((answer) => !(row.refused ?? []).includes(answer.event));
  assert.deepEqual(failed.map((answer) => answer.line), [], `failed answers after ${row.button}`);
  if (row.close) await row.close(context);
  else if (row.opens) await closePanel(client, row.opens);
  await (row.endsIn ?? known)();
}

// Logs in a new account on a practice server and plays the lobby rows (when `lobby`), then, at a
// table of quick play, the table rows that `tableRow` picks.
export async function playButtons(t, { lobby, tableRow }) {
  const { server, client, passed } = await startBoth(t, { test: false });
  await register(server, account);
  await logIn(client, account.username, account.password);

  let failed = 0;
  const run = async (row, known) => {
    if (!(await runRow(t, client, row, known))) failed += 1;
  };
  if (lobby) for (const row of lobbyRows(client)) await run(row, () => inLobby(client));

  await inLobby(client);
  const from = await logEnd(client);
  await client.tapWhenReady('LobbyPanel/btnQuickPlay');
  await waitSettled(client, 'GamePanel');
  await succeeded(client, 'JoinRoom', from);
  for (const row of tableRows(t, client, server).filter(tableRow)) await run(row, () => atTable(client));
  if (failed === 0) passed();
}
