// Server capacity: many scripted players over real sockets on loopback against the game server
// (node server/src/main.js, its own process), spread over quick-play tables by the lobby. Each
// player registers, logs in, takes a table and plays: on its turn it chaals the lowest amount,
// sometimes packs or asks for a show, and answers side-show questions. After the play time
// every player finishes its round and leaves; the run then checks that the people's chips add up
// to what they were given (when no bot sat with them).
//
//   node bench/capacity.mjs [players = 1000] [play seconds = 60] [profile folder]
//   node bench/capacity.mjs [players] [play seconds] --cluster N
//
// With a profile folder the server runs under `node --cpu-prof` and writes its CPU profile there
// when it stops (open it in Chrome's DevTools, or sum it up with bench/cpu-profile-top.mjs).
// With --cluster N the players connect through HAProxy to a group of N processes started by
// server/cluster/run (Redis, PostgreSQL, N processes in cluster mode) instead of one process.
//
// Prints the acknowledgement latency of the moves (median, 99th percentile) and, apart, of the
// JoinRoom requests that every player sends at the same moment; rounds per second; the server's
// CPU and resident memory, read from /proc (of each process of a group, of Redis and HAProxy), and
// the load driver's own CPU. Bounded: gives up when the start and the sign-ups take longer than
// 60 s plus 100 ms a player, or the play after them longer than the play time plus 120 s.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { monitorEventLoopDelay } from 'node:perf_hooks';
import { GameServer } from '../scripts/lib/velmora.mjs';
import { startGroup } from '../server/cluster/launch.mjs';

const require = createRequire(new URL('../server/node_modules/', import.meta.url));
const { Manager } = require('socket.io-client');

const clusterAt = process.argv.indexOf('--cluster');
const processes = clusterAt < 0 ? 0 : Number(process.argv[clusterAt + 1]);
const positional = clusterAt < 0 ? process.argv.slice(2) : process.argv.slice(2, clusterAt);
if (clusterAt >= 0 && !(Number.isInteger(processes) && processes >= 1)) {
  console.error('--cluster needs a number of processes');
  process.exit(2);
}
const players = Number(positional[0] ?? 1000);
const playSeconds = Number(positional[1] ?? 60);
const profileDir = positional[2];
if (processes && profileDir) {
  console.error('a profile folder is for one process only');
  process.exit(2);
}
const startingChips = 1_000_000;
const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-capacity-'));
const location = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
// Every scripted player connects and signs up from this one address.
const serverArgs = ['--starting-chips', String(startingChips), '--signups-per-hour', String(players),
  '--max-connections-per-address', String(players + 10)];

// The server's log is read and dropped, so that it never blocks on a full pipe. A group's logs
// stay in its folder.
const server = processes ? null : new GameServer({
  data: dataDir,
  test: false,
  log: null,
  args: serverArgs,
  nodeArgs: profileDir ? ['--cpu-prof', '--cpu-prof-dir', path.resolve(profileDir)] : [],
});
let group = null;
const setupBound = 60 + players / 10;
let watchdog = setTimeout(() => fail(`the start and the sign-ups took over ${setupBound} s`), setupBound * 1000);

function fail(why) {
  if (stopping) return;
  stopping = true;
  console.error(`capacity benchmark failed: ${why}`);
  server?.kill();
  fs.rmSync(dataDir, { recursive: true, force: true });
  if (group) group.stop().finally(() => process.exit(1));
  else process.exit(1);
}

// utime + stime of a process in seconds, and its resident memory in MB.
function usageOf(pid) {
  const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  const ticks = os.constants?.CLK_TCK ?? 100;
  const cpu = (Number(fields[11]) + Number(fields[12])) / ticks;
  const rss = Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;
  return { cpu, rss };
}

// The processes measured: the server, or each process of the group with Redis and HAProxy.
function measured() {
  if (!group) return [['server', server.process.pid]];
  return [...[...group.nodes.values()].map((node) => [node.name, node.pid]), ['redis', group.pids.redis], ['haproxy', group.pids.haproxy]];
}

function serverUsage() {
  return new Map(measured().map(([name, pid]) => [name, usageOf(pid)]));
}

// One emit with ack; resolves to the envelope, failing after 30 s.
function request(socket, event, payload) {
  return socket.timeout(30_000).emitWithAck(event, payload);
}

async function limited(count, concurrency, fn) {
  let next = 0;
  await Promise.all(Array.from({ length: concurrency }, async () => {
    while (next < count) await fn(next++);
  }));
}

let stopping = false;
let playing = false;
let deadlinePassed = false;
const moveLatencies = [];
const laterMoveLatencies = [];
const joinLatencies = [];
const failures = [];
const finishedRounds = new Set();
const people = [];
const peopleIds = new Set();
const botIds = new Set();
let seed = 20261222;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};

