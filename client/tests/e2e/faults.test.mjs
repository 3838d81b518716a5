// The game server lost again and again in the middle of rounds: seated at a table of bots, the
// server process is killed (SIGKILL) ten times at different moments of the round, as the
// client's log shows them (countdown, boot, deal, a turn, the finish), and started again at
// once on the same port and data. After every cycle the client still runs, has registered its
// socket again, re-joined the same table with "ReconnectGame" answered "success", shows the
// table with no loader and no failure dialog, and play goes on: a new deal or turn arrives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FAST_FOR_KILLS, quickPlay, signUpAndLogIn, startBoth } from './flow.mjs';
import { assertAlive, assertTableClear, crashLines } from './fault-checks.mjs';

// In the order the round offers them after a restart: the table is taken back up while its bots
// count down for a new round, so each next moment comes soon after the re-join.
const MOMENTS = [
  { name: 'during the deal', pattern: /\[Event\] OnPlayerDeck {2}:/ },
  { name: 'on a turn', pattern: /\[Event\] OnTurnPlayer {2}:/ },
  { name: 'at the finish', pattern: /\[Event\] OnGameFinished {2}:/ },
  { name: 'in the countdown', pattern: /\[Event\] OnGameStartWait {2}:.*"timer":[1-9]/ },
  { name: 'while the boots fly', pattern: /\[Event\] OnBootAmountCollect {2}:/ },
];
const CYCLES = 10;
const PLAY = /\[Event\] (OnPlayerDeck|OnTurnPlayer) {2}:/;

const roomIdOf = (line) => /"roomId":"([^"]+)"/.exec(line)?.[1];

// Two bots that look at their cards, bet the least and ask for a show as soon as they may, so
// that rounds end soon after the player's own turn runs out. The server forgets this setting
// when it dies: it is given again after every start.
const steadyBots = (server) => server.http('POST', '/test/bots?play=steady&sideShow=deny&players=3');

test('server killed and restarted 10 times during rounds', { timeout: 840_000 }, async (t) => {
  const { client, server, passed } = await startBoth(t, { timeScale: FAST_FOR_KILLS });
  await steadyBots(server);
  await signUpAndLogIn(client);
  await quickPlay(client);
  const joins = (await client.log()).filter((line) => /Response of JoinRoom {2}:/.test(line));
  const roomId = roomIdOf(joins.at(-1));
  assert.ok(roomId, 'the join answer names the room');

  // Each moment's push is also the sign that play went on after the previous restart.
  let since = (await client.log()).length;
  let when = 'before the first kill';
  for (let cycle = 0; cycle < CYCLES; cycle += 1) {
    const moment = MOMENTS[cycle % MOMENTS.length];
    const started = Date.now();
    await client.waitLog(moment.pattern, { from: since, seconds: 120 });
    assertAlive(client, when);
    await assertTableClear(client, when);

    when = `after kill ${cycle + 1} (${moment.name})`;
    const from = (await client.log()).length;
    await server.kill();
    await server.start();
    await steadyBots(server);
    await client.waitLog(/Response of UpdatePlayerSocket {2}:.*"status":"success"/, { from, seconds: 30 });
    const rejoin = await client.waitLog(/ReconnectGame {2}:/, { from, seconds: 30 });
    assert.equal(roomIdOf(rejoin), roomId, `"ReconnectGame" asks for the same table ${when}`);
    const answer = await client.waitLog(/Response of ReconnectGame {2}:/, { from, seconds: 30 });
    assert.match(answer, /"status":"success"/, `the table takes the player back ${when}: ${answer}`);
    since = (await client.log(from)).indexOf(answer) + from;
    t.diagnostic(`cycle ${cycle + 1} (${moment.name}): ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
  await client.waitLog(PLAY, { from: since, seconds: 90 });
  assertAlive(client, when);
  await assertTableClear(client, when);
  assert.deepEqual(crashLines(client), [], 'the client\'s output shows no crash');
  passed();
});
