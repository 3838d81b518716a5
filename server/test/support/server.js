// Helpers for tests that talk to a real game server over real sockets: a server on a free port
// with a fresh data folder, Socket.IO clients, requests that resolve to their envelope, and
// waiting for pushed events.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { io as connectSocket, Manager } from 'socket.io-client';
import { createGameServer } from '../../src/server.js';
import { silentLogger } from '../../src/log.js';
import { startPostgres } from './postgres.js';

export function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-test-'));
}

// With VELMORA_TEST_POSTGRES=1 the servers of the tests keep everything in a PostgreSQL started
// for the test file, one database per data folder (a restart on the same folder finds its
// database again), so that the whole suite runs on it as it does on SQLite.
let postgres = null;
const databases = new Map();
async function databaseFor(dataDir) {
  if (!process.env.VELMORA_TEST_POSTGRES) return undefined;
  if (!postgres) {
    postgres = await startPostgres();
    if (postgres.skip) throw new Error(`VELMORA_TEST_POSTGRES is set, but ${postgres.skip}`);
    process.once('exit', () => postgres.stop());
  }
  if (!databases.has(dataDir)) databases.set(dataDir, await postgres.newDatabase());
  return databases.get(dataDir);
}

// Starts a server on 127.0.0.1 with a free port. options go to createGameServer; dataDir
// defaults to a new temporary folder (removed again by close()), test routes are on. Every test
// connects from the loopback address, so the cap on connections per address is raised.
export async function startServer(options = {}) {
  const dataDir = options.dataDir || tempDir();
  const ownDir = !options.dataDir;
  const server = await createGameServer({
    port: 0, test: true, log: silentLogger, maxConnectionsPerAddress: 10_000, postgres: await databaseFor(dataDir), ...options, dataDir,
  });
  const url = `http://127.0.0.1:${server.port}`;
  const sockets = [];
  return {
    server,
    url,
    dataDir,
    // A socket on a namespace; auth is the handshake's auth object.
    connect(namespace = '/', { auth, manager } = {}) {
      const socket = manager
        ? manager.socket(namespace, { auth })
        : connectSocket(`${url}${namespace}`, { transports: ['websocket'], forceNew: true, reconnection: false, auth });
      if (manager) socket.connect();
      sockets.push(socket);
      return socket;
    },
    async close() {
      for (const socket of sockets) socket.disconnect();
      await server.close();
      if (ownDir) fs.rmSync(dataDir, { recursive: true, force: true });
    },
  };
}

// The server program (src/main.js) as its own process, so that it can be killed the hard way or
// given admin commands: args are further options of the program; log holds the lines it wrote
// after the first.
export async function startProgram(dataDir, args = [], port = 0) {
  const database = await databaseFor(dataDir);
  const storage = database ? ['--postgres', database] : [];
  const child = spawn(process.execPath, ['src/main.js', '--port', String(port), '--data', dataDir, ...storage, ...args], {
    cwd: new URL('../..', import.meta.url), stdio: ['pipe', 'pipe', 'inherit'],
  });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const lines = readline.createInterface({ input: child.stdout });
  const first = await new Promise((resolve) => lines.once('line', resolve));
  const log = [];
  lines.on('line', (line) => log.push(line));
  const match = /^listening on 127\.0\.0\.1:(\d+)$/.exec(first);
  if (!match) throw new Error(`the server program did not start: ${first}`);
  const url = `http://127.0.0.1:${match[1]}`;
  const sockets = [];
  return {
    url,
    port: Number(match[1]),
    log,
    exited,
    // Writes one admin command line to the program's standard input.
    command(line) {
      child.stdin.write(`${line}\n`);
    },
    connect(namespace = '/', { auth, manager } = {}) {
      const socket = manager
        ? manager.socket(namespace, { auth })
        : connectSocket(`${url}${namespace}`, { transports: ['websocket'], forceNew: true, reconnection: false, auth });
      if (manager) socket.connect();
      sockets.push(socket);
      return socket;
    },
    // Writes one admin command line to the program's standard input.
    command(line) {
      child.stdin.write(`${line}\n`);
    },
    async kill(signal) {
      for (const socket of sockets) socket.disconnect();
      if (child.exitCode === null && child.signalCode === null) child.kill(signal);
      await exited;
    },
  };
}

export function connected(socket) {
  return socket.connected ? Promise.resolve() : new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', reject);
  });
}

