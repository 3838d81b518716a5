// Hostile load against the game server (node server/src/main.js, its own process, default
// settings): how long other players wait for their acknowledgements while one player attacks.
// Four bystanders, logged in, each send "GetLiveCounter" every 100 ms (the client's own poll is
// one every 6 s) through these phases, in this order:
//
//   quiet      nobody attacks (the floor)
//   upload     one player uploads the largest allowed picture file ("UpdateProfilePicture",
//              PNG noise just under the server's byte limit), one upload after another
//   pixels     the same with the picture of the most pixels the server takes (a flat square;
//              the largest side of 4096, 2048, 1024, ... that is accepted, found before the phases)
//   passwords  400 wrong-password logins to one account at once, over 8 connections
//   flood      one player's connection emits "PlayerProfile" without waiting, 2,000 at a time;
//              when the server closes it, it connects again with its session token and goes on
//              (a refused connection is tried again after 10 ms)
//
// The attacker connects from 127.0.0.2, the bystanders from 127.0.0.1. In the quiet and the
// passwords phases another account also logs in with its right password every 500 ms (its time
// is mostly the password hash; the quiet phase gives its floor).
//   node bench/flood.mjs [seconds per phase = 10]
//
// The attacker runs in a worker thread, so that its sending never holds up the bystanders'
// event loop (whose own delay is printed too). Prints per phase the bystanders' acknowledgement
// median, 99th percentile and worst, the ratio to the quiet phase, and the 99th percentile
// against the 100 ms target; the honest logins against their quiet floor; and what the attacker got: requests answered and refused,
// connections closed, uploads stored, logins answered. A phase ends after its time once every
// request sent in it is answered. Bounded: gives up after 20 minutes.
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { monitorEventLoopDelay } from 'node:perf_hooks';
import { isMainThread, parentPort, Worker, workerData } from 'node:worker_threads';
import { GameServer } from '../scripts/lib/velmora.mjs';
import { defaults } from '../server/src/config.js';
import { encodePng } from '../server/src/png.js';

const require = createRequire(new URL('../server/node_modules/', import.meta.url));
const { Manager } = require('socket.io-client');

const pollMs = 100;
const bystanderCount = 4;
const location = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const request = (socket, event, payload, ms = 120_000) => socket.timeout(ms).emitWithAck(event, payload);
const elapsedMs = (start) => Number(process.hrtime.bigint() - start) / 1e6;

// The attacker connects from another loopback address than the bystanders (the server limits
// some attempts per address).
const attackerAddress = '127.0.0.2';

function connect(port, token, localAddress = '127.0.0.1') {
  const manager = new Manager(`http://127.0.0.1:${port}`, {
    transports: ['websocket'], reconnection: false, autoConnect: false, localAddress,
  });
  const main = manager.socket('/', { auth: token ? { token } : {} });
  main.connect();
  return { manager, main };
}

// A connection once it is open, or null when the server refused it.
async function opened(port, token, address) {
  const connection = connect(port, token, address);
  const open = await new Promise((resolve) => {
    connection.main.once('connect', () => resolve(true));
    connection.main.once('connect_error', () => resolve(false));
  });
  if (open) return connection;
  connection.manager.engine?.close();
  return null;
}

function loginOf(username, password) {
  return { deviceId: `device-${username}`, isFbLogin: false, username, password, platform: 'Linux', ...location, imeiNumber: '' };
}

async function signUp(port, username, address) {
  const { manager, main } = connect(port, '', address);
  const registered = await request(main, 'RegisterPlayer', {
    deviceId: `device-${username}`, name: `Flood ${username}`, username, emailMobile: `${username}@mail.com`,
    password: 'secret123', referralCode: '', ...location,
  });
  if (registered.status !== 'success') throw new Error(`register ${username}: ${registered.message}`);
  const login = await request(main, 'LoginPlayer', loginOf(username, 'secret123'));
  if (login.status !== 'success') throw new Error(`login ${username}: ${login.message}`);
  return { username, id: login.result.playerId, token: login.result.sessionToken, manager, main };
}

