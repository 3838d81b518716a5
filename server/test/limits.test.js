import assert from 'node:assert/strict';
import { afterEach, describe, it } from 'node:test';
import { io as connectSocket } from 'socket.io-client';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { LimitMessages } from '../src/limits.js';
import { connected, person, recordPushes, request, signedIn, startServer, until } from './support/server.js';

// Flood limits per connection and per address, lowered so that a test reaches them; the
// server's clock is a hand-moved one, so buckets refill only when a test says so.

let env;
let clock;
async function serverWith(limits) {
  clock = Date.now();
  env = await startServer({ now: () => clock, timers: new VirtualTimers(), ...limits });
  return env;
}
afterEach(() => env?.close());

// Sends `count` requests at once; resolves to their answers in order.
function burst(socket, count, event, payload) {
  return Promise.all(Array.from({ length: count }, () => request(socket, event, payload)));
}

describe('request buckets by kind', () => {
  const kinds = [
    ['chat', 'chatRate', 'SendGroupChat', (p, roomId) => ({ playerId: p.id, roomId, message: 'hello' })],
    ['move', 'moveRate', 'PlayerDefaultAction', (p, roomId) => ({ playerId: p.id, roomId, defaultAction: 'pack', isPermanent: false })],
    ['other', 'requestRate', 'ResubscribeRoom', (p, roomId) => ({ playerId: p.id, roomId })],
  ];
  for (const [kind, setting, event, payloadOf] of kinds) {
    it(`answers ${event} past the ${kind} bucket with "fail", other kinds still pass, and refills with time`, async () => {
      await serverWith({ [setting]: { perSecond: 2, burst: 3 } });
      const p = await person(env, `flood${kind}`);
      const game = await p.game('quick_play');
      // The sign-in and the join took from the bucket of everything else: it starts full again.
      clock += 60_000;
      const { roomId } = (await request(game, 'JoinRoom', { playerId: p.id })).result;
      clock += 60_000;
      const answers = await burst(game, 5, event, payloadOf(p, roomId));
      const refused = answers.map((a) => a.message === LimitMessages[kind]);
      assert.deepEqual(refused, [false, false, false, true, true]);
      assert.ok(answers.slice(3).every((a) => a.status === 'fail'));
      const otherKind = kind === 'other' ? ['SeeCard', { playerId: p.id, roomId }] : ['ResubscribeRoom', { playerId: p.id, roomId }];
      assert.notEqual((await request(game, ...otherKind)).message, LimitMessages[kind], 'another kind has its own bucket');
      clock += 500;
      const refilled = await burst(game, 2, event, payloadOf(p, roomId));
      assert.deepEqual(refilled.map((a) => a.message === LimitMessages[kind]), [false, true], 'one more after half a second');
    });
  }

  it('pushes only the chat lines within the bucket to the table', async () => {
    await serverWith({ chatRate: { perSecond: 1, burst: 5 } });
    const [talker, listener] = [await person(env, 'talker'), await person(env, 'listener')];
    const talkerGame = await talker.game('quick_play');
    const listenerGame = await listener.game('quick_play');
    const { roomId } = (await request(talkerGame, 'JoinRoom', { playerId: talker.id })).result;
    assert.equal((await request(listenerGame, 'JoinRoom', { playerId: listener.id, roomId })).status, 'success');
    const heard = recordPushes(listenerGame, ['OnGroupChat']);
    const answers = await burst(talkerGame, 50, 'SendGroupChat', { playerId: talker.id, roomId, message: 'spam' });
    assert.equal(answers.filter((a) => a.status === 'success').length, 5);
    assert.equal((await request(listenerGame, 'SendGroupChat', { playerId: listener.id, roomId, message: 'hi' })).status, 'success',
      "the other player's bucket is untouched");
    await until(() => heard.length === 6, 'the chat lines');
    assert.deepEqual(heard.map((h) => h.record.message), ['spam', 'spam', 'spam', 'spam', 'spam', 'hi']);
  });
});