// Emits one request and resolves to the acknowledgement's envelope.
export async function request(socket, event, payload, timeoutMs = 5000) {
  await connected(socket);
  return socket.timeout(timeoutMs).emitWithAck(event, payload);
}

// Resolves with the record of the next push of `event` that satisfies `test`.
export function nextPush(socket, event, test = () => true, timeoutMs = 5000) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      socket.off(event, listener);
      reject(new Error(`no ${event} within ${timeoutMs} ms`));
    }, timeoutMs);
    function listener(...args) {
      const record = args[args.length - 1];
      if (!test(record)) return;
      clearTimeout(timer);
      socket.off(event, listener);
      resolve(record);
    }
    socket.on(event, listener);
  });
}

// Resolves once test() holds, checking every few milliseconds (for pushes that may already be
// on their way when a test starts looking).
export async function until(test, what, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  while (!test()) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

// Collects every push of the given events, in arrival order, as { event, record }.
export function recordPushes(socket, events) {
  const log = [];
  for (const event of events) socket.on(event, (...args) => log.push({ event, record: args[args.length - 1] }));
  return log;
}

export const location = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };

export function registration(username, overrides = {}) {
  return {
    deviceId: 'device-1', name: `Player ${username}`, username, emailMobile: `${username}@mail.com`,
    password: 'secret123', referralCode: '', ...location, ...overrides,
  };
}

export function userLogin(username, password = 'secret123') {
  return { deviceId: 'device-1', isFbLogin: false, username, password, platform: 'Linux', ...location, imeiNumber: '' };
}

// Registers and logs in a user on a fresh default-namespace socket: { socket, player, token }.
export async function signedIn(env, username, overrides = {}) {
  const socket = env.connect('/');
  const registered = await request(socket, 'RegisterPlayer', registration(username, overrides));
  if (registered.status !== 'success') throw new Error(`register ${username}: ${registered.message}`);
  const login = await request(socket, 'LoginPlayer', userLogin(username, overrides.password));
  if (login.status !== 'success') throw new Error(`login ${username}: ${login.message}`);
  return { socket, player: login.result, token: login.result.sessionToken };
}

// A person logged in on one connection, with a socket on a game namespace of the same connection.
export async function person(env, username) {
  const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
  const main = env.connect('/', { manager });
  await request(main, 'RegisterPlayer', registration(username));
  const login = await request(main, 'LoginPlayer', userLogin(username));
  const sockets = new Map();
  return {
    id: login.result.playerId,
    token: login.result.sessionToken,
    main,
    manager,
    // The socket on the game namespace of a lobby type.
    async game(type) {
      const lobby = await request(main, 'LobbyAction', { type });
      if (lobby.status !== 'success') throw new Error(`LobbyAction ${type}: ${lobby.message}`);
      const name = `/${lobby.result.namespaceText}`;
      if (!sockets.has(name)) sockets.set(name, env.connect(name, { manager }));
      return sockets.get(name);
    },
  };
}

// Logs a test user in at the server's Facebook service: { id, accessToken }.
export async function facebookUser(env, name, email) {
  const res = await fetch(`${env.url}/stand-in/facebook/login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams({ name, email }).toString(),
  });
  return res.json();
}

// A person logged in with sockets on the three mini-game namespaces of the same connection.
export async function miniGamePlayer(env, username) {
  const someone = await person(env, username);
  const on = (namespace) => env.connect(namespace, { manager: someone.manager });
  return { ...someone, hiLow: on('/hi_low'), scratch: on('/scratch_card'), lucky: on('/lucky_draw') };
}

// Posts to a test route: { status, body }.
export async function testRoute(env, route, params = {}) {
  const res = await fetch(`${env.url}${route}?${new URLSearchParams(params)}`, { method: 'POST' });
  return { status: res.status, body: await res.json() };
}

// A second connection of a mini-game player, bound with the session token (a reconnection, or
// another device of the same account), with its own sockets on the three namespaces.
export async function resumedMiniGamePlayer(env, { id, token }) {
  const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
  const main = env.connect('/', { manager, auth: { token } });
  const resumed = await request(main, 'ReconnectCommon', { playerId: id });
  if (resumed.status !== 'success') throw new Error(`ReconnectCommon: ${resumed.message}`);
  const on = (namespace) => env.connect(namespace, { manager });
  return { id, token, main, manager, hiLow: on('/hi_low'), scratch: on('/scratch_card'), lucky: on('/lucky_draw') };
}
