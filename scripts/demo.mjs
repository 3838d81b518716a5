// The headless demo: a newcomer's first run, driven through the client's automation channel.
// Starts a game server of its own (fresh data), runs the client offscreen, and walks through
// first start, language, sign-up, login, the first daily bonus, quick play, a round against bots
// with a few actions, a chat line and the way back to the lobby; then through every screen a
// newcomer opens from the lobby (profile and picture chooser, notifications with a buddy request
// from another player, buddies, leaderboard, chip store with a test purchase, special offer and
// flash sale, daily bonus, free chips, rating, settings and customer care, each mini game
// mid-play) and the table's panels. Saves a numbered screenshot of every stage and a contact
// sheet of them all (contact-sheet.png beside the screenshots, made with ImageMagick's montage).
//
//   node scripts/demo.mjs --shots DIR [--work DIR]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { Client, GameServer, clientBinary, root, waitFor } from './lib/velmora.mjs';

// The server's own Socket.IO client package (a development dependency of the server), for the
// second player who asks the newcomer to be buddies.
const { io } = createRequire(path.join(root, 'server', 'package.json'))('socket.io-client');

const options = { shots: null, work: null };
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error(`usage: node scripts/demo.mjs --shots DIR [--work DIR]`);
    process.exit(2);
  }
  options[key] = path.resolve(process.argv[i + 1]);
}
const work = options.work ?? fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-demo-'));
const shots = options.shots ?? path.join(work, 'screenshots');
fs.mkdirSync(shots, { recursive: true });

const started = Date.now();
const say = (text) => console.log(`[demo ${((Date.now() - started) / 1000).toFixed(1).padStart(5)} s] ${text}`);
let shot = 0;
const pictures = [];
let neighbour = null;

const server = new GameServer({ data: path.join(work, 'server') });
const client = new Client({ binary: clientBinary(), server, configDir: path.join(work, 'client') });

