// The headless demo: a newcomer's first run, driven through the client's automation channel.
// Starts a game server of its own (fresh data), runs the client offscreen, and walks through
// first start, language, sign-up, login, the first daily bonus, quick play, a round against bots
// with a few actions, a chat line and the way back to the lobby. Saves a numbered screenshot of
// every stage.
//
//   node scripts/demo.mjs --shots DIR [--work DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Client, GameServer, clientBinary, waitFor } from './lib/velmora.mjs';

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

const server = new GameServer({ data: path.join(work, 'server') });
const client = new Client({ binary: clientBinary(), server, configDir: path.join(work, 'client') });

async function picture(stage) {
  shot += 1;
  const file = path.join(shots, `${String(shot).padStart(2, '0')}-${stage}.png`);
  await client.screenshot(file);
  say(`screenshot ${path.basename(file)}`);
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

  await client.waitShown('LoadingPanel');
  await waitFor('the loading bar to move', async () => {
    const bar = await client.get('LoadingPanel/imgLoadingBar');
    return !bar.ok || bar.fill >= 0.3 || !(await client.isShown('LoadingPanel'));
  }, { seconds: 30 });
  await picture('loading');

  await client.waitShown('LanguageSelectionPanel', 60);
  await picture('language');
  await client.tapWhenReady('LanguageSelectionPanel/btnSetEnglishLanguage');
  say('chose English');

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
}

async function leaveTable() {
  await client.tapWhenReady('GamePanel/btnBackToLobby');
  await waitFor('the lobby or a question', async () => (await client.isShown('messagePopupPanel')) || client.isShown('LobbyPanel'), { seconds: 10 });
  if (await client.isShown('messagePopupPanel')) {
    await picture('leave-question');
    await client.tapWhenReady('messagePopupPanel/btnPositiveAction');
  }
  await client.waitShown('LobbyPanel', 30);
  await waitFor('the lobby to settle', async () => !(await client.isShown('loader')), { seconds: 30 });
  await picture('back-in-lobby');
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
  await client.quit().catch(() => {});
  await server.stop();
}
process.exit(status);
