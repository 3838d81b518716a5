// A newcomer at ./play, in a real window: the game server started as ./play starts it (no test
// routes), the client on an X display of its own (Xvfb) and every action a real click or real
// typing from xdotool. The automation channel only reads: which panels are shown, where a button
// lies on the screen, what the debug log says went over the wire. First start, English, the
// Facebook stand-in's login, the lobby, quick play, one chaal, back to the lobby; then a second
// player signs up and logs in with a user name and verifies a mobile number with the code that
// ./play's terminal shows (read from the server's log as ./play reads it). A picture of the screen
// is taken at each step into the case's folder, <build>/e2e-realwin/shots.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { Client, GameServer, clientBinary, waitFor } from '../../../scripts/lib/velmora.mjs';
import { XDisplay } from './xdisplay.mjs';
import { requestsOf, seeCardsButton, waitAnswer, waitPush, waitRequest } from './flow.mjs';

const work = path.join(path.dirname(path.dirname(clientBinary())), 'e2e-realwin');
const shots = path.join(work, 'shots');
let shotsTaken = 0;

// The line of the SMS stand-in that ./play copies from the server's log to its terminal, with the
// pattern ./play picks it out with.
const smsLine = /code ([0-9]{6}) for (mobile|e-mail) [^ ]+$/;

const logEnd = async (client) => (await client.log()).length;

async function state(client, item) {
  const answer = await client.get(item);
  return answer.ok ? answer : null;
}

async function usable(client, item) {
  const s = await state(client, item);
  return Boolean(s && s.visible && s.enabled && s.interactable !== false);
}

// The player of one client window: finds things through the automation channel, acts on the X
// display.
class Player {
  constructor(display, client, pid) {
    this.display = display;
    this.client = client;
    this.pid = pid;
  }

  async focus() {
    await this.display.windowOf(this.pid, 'the client');
  }

  // Waits until `panel` is in front, with nothing (no loader) over it; a timeout names what is
  // shown.
  waitFront(panel, seconds = 30) {
    return waitFor(`${panel} in front`, async () => {
      const shown = await this.client.panels();
      if (shown.at(-1) === panel) return true;
      throw new Error(`shown: ${shown.join(', ')}`);
    }, { seconds });
  }

  // Clicks the middle of `item` once it is usable and has stopped moving (panels slide in).
  async click(item, seconds = 30) {
    let last = '';
    const rect = await waitFor(`${item} to be clickable`, async () => {
      if (!(await usable(this.client, item))) return null;
      const { screen } = await state(this.client, item);
      const now = JSON.stringify(screen);
      const steady = now === last && screen.width > 0;
      last = now;
      return steady ? screen : null;
    }, { seconds, everyMs: 50 });
    await this.display.click(rect.x + rect.width / 2, rect.y + rect.height / 2);
  }

  // Clicks an input and types `text` into it; waits until the input holds `holds` (by default the
  // text itself: some inputs change what is typed, as the user name is kept lower case).
  async fill(item, text, holds = text) {
    await this.click(item);
    await this.display.type(text);
    await waitFor(`${item} to hold ${JSON.stringify(holds)}`, async () => (await state(this.client, item))?.text === holds,
      { seconds: 10, everyMs: 50 });
  }

  // A picture of the screen, numbered in the order taken, once `panel` is in front.
  async screenshot(name, panel) {
    if (panel) await this.waitFront(panel);
    shotsTaken += 1;
    return this.display.screenshot(path.join(shots, `${String(shotsTaken).padStart(2, '0')}-${name}.png`));
  }

  // Clicks the login button `item` and waits for the lobby. The lobby asks for the daily bonus as
  // it shows; the first login of an account has one due, whose panel then opens over the lobby,
  // and it is claimed.
  async logInToLobby(item, name) {
    const from = await logEnd(this.client);
    await this.click(item);
    const { record } = await waitAnswer(this.client, 'GetDailyBonus', { from, seconds: 60 });
    if (record.status === 'success') {
      await this.screenshot(`${name}-daily-bonus`, 'DailyBonusPanel');
      await this.click('DailyBonusPanel/btnClaim');
    }
    await this.screenshot(`${name}-lobby`, 'LobbyPanel');
  }
}

// Starts the client in a window on the display, as ./play starts it (with the automation channel
// of a test build besides, to read its state). It is added to `clients`.
async function openClient(clients, display, server, name) {
  const client = new Client({
    binary: clientBinary(), server, configDir: path.join(work, name),
    env: { ...display.env, QT_QPA_PLATFORM: 'xcb' },
  });
  clients.push(client);
  await client.start();
  const player = new Player(display, client, client.process.pid);
  await player.focus();
  return player;
}

