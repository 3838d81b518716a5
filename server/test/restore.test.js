import assert from 'node:assert/strict';
import fs from 'node:fs';
import { describe, it } from 'node:test';
import { Manager } from 'socket.io-client';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { nextPush, request, startProgram, startServer, tempDir, userLogin, person } from './support/server.js';

const startingChips = 20_000;
// The server program as its own process, so that it can be killed the hard way. Its tables run
// ten times faster: the cases wait for their steps, never measure them.
const runProgram = (dataDir, port = 0) =>
  startProgram(dataDir, ['--test', '--starting-chips', String(startingChips), '--time-scale', '10'], port);

// A person coming back after the restart: one connection, logged in again, with a socket on
// the game namespace the login answer names.
async function comeBack(env, username, token) {
  const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
  const main = env.connect('/', { manager, auth: { token } });
  const login = await request(main, 'LoginPlayer', userLogin(username));
  assert.equal(login.status, 'success', login.message);
  const game = env.connect(`/${login.result.room.namespaceString}`, { manager });
  return { login: login.result, main, game };
}

describe('a crash of the server during a round', () => {
  it('gives the stakes back and seats the people again at the same table', async () => {
    const dataDir = tempDir();
    let first = null;
    let second = null;
    try {
      first = await runProgram(dataDir);
      const people = [await person(first, 'crash1'), await person(first, 'crash2')];
      const games = [];
      for (const p of people) games.push(await p.game('quick_play'));
      const booted = nextPush(games[0], 'OnBootAmountCollect', () => true, 20_000);
      const joins = [];
      for (const [i, p] of people.entries()) joins.push(await request(games[i], 'JoinRoom', { playerId: p.id }));
      assert.ok(joins.every((j) => j.status === 'success'), JSON.stringify(joins));
      const { roomId } = joins[0].result;
      assert.equal(joins[1].result.roomId, roomId);
      const boot = await booted;
      for (const p of people) {
        const paid = boot.playerChip.find((entry) => entry.id === p.id);
        assert.ok(paid, 'both people are in the round');
        assert.equal(paid.chips, startingChips - paid.boot, 'the boot is in the pot');
      }

      await first.kill('SIGKILL');
      second = await runProgram(dataDir, first.port);

      const back = [await comeBack(second, 'crash1', people[0].token), await comeBack(second, 'crash2', people[1].token)];
      for (const b of back) {
        assert.equal(b.login.chips, startingChips, 'the stake of the unsettled round is given back');
        assert.deepEqual(b.login.room, { roomId, namespaceString: 'teenpatti' });
      }
      const nextRound = nextPush(back[0].game, 'OnBootAmountCollect', () => true, 30_000);
      const again = await request(back[0].game, 'ReconnectGame', { playerId: people[0].id, roomId });
      assert.equal(again.status, 'success', again.message);
      assert.equal(again.result.roomId, roomId);
      assert.equal(again.result.noOfPlayers, joins[0].result.noOfPlayers, 'the table keeps its seat count');
      const joined = await request(back[1].game, 'JoinRoom', { playerId: people[1].id, roomId });
      assert.equal(joined.status, 'success', joined.message);
      assert.equal(joined.result.roomId, roomId);
      const round = await nextRound;
      assert.deepEqual(people.map((p) => Boolean(round.playerChip.find((entry) => entry.id === p.id))), [true, true],
        'a new round starts with both people');
    } finally {
      await second?.kill('SIGTERM');
      await first?.kill('SIGKILL');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

describe('a crash of the server after a pack', () => {
  it('gives the packed stake to the pot, never back to the player who packed', async () => {
    const dataDir = tempDir();
    let first = null;
    let second = null;
    try {
      first = await runProgram(dataDir);
      const names = ['packer1', 'packer2', 'packer3'];
      const people = [];
      for (const name of names) people.push(await person(first, name));
      const games = [];
      for (const p of people) games.push(await p.game('quick_play'));
      const firstTurn = nextPush(games[0], 'OnTurnPlayer', () => true, 30_000);
      for (const [i, p] of people.entries()) {
        assert.equal((await request(games[i], 'JoinRoom', { playerId: p.id })).status, 'success');
      }
      const turn = await firstTurn;
      const better = people.findIndex((p) => p.id === turn.playerId);
      assert.ok(better >= 0, 'people only at the table');
      const secondTurn = nextPush(games[0], 'OnTurnPlayer', (r) => r.playerId !== turn.playerId, 10_000);
      const bet = await request(games[better], 'PlayerAction', {
        action: 'chaal', chaalAmount: turn.minChaal, playerId: turn.playerId, roomId: turn.roomId, hasRaised: false,
      });
      assert.equal(bet.status, 'success', bet.message);
      const next = await secondTurn;
      const packer = people.findIndex((p) => p.id === next.playerId);
      const packed = await request(games[packer], 'PlayerAction', {
        action: 'pack', playerId: next.playerId, roomId: next.roomId, hasRaised: false,
      });
      assert.equal(packed.status, 'success', packed.message);

      await first.kill('SIGKILL');
      second = await runProgram(dataDir, first.port);
      const boot = 100;
      const chips = [];
      for (const [i, p] of people.entries()) chips.push((await comeBack(second, names[i], p.token)).login.chips);
      assert.equal(chips[packer], startingChips - boot, 'the packed boot stays lost');
      for (const i of [0, 1, 2].filter((n) => n !== packer)) {
        assert.equal(chips[i], startingChips + boot / 2, 'each live player gets the stake and half the forfeited boot');
      }
      assert.equal(chips.reduce((a, b) => a + b, 0), 3 * startingChips, 'no chip made or lost');
    } finally {
      await second?.kill('SIGTERM');
      await first?.kill('SIGKILL');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

describe('a restored table nobody comes back to', () => {
  it('frees the seats after the grace period and is gone for good', async () => {
    const dataDir = tempDir();
    try {
      const first = await startServer({ dataDir, timers: new VirtualTimers(), startingChips });
      const p = await person(first, 'absent');
      const joined = await request(await p.game('quick_play'), 'JoinRoom', { playerId: p.id });
      assert.equal(joined.status, 'success');
      await first.close();

      const timers = new VirtualTimers();
      const second = await startServer({ dataDir, timers });
      assert.equal(second.server.tables.seatOf(p.id)?.roomId, joined.result.roomId, 'seated again, as disconnected');
      await timers.advance(59_000);
      assert.ok(second.server.tables.seatOf(p.id), 'the seat is kept during the grace period');
      await timers.advance(2_000);
      second.server.tables.sweep();
      assert.equal(second.server.tables.seatOf(p.id), null);
      assert.equal(second.server.tables.get(joined.result.roomId), null, 'the empty table is closed');
      await second.close();

      const third = await startServer({ dataDir, timers: new VirtualTimers() });
      try {
        assert.equal(third.server.tables.get(joined.result.roomId), null);
        assert.equal(await third.server.accounts.chips(p.id), startingChips);
      } finally {
        await third.close();
      }
    } finally {
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