// `later`: the move comes after its table's first round (whose first turns every table takes at
// the same moment, since all players sit down at once).
async function timed(socket, event, payload, later = false) {
  const start = process.hrtime.bigint();
  const answer = await request(socket, event, payload);
  if (playing) {
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    (event === 'JoinRoom' ? joinLatencies : moveLatencies).push(ms);
    if (later) laterMoveLatencies.push(ms);
  }
  if (answer.status !== 'success') failures.push(`${event}: ${answer.message}`);
  return answer;
}

async function signIn(port, i) {
  const manager = new Manager(`http://127.0.0.1:${port}`, { transports: ['websocket'], reconnection: false });
  const main = manager.socket('/');
  const username = `cap${i}`;
  const registered = await request(main, 'RegisterPlayer', {
    deviceId: `device-${i}`, name: `Capacity ${i}`, username, emailMobile: `${username}@mail.com`,
    password: 'secret123', referralCode: '', ...location,
  });
  if (registered.status !== 'success') fail(`register ${username}: ${registered.message}`);
  const login = await request(main, 'LoginPlayer', {
    deviceId: `device-${i}`, isFbLogin: false, username, password: 'secret123', platform: 'Linux', ...location, imeiNumber: '',
  });
  if (login.status !== 'success') fail(`login ${username}: ${login.message}`);
  const lobby = await request(main, 'LobbyAction', { type: 'quick_play' });
  if (lobby.status !== 'success') fail(`lobby ${username}: ${lobby.message}`);
  const game = manager.socket(`/${lobby.result.namespaceText}`);
  const person = { id: login.result.playerId, manager, main, game, roomId: null, left: false, roundsSeen: 0 };
  peopleIds.add(person.id);
  people.push(person);
  return person;
}

function play(person) {
  const { game, id } = person;
  const act = (event, payload) => timed(game, event, { playerId: id, roomId: person.roomId, ...payload }, person.roundsSeen > 0)
    .catch((e) => failures.push(`${event}: ${e.message}`));
  game.on('OnPlayerInfoList', (record) => {
    for (const p of record.result ?? []) if (!peopleIds.has(p.id)) botIds.add(p.id);
  });
  game.on('OnTurnPlayer', (turn) => {
    if (turn.playerId !== id || turn.roomId !== person.roomId || !turn.enableChaalButton && !turn.enableBlindButton) return;
    const roll = random();
    if (roll < 0.2) act('PlayerAction', { action: 'pack', hasRaised: false });
    else if (turn.enableShowButton && roll < 0.6) act('PlayerAction', { action: 'show', showAmount: turn.minChaal, hasRaised: false });
    else act('PlayerAction', { action: 'chaal', chaalAmount: turn.minChaal, hasRaised: false });
  });
  game.on('OnSideShowRequest', (r) => {
    if (r.toPlayerId === id) act('SideShowResponce', { toPlayerId: r.fromPlayerId, formPlayerId: id, responce: random() < 0.5 });
  });
  game.on('OnGameFinished', (record) => {
    person.roundsSeen += 1;
    finishedRounds.add(`${record.roomId}/${JSON.stringify(record.winners)}`);
    if (deadlinePassed && !person.left) {
      person.left = true;
      act('LeaveTable', {});
    }
  });
}

let port;
if (processes) {
  group = await startGroup({ processes, serverArgs }).catch((error) => fail(error.message));
  port = group.port;
  group.next(/^exited /).then((line) => { if (!stopping) fail(`a process of the group stopped: ${line}`); }, () => {});
  group.exited.then((code) => { if (!stopping) fail(`the group stopped (exit ${code})`); });
} else {
  port = await server.start().catch((error) => fail(error.message));
  server.exited.then((code) => { if (!stopping) fail(`the server stopped (exit ${code})`); });
}
const setupStart = Date.now();
await limited(players, 50, (i) => signIn(port, i).catch((error) => fail(`sign-in of player ${i}: ${error.message}`)));
const setupSeconds = (Date.now() - setupStart) / 1000;
clearTimeout(watchdog);
watchdog = setTimeout(() => fail(`no end within ${playSeconds + 120} s of play`), (playSeconds + 120) * 1000);
for (const person of people) play(person);
playing = true;
// The driver's own stalls: a late event loop here delays the acknowledgements it reads.
const driverDelay = monitorEventLoopDelay({ resolution: 10 });
driverDelay.enable();
const before = serverUsage();
const driverBefore = process.cpuUsage();
const playStart = Date.now();
await Promise.all(people.map(async (person, i) => {
  const joined = await timed(person.game, 'JoinRoom', { playerId: person.id })
    .catch((error) => fail(`JoinRoom of player ${i}: ${error.message}`));
  person.roomId = joined?.result?.roomId ?? null;
}));
await new Promise((resolve) => setTimeout(resolve, playSeconds * 1000));
deadlinePassed = true;
const roundsInTime = finishedRounds.size;
const after = serverUsage();
const driverCpu = process.cpuUsage(driverBefore);
driverDelay.disable();
const playedSeconds = (Date.now() - playStart) / 1000;
// Everyone finishes the round in play, then leaves (a player whose table is between rounds
// leaves at once).
await new Promise((resolve) => setTimeout(resolve, 3000));
await Promise.all(people.filter((p) => !p.left).map(async (person) => {
  const deadline = Date.now() + 60_000;
  while (!person.left && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 200));
  if (!person.left) {
    person.left = true;
    await request(person.game, 'LeaveTable', { playerId: person.id, roomId: person.roomId });
  }
}));
playing = false;
await new Promise((resolve) => setTimeout(resolve, 500));
let chipsNow = 0;
await limited(people.length, 50, async (i) => {
  const profile = await request(people[i].main, 'PlayerProfile', { playerId: people[i].id });
  chipsNow += profile.result?.chips ?? 0;
});