test('a newcomer in a real window against the server as ./play starts it', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  console.log(`# screenshots in ${shots}`);
  const display = new XDisplay({ log: path.join(work, 'xvfb.log') });
  const server = new GameServer({ data: path.join(work, 'server'), test: false });
  const clients = [];
  // The clients go first, while their display is still there.
  t.after(async () => {
    for (const client of clients) await client.quit().catch(() => {});
    await server.stop();
    await display.stop();
  });
  await display.start();
  await server.start();

  // The first player: Facebook, a round at a table, back to the lobby.
  let player = await openClient(clients, display, server, 'facebook');
  await player.screenshot('language', 'LanguageSelectionPanel');
  await player.click('LanguageSelectionPanel/btnSetEnglishLanguage');
  await player.screenshot('login', 'LoginPanel');
  await player.click('LoginPanel/btnLoginWithFacebook');
  await player.waitFront('FacebookLoginDialog');
  await player.fill('FacebookLoginDialog/inptName', 'Kiran Patel');
  await player.fill('FacebookLoginDialog/inptEmail', 'kiran@example.com');
  await player.screenshot('facebook-dialog', 'FacebookLoginDialog');
  await player.logInToLobby('FacebookLoginDialog/btnLogin', 'facebook');
  assert.equal((await state(player.client, 'LobbyPanel/txtPlayerName')).text, 'Kiran Patel', 'the lobby names the Facebook player');

  await player.click('LobbyPanel/btnQuickPlay');
  await player.screenshot('table', 'GamePanel');
  const me = (await requestsOf(player.client, 'JoinRoom'))[0].record.playerId;
  // The own cards looked at once they are dealt, then one chaal on the own turn. A bot may ask
  // for a side show first (denied), or the round may end before the own turn (the next is played).
  let seen = false;
  let mark;
  for (;;) {
    const next = await waitFor('the see-cards button, the own chaal or a side-show question', async () => {
      if (await usable(player.client, 'BetPanel/btnChaal')) return 'chaal';
      if (await usable(player.client, 'messagePopupPanel/btnNegativeAction')) return 'question';
      return (await usable(player.client, await seeCardsButton(player.client))) ? 'see' : null;
    }, { seconds: 180, everyMs: 100 });
    if (next === 'see') {
      await player.click(await seeCardsButton(player.client));
      await waitFor('the own cards to be seen', async () => !(await usable(player.client, await seeCardsButton(player.client))));
      if (!seen) await player.screenshot('own-cards', 'GamePanel');
      seen = true;
    } else if (next === 'question') {
      await player.click('messagePopupPanel/btnNegativeAction');
    } else {
      mark = await logEnd(player.client);
      await player.click('BetPanel/btnChaal');
      break;
    }
  }
  const { record: sent } = await waitRequest(player.client, 'PlayerAction', { from: mark, seconds: 10 });
  assert.equal(sent.action, 'chaal', 'the click sends a chaal');
  await waitPush(player.client, 'OnPlayerAction', { from: mark, seconds: 10, test: (r) => r.playerId === me && r.action === 'chaal' });
  await player.screenshot('chaal', 'GamePanel');

  await player.click('GamePanel/btnBackToLobby');
  await player.screenshot('leave-question', 'messagePopupPanel');
  await player.click('messagePopupPanel/btnPositiveAction');
  await player.screenshot('back-in-lobby', 'LobbyPanel');
  assert.ok(!(await player.client.isShown('GamePanel')), 'the table is gone');
  await player.client.quit();

  // The second player: a user name, and the mobile verification.
  player = await openClient(clients, display, server, 'username');
  await player.waitFront('LanguageSelectionPanel');
  await player.click('LanguageSelectionPanel/btnSetEnglishLanguage');
  await player.waitFront('LoginPanel');
  await player.click('LoginPanel/btnUserLogin');
  await player.waitFront('ManualLoginPanel');
  await player.click('ManualLoginPanel/btnSignUpNavigation');
  await player.waitFront('SignupPanel');
  await player.fill('SignupPanel/inptName', 'Meera Shah');
  await player.fill('SignupPanel/inptUserName', 'Meera Shah', 'meerashah');
  await player.fill('SignupPanel/inptEmailOrPhone', 'meera@example.co.in');
  await player.fill('SignupPanel/inptPassword', 'secret-99');
  await player.click('SignupPanel/toggleButton');
  await waitFor('the terms accepted', async () => (await state(player.client, 'SignupPanel/toggleButton'))?.checked === true, { seconds: 10 });
  await player.screenshot('sign-up', 'SignupPanel');
  await player.click('SignupPanel/btnSignup');
  await player.screenshot('signed-up', 'messagePopupPanel');
  await player.click('messagePopupPanel/btnOK');
  await player.waitFront('ManualLoginPanel');
  await player.fill('ManualLoginPanel/inptUserName', 'meerashah');
  await player.fill('ManualLoginPanel/inptPassword', 'secret-99');
  await player.screenshot('user-login', 'ManualLoginPanel');
  await player.logInToLobby('ManualLoginPanel/btnLogin', 'username');

  const chipsBefore = (await state(player.client, 'LobbyPanel/txtChipsValue')).text;
  await player.click('LobbyPanel/free1crChips');
  await player.waitFront('OTPVerificationPanel');
  await player.fill('OTPVerificationPanel/inputMobileNumber', '9812345612');
  await player.screenshot('mobile-number', 'OTPVerificationPanel');
  const logBefore = server.logText().length;
  await player.click('OTPVerificationPanel/btnSend');
  const code = await waitFor('the SMS stand-in\'s line in the server\'s log', () => {
    const line = server.logText().slice(logBefore).split('\n').find((l) => smsLine.test(l));
    return line && smsLine.exec(line)[1];
  }, { seconds: 15, everyMs: 100 });
  assert.ok(server.logText().includes(`code ${code} for mobile 98xxxxxx12`), 'the code is for the masked number');
  await player.fill('OTPVerificationPanel/inputOTP', code);
  await player.screenshot('code', 'OTPVerificationPanel');
  await player.click('OTPVerificationPanel/btnVerify');
  await waitFor('the verification\'s answer', async () => (await state(player.client, 'OTPVerificationPanel/validation'))?.text === 'Your mobile number is verified.',
    { seconds: 15, everyMs: 50 });
  await player.screenshot('verified');
  await player.client.waitHidden('OTPVerificationPanel', 15);
  await waitFor('the free-chips mark to go', async () => !(await state(player.client, 'LobbyPanel/free1crChips')).visible, { seconds: 10 });
  await waitFor('the reward in the lobby', async () => (await state(player.client, 'LobbyPanel/txtChipsValue')).text !== chipsBefore, { seconds: 10 });
  await player.screenshot('rewarded', 'LobbyPanel');
});
