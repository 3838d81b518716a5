import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { batchWrites } from '../src/write-batching.js';
import { person, recordPushes, request, startServer, until } from './support/server.js';

// Who gets a table's pushes over real sockets: the table's own pushes reach everyone at the
// table once, a player's own ones that player alone, and nothing reaches someone who left.

let env;
let timers;
beforeEach(async () => {
  timers = new VirtualTimers();
  env = await startServer({ timers });
});
afterEach(() => env.close());

const events = ['OnGameStarted', 'OnPlayerDeck', 'OnEnableSeenButton', 'OnTurnPlayer'];

describe('the pushes of a table', () => {
  it('reach the seated and the watching once each, own records only their owner, and nobody who left', async () => {
    const [host, guest, watcher, leaver] = await Promise.all(['host', 'guest', 'watcher', 'leaver'].map((name) => person(env, name)));
    const games = new Map();
    for (const p of [host, guest, watcher, leaver]) games.set(p, await p.game('private'));
    const created = await request(games.get(host), 'CreatePrivateRoom', {
      playerId: host.id, bootAmount: 100, gameType: 'normal', maxPlayers: 5, isLimitGame: true, speed: 'slow', blind: false,
    });
    const { roomId } = created.result;
    for (const p of [guest, watcher, leaver]) {
      assert.equal((await request(games.get(p), 'JoinRoom', { playerId: p.id, roomId })).status, 'success');
    }
    assert.equal((await request(games.get(watcher), 'StandUp', { playerId: watcher.id, roomId })).status, 'success');
    assert.equal((await request(games.get(leaver), 'LeaveTable', { playerId: leaver.id, roomId })).status, 'success');
    const logs = new Map([...games].map(([p, socket]) => [p, recordPushes(socket, events)]));

    timers.advance(5000 + 1200); // the countdown and the boot
    await until(() => logs.get(watcher).some((e) => e.event === 'OnPlayerDeck'), 'the deal');
    timers.advance(5000); // the cards' flights, short of the turn's end
    await until(() => [host, guest, watcher].every((p) => logs.get(p).some((e) => e.event === 'OnTurnPlayer')), 'the first turn');
    // Anything sent later than the turn would have reached the leaver by the time a request of
    // its own is answered on the same connection.
    await request(leaver.main, 'GetLiveCounter', {});
    await request(games.get(host), 'ResubscribeRoom', { playerId: host.id, roomId });

    const named = (p) => logs.get(p).map((e) => e.event);
    const turnOf = (p) => logs.get(p).find((e) => e.event === 'OnTurnPlayer').record;
    assert.deepEqual(named(watcher), ['OnGameStarted', 'OnPlayerDeck', 'OnTurnPlayer']);
    assert.deepEqual(named(guest), ['OnGameStarted', 'OnPlayerDeck', 'OnEnableSeenButton', 'OnTurnPlayer']);
    assert.deepEqual(named(host).slice(0, 4), ['OnGameStarted', 'OnPlayerDeck', 'OnEnableSeenButton', 'OnTurnPlayer']);
    assert.deepEqual(named(leaver), [], 'a player who left the table gets none of its pushes');

    const shared = turnOf(watcher);
    assert.deepEqual(shared.defaultButtons, [], 'a watcher sees nobody\'s pre-chosen actions');
    for (const p of [host, guest]) {
      const own = turnOf(p);
      assert.deepEqual(own.defaultButtons.map((entry) => entry.playerId), [p.id], 'a seat sees its own pre-chosen actions only');
      assert.deepEqual({ ...own, defaultButtons: [] }, shared, 'the rest of the turn is the same for everyone');
    }
  });
});

describe('write batching', () => {
  // An Engine.IO connection as far as batchWrites uses it, writing through a corkable socket.
  function fakeConnection() {
    const calls = [];
    const socket = { cork: () => calls.push('cork'), uncork: () => calls.push('uncork') };
    const conn = { transport: { socket: { _socket: socket } }, flush: () => calls.push('flush') };
    return { conn, calls };
  }

  it('writes what one tick queued at its end, in one corked flush', async () => {
    const { conn, calls } = fakeConnection();
    batchWrites(conn);
    conn.flush();
    conn.flush();
    conn.flush();
    assert.deepEqual(calls, [], 'nothing is written while the tick runs');
    await new Promise((resolve) => process.nextTick(resolve));
    assert.deepEqual(calls, ['cork', 'flush', 'uncork']);
    conn.flush();
    await new Promise((resolve) => process.nextTick(resolve));
    assert.deepEqual(calls.slice(3), ['cork', 'flush', 'uncork'], 'the next tick flushes again');
  });

  it('sends a real connection\'s pushes of one tick in one write of its socket, in their order', async () => {
    const p = await person(env, 'batched');
    const [server] = env.server.tables.identity.socketsOf(p.id, '/');
    const tcp = server.conn.transport.socket._socket;
    let writes = 0;
    for (const method of ['_write', '_writev']) {
      const original = tcp[method].bind(tcp);
      tcp[method] = (...args) => {
        writes += 1;
        return original(...args);
      };
    }
    const got = recordPushes(p.main, ['OnMessage']);
    for (const message of ['one', 'two', 'three']) server.emit('OnMessage', { message });
    await until(() => got.length === 3, 'the three pushes');
    assert.deepEqual(got.map((e) => e.record.message), ['one', 'two', 'three']);
    assert.equal(writes, 1);
  });

  it('flushes without corking on a transport without a socket to cork', async () => {
    const calls = [];
    const conn = { transport: {}, flush: () => calls.push('flush') };
    batchWrites(conn);
    conn.flush();
    await new Promise((resolve) => process.nextTick(resolve));
    assert.deepEqual(calls, ['flush']);
  });
});
