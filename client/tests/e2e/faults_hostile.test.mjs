// A hostile server for a whole round: the client talks to the real game server through a proxy
// (hostile-proxy.mjs) that follows every table event with malformed frames and with the same
// event carrying a record of the wrong shape. The client must keep its one connection (pings
// and pongs still pass), must not crash, must not be left under the loader, and once the
// server speaks plainly again the table must still work: the own cards are seen, a chaal goes
// out and is answered, and the way back to the lobby is answered too.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { Client, GameServer, clientBinary } from '../../../scripts/lib/velmora.mjs';
import { FAST, noLoader, quickPlay, seeCardsButton, signUpAndLogIn, waitFor } from './flow.mjs';
import { assertAlive, assertTableClear, crashLines } from './fault-checks.mjs';
import { HostileProxy } from './hostile-proxy.mjs';

const ROUND = ['OnBootAmountCollect', 'OnPlayerDeck', 'OnTurnPlayer', 'OnGameFinished', 'OnGameReset'];

// The server's own events seen by the proxy from `start` on contain a whole round, in order.
function wholeRoundSeen(proxy, start) {
  let next = 0;
  for (const name of proxy.order.slice(start)) {
    if (name === ROUND[next]) next += 1;
    if (next === ROUND.length) return true;
  }
  return false;
}

async function startBehindProxy(t) {
  let passed = false;
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-hostile-'));
  const server = new GameServer({ data: path.join(work, 'server'), timeScale: FAST });
  await server.start();
  let ownId = '';
  const seed = Number(process.env.VELMORA_HOSTILE_SEED ?? (Date.now() & 0xffff));
  const proxy = await HostileProxy.start({ upstream: server.url, seed, ownId: () => ownId });
  const client = new Client({ binary: clientBinary(), server: proxy, configDir: path.join(work, 'client') });
  await client.start();
  t.after(async () => {
    await client.quit().catch(() => {});
    await proxy.close();
    await server.stop();
    if (passed) fs.rmSync(work, { recursive: true, force: true });
    else console.log(`# logs kept in ${work} (proxy seed ${seed})`);
  });
  return {
    client, server, proxy, seed,
    setOwnId: (id) => { ownId = id; },
    passed: () => { passed = true; },
  };
}

test('malformed frames and misshapen records on every table event for a whole round', { timeout: 600_000 }, async (t) => {
  const { client, server, proxy, seed, setOwnId, passed } = await startBehindProxy(t);
  t.diagnostic(`proxy seed ${seed}`);
  // Two bots that bet the least and ask for a show as soon as they may (never for a side show):
  // the round ends soon, and no fair question to the player stays open.
  await server.http('POST', '/test/bots?play=steady&sideShow=deny&players=3');
  await signUpAndLogIn(client);
  const login = (await client.log()).find((line) => /Response of LoginPlayer {2}:.*"status":"success"/.test(line));
  setOwnId(/"playerId":"([^"]+)"/.exec(login ?? '')?.[1] ?? '');
  await quickPlay(client);

  const start = proxy.order.length;
  proxy.hostile = true;
  await waitFor('a whole round under the hostile server',
    () => client.process.exitCode !== null || client.process.signalCode !== null || wholeRoundSeen(proxy, start),
    { seconds: 300, everyMs: 500 });
  proxy.hostile = false;

  t.diagnostic(`frames injected ${proxy.stats.injected}, left out as oversized ${proxy.stats.oversized}`);
  assertAlive(client, 'after the hostile round');
  assert.ok(proxy.stats.injected > 100, `frames were injected: ${proxy.stats.injected}`);
  assert.equal(proxy.stats.connections, 1, 'the client kept its one connection through the round');
  assert.ok((await client.panels()).includes('GamePanel'), 'the table is still shown');

  // Plain play again: the next deal, the own cards seen, a chaal answered.
  const from = (await client.log()).length;
  await client.waitLog(/\[Event\] OnPlayerDeck {2}:/, { from, seconds: 60 });
  await client.tapWhenReady(await seeCardsButton(client), { seconds: 30 });
  const seen = await client.waitLog(/Response of SeeCard {2}:/, { from, seconds: 15 });
  assert.match(seen, /"status":"success"/, `seeing the own cards is answered: ${seen}`);
  const chaalFrom = (await client.log()).length;
  await client.tapWhenReady('BetPanel/btnChaal', { seconds: 90 });
  const chaal = await client.waitLog(/Response of PlayerAction {2}:/, { from: chaalFrom, seconds: 15 });
  assert.match(chaal, /"status":"success"/, `the chaal is answered: ${chaal}`);
  await noLoader(client, 15);
  await assertTableClear(client, 'after the chaal');

  // Pings and pongs passed the proxy on the same connection all along.
  await waitFor('a ping through the proxy', () => proxy.stats.pings > 0, { seconds: 60 });
  await waitFor('its pong', () => proxy.stats.pongs >= proxy.stats.pings, { seconds: 10 });
  assert.equal(proxy.stats.connections, 1, 'still one connection');

  // And back to the lobby.
  await client.tapWhenReady('GamePanel/btnBackToLobby');
  await client.waitShown('messagePopupPanel', 10);
  assert.equal((await client.get('messagePopupPanel/txtMessage')).text, 'Are you sure you want to leave the table?');
  const leaveFrom = (await client.log()).length;
  await client.tap('messagePopupPanel/btnPositiveAction');
  const left = await client.waitLog(/Response of LeaveTable {2}:/, { from: leaveFrom, seconds: 15 });
  assert.match(left, /"status":"success"/, `leaving is answered: ${left}`);
  await client.waitShown('LobbyPanel', 15);
  await noLoader(client, 15);
  assert.ok(!(await client.isShown('GamePanel')), 'the table is gone');
  assertAlive(client, 'at the end');
  assert.deepEqual(crashLines(client), [], 'the client\'s output shows no crash');
  passed();
});
