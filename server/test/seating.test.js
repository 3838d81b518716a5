import assert from 'node:assert/strict';
import { afterEach, beforeEach, describe, it } from 'node:test';
import { Manager } from 'socket.io-client';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { nextPush, person, request, startServer, until } from './support/server.js';

// Seats over real sockets, on the engine's virtual clock: a player coming back to the table,
// and the one seat an account may hold across all tables.

let env;
let timers;
beforeEach(async () => {
  timers = new VirtualTimers();
  env = await startServer({ timers });
});
afterEach(() => env.close());

// The tables where the player sits, looked through one by one; the registry's own record of
// the seat must agree.
const seatsOf = (playerId) => {
  const rooms = [...env.server.tables.rooms.values()]
    .filter((room) => env.server.tables.isSeated(room, playerId)).map((room) => room.roomId);
  assert.equal(env.server.tables.seatOf(playerId)?.roomId, rooms[0], 'the registry knows the seat');
  return rooms;
};

describe('a player who drops during the countdown and comes back', () => {
  it('gets the countdown and the deal again at a table of one person and one bot', async () => {
    env.server.tables.bots.play.tableSize = 2;
    const p = await person(env, 'comeback');
    const game = await p.game('quick_play');
    const joined = await request(game, 'JoinRoom', { playerId: p.id });
    const { roomId } = joined.result;
    const table = env.server.tables.get(roomId).table;
    await timers.advance(3000 + 2000);
    assert.equal(table.state, 'countdown', 'a bot sat down and the countdown runs');
    p.manager.engine.close();
    await until(() => table.seats.some((s) => s?.playerId === p.id && s.disconnected), 'the drop');
    await timers.advance(1000);
    assert.equal(table.state, 'idle', 'no countdown without the person');

    const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
    const main = env.connect('/', { manager, auth: { token: p.token } });
    assert.equal((await request(main, 'UpdatePlayerSocket', { playerId: p.id })).status, 'success');
    const back = env.connect(game.nsp, { manager });
    const dealt = nextPush(back, 'OnPlayerDeck');
    const countdown = nextPush(back, 'OnGameStartWait', (r) => r.timer === 5);
    assert.equal((await request(back, 'ReconnectGame', { playerId: p.id, roomId })).status, 'success');
    await countdown;
    await timers.advance(5000 + 1200);
    const deck = await dealt;
    assert.equal(deck.roomId, roomId);
    assert.ok(deck.playerCards.some((c) => c.playerId === p.id), 'the person is dealt in');
  });
});

describe('one seat per account across all tables', () => {
  // Seated at a no-limit table after standing up at a quick-play table that the player still watches.
  async function seatedElsewhere(name) {
    const p = await person(env, name);
    const quick = await p.game('quick_play');
    const first = (await request(quick, 'JoinRoom', { playerId: p.id })).result.roomId;
    assert.equal((await request(quick, 'StandUp', { playerId: p.id, roomId: first })).status, 'success');
    const noLimit = await p.game('no_limit');
    const second = await request(noLimit, 'JoinRoom', { playerId: p.id, bootAmount: 1000 });
    assert.equal(second.status, 'success', second.message);
    assert.deepEqual(seatsOf(p.id), [second.result.roomId]);
    return { p, quick, noLimit, first, second: second.result.roomId };
  }

  it('taking a seat back at the watched table leaves the seat at the other table', async () => {
    const { p, quick, noLimit, first } = await seatedElsewhere('twoseats');
    const left = nextPush(noLimit, 'OnPlayerLeft', (r) => r.playerId === p.id);
    const back = await request(quick, 'ManualJoinRoom', { playerId: p.id, roomId: first, seatIndex: 2 });
    assert.equal(back.status, 'success', back.message);
    await left;
    assert.deepEqual(seatsOf(p.id), [first], 'one seat only');
  });

  it('a seat that cannot be taken keeps the seat at the other table', async () => {
    const { p, quick, first, second } = await seatedElsewhere('keeper');
    const other = await person(env, 'sitter');
    const taken = await request(await other.game('quick_play'), 'JoinRoom', { playerId: other.id, roomId: first });
    assert.equal(taken.status, 'success', taken.message);
    const seatIndex = env.server.tables.get(first).table.seatedPlayers().find((s) => s.playerId === other.id).seatIndex;
    const refused = await request(quick, 'ManualJoinRoom', { playerId: p.id, roomId: first, seatIndex });
    assert.deepEqual([refused.status, refused.message], ['fail', 'That seat is taken.']);
    assert.deepEqual(seatsOf(p.id), [second]);
  });
});