const percentile = (samples) => {
  const sorted = [...samples].sort((a, b) => a - b);
  return (q) => sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))] ?? NaN;
};
const at = percentile(moveLatencies);
const laterAt = percentile(laterMoveLatencies);
const joinAt = percentile(joinLatencies);
const given = players * startingChips;
const tablesWithBots = botIds.size;
const conservation = tablesWithBots > 0
  ? `not checked: ${tablesWithBots} bots sat with people`
  : chipsNow === given ? 'conserved' : `NOT conserved: ${chipsNow - given} chips`;
const row = (name, value, unit = '') => console.log(`   ${name.padEnd(44)} ${String(value).padStart(14)} ${unit}`);
const where = processes ? `, through HAProxy to ${processes} processes` : '';
console.log(`== Server capacity: ${players} players over real sockets${where}, ${playSeconds} s of play`);
row('sign-up and login of all players', setupSeconds.toFixed(1), 's');
row('moves acknowledged', moveLatencies.length);
row('move ack latency, median', at(0.5).toFixed(2), 'ms');
row('move ack latency, 99th percentile', at(0.99).toFixed(2), 'ms');
row('move ack latency, worst', at(1).toFixed(2), 'ms');
row('moves after their table\'s first round', laterMoveLatencies.length);
row('  their ack latency, median', laterAt(0.5).toFixed(2), 'ms');
row('  their ack latency, 99th percentile', laterAt(0.99).toFixed(2), 'ms');
row('JoinRoom ack latency (all at once), median', joinAt(0.5).toFixed(2), 'ms');
row('JoinRoom ack latency (all at once), p99', joinAt(0.99).toFixed(2), 'ms');
row('rounds finished', roundsInTime);
row('rounds per second', (roundsInTime / playedSeconds).toFixed(2));
const cpuOf = (name) => ((after.get(name).cpu - before.get(name).cpu) / playedSeconds * 100).toFixed(1);
if (group) {
  const nodes = [...group.nodes.keys()];
  const sum = nodes.reduce((total, name) => total + Number(cpuOf(name)), 0);
  row('server CPU during play, all processes', sum.toFixed(1), '% of one core');
  for (const name of nodes) row(`  ${name}`, cpuOf(name), '% of one core');
  row('server resident memory, all processes', nodes.reduce((total, name) => total + after.get(name).rss, 0).toFixed(1), 'MB');
  row('Redis CPU during play', cpuOf('redis'), '% of one core');
  row('HAProxy CPU during play', cpuOf('haproxy'), '% of one core');
} else {
  row('server CPU during play', cpuOf('server'), '% of one core');
  row('server resident memory', after.get('server').rss.toFixed(1), 'MB');
}
row('load driver CPU during play', ((driverCpu.user + driverCpu.system) / 1e6 / playedSeconds * 100).toFixed(1), '% of one core');
row('load driver event-loop delay, p99 / worst', `${(driverDelay.percentile(99) / 1e6).toFixed(1)} / ${(driverDelay.max / 1e6).toFixed(1)}`, 'ms');
row('chips of the people', conservation);
row('requests answered "fail"', failures.length);
const p99 = at(0.99);
console.log(`   ${'move ack p99 / 50 ms target'.padEnd(44)} ${(p99 / 50).toFixed(2).padStart(14)} x   target <= 1.0  ${p99 <= 50 ? 'met' : 'MISSED'}`);
for (const f of [...new Set(failures)].slice(0, 5)) console.log(`   fail: ${f}`);

stopping = true;
for (const person of people) person.manager.engine.close();
// The profiler writes its profile as the server ends, which takes a while after a long run.
if (group) await group.stop();
else await server.stop({ seconds: 60 });
clearTimeout(watchdog);
fs.rmSync(dataDir, { recursive: true, force: true });
const broken = conservation.startsWith('NOT');
process.exit(broken ? 1 : 0);
