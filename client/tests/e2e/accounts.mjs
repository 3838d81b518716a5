// Steps of the end-to-end cases that start from an account made beforehand: the account made on
// the server as the sign-up screen would, the login from the first screen to the lobby, leaving a
// table, and the pictures taken of the window.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { Client, clientBinary, root, waitFor } from '../../../scripts/lib/velmora.mjs';

// The server's own Socket.IO client package (a development dependency of the server).
const { io } = createRequire(path.join(root, 'server', 'package.json'))('socket.io-client');

// Makes an account with "RegisterPlayer" on the default namespace; fails unless the answer's
// status is "success".
export async function register(server, { name, username, password }) {
  const socket = io(server.url, { transports: ['websocket'], reconnection: false });
  try {
    const reply = await socket.timeout(30_000).emitWithAck('RegisterPlayer', {
      deviceId: 'e2e', name, username, emailMobile: `${username}@mail.com`, password, referralCode: '',
      ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '',
    });
    const answer = typeof reply === 'string' ? JSON.parse(reply) : reply;
    assert.ok(String(answer.status).startsWith('success'), `RegisterPlayer: ${answer.status} ${answer.message ?? ''}`);
  } finally {
    socket.close();
  }
}

// One more client of the same server, in its own settings folder under `work`; it quits when
// the case ends.
export async function startClient(t, server, work, name) {
  const client = new Client({ binary: clientBinary(), server, configDir: path.join(work, name) });
  t.after(() => client.quit().catch(() => {}));
  await client.start();
  return client;
}

// The panel is shown and no loader covers it.
export async function settled(client, panel) {
  const shown = await client.panels();
  return shown.includes(panel) && !shown.includes('loader');
}

export function waitSettled(client, panel, seconds = 30) {
  return waitFor(`${panel} with no loader over it`, () => settled(client, panel), { seconds });
}

// The lobby asks for the daily bonus each time it shows; an account's first login has one due,
// and its panel opens over the lobby. Waits for the answer to the lobby's ask written from log
// line `from` on and, when a bonus is due, claims it and waits until its panel has closed.
export async function collectDailyBonus(client, from) {
  const head = '[APIManager] Response of GetDailyBonus  : ';
  const line = await client.waitLog(/^\[APIManager\] Response of GetDailyBonus {2}: /, { from });
  if (JSON.parse(line.slice(head.length)).status !== 'success') return;
  await waitSettled(client, 'DailyBonusPanel');
  await client.tap('DailyBonusPanel/btnClaim');
  await client.waitHidden('DailyBonusPanel', 15);
}

// From the first screen (the language choice on a first start) through the user-login panel to
// the lobby; a daily bonus that is due is claimed unless `dailyBonus` is 'leave' (its panel then
// stays open over the lobby).
export async function logIn(client, username, password, { dailyBonus = 'claim' } = {}) {
  await waitFor('the login or the language screen', async () =>
    (await settled(client, 'LoginPanel')) || settled(client, 'LanguageSelectionPanel'), { seconds: 60 });
  if (await client.isShown('LanguageSelectionPanel')) await client.tap('LanguageSelectionPanel/btnSetEnglishLanguage');
  await waitSettled(client, 'LoginPanel');
  await client.tap('LoginPanel/btnUserLogin');
  await waitSettled(client, 'ManualLoginPanel');
  await client.type('ManualLoginPanel/inptUserName', username);
  await client.type('ManualLoginPanel/inptPassword', password);
  const from = (await client.log()).length;
  await client.tap('ManualLoginPanel/btnLogin');
  await waitSettled(client, 'LobbyPanel');
  if (dailyBonus === 'claim') await collectDailyBonus(client, from);
}

// Answers the shown confirmation dialog with its positive button.
export async function confirm(client) {
  await waitFor('the confirmation dialog', async () => (await client.get('messagePopupPanel/btnPositiveAction')).visible);
  await client.tap('messagePopupPanel/btnPositiveAction');
}

// The table's back-to-lobby button, its question answered yes, until the lobby is settled and the
// table gone.
export async function backToLobby(client) {
  await client.tap('GamePanel/btnBackToLobby');
  await waitFor('the lobby instead of the table', async () => {
    const shown = await client.panels();
    if (shown.includes('LobbyPanel') && !shown.includes('GamePanel') && !shown.includes('loader')) return true;
    if (shown.includes('messagePopupPanel')) await client.send({ cmd: 'tap', path: 'messagePopupPanel/btnPositiveAction' });
    return false;
  });
}

// Pictures of the window go to <build>/art/e2e-<name>.png, beside the other pictures the tests draw.
export function screenshotFile(name) {
  return path.join(path.dirname(path.dirname(clientBinary())), 'art', `e2e-${name}.png`);
}

export async function screenshot(client, name) {
  const file = screenshotFile(name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  await client.screenshot(file);
  return file;
}
