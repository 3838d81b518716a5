// The lobby of the real client against the local game server: an existing account logs in, plays
// quick play, creates a private hukum table of 5 seats, joins a play-on table, and is sent away by
// a second login of the same account.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { backToLobby, logIn, register, screenshot, startClient, waitSettled } from './accounts.mjs';
import { startBoth, waitFor } from './flow.mjs';

const account = { name: 'Lobby Tester', username: 'lobbytester', password: 'secret123' };

test('plays through the lobby', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const { work, server, client: first, passed } = await startBoth(t);
  await register(server, account);

  await logIn(first, account.username, account.password);
  await waitFor('the level in the lobby', async () => (await first.get('LobbyPanel/txtXPLevelValue')).text?.startsWith('Level '));
  assert.notEqual((await first.get('LobbyPanel/txtChipsValue')).text ?? '', '', 'the lobby shows the chips');
  await screenshot(first, 'lobby');

  // Quick play lands at a table.
  await first.tap('LobbyPanel/btnQuickPlay');
  await waitSettled(first, 'GamePanel');
  assert.ok(!(await first.isShown('LobbyPanel')), 'the lobby hides when the table shows');
  await backToLobby(first);

  // A private hukum table of 5 seats.
  await first.tap('LobbyPanel/btnCreatePrivateTable');
  await waitSettled(first, 'CreatePrivateTable');
  await first.tap('CreatePrivateTable/toggleNoOfPlayer5');
  await first.tap('CreatePrivateTable/toggleTableTypeHukum');
  assert.equal((await first.get('CreatePrivateTable/toggleNoOfPlayer5')).checked, true, '5 seats chosen');
  assert.equal((await first.get('CreatePrivateTable/toggleNoOfPlayer7')).checked, false, '7 seats no longer chosen');
  await screenshot(first, 'private');
  await first.tap('CreatePrivateTable/btnCreateTable');
  await waitSettled(first, 'GamePanel');
  assert.ok(!(await first.isShown('CreatePrivateTable')), 'the private table form is gone');
  assert.ok(!(await first.isShown('LobbyPanel')), 'the lobby is gone');
  const created = (await first.log()).findLast((line) => line.includes('CreatePrivateRoom') && line.includes('"maxPlayers"'));
  assert.ok(created, 'no CreatePrivateRoom request in the log');
  assert.ok(created.includes('"maxPlayers":5') && created.includes('"gameType":"hukum"'), created);
  await waitFor('a table of 5 seats', async () => (await first.count('PlayerPanel/transformPlayerPanel')) === 5);
  await backToLobby(first);

  // A row of the play-on list.
  await first.tap('LobbyPanel/btnPlayOnTable');
  await waitSettled(first, 'PlayOnTablePanel');
  await waitFor('rows of the play-on list', async () => (await first.count('PlayOnTableGameRowButton/btnRow')) > 0);
  await screenshot(first, 'playon');
  await first.tap('PlayOnTableGameRowButton/btnRow', 0);
  await waitSettled(first, 'GamePanel');
  assert.ok(!(await first.isShown('PlayOnTablePanel')), 'the play-on list is gone');
  assert.ok(!(await first.isShown('LobbyPanel')), 'the lobby is gone');

  // The same account logs in elsewhere: the first client is sent away.
  const second = await startClient(t, server, work, 'second');
  await logIn(second, account.username, account.password);
  await waitFor('the message of the first client', async () => (await first.get('messagePopupPanel/txtMessage')).visible);
  assert.equal((await first.get('messagePopupPanel/txtMessage')).text, 'Try to connect it again or Try restarting Teen Patti.');
  assert.ok(!(await first.isShown('GamePanel')), 'the table is gone');
  assert.ok(!(await first.isShown('LobbyPanel')), 'the lobby is gone');
  await screenshot(first, 'newlogin');
  passed();
});