const percentile = (samples) => {
  const sorted = [...samples].sort((a, b) => a - b);
  return (q) => sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))] ?? NaN;
};

// --- the attacker (worker thread) ---------------------------------------------------------

// Floods from one account, connecting again each time the server closes the connection.
async function flood(port, player, deadline) {
  let answered = 0;
  let refused = 0;
  let closed = 0;
  while (Date.now() < deadline) {
    const connection = await opened(port, player.token, attackerAddress);
    const bound = connection && await request(connection.main, 'UpdatePlayerSocket', { playerId: player.id }, 10_000).catch(() => null);
    if (bound?.status !== 'success') {
      connection?.manager.engine?.close();
      await sleep(10);
      continue;
    }
    const { manager, main } = connection;
    let open = true;
    main.once('disconnect', () => { open = false; });
    while (open && Date.now() < deadline) {
      for (let i = 0; i < 2000; i += 1) {
        main.emit('PlayerProfile', { playerId: player.id }, (answer) => {
          if (answer.status === 'success') answered += 1;
          else refused += 1;
        });
      }
      await new Promise((resolve) => setImmediate(resolve));
    }
    if (!open) closed += 1;
    manager.engine?.close();
  }
  return `${answered} answered, ${refused} refused, ${closed} connections closed by the server`;
}

function noisePicture(maxBytes) {
  for (let side = Math.floor(Math.sqrt(maxBytes / 4)); ; side -= 4) {
    const png = encodePng({ width: side, height: side, rgba: crypto.randomBytes(side * side * 4) });
    if (png.length <= maxBytes) return { side, png };
  }
}

function flatPicture(side) {
  return { side, png: encodePng({ width: side, height: side, rgba: Buffer.alloc(side * side * 4, 0x80) }) };
}

const uploadOf = (player, picture) => ({
  playerId: player.id, profilePictureType: 'manual', avatarId: 0, profilePicture: picture.png.toString('base64'),
});

// Uploads the picture one time after another until the deadline; a refusal waits a second.
async function uploads(player, picture, deadline) {
  const times = [];
  const refusals = new Map();
  while (Date.now() < deadline) {
    const start = process.hrtime.bigint();
    const answer = await request(player.main, 'UpdateProfilePicture', uploadOf(player, picture));
    if (answer.status === 'success') {
      times.push(elapsedMs(start));
    } else {
      refusals.set(answer.message, (refusals.get(answer.message) ?? 0) + 1);
      await sleep(1000);
    }
  }
  const at = percentile(times);
  const refused = [...refusals].map(([message, count]) => `${count} x "${message}"`).join(', ');
  return `${picture.side}x${picture.side}, ${picture.png.length} B file: ${times.length} stored`
    + `${times.length ? ` (ack median ${at(0.5).toFixed(0)} ms)` : ''}${refused ? `, refused ${refused}` : ''}`;
}

async function passwords(port, victim) {
  const senders = [];
  while (senders.length < 8) {
    const connection = await opened(port, '', attackerAddress);
    if (connection) senders.push(connection);
    else throw new Error('the password guesser could not connect');
  }
  const wrong = loginOf(victim.username, 'wrong-password');
  const start = process.hrtime.bigint();
  const answers = await Promise.all(Array.from({ length: 400 }, (_, i) => request(senders[i % senders.length].main, 'LoginPlayer', wrong)));
  const seconds = elapsedMs(start) / 1000;
  for (const sender of senders) sender.manager.engine?.close();
  const messages = new Map();
  for (const a of answers) messages.set(`${a.status}: ${a.message}`, (messages.get(`${a.status}: ${a.message}`) ?? 0) + 1);
  return `400 answered within ${seconds.toFixed(1)} s (${[...messages].map(([m, n]) => `${n} x ${m}`).join('; ')})`;
}

