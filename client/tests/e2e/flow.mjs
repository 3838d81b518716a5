// Steps of a newcomer's path shared by the end-to-end cases: each asserts what the player sees.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Client, GameServer, clientBinary, waitFor } from '../../../scripts/lib/velmora.mjs';
import { collectDailyBonus } from './accounts.mjs';

export { waitFor };

// How many times faster the server's table steps run (its --time-scale) in the cases whose checks
// hold whatever the length of the server's waits. The cases that look at the table during a wait
// (a question open until a bot answers, bots kept until the round ends), and the whole round
// against the usual bots, keep the real speed, so the real timers stay covered.
export const FAST = 10;

// For the cases that kill the server at a moment of the round, read off the client's log every
// 200 ms: at this scale the shortest moments (the boots, a countdown step) still outlast a read,
// so the kill lands in the state it was aimed at, as at the real speed.
export const FAST_FOR_KILLS = 4;

// A server and a client in a fresh folder. Both stop when the case ends; the folder goes too
// unless the case did not reach `passed()` (then its logs say why). `timeScale`: see FAST.
// `test: false` starts the server as ./play does, without its test controls.
export async function startBoth(t, { timeScale = 1, test = true, args = [] } = {}) {
  let passed = false;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-e2e-'));
  const server = new GameServer({ data: path.join(work, 'server'), test, timeScale, args });
  await server.start();
  const client = new Client({ binary: clientBinary(), server, configDir: path.join(work, 'client') });
  await client.start();
  t.after(async () => {
    await client.quit().catch(() => {});
    await server.stop();
    if (passed) fs.rmSync(work, { recursive: true, force: true });
    else console.log(`# logs kept in ${work}`);
  });
  return { work, server, client, passed: () => { passed = true; } };
}

export async function noLoader(client, seconds = 30) {
  await waitFor('the loader to go', async () => !(await client.isShown('loader')), { seconds });
}

export async function messageText(client) {
  return (await client.get('messagePopupPanel/txtMessage')).text;
}

// From the first start to the lobby: language, sign-up, login, the first daily bonus claimed.
// Gives the account.
export async function signUpAndLogIn(client) {
  await client.waitShown('LanguageSelectionPanel', 60);
  await client.tapWhenReady('LanguageSelectionPanel/btnSetEnglishLanguage');
  await client.waitShown('LoginPanel');
  await client.tapWhenReady('LoginPanel/btnUserLogin');
  await client.waitShown('ManualLoginPanel');
  await client.tapWhenReady('ManualLoginPanel/btnSignUpNavigation');
  await client.waitShown('SignupPanel');

  const suffix = `${process.pid.toString(36)}${Date.now().toString(36).slice(-4)}`;
  const account = { name: 'Ravi Test', user: `ravi${suffix}`, email: `ravi${suffix}@example.com`, password: 'secret123' };
  await client.type('SignupPanel/inptName', account.name);
  await client.type('SignupPanel/inptUserName', account.user);
  await client.type('SignupPanel/inptEmailOrPhone', account.email);
  await client.type('SignupPanel/inptPassword', account.password);
  await client.tapWhenReady('SignupPanel/toggleButton');
  await client.tapWhenReady('SignupPanel/btnSignup');
  await client.waitShown('messagePopupPanel');
  assert.ok(await client.isShown('ManualLoginPanel'), 'a successful sign-up leads to the login form');
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel');

  await client.type('ManualLoginPanel/inptUserName', account.user);
  await client.type('ManualLoginPanel/inptPassword', account.password);
  const from = (await client.log()).length;
  await client.tapWhenReady('ManualLoginPanel/btnLogin');
  await client.waitShown('LobbyPanel');
  await noLoader(client);
  await collectDailyBonus(client, from);
  assert.ok(!(await client.isShown('ManualLoginPanel')), 'the login form is gone once the lobby shows');
  return account;
}

// From the lobby to a seat at a table of bots.
export async function quickPlay(client) {
  const from = (await client.log()).length;
  await client.tapWhenReady('LobbyPanel/btnQuickPlay');
  await client.waitShown('GamePanel');
  await noLoader(client);
  assert.ok(!(await client.isShown('LobbyPanel')), 'the lobby hides when the table shows');
  const lines = await client.log(from);
  assert.ok(lines.some((line) => /LobbyAction/.test(line)), 'the table is asked for with "LobbyAction"');
  assert.ok(lines.some((line) => /JoinRoom/.test(line)), 'the seat is taken with "JoinRoom"');
}

// Log lines that name a pushed event or a request, from line `from` on.
export async function linesWith(client, pattern, from = 0) {
  return (await client.log(from)).filter((line) => pattern.test(line));
}

// The own "see cards" button of the table's layout (five or seven seats).
export async function seeCardsButton(client) {
  const seven = (await client.count('PlayerPanel/btnSitHere')) === 7;
  return seven ? 'GamePanel/btnSeeCardsUsedInPlayer7' : 'GamePanel/btnSeeCardsUsedInPlayer5';
}

// What the debug log says went over the wire: the pushes received ("[Event] Name  : {...}"), the
// requests sent ("[APIManager] Name  : {...}") and their answers ("[APIManager] Response of Name  :
// {...}"), from log line `from` on. Each entry is { record, at }, `at` being the line's number.
const wire = {
  push: (event) => `[Event] ${event}  : `,
  request: (event) => `[APIManager] ${event}  : `,
  answer: (event) => `[APIManager] Response of ${event}  : `,
};

async function entries(client, kind, event, from) {
  const head = wire[kind](event);
  const found = [];
  (await client.log(from)).forEach((line, i) => {
    if (line.startsWith(head)) found.push({ record: JSON.parse(line.slice(head.length)), at: from + i });
  });
  return found;
}

export const pushesOf = (client, event, from = 0) => entries(client, 'push', event, from);
export const requestsOf = (client, event, from = 0) => entries(client, 'request', event, from);
export const answersOf = (client, event, from = 0) => entries(client, 'answer', event, from);

async function waitEntry(client, kind, event, { from = 0, seconds = 30, test = () => true } = {}) {
  return waitFor(`${kind} ${event}`, async () => (await entries(client, kind, event, from)).find((e) => test(e.record)),
    { seconds, everyMs: 100 });
}

export const waitPush = (client, event, options) => waitEntry(client, 'push', event, options);
export const waitRequest = (client, event, options) => waitEntry(client, 'request', event, options);
export const waitAnswer = (client, event, options) => waitEntry(client, 'answer', event, options);

// An amount as the table writes it: "2,000" up to 99,999, then lakhs ("1.5 L") and crores ("2 Cr")
// with two decimals at most.
export function chipText(amount) {
  if (amount <= 99_999) return amount.toLocaleString('en-US');
  const digits = String(amount);
  const cut = amount <= 9_999_999 ? 5 : 7;
  const head = digits.slice(0, digits.length - cut);
  return `${head}.${digits.slice(head.length, head.length + 2)}${cut === 5 ? ' L' : ' Cr'}`.replace('.00', '');
}
