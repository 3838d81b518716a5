// Processes of a group on a real Redis and a real PostgreSQL: pushes across processes, table
// requests forwarded to the process that runs the table, quick play over the tables of the whole
// group, fencing of a table taken over, and a lost process (a real one, killed) whose table
// another process takes over.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import readline from 'node:readline';
import { after, before, describe, it } from 'node:test';
import pg from 'pg';
import { createClient } from 'redis';
import { Manager } from 'socket.io-client';
import { OwnerNotAnswering } from '../src/cluster.js';
import { FencedWrite, TableStore } from '../src/table-store.js';
import { openStorage } from '../src/storage/index.js';
import { nextPush, person, recordPushes, request, signedIn, startServer, tempDir, until, userLogin } from './support/server.js';
import { startPostgres } from './support/postgres.js';
import { startRedis } from './support/redis.js';

const redis = await startRedis();
const postgres = redis.skip ? { skip: redis.skip } : await startPostgres();
const skip = redis.skip || postgres.skip;
if (skip) process.stdout.write(`# cluster tests skipped: ${skip}\n`);
after(async () => {
  if (!redis.skip) await redis.stop();
  if (!postgres.skip) postgres.stop();
});

// A process of a group in this test's process: short leases, so that a lapsed one is seen soon.
const member = (database, nodeId, options = {}) => startServer({
  redis: redis.url, postgres: database, nodeId, leaseMs: 600, forwardTimeoutMs: 1500, ...options,
});

