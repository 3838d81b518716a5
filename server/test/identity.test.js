import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { Manager } from 'socket.io-client';
import { request, signedIn, startServer } from './support/server.js';

describe('identity on the connection', () => {
  let env;
  let asha;
  let ravi;
  before(async () => {
    env = await startServer();
    asha = await signedIn(env, 'asha');
    ravi = await signedIn(env, 'ravi');
  });
  after(() => env.close());

  const namingOthers = [
    ['PlayerProfile', (other) => ({ playerId: other })],
    ['GetDailyBonus', (other) => ({ playerId: other })],
    ['GetPlayerProfile', (other, self) => ({ myPlayerId: other, playerId: self, roomId: '' })],
    ['SendChips', (other, self) => ({ fromPlayerId: other, toPlayerId: self, chips: 10 })],
    ['InviteBuddy', (other, self) => ({ fromInvite: other, toInvite: self })],
  ];
  for (const [event, payload] of namingOthers) {
    it(`refuses ${event} naming another player as the sender`, async () => {
      const answer = await request(asha.socket, event, payload(ravi.player.playerId, asha.player.playerId));
      assert.deepEqual([answer.status, answer.message], ['fail', 'You can only act for your own account.']);
    });
  }

  it('lets a player look at another player through the non-sender key', async () => {
    const answer = await request(asha.socket, 'GetPlayerProfile', {
      myPlayerId: asha.player.playerId, playerId: ravi.player.playerId, roomId: '',
    });
    assert.equal(answer.status, 'success');
  });

  it('refuses requests on a connection nobody logged in on', async () => {
    const stranger = env.connect('/');
    const answer = await request(stranger, 'PlayerProfile', { playerId: asha.player.playerId });
    assert.deepEqual([answer.status, answer.message], ['fail', 'Please log in to continue.']);
  });

  const registrations = ['UpdatePlayerSocket', 'ReconnectCommon'];
  for (const event of registrations) {
    it(`${event} without a token answers but does not bind`, async () => {
      const socket = env.connect('/');
      const answer = await request(socket, event, { playerId: asha.player.playerId });
      assert.equal(answer.status, 'fail');
      assert.equal((await request(socket, 'PlayerProfile', { playerId: asha.player.playerId })).status, 'fail');
    });

    it(`${event} with the session token binds the new connection`, async () => {
      const socket = env.connect('/', { auth: { token: asha.token } });
      assert.equal((await request(socket, event, { playerId: asha.player.playerId })).status, 'success');
      assert.equal((await request(socket, 'PlayerProfile', { playerId: asha.player.playerId })).status, 'success');
    });

    it(`${event} with another player's token does not bind`, async () => {
      const socket = env.connect('/', { auth: { token: ravi.token } });
      assert.equal((await request(socket, event, { playerId: asha.player.playerId })).status, 'fail');
      assert.equal((await request(socket, 'PlayerProfile', { playerId: asha.player.playerId })).status, 'fail');
    });
  }

  it('answers the registration with an empty player id before any login', async () => {
    const socket = env.connect('/');
    const answer = await request(socket, 'UpdatePlayerSocket', { playerId: '' });
    assert.deepEqual(answer, { status: 'success', message: '', result: '' });
  });

  it('speaks for the bound player on every namespace of the same connection', async () => {
    const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
    const main = env.connect('/', { manager, auth: { token: ravi.token } });
    const game = env.connect('/teenpatti', { manager });
    assert.equal((await request(main, 'UpdatePlayerSocket', { playerId: ravi.player.playerId })).status, 'success');
    const other = await request(game, 'JoinRoom', { playerId: asha.player.playerId });
    assert.equal(other.status, 'fail');
    const own = await request(game, 'JoinRoom', { playerId: ravi.player.playerId });
    assert.equal(own.status, 'success');
    assert.equal((await request(game, 'LeaveTable', { playerId: ravi.player.playerId, roomId: own.result.roomId })).status, 'success');
    manager.engine?.close();
  });

  it('refuses table requests on a game namespace of a connection nobody logged in on', async () => {
    const game = env.connect('/teenpatti');
    assert.equal((await request(game, 'JoinRoom', { playerId: asha.player.playerId })).status, 'fail');
  });
});
