import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { person, request, startServer, userLogin } from './support/server.js';

describe('lobby and table choice', () => {
  let env;
  let timers;
  before(async () => {
    timers = new VirtualTimers();
    env = await startServer({ startingChips: 10_000, timers });
  });
  after(() => env.close());

  for (const [type, namespaceText] of [['quick_play', 'teenpatti'], ['no_limit', 'teenpatti_nolimit'], ['hukum', 'teenpatti_hukum'],
    ['play_on', 'teenpatti_playon'], ['private', 'teenpatti_private']]) {
    it(`hands out the game namespace of ${type}`, async () => {
      const p = await person(env, `ns-${type}`);
      assert.deepEqual(await request(p.main, 'LobbyAction', { type }), { status: 'success', message: '', result: { namespaceText } });
    });
  }

  it('refuses an unknown table type', async () => {
    const p = await person(env, 'ns-unknown');
    assert.equal((await request(p.main, 'LobbyAction', { type: 'casino' })).status, 'fail');
  });

  it('matches two quick players to the same table', async () => {
    const a = await person(env, 'quick-a');
    const b = await person(env, 'quick-b');
    const ja = await request(await a.game('quick_play'), 'JoinRoom', { playerId: a.id });
    const jb = await request(await b.game('quick_play'), 'JoinRoom', { playerId: b.id });
    assert.equal(ja.status, 'success');
    assert.equal(jb.result.roomId, ja.result.roomId);
    assert.equal(ja.result.bootAmount, 100);
  });

  it('fills the quick-play table of five or seven seats that holds people before opening one of the other size', async () => {
    const own = await startServer({ startingChips: 10_000, timers: new VirtualTimers() });
    try {
      const quick = async (name) => {
        const p = await person(own, name);
        const game = await p.game('quick_play');
        const joined = await request(game, 'JoinRoom', { playerId: p.id });
        assert.equal(joined.status, 'success', joined.message);
        return { p, game, ...joined.result };
      };
      const first = await quick('size-1');
      const seats = first.noOfPlayers;
      assert.ok([5, 7].includes(seats), `${seats} seats`);
      const sitters = [first];
      for (let i = 2; i <= seats; i += 1) sitters.push(await quick(`size-${i}`));
      assert.ok(sitters.every((s) => s.roomId === first.roomId), 'people fill the first table');
      const other = await quick('size-other');
      assert.notEqual(other.roomId, first.roomId);
      assert.equal(other.noOfPlayers, seats === 5 ? 7 : 5, 'the next table has the other size');

      const leaving = sitters[1];
      assert.equal((await request(leaving.game, 'LeaveTable', { playerId: leaving.p.id, roomId: first.roomId })).status, 'success');
      assert.equal((await quick('size-next')).roomId, first.roomId, 'the table with more people is filled first');
    } finally {
      await own.close();
    }
  });

  it('joins a no-limit table of an offered boot only, and with enough chips', async () => {
    const p = await person(env, 'nolimit');
    const boots = await request(p.main, 'GetNoLimitBoot', { playerId: p.id });
    assert.deepEqual(boots.result.boot, [1000, 5000, 10_000, 50_000, 100_000, 500_000]);
    const game = await p.game('no_limit');
    const joined = await request(game, 'JoinRoom', { playerId: p.id, bootAmount: 1000 });
    assert.equal(joined.status, 'success');
    assert.deepEqual([joined.result.bootAmount, joined.result.chaalLimit, joined.result.tableLogo], [1000, 0, 'no_limit']);
    assert.equal((await request(game, 'JoinRoom', { playerId: p.id, bootAmount: 1234 })).status, 'fail');
    const rich = await request(game, 'JoinRoom', { playerId: p.id, bootAmount: 50_000 });
    assert.deepEqual([rich.status, rich.message], ['fail', 'You do not have enough chips to join this table.']);
  });

  it('joins a hukum table, blind or not', async () => {
    const p = await person(env, 'hukum');
    const joined = await request(await p.game('hukum'), 'JoinRoom', { playerId: p.id, gameType: 'hukum', blind: true });
    assert.deepEqual([joined.status, joined.result.tableType, joined.result.tableLogo], ['success', 'hukum', 'hukum']);
  });

  it('creates a private table that others join only by its id', async () => {
    const host = await person(env, 'host');
    const steps = await request(host.main, 'GetPrivateTableBoot', { playerId: host.id });
    assert.deepEqual(steps.result.boot[0], { boot: 100, maxBet: 12_800, maxPot: 102_400 });
    const game = await host.game('private');
    const create = (change) => request(game, 'CreatePrivateRoom', {
      playerId: host.id, bootAmount: 100, gameType: 'normal', maxPlayers: 7, isLimitGame: true, speed: 'slow', blind: false, ...change,
    });
    assert.equal((await create({ bootAmount: 150 })).status, 'fail');
    assert.equal((await create({ maxPlayers: 6 })).status, 'fail');
    const created = await create({});
    assert.equal(created.status, 'success');
    assert.deepEqual([created.result.noOfPlayers, created.result.potLimit, created.result.tableLogo], [7, 204_800, 'private']);
    const unlimited = await create({ isLimitGame: false, maxPlayers: 5, speed: 'fast' });
    assert.deepEqual([unlimited.result.potLimit, unlimited.result.tableSpeed], [0, 'fast']);

    const guest = await person(env, 'guest');
    const guestGame = await guest.game('private');
    assert.equal((await request(guestGame, 'JoinRoom', { playerId: guest.id })).status, 'fail');
    const joined = await request(guestGame, 'JoinRoom', { playerId: guest.id, roomId: unlimited.result.roomId });
    assert.equal(joined.result.roomId, unlimited.result.roomId);
    const elsewhere = await request(await guest.game('quick_play'), 'JoinRoom', { playerId: guest.id, roomId: unlimited.result.roomId });
    assert.equal(elsewhere.status, 'fail', 'a table is joined on its own namespace');
  });

  it('lists play-on tables of the allowed classes and joins a row', async () => {
    const p = await person(env, 'playon');
    const data = await request(p.main, 'GetPlayOnData', { playerId: p.id });
    assert.deepEqual(data.result.bootChoice, { newbie: true, junior: false, amature: false, senior: false });
    const list = await request(p.main, 'GetPlayOnTableList', { playerId: p.id, gameTypeName: 'hukum', bootChoice: 'newbie', gameMode: 'blind' });
    assert.equal(list.status, 'success');
    const [row] = list.result.tableList;
    assert.deepEqual({ ...row, roomId: '', tableNumber: '' }, {
      roomId: '', tableNumber: '', bootAmount: 100, maxBet: 12_800, maxPot: 102_400, gameMode: 'blind', gameType: 'hukum',
      maxPlayers: '5', players: '0',
    });
    const game = await p.game('play_on');
    const joined = await request(game, 'JoinRoom', {
      playerId: p.id, tableNumber: row.tableNumber, bootAmount: row.bootAmount, maxBet: row.maxBet, maxPot: row.maxPot,
      players: row.players, gameMode: row.gameMode, maxPlayers: row.maxPlayers, gameType: 'hukum',
    });
    assert.deepEqual([joined.status, joined.result.roomId, joined.result.tableType], ['success', row.roomId, 'hukum']);
    const again = await request(p.main, 'GetPlayOnTableList', { playerId: p.id, gameTypeName: 'hukum', bootChoice: 'newbie', gameMode: 'blind' });
    assert.equal(again.result.tableList.find((r) => r.roomId === row.roomId).players, '1');
    const senior = await request(p.main, 'GetPlayOnTableList', { playerId: p.id, gameTypeName: 'normal', bootChoice: 'senior', gameMode: 'normal' });
    const [seniorRow] = senior.result.tableList;
    const refused = await request(game, 'JoinRoom', { playerId: p.id, tableNumber: seniorRow.tableNumber, bootAmount: 100_000,
      maxBet: 0, maxPot: 0, players: '0', gameMode: 'normal', maxPlayers: '5', gameType: 'normal' });
    assert.equal(refused.status, 'fail');
  });

  it('moves a player who joins another table out of the first', async () => {
    const p = await person(env, 'mover');
    const first = await request(await p.game('quick_play'), 'JoinRoom', { playerId: p.id });
    const second = await request(await p.game('hukum'), 'JoinRoom', { playerId: p.id, gameType: 'hukum', blind: false });
    assert.notEqual(first.result.roomId, second.result.roomId);
    const room = env.server.tables.get(first.result.roomId);
    assert.ok(!room || !env.server.tables.isSeated(room, p.id));
    const login = await request(p.main, 'LoginPlayer', userLogin('mover'));
    assert.deepEqual(login.result.room, { roomId: second.result.roomId, namespaceString: 'teenpatti_hukum' });
  });

  it('keeps an idle play-on table listed, so a row stays joinable', async () => {
    const p = await person(env, 'browser');
    const ask = () => request(p.main, 'GetPlayOnTableList', { playerId: p.id, gameTypeName: 'normal', bootChoice: 'junior', gameMode: 'normal' });
    const first = (await ask()).result.tableList.map((row) => row.roomId);
    env.server.tables.sweep();
    assert.deepEqual((await ask()).result.tableList.map((row) => row.roomId), first);
  });

  it('refuses a table the chips do not cover without opening one', async () => {
    const poor = await person(env, 'poor');
    await env.server.accounts.debit(poor.id, (await env.server.accounts.chips(poor.id)) - 50);
    const rooms = env.server.tables.rooms.size;
    const answer = await request(await poor.game('quick_play'), 'JoinRoom', { playerId: poor.id });
    assert.deepEqual([answer.status, answer.message], ['fail', 'You do not have enough chips to join this table.']);
    assert.equal(env.server.tables.rooms.size, rooms);
  });

  it('fills the table of a lone player with bots whose profiles can be opened', async () => {
    const p = await person(env, 'lonely');
    const game = await p.game('hukum');
    const { roomId } = (await request(game, 'JoinRoom', { playerId: p.id, gameType: 'hukum', blind: false })).result;
    await timers.advance(3000);
    const room = env.server.tables.get(roomId);
    const bots = room.table.seatedPlayers().filter((seat) => seat.bot);
    assert.ok(bots.length > 0);
    const profile = await request(p.main, 'GetPlayerProfile', { myPlayerId: p.id, playerId: bots[0].playerId, roomId });
    assert.equal(profile.status, 'success');
    assert.equal(profile.result.playerId, bots[0].playerId);
    assert.notEqual(profile.result.name, '');
    assert.deepEqual([profile.result.isBlock, profile.result.addBuddy], [true, true], 'a bot is neither blocked nor a buddy');
    await request(game, 'LeaveTable', { playerId: p.id, roomId });
  });
});