describe('a flooding connection', () => {
  it('is answered "fail" past its limit, closed past its refusals, and others are answered meanwhile', async () => {
    await serverWith({ requestRate: { perSecond: 1, burst: 10 }, refusalRate: { perSecond: 1, burst: 20 } });
    const flooder = await signedIn(env, 'flooder');
    const bystander = await signedIn(env, 'bystander');
    clock += 60_000;
    const counter = { playerId: flooder.player.playerId };
    for (let i = 0; i < 10; i += 1) assert.equal((await request(flooder.socket, 'GetLiveCounter', counter)).status, 'success');
    const closed = new Promise((resolve) => flooder.socket.once('disconnect', resolve));
    const answers = [];
    for (let i = 0; i < 1000; i += 1) flooder.socket.emit('GetLiveCounter', counter, (answer) => answers.push(answer));
    const aside = await request(bystander.socket, 'PlayerProfile', { playerId: bystander.player.playerId });
    assert.equal(aside.status, 'success');
    await closed;
    assert.ok(answers.length >= 20 && answers.length < 100, `${answers.length} refusals before the close`);
    assert.ok(answers.every((a) => a.status === 'fail' && a.message === LimitMessages.other));
    assert.equal((await request(bystander.socket, 'PlayerProfile', { playerId: bystander.player.playerId })).status, 'success');
  });

  it('is refused a message past its byte bucket and closed for one over the message limit', async () => {
    await serverWith({ byteRate: { perSecond: 0, burst: 20_000 }, maxMessageBytes: 50_000 });
    const sender = await signedIn(env, 'sender');
    const counter = { playerId: sender.player.playerId };
    const big = await request(sender.socket, 'GetLiveCounter', { ...counter, padding: 'x'.repeat(25_000) });
    assert.deepEqual([big.status, big.message], ['fail', LimitMessages.bytes]);
    assert.equal((await request(sender.socket, 'GetLiveCounter', counter)).status, 'success', 'a small one still fits');
    const closed = new Promise((resolve) => sender.socket.once('disconnect', resolve));
    sender.socket.emit('GetLiveCounter', { ...counter, padding: 'x'.repeat(60_000) });
    await closed;
  });
});

describe('connections per address', () => {
  const sockets = [];
  // forwardedFor: the X-Forwarded-For of the connection's request, as a proxy in front writes it.
  const open = (forwardedFor) => {
    const socket = connectSocket(`${env.url}/`, {
      transports: ['websocket'], forceNew: true, reconnection: false,
      ...(forwardedFor ? { extraHeaders: { 'X-Forwarded-For': forwardedFor } } : {}),
    });
    sockets.push(socket);
    return socket;
  };
  const outcome = (socket) => new Promise((resolve) => {
    socket.once('connect', () => resolve('connected'));
    socket.once('connect_error', () => resolve('refused'));
  });
  // A place frees once the server has seen a connection close: tries again until one is taken.
  async function openWhenFree() {
    for (let tries = 0; tries < 50; tries += 1) {
      if (tries) await new Promise((resolve) => setTimeout(resolve, 20));
      const socket = open();
      if (await outcome(socket) === 'connected') return socket;
    }
    assert.fail('no place came free');
  }
  afterEach(() => {
    for (const socket of sockets.splice(0)) socket.disconnect();
  });

  it('refuses connections past the cap until one closes', async () => {
    await serverWith({ maxConnectionsPerAddress: 2 });
    const first = open();
    await Promise.all([connected(first), connected(open())]);
    assert.equal(await outcome(open()), 'refused');
    first.disconnect();
    await openWhenFree();
  });

  // The test connections all come from 127.0.0.1: trusted, it stands for HAProxy in front.
  for (const { name, trustedProxies, expected } of [
    { name: 'counts the players behind a trusted proxy by the address it forwards', trustedProxies: ['127.0.0.1'], expected: ['connected', 'connected', 'refused'] },
    { name: 'ignores the forwarded address of a peer it does not trust', trustedProxies: [], expected: ['connected', 'refused', 'refused'] },
  ]) {
    it(name, async () => {
      await serverWith({ maxConnectionsPerAddress: 1, trustedProxies });
      const outcomes = [];
      // The proxy appends the player's address to what the player sent: the last one counts.
      for (const forwardedFor of ['203.0.113.7', '198.51.100.1, 203.0.113.8', '203.0.113.9, 203.0.113.7']) {
        outcomes.push(await outcome(open(forwardedFor)));
      }
      assert.deepEqual(outcomes, expected);
    });
  }

  it('keeps the place of a connection closed for flooding taken for a while', async () => {
    await serverWith({
      maxConnectionsPerAddress: 2, floodPenaltySeconds: 30,
      requestRate: { perSecond: 0, burst: 1 }, refusalRate: { perSecond: 0, burst: 1 },
    });
    const flooder = open();
    const closed = new Promise((resolve) => flooder.once('disconnect', resolve));
    for (let i = 0; i < 3; i += 1) flooder.emit('GetLiveCounter', { playerId: '' });
    await closed;
    await openWhenFree();
    assert.equal(await outcome(open()), 'refused', 'the flood still holds the other place');
    clock += 30_000;
    assert.equal(await outcome(open()), 'connected', 'the place is free again');
  });
});