// Resolves with the first truthy answer of the asynchronous check, tried every 200 ms.
async function eventually(check, what, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const answer = await check();
    if (answer) return answer;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

const privateTable = (p, game, speed = 'slow') => request(game, 'CreatePrivateRoom', {
  playerId: p.id, bootAmount: 100, gameType: 'normal', maxPlayers: 5, isLimitGame: true, speed, blind: false,
});

describe('processes of a group', { skip }, () => {
  let database;
  let a;
  let b;
  before(async () => {
    database = await postgres.newDatabase();
    a = await member(database, 'a');
    b = await member(database, 'b');
  });
  after(async () => {
    await a?.close();
    await b?.close();
  });

  it('answers the health check with the process name', async () => {
    const res = await fetch(`${a.url}/health`);
    assert.equal(res.status, 200);
    assert.deepEqual(await res.json(), { status: 'success', node: 'a' });
  });

  it('takes the test bots\' settings on every process', async () => {
    const before = b.server.tables.bots.play.steady ? 'steady' : 'random';
    const res = await fetch(`${a.url}/test/bots?players=3&play=${before === 'steady' ? 'random' : 'steady'}`, { method: 'POST' });
    assert.equal(res.status, 200);
    await until(() => b.server.tables.bots.play.tableSize === 3, 'the other process\'s settings');
    assert.equal(b.server.tables.bots.play.steady, before !== 'steady');
    await fetch(`${a.url}/test/bots?players=0&play=${before}`, { method: 'POST' });
    await until(() => b.server.tables.bots.play.tableSize === 0, 'the settings back');
  });

  it('pushes to a player whose connection is on another process', async () => {
    const p = await person(a, 'faraway');
    const shown = nextPush(p.main, 'OnNotification');
    assert.equal(await b.server.admin.notify(p.id, 'Hello from b'), '');
    assert.equal((await shown).message, 'Hello from b');
  });

  it('lets a login on one process replace the connection on another', async () => {
    const { socket: first } = await signedIn(a, 'roamer');
    const told = nextPush(first, 'OnNewLogin');
    const second = b.connect('/');
    const login = await request(second, 'LoginPlayer', userLogin('roamer'));
    assert.equal(login.status, 'success');
    await told;
    assert.equal((await request(first, 'PlayerProfile', { playerId: login.result.playerId })).status, 'fail',
      'the older connection no longer speaks for the player');
    assert.equal((await request(second, 'PlayerProfile', { playerId: login.result.playerId })).status, 'success');

    // A session resumed on the first process replaces the second connection without telling it.
    const told2 = recordPushes(second, ['OnNewLogin']);
    const resumed = a.connect('/', { auth: { token: login.result.sessionToken } });
    assert.equal((await request(resumed, 'ReconnectCommon', { playerId: login.result.playerId })).status, 'success');
    await eventually(async () => (await request(second, 'PlayerProfile', { playerId: login.result.playerId })).status === 'fail',
      'the second connection replaced', 3000);
    assert.deepEqual(told2, []);
  });

  it('ends the session on another process once the password is reset', async () => {
    const { socket: session, player } = await signedIn(b, 'forgetful');
    const closed = new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('the older session stayed open')), 5000);
      session.once('disconnect', () => resolve(clearTimeout(timer)));
    });
    const socket = a.connect('/');
    assert.equal((await request(socket, 'ForgotPassword', { deviceId: 'd', emailMobile: 'forgetful@mail.com', ip: '' })).status, 'success');
    const otp = await (await fetch(`${a.url}/test/otp?purpose=recover&playerId=${player.playerId}`)).json();
    const reset = await request(socket, 'RecoverAccount', { deviceId: 'd', playerId: player.playerId, otp: otp.code, password: 'newpass99', ip: '' });
    assert.equal(reset.status, 'success', reset.message);
    await closed;
  });

  it('forwards a table request to the process running the table and answers it on the same acknowledgement', async () => {
    const host = await person(a, 'host');
    const guest = await person(b, 'guest');
    const hostGame = await host.game('private');
    const guestGame = await guest.game('private');
    const created = await privateTable(host, hostGame);
    assert.equal(created.status, 'success', created.message);
    const { roomId } = created.result;
    assert.ok(a.server.tables.get(roomId), 'the table runs where it was opened');

    const seen = nextPush(guestGame, 'OnPlayerInfoList', (r) => r.roomId === roomId || r.playerInfo?.some((s) => s.playerId === guest.id));
    const joined = await request(guestGame, 'JoinRoom', { playerId: guest.id, roomId });
    assert.equal(joined.status, 'success', joined.message);
    assert.equal(joined.result.roomId, roomId);
    assert.equal(joined.result.tableNumber, created.result.tableNumber);
    await seen;
    assert.ok(a.server.tables.isSeated(a.server.tables.get(roomId), guest.id), 'seated at the owner\'s table');
    assert.equal(b.server.tables.get(roomId), null, 'the table does not run on the guest\'s process');

    const heard = [nextPush(hostGame, 'OnGroupChat'), nextPush(guestGame, 'OnGroupChat')];
    const chat = await request(guestGame, 'SendGroupChat', { playerId: guest.id, roomId, message: 'hi all' });
    assert.equal(chat.status, 'success', chat.message);
    for (const record of await Promise.all(heard)) assert.deepEqual(record, { roomId, playerId: guest.id, message: 'hi all' });

    const refused = await request(guestGame, 'SeeCard', { playerId: guest.id, roomId });
    assert.equal(refused.status, 'fail', 'the owner\'s refusal comes back as it is');
    assert.ok(refused.message);

    // Buddies on two processes see each other online, and where the other sits.
    const [first, second] = [host.id, guest.id].sort();
    const sql = new pg.Client({ connectionString: database });
    await sql.connect();
    await sql.query('INSERT INTO friendships (player_a, player_b, requested_by, accepted, created_at) VALUES ($1, $2, $1, 1, 0)', [first, second]);
    await sql.end();
    const online = await request(host.main, 'GetBuddiesList', { playerId: host.id, status: 'online' });
    assert.deepEqual(online.result.buddies.map((buddy) => [buddy.playerId, buddy.status, buddy.room.roomId]), [[guest.id, 'online', roomId]]);
    const counter = await request(guest.main, 'GetLiveCounter', { playerId: guest.id });
    assert.equal(counter.result.buddyOnlineCounter, 1);

    // An invitation to the table, from a process it does not run on, is kept.
    const invited = await request(guest.main, 'GamePlayInvitation', {
      fromInvite: guest.id, toInvite: JSON.stringify({ userId: [host.id] }), roomId, namespace: 'teenpatti_private',
    });
    assert.equal(invited.status, 'success', invited.message);
    const notes = await request(host.main, 'GetPlayerNotifications', { playerId: host.id });
    assert.ok(notes.result.list.some((n) => n.type === 'game_play_request' && n.roomId === roomId), JSON.stringify(notes.result));

    const login = await request(b.connect('/'), 'LoginPlayer', userLogin('guest'));
    assert.deepEqual(login.result.room, { roomId, namespaceString: 'teenpatti_private' }, 'the login names the seat wherever it runs');
  });

  it('keeps one seat per account across the group', async () => {
    const host = await person(a, 'seat-host');
    const mover = await person(b, 'seat-mover');
    const { roomId } = (await privateTable(host, await host.game('private'))).result;
    const moverGame = await mover.game('private');
    assert.equal((await request(moverGame, 'JoinRoom', { playerId: mover.id, roomId })).status, 'success');
    const left = nextPush(moverGame, 'OnPlayerLeft', (r) => r.roomId === roomId && r.playerId === mover.id);
    const own = await privateTable(mover, moverGame);
    assert.equal(own.status, 'success', own.message);
    assert.ok(b.server.tables.get(own.result.roomId), 'the new table runs where it was asked for');
    await left;
    assert.equal(a.server.tables.isSeated(a.server.tables.get(roomId), mover.id), false, 'the seat on the other process is left');
  });

  it('answers a clear error for a table whose process is gone, and takes the table over once its lease lapsed', async () => {
    const host = await person(a, 'orphan-host');
    const guest = await person(b, 'orphan-guest');
    const created = await privateTable(host, await host.game('private'));
    const { roomId } = created.result;
    const guestGame = await guest.game('private');
    assert.equal((await request(guestGame, 'JoinRoom', { playerId: guest.id, roomId })).status, 'success');

    // The lease passes to a process that is not there: a runs the table no more.
    const client = createClient({ url: redis.url });
    await client.connect();
    try {
      await client.set(`velmora:table:${roomId}`, 'ghost', { PX: 60_000 });
      await until(() => !a.server.tables.get(roomId), 'a dropping the table', 5000);
      const answer = await request(guestGame, 'StandUpInNextRound', { playerId: guest.id, roomId, status: true });
      assert.deepEqual([answer.status, answer.message], ['fail', OwnerNotAnswering]);

      await client.del(`velmora:table:${roomId}`);
    } finally {
      await client.quit();
    }
    await until(() => Boolean(a.server.tables.get(roomId) || b.server.tables.get(roomId)), 'a take-over', 5000);
    const owner = a.server.tables.get(roomId) ? a : b;
    const again = await request(guestGame, 'ReconnectGame', { playerId: guest.id, roomId });
    assert.equal(again.status, 'success', again.message);
    const table = owner.server.tables.get(roomId).table;
    assert.deepEqual(table.seatedPlayers().filter((s) => !s.bot).map((s) => s.playerId).sort(), [host.id, guest.id].sort());
    assert.equal(table.seats.find((s) => s?.playerId === guest.id).disconnected, false, 'a player still connected keeps the seat without a countdown');
  });

  it('drops a table whose write was fenced off, and the table runs on in one process', async () => {
    const host = await person(a, 'fenced-host');
    const guest = await person(a, 'fenced-guest');
    const { roomId } = (await privateTable(host, await host.game('private'))).result;
    // Another process takes the table up in the store while a still holds the lease: a's next
    // write for it is refused.
    await b.server.tables.store.claim(roomId);
    const guestGame = await guest.game('private');
    const refused = await request(guestGame, 'JoinRoom', { playerId: guest.id, roomId });
    assert.deepEqual([refused.status, refused.message], ['fail', OwnerNotAnswering]);
    assert.equal(a.server.tables.get(roomId), null, 'a runs the table no more');
    const seats = await eventually(async () => {
      const joined = await request(guestGame, 'JoinRoom', { playerId: guest.id, roomId });
      return joined.status === 'success' ? joined : null;
    }, 'the join at the table taken over', 5000);
    assert.equal(seats.result.roomId, roomId);
    const runs = [a, b].filter((env) => env.server.tables.get(roomId));
    assert.equal(runs.length, 1, 'one process runs the table');
    const people = runs[0].server.tables.get(roomId).table.seatedPlayers().filter((seat) => !seat.bot);
    assert.deepEqual(people.map((seat) => seat.playerId).sort(), [host.id, guest.id].sort());
  });

  it('lists the play-on tables of the whole group and joins one by its number through any process', async () => {
    const first = await person(a, 'playon-a');
    const second = await person(b, 'playon-b');
    const list = async (p) => (await request(p.main, 'GetPlayOnTableList', {
      playerId: p.id, gameTypeName: 'hukum', bootChoice: 'newbie', gameMode: 'blind',
    })).result.tableList;
    const [opened] = await list(first);
    assert.ok(a.server.tables.get(opened.roomId), 'the list opened a table where it was asked for');
    assert.deepEqual((await list(second)).map((t) => t.roomId), [opened.roomId], 'the other process lists it rather than opening one');
    const joined = await request(await second.game('play_on'), 'JoinRoom', { playerId: second.id, tableNumber: opened.tableNumber, gameType: 'hukum' });
    assert.equal(joined.status, 'success', joined.message);
    assert.equal(joined.result.roomId, opened.roomId);
  });

  it('shows, reports and blocks a bot of another process\'s roster', async () => {
    const { playerId: botId } = a.server.tables.bots.take([]);
    assert.match(botId, /^bot_a_\d+$/, 'the bot\'s id names its process');
    const viewer = await person(b, 'bot-viewer');
    const profile = await request(viewer.main, 'GetPlayerProfile', { myPlayerId: viewer.id, playerId: botId, roomId: '' });
    assert.equal(profile.status, 'success', profile.message);
    assert.deepEqual([profile.result.playerId, profile.result.name], [botId, a.server.tables.bots.profile(botId).name]);
    const blocked = await request(viewer.main, 'BuddyAction', { playerId: viewer.id, action: 'block', buddyId: botId });
    assert.deepEqual([blocked.status, blocked.message], ['success', 'The player has been blocked.']);
    assert.equal(a.server.tables.bots.isBlockedBy(viewer.id, botId), true);
    const again = await request(viewer.main, 'GetPlayerProfile', { myPlayerId: viewer.id, playerId: botId, roomId: '' });
    assert.equal(again.result.isBlock, false, 'Block is no longer offered');
    const report = await request(viewer.main, 'ReportPlayer', { myPlayerId: viewer.id, playerId: botId, reportType: '', reportMessage: 'rude' });
    assert.equal(report.status, 'success', report.message);
    const unknown = await request(viewer.main, 'GetPlayerProfile', { myPlayerId: viewer.id, playerId: 'bot_a_999999', roomId: '' });
    assert.equal(unknown.status, 'fail');
  });

  it('places a quick-play player at a table running on another process', async () => {
    const first = await person(a, 'quick-a');
    const second = await person(b, 'quick-b');
    const one = await request(await first.game('quick_play'), 'JoinRoom', { playerId: first.id });
    assert.equal(one.status, 'success', one.message);
    const two = await request(await second.game('quick_play'), 'JoinRoom', { playerId: second.id });
    assert.equal(two.status, 'success', two.message);
    assert.equal(two.result.roomId, one.result.roomId, 'the same table');
    assert.ok(a.server.tables.get(one.result.roomId) && !b.server.tables.get(one.result.roomId));
  });

  it('seats quick-play players arriving together at the table the first of them opens', async () => {
    const people = await Promise.all(Array.from({ length: 8 }, (_, i) => person(b, `together-${i}`)));
    const games = await Promise.all(people.map((p) => p.game('quick_play')));
    const answers = await Promise.all(people.map((p, i) => request(games[i], 'JoinRoom', { playerId: p.id })));
    for (const answer of answers) assert.equal(answer.status, 'success', answer.message);
    const counts = new Map();
    for (const { result } of answers) counts.set(result.roomId, (counts.get(result.roomId) ?? 0) + 1);
    // Eight people fill the open tables' free seats before another is opened: two tables at most
    // (the quick-play table of the case before has free seats too).
    assert.ok(counts.size <= 2, `people per table: ${JSON.stringify([...counts.values()])}`);
  });
});