async function picture(stage) {
  shot += 1;
  const file = path.join(shots, `${String(shot).padStart(2, '0')}-${stage}.png`);
  await client.screenshot(file);
  pictures.push(file);
  say(`screenshot ${path.basename(file)}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The panel is shown and no loader covers it.
async function waitSettled(panel, seconds = 30) {
  await waitFor(`${panel} with no loader over it`, async () => {
    const shown = await client.panels();
    return shown.includes(panel) && !shown.includes('loader');
  }, { seconds });
}

// Taps a panel's close button and waits until the panel has gone.
async function close(panel, button = 'btnClose') {
  await client.tapWhenReady(`${panel}/${button}`);
  await client.waitHidden(panel, 15);
}

// The record of the last answer to that request written in the client's debug log from `from` on.
async function answerOf(event, from = 0) {
  const head = `[APIManager] Response of ${event}  : `;
  const line = await waitFor(`the answer to ${event}`, async () =>
    (await client.log(from)).findLast((entry) => entry.startsWith(head)), { seconds: 30 });
  return JSON.parse(line.slice(head.length));
}

// The index of the first visible item of that path, once there is one.
async function visibleIndex(itemPath, seconds = 30) {
  return waitFor(`a visible ${itemPath}`, async () => {
    const count = await client.count(itemPath);
    for (let i = 0; i < count; i += 1) {
      if ((await client.get(itemPath, i)).visible) return i + 1;
    }
    return 0;
  }, { seconds }).then((found) => found - 1);
}

// Closes the message dialog if one is shown; gives its text.
async function dismissMessage() {
  if (!(await client.isShown('messagePopupPanel'))) return null;
  const text = (await client.get('messagePopupPanel/txtMessage')).text;
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel');
  return text;
}

async function main() {
  await server.start();
  say(`game server on ${server.url}, log ${server.logFile}`);
  // The demo's server has the test routes; its bots come and go as at the practice server.
  await server.http('POST', '/test/bots?comeAndGo=on');
  await client.start();
  say(`client started (automation port ${client.port}), log ${client.logFile}`);

  // The loading screen lasts as long as the first checks take: pictured while it is still up.
  await waitFor('the loading screen', () => client.isShown('LoadingPanel'), { seconds: 30, everyMs: 10 });
  await picture('loading');
  if (!(await client.isShown('LoadingPanel'))) say('the loading screen was gone before its picture');

  await client.waitShown('LanguageSelectionPanel', 60);
  await picture('language');
  // Gujarati: the first screens speak it (the rest of the app is in English).
  await client.tapWhenReady('LanguageSelectionPanel/btnSetGujaratiLanguage');
  say('chose Gujarati');

  await client.waitShown('LoginPanel');
  await picture('login');
  await client.tapWhenReady('LoginPanel/btnUserLogin');
  await client.waitShown('ManualLoginPanel');
  await client.tapWhenReady('ManualLoginPanel/btnSignUpNavigation');
  await client.waitShown('SignupPanel');

  const suffix = Date.now().toString(36).slice(-5);
  const account = { name: 'Asha Demo', user: `asha${suffix}`, email: `asha${suffix}@example.com`, password: 'secret123' };
  await client.type('SignupPanel/inptName', account.name);
  await client.type('SignupPanel/inptUserName', account.user);
  await client.type('SignupPanel/inptEmailOrPhone', account.email);
  await client.type('SignupPanel/inptPassword', account.password);
  await client.tapWhenReady('SignupPanel/toggleButton');
  await picture('signup');
  await client.tapWhenReady('SignupPanel/btnSignup');
  await client.waitShown('messagePopupPanel');
  await picture('signed-up');
  say(`signed up as ${account.user}: "${await dismissMessage()}"`);

  await client.waitShown('ManualLoginPanel');
  await client.type('ManualLoginPanel/inptUserName', account.user);
  await client.type('ManualLoginPanel/inptPassword', account.password);
  await picture('login-form');
  await client.tapWhenReady('ManualLoginPanel/btnLogin');
  await client.waitShown('LobbyPanel', 30);
  await dismissMessage();
  await waitFor('the lobby to settle', async () => !(await client.isShown('loader')), { seconds: 30 });
  // A newcomer's first day of the bonus cycle opens over the lobby.
  await client.waitShown('DailyBonusPanel', 15);
  await picture('daily-bonus');
  await client.tapWhenReady('DailyBonusPanel/btnClaim');
  await client.waitHidden('DailyBonusPanel', 15);
  say('the first daily bonus is claimed');
  await picture('lobby');
  say('logged in; the lobby is shown');

  await client.tapWhenReady('LobbyPanel/btnQuickPlay');
  await client.waitShown('GamePanel', 30);
  await waitFor('the table to settle', async () => !(await client.isShown('loader')), { seconds: 30 });
  const seats = await client.count('PlayerPanel/btnSitHere');
  say(`quick play: seated at a table of ${seats} seats`);
  await picture('table');

  // One round: wait for the deal, look at the own cards, act on each own turn.
  await client.waitLog(/OnPlayerDeck/, { seconds: 60 });
  say('the cards are dealt');
  const seeCards = seats === 7 ? 'GamePanel/btnSeeCardsUsedInPlayer7' : 'GamePanel/btnSeeCardsUsedInPlayer5';
  await client.tapWhenReady(seeCards, { seconds: 20 }).then(
    () => say('looked at the own cards'),
    (error) => say(`could not look at the own cards: ${error.message}`),
  );
  let actions = 0;
  const roundLog = (await client.log()).length;
  for (;;) {
    const finished = (await client.log(roundLog)).some((line) => /OnGameFinished/.test(line));
    if (finished) break;
    const chaal = await client.get('BetPanel/btnChaal');
    if (chaal.ok && chaal.visible && chaal.enabled) {
      if (actions === 0) await picture('own-turn');
      await client.tap('BetPanel/btnChaal');
      actions += 1;
      say(`own turn: chaal (${actions})`);
      await new Promise((resolve) => setTimeout(resolve, 1500));
      if (actions === 1) await picture('chips-in-pot');
      if (actions === 1) await sendChat('Namaste, good luck everyone!');
      continue;
    }
    await new Promise((resolve) => setTimeout(resolve, 300));
    if (Date.now() - started > 10 * 60 * 1000) throw new Error('the round did not end in time');
  }
  say(`the round ended after ${actions} own actions`);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await picture('round-result');

  await leaveTable();
  say('left the table; back in the lobby');

  // A private table of seven seats, filled with bots: the own cards seen, the boots in the pot.
  await client.tapWhenReady('LobbyPanel/btnCreatePrivateTable');
  await client.waitShown('CreatePrivateTable');
  await client.tapWhenReady('CreatePrivateTable/toggleNoOfPlayer7');
  await picture('private-table-choice');
  await client.tapWhenReady('CreatePrivateTable/btnCreateTable');
  await client.waitShown('GamePanel', 30);
  await waitFor('the table to settle', async () => !(await client.isShown('loader')), { seconds: 30 });
  const privateSeats = await client.count('PlayerPanel/btnSitHere');
  say(`private table of ${privateSeats} seats created`);
  const privateFrom = (await client.log()).length;
  await client.waitLog(/OnPlayerDeck/, { from: privateFrom, seconds: 90 });
  await client.tapWhenReady(privateSeats === 7 ? 'GamePanel/btnSeeCardsUsedInPlayer7' : 'GamePanel/btnSeeCardsUsedInPlayer5', { seconds: 20 });
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await picture('seven-seat-table');
  say('looked at the own cards at the seven-seat table');
  await leaveTable();
  say('left the private table; back in the lobby');

  const playerId = (await answerOf('LoginPlayer')).result.playerId;
  await profileScreens();
  await socialScreens(playerId, suffix);
  await storeScreens();
  await rewardScreens(playerId);
  await miniGameScreens(playerId);
  await tablePanels();
}

// The own profile, and the picture chooser with an avatar chosen from it.
async function profileScreens() {
  await client.tapWhenReady('LobbyPanel/btnPlayerProfile');
  await waitSettled('PlayerProfile');
  await picture('profile');
  await client.tapWhenReady('PlayerProfile/btnEditProfilePicture');
  await waitSettled('ChoosePicturePanel');
  await picture('picture-chooser');
  await client.tapWhenReady('ProfilePictureRowObject/btnRow', { index: 4 });
  await client.tapWhenReady('messagePopupPanel/btnPositiveAction', { seconds: 10 });
  await client.waitHidden('ChoosePicturePanel');
  await waitFor('the lobby to show the chosen avatar',
    async () => (await client.get('LobbyPanel/imgProfilePicture')).picture === 'image://avatars/4');
  await dismissMessage();
  await picture('profile-new-picture');
  await close('PlayerProfile');
  say('chose an avatar in the profile');
}

// Another player (on a connection of its own) asks the newcomer to be buddies; the request is
// accepted from the notifications, beside an administrator's notice, and the new buddy shows
// online; the leaderboard lists the players.
async function socialScreens(playerId, suffix) {
  neighbour = io(server.url, { transports: ['websocket'], reconnection: false });
  const ask = async (event, payload) => {
    const reply = await neighbour.timeout(30_000).emitWithAck(event, payload);
    const answer = typeof reply === 'string' ? JSON.parse(reply) : reply;
    if (!String(answer.status).startsWith('success')) throw new Error(`${event}: ${answer.message}`);
    return answer.result;
  };
  const where = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
  const user = `ravi${suffix}`;
  await ask('RegisterPlayer', {
    deviceId: 'demo-neighbour', name: 'Ravi Kumar', username: user, emailMobile: `${user}@example.com`,
    password: 'secret123', referralCode: '', ...where,
  });
  const ravi = await ask('LoginPlayer', {
    deviceId: 'demo-neighbour', isFbLogin: false, username: user, password: 'secret123', platform: 'Linux', ...where, imeiNumber: '',
  });
  await ask('InviteBuddy', { fromInvite: ravi.playerId, toInvite: playerId });
  await server.http('POST', `/test/notify?playerId=${encodeURIComponent(playerId)}&text=${encodeURIComponent('Welcome to Velmora! Your first week brings a bonus every day.')}`);
  say('Ravi Kumar asked to be buddies; the administrator sent a welcome');
  await client.waitShown('popupAutoHideNotificationPanel', 15);
  await picture('notice');
  await client.waitHidden('popupAutoHideNotificationPanel', 20);

  await client.tapWhenReady('LobbyPanel/btnOpenNotificationPanel');
  await waitSettled('NotificationPanel');
  const accept = await visibleIndex('BuddyNotificationRowObject/btnAccept');
  await picture('notifications');
  await client.tap('BuddyNotificationRowObject/btnAccept', accept);
  await waitFor('the answered request to go', async () => (await client.count('BuddyNotificationRowObject/btnAccept')) === 0
    || !(await client.get('BuddyNotificationRowObject/btnAccept', accept)).visible, { seconds: 15 });
  await dismissMessage();
  await close('NotificationPanel');

  await client.tapWhenReady('LobbyPanel/btnBuddies');
  await waitSettled('BuddiesPanel');
  await waitFor('Ravi among the buddies', async () => (await client.get('BuddyRowObject/txtPlayerName')).text === 'Ravi Kumar');
  await picture('buddies');
  await close('BuddiesPanel');
  say('Ravi Kumar is a buddy');

  await client.tapWhenReady('LobbyPanel/btnLeaderboard');
  await waitSettled('LeaderboardPanel');
  const from = (await client.log()).length;
  await client.tapWhenReady('LeaderboardPanel/btnGlobal');
  await answerOf('GetLeaderboardList', from);
  await waitSettled('LeaderboardPanel');
  await visibleIndex('LeaderBoardBuddyRowObject/txtPlayerName');
  await picture('leaderboard');
  await close('LeaderboardPanel');
}

// The chip store with a test purchase of its first pack, the special offers and the flash sale.
async function storeScreens() {
  await client.tapWhenReady('LobbyPanel/btnChipStore');
  await waitSettled('InAppPurchasePanel');
  await waitFor('the test store\'s prices', async () =>
    /^₹\d+\.00$/.test((await client.get('InAppPurchaseItemRowObject/txtPrice', 0)).text ?? ''));
  await picture('chip-store');
  await client.tapWhenReady('InAppPurchaseItemRowObject/btnBuy');
  await client.waitShown('TestStorePaymentDialog');
  await picture('test-payment');
  await client.tapWhenReady('TestStorePaymentDialog/btnPay');
  await waitFor('the purchase\'s message', async () => (await client.isShown('messagePopupPanel')) && !(await client.isShown('loader')),
    { seconds: 60 });
  await picture('purchase-done');
  say(`test purchase: "${await dismissMessage()}"`);
  await close('InAppPurchasePanel', 'btnClosePanel');

  await client.tapWhenReady('LobbyPanel/btnSpecialOffer');
  await waitSettled('InAppPurchaseSpecialOfferPanel');
  await waitFor('the special offers', async () => (await client.count('InAppPurchaseItemRowObject/txtOldQuantity')) > 0);
  await picture('special-offer');
  await close('InAppPurchaseSpecialOfferPanel', 'btnClosePanel');

  await client.tapWhenReady('LobbyPanel/btnFlashSale');
  await waitSettled('FlashSalePanel');
  await waitFor('the flash sale\'s store price', async () => /\.00$/.test((await client.get('InAppPurchaseItemRowObject/txtPrice')).text ?? ''));
  await picture('flash-sale');
  await close('FlashSalePanel', 'btnClosePanel');
}

// The daily bonus seen again from the lobby, free chips, a rating, the settings and a word with
// customer care, answered by the server's administrator.
async function rewardScreens(playerId) {
  await client.tapWhenReady('LobbyPanel/btnDailyBonus');
  await waitFor('the daily bonus or its message', async () => {
    const shown = await client.panels();
    return !shown.includes('loader') && (shown.includes('DailyBonusPanel') || shown.includes('messagePopupPanel'));
  });
  await picture('daily-bonus-again');
  if (await client.isShown('DailyBonusPanel')) await close('DailyBonusPanel');
  else await dismissMessage();

  await client.tapWhenReady('LobbyPanel/btnFreeChips');
  await waitSettled('FreeChipsPanel');
  await picture('free-chips');
  await client.tapWhenReady('FreeChipsPanel/btnEarnChips');
  await sleep(300);
  await picture('earn-chips');
  await close('FreeChipsPanel');

  await client.tapWhenReady('LobbyPanel/btnLikeButton');
  await waitSettled('RateUsPanel');
  await client.tapWhenReady('RateUsPanel/btnStar', { index: 3 });
  await client.type('RateUsPanel/inputMessage', 'Lovely tables! More private rooms, please.');
  await picture('rating');
  const rated = (await client.log()).length;
  await client.tapWhenReady('RateUsPanel/btnSubmit');
  await answerOf('Feedback', rated);
  await client.waitHidden('RateUsPanel', 15);
  await dismissMessage();
  say('rated the game four stars');

  await client.tapWhenReady('LobbyPanel/btnSetting');
  await waitSettled('SettingPanel');
  await picture('settings');
  const asked = (await client.log()).length;
  await client.tapWhenReady('SettingPanel/btnCustomerCare');
  await waitSettled('CustomerCarePanel');
  await answerOf('GetSupportList', asked);
  await client.type('CustomerCarePanel/inputChat', 'How do I invite a buddy to my table?');
  await client.tapWhenReady('CustomerCarePanel/btnSend');
  await waitFor('the own line', async () => (await client.get('CustomerCarePanel/txtChatHistory')).text.includes('You : How do I invite'));
  server.command(`reply ${playerId} Tap an empty seat at your table and choose Invite.`);
  await waitFor('the answer of customer care', async () =>
    (await client.get('CustomerCarePanel/txtChatHistory')).text.includes('Admin : Tap an empty seat'), { seconds: 30 });
  await picture('customer-care');
  await close('CustomerCarePanel');
  await close('SettingPanel', 'btnCloseSettings');
  say('customer care answered');
}

async function openMiniGame(button, panel) {
  await client.tapWhenReady('LobbyPanel/btnMiniGame');
  await waitFor('the choice of mini games', async () => (await client.get(`MiniGamesPanel/${button}`)).visible, { seconds: 10 });
  if (button === 'btnMiniGameHighLow') await picture('mini-games');
  await client.tapWhenReady(`MiniGamesPanel/${button}`);
  await waitSettled(panel);
}

// Each mini game mid-play: High-Low after a first right guess (the server's test route deals a
// known sequence), a scratch card half scratched, a lucky card chosen and taken.
async function miniGameScreens(playerId) {
  await openMiniGame('btnMiniGameHighLow', 'HighLowGame');
  await server.http('POST', `/test/hilow?cards=5H,9S,2D,QC&playerId=${encodeURIComponent(playerId)}`);
  let from = (await client.log()).length;
  await client.type('HighLowGame/inputBetAmount', '1000');
  await client.tapWhenReady('HighLowGame/btnSubmit');
  await answerOf('JoinHiLowGame', from);
  await waitSettled('HighLowGame');
  await client.tapWhenReady('HighLowGame/btnUp', { seconds: 10 });
  await waitFor('the next guess', async () => (await client.get('HighLowGame/btnDown')).enabled, { seconds: 10 });
  await sleep(800);
  await picture('high-low');
  await close('HighLowGame');
  say('High-Low: a right guess');

  await openMiniGame('btnMiniGameScratchCard', 'ScratchCardGame');
  from = (await client.log()).length;
  await client.tapWhenReady('ScratchCardGame/btnPlay');
  const { amount } = (await answerOf('JoinScratchCardGame', from)).result;
  await waitSettled('ScratchCardGame');
  await client.stroke('ScratchCardRowObject/spriteRendererCard', [[0.12, 0.3], [0.5, 0.32], [0.88, 0.36]], 1);
  await picture('scratch-card');
  await client.stroke('ScratchCardRowObject/spriteRendererCard', [[0.5, 0.45], [0.14, 0.55], [0.86, 0.62]], 1);
  await answerOf('ScratchCardWinner', from);
  if (amount > 0) {
    await client.waitShown('messagePopupPanel', 15);
    say(`scratch card: "${await dismissMessage()}"`);
  }
  await waitFor('the next card on offer', async () => (await client.get('ScratchCardGame/btnPlay')).visible, { seconds: 15 });
  await close('ScratchCardGame');

  await openMiniGame('btnMiniGameLuckyDraw', 'LuckyDrawGame');
  from = (await client.log()).length;
  await client.tapWhenReady('LuckyDrawGame/btnBuyCards');
  await answerOf('LuckyDrawGame', from);
  await waitSettled('LuckyDrawGame');
  await client.tapWhenReady('LuckyDrawSelectCardRowObject/btnCard', { index: 0 });
  await picture('lucky-draw');
  await client.tapWhenReady('LuckyDrawBuyCardPanel/btnPlayNow');
  await answerOf('JoinLuckyDrawGame', from);
  await waitFor('the message of the card taken', () => client.isShown('messagePopupPanel'), { seconds: 15 });
  await dismissMessage();
  await client.tapWhenReady('LuckyDrawGame/btnMyCards');
  await waitFor('the own card', async () => !(await client.get('LuckyDrawMyCardsPanel/txtYouDontHaveCardLable')).visible, { seconds: 10 });
  await waitSettled('LuckyDrawGame');
  await picture('lucky-draw-my-cards');
  await close('LuckyDrawGame');
  say('took a lucky card');
}

// The table's panels at a quick-play table: chat, menu, settings, information and rules, dealer,
// gifts, a bot's profile and the invitation of a buddy to an empty seat.
async function tablePanels() {
  await client.tapWhenReady('LobbyPanel/btnQuickPlay');
  await client.waitShown('GamePanel', 30);
  await waitSettled('GamePanel');
  const bot = await client.botBesideOwnSeat();

  await client.tapWhenReady('GamePanel/btnChat');
  await client.waitShown('ChatPanel', 10);
  await client.type('ChatPanel/inputChat', 'Who is up for another round?');
  await picture('table-chat');
  await close('ChatPanel', 'btnCloseChatPanel');

  await client.tapWhenReady('GamePanel/btnMenu');
  await client.waitShown('MenuPanel', 10);
  await picture('table-menu');
  await close('MenuPanel');

  await client.tapWhenReady('GamePanel/btnSettings');
  await client.waitShown('GameSettingPanel', 10);
  await picture('table-settings');
  await close('GameSettingPanel');

  await client.tapWhenReady('GamePanel/btnInfo');
  await client.waitShown('TableInfoPanel', 10);
  await picture('table-info');
  await client.tapWhenReady('TableInfoPanel/btnTableHelp');
  await client.waitShown('TableHelpPanel', 10);
  await waitFor('the hand rankings', async () => (await client.count('HandRankRowObject/txtHandName')) > 0, { seconds: 10 });
  await picture('table-rules');
  await close('TableHelpPanel');

  await client.tapWhenReady('GamePanel/btnDealer');
  await client.waitShown('ChangeDealerPanel', 10);
  await waitFor('the dealers', async () => (await client.count('DealerRowObject/btnSetAsCurrentDealer')) > 0, { seconds: 10 });
  await picture('table-dealers');
  await close('ChangeDealerPanel', 'btnClosePanel');

  await client.tapWhenReady('TeenPattiPlayer/btnOpenGiftPanel', { index: bot });
  await client.waitShown('GiftStorePanel', 10);
  await waitFor('the first gift chosen', async () => (await client.get('GiftRowObject/imgSelection', 0)).visible, { seconds: 10 });
  await picture('table-gifts');
  await close('GiftStorePanel', 'btnClosePanel');

  await client.tapWhenReady('TeenPattiPlayer/btnTapOnPlayerProfile', { index: bot });
  await waitSettled('OtherPlayerProfile');
  await waitFor('the bot\'s name', async () => (await client.get('OtherPlayerProfile/txtName')).text, { seconds: 10 });
  await picture('table-player-profile');
  await close('OtherPlayerProfile');

  const seat = await visibleIndex('PlayerPanel/btnInvite', 10).catch(() => -1);
  if (seat >= 0) {
    await client.tap('PlayerPanel/btnInvite', seat);
    await waitSettled('InviteBuddiesPanel');
    await waitFor('Ravi among the online buddies', async () =>
      (await client.get('InviteBuddyRowObject/txtPlayerName')).text === 'Ravi Kumar', { seconds: 15 });
    await picture('table-invite-buddies');
    await close('InviteBuddiesPanel');
  } else {
    say('no empty seat at this table: no invitation');
  }
  await leaveTable({ pictured: false });
  say('looked at every panel of the table');
}

// One PNG of every screenshot as a thumbnail with its name under it.
function contactSheet() {
  const sheet = path.join(shots, 'contact-sheet.png');
  const made = spawnSync('montage', [
    '-label', '%t', ...pictures, '-tile', '8x', '-geometry', '240x135+6+6', '-background', '#10241a', '-fill', '#f2e6c4',
    '-font', '/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf', '-pointsize', '13', '-colors', '256', `PNG8:${sheet}`,
  ], { encoding: 'utf8' });
  if (made.error || made.status !== 0) {
    say(`no contact sheet: ${made.error?.message ?? made.stderr.trim()}`);
    return false;
  }
  say(`contact sheet ${sheet}`);
  return true;
}

async function leaveTable({ pictured = true } = {}) {
  await client.tapWhenReady('GamePanel/btnBackToLobby');
  await waitFor('the lobby or a question', async () => (await client.isShown('messagePopupPanel')) || client.isShown('LobbyPanel'), { seconds: 10 });
  if (await client.isShown('messagePopupPanel')) {
    if (pictured) await picture('leave-question');
    await client.tapWhenReady('messagePopupPanel/btnPositiveAction');
  }
  await client.waitShown('LobbyPanel', 30);
  await waitFor('the lobby to settle', async () => !(await client.isShown('loader')), { seconds: 30 });
  if (pictured) await picture('back-in-lobby');
}

async function sendChat(text) {
  try {
    await client.tapWhenReady('GamePanel/btnChat', { seconds: 5 });
    await client.waitShown('ChatPanel', 10);
    await client.type('ChatPanel/inputChat', text);
    await client.tapWhenReady('ChatPanel/btnSendChat');
    await client.waitHidden('ChatPanel', 10);
    await waitFor('the chat line at the own seat', async () => (await client.get('TeenPattiPlayer/txtChatMessage', 0)).text.includes(text), { seconds: 10 });
    await picture('chat');
    say(`chat: "${text}"`);
  } catch (error) {
    say(`no chat line: ${error.message}`);
  }
}

let status = 0;
try {
  await main();
  say(`done: ${shot} screenshots in ${shots}`);
  if (!contactSheet()) status = 1;
} catch (error) {
  status = 1;
  say(`FAILED: ${error.message}`);
  try {
    say(`panels shown: ${(await client.panels()).join(', ')}`);
    await picture('failure');
  } catch {
    // The client is gone; its log says why.
  }
  say(`client log: ${client.logFile}; server log: ${server.logFile}`);
} finally {
  neighbour?.close();
  await client.quit().catch(() => {});
  await server.stop();
}
process.exit(status);
