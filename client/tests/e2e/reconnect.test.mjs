// Losing the game server at the table. Killed during a round and back after 3 s: the loader
// covers the screen, the socket reconnects and re-registers with the session token, the table
// waits its 5 s and re-joins the same room with "ReconnectGame", play goes on and no loader is
// left. Kept down: after the attempts run out, exactly one "Failed to establish connection with
// server" dialog; once the server is back, "Re-connect" brings the player back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FAST_FOR_KILLS, linesWith, messageText, noLoader, quickPlay, signUpAndLogIn, startBoth, waitFor } from './flow.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function seatedInARound(client) {
  await signUpAndLogIn(client);
  await quickPlay(client);
  const from = (await client.log()).length;
  await client.waitLog(/OnPlayerDeck/, { from, seconds: 90 });
}

const roomIdOf = (line) => /"roomId":"([^"]+)"/.exec(line)?.[1];

test('server killed during a round and restarted after 3 s', { timeout: 600_000 }, async (t) => {
  const { client, server, passed } = await startBoth(t, { timeScale: FAST_FOR_KILLS });
  await seatedInARound(client);
  const joins = await linesWith(client, /Response of JoinRoom/);
  const roomId = roomIdOf(joins.at(-1));
  assert.ok(roomId, 'the join answer names the room');

  const from = (await client.log()).length;
  await server.kill();
  await client.waitShown('loader', 20);
  await sleep(3000);
  await server.start();

  await client.waitLog(/Response of UpdatePlayerSocket {2}:.*"status":"success"/, { from, seconds: 30 });
  const playerId = /"playerId":"([^"]+)"/.exec((await linesWith(client, /UpdatePlayerSocket {2}:/, from))[0])?.[1];
  assert.ok(playerId, 're-registration names the player');
  // The server binds the new connection only when its handshake carries the player's session token.
  assert.ok(server.logText().includes(`session resumed player=${playerId}`), 'the session is resumed by its token');
  const rejoin = await client.waitLog(/ReconnectGame {2}:/, { from, seconds: 30 });
  assert.equal(roomIdOf(rejoin), roomId, '"ReconnectGame" asks for the same table');
  const answer = await client.waitLog(/Response of ReconnectGame {2}:/, { from, seconds: 15 });
  assert.match(answer, /"status":"success"/, `the table takes the player back: ${answer}`);

  await noLoader(client, 15);
  assert.ok(await client.isShown('GamePanel'), 'the table is still shown');
  const after = (await client.log()).length;
  await client.waitLog(/OnTurnPlayer|OnGameFinished|OnGameStartWait|OnPlayerDeck/, { from: after, seconds: 90 });
  assert.ok(!(await client.isShown('loader')), 'no loader is left once play goes on');
  assert.ok(!(await client.isShown('messagePopupPanel')), 'no failure dialog');
  passed();
});

test('server kept down, then "Re-connect" once it is back', { timeout: 600_000 }, async (t) => {
  const { client, server, passed } = await startBoth(t, { timeScale: FAST_FOR_KILLS });
  await seatedInARound(client);

  const from = (await client.log()).length;
  await server.kill();
  await client.waitShown('loader', 20);
  await client.waitShown('messagePopupPanel', 60);
  assert.equal(await messageText(client), 'Failed to establish connection with server');
  assert.equal((await client.get('messagePopupPanel/btnPositiveAction')).text, 'Re-connect');
  // Nothing more comes while the server stays away.
  await sleep(5000);
  assert.equal((await linesWith(client, /OnReconnectFailed/, from)).length, 1, 'the attempts run out once');

  await server.start();
  const back = (await client.log()).length;
  await client.tap('messagePopupPanel/btnPositiveAction');
  await client.waitHidden('messagePopupPanel', 10);
  await client.waitLog(/Response of UpdatePlayerSocket {2}:.*"status":"success"/, { from: back, seconds: 30 });
  await waitFor('the lobby or the table', async () => {
    const shown = await client.panels();
    return !shown.includes('loader') && (shown.includes('LobbyPanel') || shown.includes('GamePanel'));
  }, { seconds: 60 });
  assert.ok(!(await client.isShown('messagePopupPanel')), 'no second failure dialog');
  passed();
});