describe('the timed jobs of a group', { skip }, () => {
  it('run in one process at a time, and in another once that one stops', async () => {
    const database = await postgres.newDatabase();
    const first = await member(database, 'jobs-1');
    const second = await member(database, 'jobs-2');
    let firstOpen = true;
    try {
      assert.deepEqual([first.server.runsJobs(), second.server.runsJobs()], [true, false]);
      firstOpen = false;
      await first.close();
      await until(() => second.server.runsJobs(), 'the other process taking the jobs', 5000);
    } finally {
      if (firstOpen) await first.close();
      await second.close();
    }
  });
});

describe('a process that cannot reach Redis', { skip }, () => {
  it('drops its tables once their leases could not be renewed for a whole lease', async () => {
    const own = await startRedis();
    const alone = await startServer({ redis: own.url, postgres: await postgres.newDatabase(), nodeId: 'alone', leaseMs: 600 });
    let back = null;
    try {
      const host = await person(alone, 'cut-off');
      const { roomId } = (await privateTable(host, await host.game('private'))).result;
      assert.ok(alone.server.tables.get(roomId));
      await own.stop();
      await until(() => !alone.server.tables.get(roomId), 'the table dropped', 5000);
      // The jobs' lease lapses on its own timer, not necessarily before the table's.
      await until(() => !alone.server.runsJobs(), 'the timed jobs stopped too', 5000);
      // Redis back (empty, as it keeps nothing): the table is taken up again.
      back = await startRedis(own.port);
      await until(() => alone.server.tables.get(roomId), 'the table taken over again', 10_000);
    } finally {
      await alone.close();
      await back?.stop();
    }
  });
});