async function attacker({ port }) {
  const flooder = await signUp(port, 'flooder', attackerAddress);
  const uploader = await signUp(port, 'uploader', attackerAddress);
  const victim = await signUp(port, 'victim', attackerAddress);
  const largestFile = noisePicture(defaults.maxPictureBytes);
  let mostPixels = null;
  for (let side = 4096; side >= 256 && !mostPixels; side /= 2) {
    const picture = flatPicture(side);
    if ((await request(uploader.main, 'UpdateProfilePicture', uploadOf(uploader, picture))).status === 'success') mostPixels = picture;
    await sleep(1000);
  }
  if (!mostPixels) throw new Error('no flat picture of 256 px or more was accepted');
  const attacks = {
    quiet: (deadline) => sleep(deadline - Date.now()).then(() => ''),
    flood: (deadline) => flood(port, flooder, deadline),
    upload: (deadline) => uploads(uploader, largestFile, deadline),
    pixels: (deadline) => uploads(uploader, mostPixels, deadline),
    passwords: () => passwords(port, victim),
  };
  parentPort.on('message', async ({ phase, deadline }) => {
    if (!phase) {
      for (const player of [flooder, uploader, victim]) player.manager.engine?.close();
      parentPort.close();
      return;
    }
    parentPort.postMessage({ phase, note: await attacks[phase](deadline) });
  });
  parentPort.postMessage({ ready: true });
}

// --- the bystanders (main thread) ---------------------------------------------------------

// The bystanders poll until stop() and resolve to their latencies once every poll is answered.
// A poll answered "fail" (a bystander's own limit, reached when a stalled server reads a backlog
// of polls at once) counts with its wait, and apart.
function poll(bystanders) {
  const latencies = [];
  let refused = 0;
  let running = true;
  const loops = bystanders.map(async (b, i) => {
    const pending = [];
    await sleep((pollMs / bystanders.length) * i);
    while (running) {
      const start = process.hrtime.bigint();
      pending.push(request(b.main, 'GetLiveCounter', { playerId: b.id }).then((answer) => {
        if (answer.status !== 'success') refused += 1;
        latencies.push(elapsedMs(start));
      }));
      await sleep(pollMs);
    }
    await Promise.all(pending);
  });
  return {
    async stop() {
      running = false;
      await Promise.all(loops);
      return { latencies, refused };
    },
  };
}

// Logs the account in with its right password every 500 ms until stop().
function honestLogins(player) {
  const latencies = [];
  let running = true;
  const loop = (async () => {
    while (running) {
      const start = process.hrtime.bigint();
      const answer = await request(player.main, 'LoginPlayer', loginOf(player.username, 'secret123'));
      if (answer.status !== 'success') throw new Error(`the honest login: ${answer.message}`);
      latencies.push(elapsedMs(start));
      await sleep(500);
    }
  })();
  return {
    async stop() {
      running = false;
      await loop;
      return latencies;
    },
  };
}

