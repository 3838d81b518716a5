// The first screens of the real client against the local game server: the language on the first
// start, a sign-up and a login, the remembered account on the next start, and the same with the
// Facebook stand-in. The remembered logins need the credential storage (a session bus with a
// Secret Service, as ./test provides); without one those steps report themselves skipped.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { Client, GameServer, clientBinary, waitFor } from '../../../scripts/lib/velmora.mjs';

const keychain = Boolean(process.env.DBUS_SESSION_BUS_ADDRESS);

// The Hindi texts of the login screen.
const hindiUserLogin = 'उपयोगकर्ता लॉगिन';
const hindiFreeChips = '10 लाख चिप्स मुफ्त प्राप्त करें!';

async function front(client) {
  return (await client.panels()).at(-1);
}

// Waits until `panel` is the front panel, with nothing (no loader) over it.
function waitFront(client, panel) {
  return waitFor(`${panel} in front`, async () => (await front(client)) === panel);
}

// Waits for the lobby with the daily bonus in front of it: a new account's first bonus is due.
async function waitLobbyWithBonus(client) {
  await waitFront(client, 'DailyBonusPanel');
  assert.ok(await client.isShown('LobbyPanel'), 'the lobby under the daily bonus');
}

test('the first screens', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-e2e-'));
  const server = new GameServer({ data: path.join(work, 'server') });
  let done = 0;
  t.after(async () => {
    await server.stop();
    if (done === 2) fs.rmSync(work, { recursive: true, force: true });
    else console.log(`# logs kept in ${work}`);
  });
  await server.start();

  // One run of the client in the settings folder `name`; it quits when the case ends at the latest.
  async function run(t, name) {
    const client = new Client({ binary: clientBinary(), server, configDir: path.join(work, name) });
    t.after(() => client.quit().catch(() => {}));
    await client.start();
    return client;
  }

  await t.test('sign-up, login, and back logged in on the next start', async (t) => {
    const client = await run(t, 'manual');
    await waitFront(client, 'LanguageSelectionPanel');
    await client.tap('LanguageSelectionPanel/btnSetHindiLanguage');
    await waitFront(client, 'LoginPanel');
    assert.equal((await client.get('LoginPanel/txtUserLoginBtn')).text, hindiUserLogin);
    assert.equal((await client.get('LoginPanel/txtGetFreeChips')).text, hindiFreeChips);
    assert.notEqual((await client.get('LoginPanel/txtUserLoginBtn')).text, 'USER LOGIN');

    await client.tap('LoginPanel/btnUserLogin');
    await waitFront(client, 'ManualLoginPanel');
    await client.tap('ManualLoginPanel/btnSignUpNavigation');
    await waitFront(client, 'SignupPanel');
    await client.type('SignupPanel/inptName', 'Meera Shah');
    await client.type('SignupPanel/inptUserName', 'Meera Shah');
    assert.equal((await client.get('SignupPanel/inptUserName')).text, 'meerashah', 'the user name is kept lower case without spaces');
    await client.type('SignupPanel/inptEmailOrPhone', 'meera@example.co.in');
    await client.type('SignupPanel/inptPassword', 'secret-99');
    const refused = await client.send({ cmd: 'tap', path: 'SignupPanel/btnSignup' });
    assert.equal(refused.ok, false, 'no sign-up before the terms are accepted');
    await client.tap('SignupPanel/toggleButton');
    await client.tap('SignupPanel/btnSignup');
    await waitFront(client, 'messagePopupPanel');
    assert.ok((await client.panels()).includes('ManualLoginPanel'), 'a successful sign-up leads to the login form');
    await client.tap('messagePopupPanel/btnOK');
    await client.type('ManualLoginPanel/inptUserName', 'meerashah');
    await client.type('ManualLoginPanel/inptPassword', 'secret-99');
    await client.tap('ManualLoginPanel/btnLogin');
    await waitLobbyWithBonus(client);
    if (keychain) await client.waitLog(/the account is remembered/);
    const log = JSON.stringify(await client.log());
    assert.ok(log.includes('LoginPlayer'), '"LoginPlayer" is sent');
    assert.ok(!log.includes('secret-99'), 'the password never reaches the debug log');
    await client.quit();

    if (!keychain) {
      t.skip('no session bus: the password can not be remembered here');
      ++done;
      return;
    }
    const again = await run(t, 'manual');
    await waitLobbyWithBonus(again);
    assert.ok(!(await again.panels()).includes('LanguageSelectionPanel'), 'no language choice on the next start');
    await again.quit();
    ++done;
  });

  await t.test('the Facebook stand-in, and back logged in on the next start', async (t) => {
    if (!keychain) {
      t.skip('no session bus: the Facebook stand-in keeps its login in the credential storage');
      ++done;
      return;
    }
    const client = await run(t, 'facebook');
    await waitFront(client, 'LanguageSelectionPanel');
    await client.tap('LanguageSelectionPanel/btnSetEnglishLanguage');
    await waitFront(client, 'LoginPanel');
    await client.tap('LoginPanel/btnLoginWithFacebook');
    // A login kept from an earlier run of another server is refused once and forgotten.
    await waitFor('the Facebook login dialog', async () => {
      const shown = await front(client);
      if (shown === 'messagePopupPanel') {
        await client.send({ cmd: 'tap', path: 'messagePopupPanel/btnOK' });
        await client.send({ cmd: 'tap', path: 'LoginPanel/btnLoginWithFacebook' });
      }
      return shown === 'FacebookLoginDialog';
    });
    await client.type('FacebookLoginDialog/inptName', 'Kiran Patel');
    await client.type('FacebookLoginDialog/inptEmail', 'kiran@example.com');
    await client.tap('FacebookLoginDialog/btnLogin');
    await waitLobbyWithBonus(client);
    await client.quit();

    const again = await run(t, 'facebook');
    await waitLobbyWithBonus(again);
    await again.quit();
    ++done;
  });
});