describe('the table store of a table taken over', { skip }, () => {
  it('refuses the late writes of the process that ran it before', async () => {
    const storage = await openStorage({ postgres: await postgres.newDatabase() });
    try {
      await storage.run(`INSERT INTO players (id, user_id, name, chips, diamonds, created_at) VALUES ('p1', 'u1', 'One', 1000, 0, 0)`);
      const old = new TableStore(storage, 'a');
      const taker = new TableStore(storage, 'b');
      await old.opened('room-1', 'private', '101', { boot: 100 });
      assert.equal(await old.staked('room-1', 'p1', 100), 900);
      const claimed = await taker.claim('room-1');
      assert.deepEqual(claimed.given, [{ playerId: 'p1', chips: 100 }], 'the round in play is given back once');

      const late = [
        () => old.staked('room-1', 'p1', 100),
        () => old.settled('room-1', { playerId: 'p1', amount: 500 }),
        () => old.forfeited('room-1', 'p1'),
        () => old.seated('room-1', []),
      ];
      for (const write of late) await assert.rejects(write(), FencedWrite);
      assert.equal(await old.closed('room-1'), false, 'the old owner cannot close it either');
      const { chips } = await storage.get("SELECT chips FROM players WHERE id = 'p1'");
      assert.equal(chips, 1000, 'no late write changed the balance');
      assert.equal(await taker.staked('room-1', 'p1', 100), 900, 'the new owner writes');
      assert.equal((await storage.all("SELECT owner FROM open_tables WHERE room_id = 'room-1'"))[0].owner, 'b');
    } finally {
      await storage.close();
    }
  });
});