async function main() {
  const phaseSeconds = Number(process.argv[2] ?? 10);
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-flood-'));
  const server = new GameServer({ data: dataDir, test: false, log: null });
  let worker = null;
  const fail = (why) => {
    console.error(`flood benchmark failed: ${why}`);
    worker?.terminate();
    server.kill();
    fs.rmSync(dataDir, { recursive: true, force: true });
    process.exit(1);
  };
  const watchdog = setTimeout(() => fail('no end within 20 minutes'), 20 * 60_000);
  try {
    const port = await server.start();
    const bystanders = [];
    for (let i = 0; i < bystanderCount; i += 1) bystanders.push(await signUp(port, `bystander${i}`));
    const honest = await signUp(port, 'honest');

    worker = new Worker(new URL(import.meta.url), { workerData: { port } });
    worker.once('error', (error) => fail(`the attacker: ${error.stack ?? error}`));
    const replies = [];
    let wake = null;
    worker.on('message', (message) => {
      replies.push(message);
      wake?.();
    });
    const reply = async () => {
      while (!replies.length) await new Promise((resolve) => { wake = resolve; });
      return replies.shift();
    };
    await reply();

    const results = [];
    // The flood comes last: the places its closed connections keep in the address's cap would
    // hold up the connections of the attacks after it.
    for (const phase of ['quiet', 'upload', 'pixels', 'passwords', 'flood']) {
      const driverDelay = monitorEventLoopDelay({ resolution: 10 });
      driverDelay.enable();
      const polls = poll(bystanders);
      const logins = phase === 'quiet' || phase === 'passwords' ? honestLogins(honest) : null;
      const deadline = Date.now() + phaseSeconds * 1000;
      worker.postMessage({ phase, deadline });
      const { note } = await reply();
      if (Date.now() < deadline) await sleep(deadline - Date.now());
      const result = { phase, note, ...(await polls.stop()), honest: await logins?.stop() };
      driverDelay.disable();
      result.driverDelay = `${(driverDelay.percentile(99) / 1e6).toFixed(1)} / ${(driverDelay.max / 1e6).toFixed(1)}`;
      results.push(result);
      await sleep(2000);
    }
    worker.postMessage({});

    const quietP99 = percentile(results[0].latencies)(0.99);
    const quietLoginP99 = percentile(results[0].honest)(0.99);
    const row = (name, value, unit = '') => console.log(`   ${name.padEnd(44)} ${String(value).padStart(14)} ${unit}`);
    console.log(`== Flood: other players' acknowledgements under attack, ${phaseSeconds} s a phase, ${bystanderCount} bystanders polling every ${pollMs} ms`);
    let missed = 0;
    for (const { phase, note, latencies, refused, honest: logins, driverDelay } of results) {
      const at = percentile(latencies);
      row(`${phase}: bystander acks`, latencies.length);
      if (refused) row(`${phase}: bystander polls answered "fail"`, refused);
      row(`${phase}: ack median`, at(0.5).toFixed(2), 'ms');
      row(`${phase}: ack p99`, at(0.99).toFixed(2), 'ms');
      row(`${phase}: ack worst`, at(1).toFixed(2), 'ms');
      const p99 = at(0.99);
      if (logins) {
        const loginAt = percentile(logins);
        row(`${phase}: honest logins`, logins.length);
        row(`${phase}: honest login ack median / p99`, `${loginAt(0.5).toFixed(0)} / ${loginAt(0.99).toFixed(0)}`, 'ms');
        if (phase !== 'quiet') row(`${phase}: honest login p99 / quiet`, (loginAt(0.99) / quietLoginP99).toFixed(2), 'x');
      }
      row(`${phase}: bystanders' event-loop delay, p99 / worst`, driverDelay, 'ms');
      if (phase !== 'quiet') {
        row(`${phase}: ack p99 / quiet p99`, (at(0.99) / quietP99).toFixed(2), 'x');
        if (p99 >= 100) missed += 1;
        console.log(`   ${`${phase}: p99 / 100 ms target`.padEnd(44)} ${(p99 / 100).toFixed(2).padStart(14)} x   target < 1.0  ${p99 < 100 ? 'met' : 'MISSED'}`);
      }
      if (note) console.log(`   ${phase}: ${note}`);
    }
    console.log(`   targets missed: ${missed} of ${results.length - 1}`);

    for (const b of [...bystanders, honest]) b.manager.engine?.close();
    await server.stop({ seconds: 10 });
    clearTimeout(watchdog);
    fs.rmSync(dataDir, { recursive: true, force: true });
    process.exit(0);
  } catch (error) {
    fail(error.stack ?? error.message);
  }
}

if (isMainThread) await main();
else await attacker(workerData);