// The server program as one process of a group, to be killed the hard way.
async function groupProgram(database, nodeId, dataDir) {
  const child = spawn(process.execPath, ['src/main.js', '--cluster', '--redis', redis.url, '--postgres', database, '--node-id', nodeId,
    '--port', '0', '--data', dataDir, '--test', '--time-scale', '10', '--starting-chips', '20000'], {
    cwd: new URL('..', import.meta.url), stdio: ['pipe', 'pipe', 'inherit'],
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const lines = readline.createInterface({ input: child.stdout });
  const first = await new Promise((resolve) => lines.once('line', resolve));
  const match = /^listening on 127\.0\.0\.1:(\d+)$/.exec(first);
  if (!match) throw new Error(`the group's process did not start: ${first}`);
  const url = `http://127.0.0.1:${match[1]}`;
  return {
    url,
    connect(namespace, { manager }) {
      const socket = manager.socket(namespace);
      socket.connect();
      return socket;
    },
    async kill() {
      child.kill('SIGKILL');
      await exited;
    },
  };
}

describe('a lost process of a group', { skip }, () => {
  it('loses no game: another process takes the table over, gives the round back and the people play on', async () => {
    const database = await postgres.newDatabase();
    const dataDir = tempDir();
    const lines = [];
    const survivor = await member(database, 'survivor', {
      leaseMs: 3000, forwardTimeoutMs: 5000, timeScale: 10, startingChips: 20_000, log: { info: (line) => lines.push(line) },
    });
    const lost = await groupProgram(database, 'lost', dataDir);
    const sql = new pg.Client({ connectionString: database });
    await sql.connect();
    try {
      // Two people, no bots: every chip stays with the accounts.
      survivor.server.tables.bots.play.tableSize = 2;
      await fetch(`${lost.url}/test/bots?players=2`, { method: 'POST' });
      const there = await person(lost, 'lost-host');
      const here = await person(survivor, 'lost-guest');
      const thereGame = await there.game('private');
      const hereGame = await here.game('private');
      const created = await privateTable(there, thereGame, 'fast');
      assert.equal(created.status, 'success', created.message);
      const { roomId } = created.result;
      const booted = nextPush(hereGame, 'OnBootAmountCollect', () => true, 20_000);
      assert.equal((await request(hereGame, 'JoinRoom', { playerId: here.id, roomId })).status, 'success');
      await booted;
      // And a table that runs on the surviving process, one of its people connected to the lost one.
      const stayer = await person(survivor, 'stay-host');
      const visitor = await person(lost, 'lost-visitor');
      const other = (await privateTable(stayer, await stayer.game('private'))).result.roomId;
      assert.equal((await request(await visitor.game('private'), 'JoinRoom', { playerId: visitor.id, roomId: other })).status, 'success');
      const total = async () => (await sql.query(`SELECT (SELECT SUM(chips) FROM players) + (SELECT COALESCE(SUM(chips), 0) FROM round_stakes)
        + (SELECT COALESCE(SUM(chips), 0) FROM round_forfeits) AS chips`)).rows[0].chips;
      assert.equal(Number(await total()), 80_000);
      const stakes = (await sql.query('SELECT COUNT(*) AS n FROM round_stakes WHERE room_id = $1', [roomId])).rows[0].n;
      assert.equal(Number(stakes), 2, 'the round is in play, both boots staked');

      const afterKill = recordPushes(hereGame, ['OnPlayerInfoList', 'OnBootAmountCollect', 'OnRevertChips']);
      await lost.kill();

      // The player whose connection was on the lost process comes back through another one.
      const manager = new Manager(survivor.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
      const main = survivor.connect('/', { manager, auth: { token: there.token } });
      assert.equal((await request(main, 'ReconnectCommon', { playerId: there.id })).status, 'success');
      const game = survivor.connect('/teenpatti_private', { manager });
      // The request waits for the lost process's lease to lapse, and finds the table taken over.
      const back = await request(game, 'ReconnectGame', { playerId: there.id, roomId }, 10_000);
      assert.equal(back.status, 'success', back.message);
      assert.equal(back.result.roomId, roomId);
      assert.equal(back.result.tableNumber, created.result.tableNumber, 'the same table');
      assert.ok(lines.some((line) => line.includes(`table taken over room=${roomId}`)));
      const given = lines.filter((line) => line.includes('round stake given back'));
      assert.deepEqual(given.map((line) => /player=(\S+)/.exec(line)[1]).sort(), [there.id, here.id].sort(), 'the round is given back');
      assert.equal(Number(await total()), 80_000, 'no chip made or lost');

      const table = survivor.server.tables.get(roomId).table;
      assert.equal(table.seats.find((s) => s?.playerId === here.id).disconnected, false, 'the survivor\'s player never lost the seat');
      await until(() => afterKill.some((e) => e.event === 'OnPlayerInfoList'), 'the table\'s state pushed to the player still connected');
      await until(() => afterKill.some((e) => e.event === 'OnBootAmountCollect'), 'a new round with both', 20_000);
      const reverted = afterKill.filter((e) => e.event === 'OnRevertChips').map((e) => e.record);
      assert.deepEqual(reverted.map((r) => r.playerId).sort(), [there.id, here.id].sort(), 'the stakes seen going back');
      assert.ok(reverted.every((r) => r.roomId === roomId && r.revertChips > 0 && r.playerChips === 20_000));
      const otherTable = survivor.server.tables.get(other).table;
      await until(() => otherTable.isDisconnected(visitor.id), 'the seat of the lost process\'s player waiting for its return', 10_000);
      assert.equal(otherTable.isDisconnected(stayer.id), false);
      assert.equal(Number(await total()), 80_000);
    } finally {
      await sql.end();
      await lost.kill();
      await survivor.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
