// Start-up and memory of the client: the client binary started offscreen against the local game
// server, against a blank Qt Quick window of the same size started the same way (the floor).
//
//   node bench/startup.mjs CLIENT BLANK_WINDOW [runs = 5]
//
// Times, each against the blank window's first frame: the client's first frame (the line its
// test build writes to the debug log when the window first shows a frame, read off its standard
// error as it comes), and its first screen (the language or login panel, with no loader over it,
// seen through the automation channel polled every 10 ms) minus the loading bar's fixed second.
// Resident memory against the blank window's: in the lobby after a login, and at a private
// seven-seat table in mid-round (the client creates it through its own screens; six scripted
// people over sockets take the other seats and chaal on their turns). Loopback only; every wait
// is bounded.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { Client, GameServer } from '../scripts/lib/velmora.mjs';

const require = createRequire(new URL('../server/node_modules/', import.meta.url));
const { Manager } = require('socket.io-client');

const [client, blank, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const loadingBarSeconds = 1;
const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-startup-'));
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_QUICK_BACKEND: 'software' };
const server = new GameServer({ data: path.join(temp, 'data'), log: null });
// The blank windows, and the client of the run in progress.
const windows = new Set();
let app = null;
const watchdog = setTimeout(() => fail('no end within 600 s'), 600_000);

function fail(why) {
  console.error(`start-up benchmark failed: ${why}`);
  for (const window of windows) window.kill('SIGKILL');
  app?.process?.kill('SIGKILL');
  server.kill();
  fs.rmSync(temp, { recursive: true, force: true });
  process.exit(1);
}

function startWindow() {
  const window = spawn(blank, [], { env, stdio: ['pipe', 'pipe', 'pipe'] });
  windows.add(window);
  window.on('exit', () => windows.delete(window));
  return window;
}

async function stop(child) {
  if (child.exitCode !== null) return;
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.stdin.end();
  const timer = setTimeout(() => child.kill('SIGKILL'), 5000);
  await exited;
  clearTimeout(timer);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const rssMb = (pid) => Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) / 1024;

// The first match of `pattern` in what the stream gives; the stream is read to its end, so that
// the child never blocks on a full pipe.
function firstLine(stream, pattern) {
  return new Promise((resolve) => {
    let text = '';
    stream.on('data', (chunk) => {
      if (!resolve) return;
      text += chunk;
      const m = pattern.exec(text);
      if (m) {
        resolve(m);
        resolve = null;
      }
    });
  });
}

async function until(test, what, ms = 30_000) {
  const deadline = Date.now() + ms;
  while (!(await test())) {
    if (Date.now() > deadline) fail(`no ${what} within ${ms / 1000} s`);
    await sleep(10);
  }
}

const settled = (shown, panel) => shown.includes(panel) && !shown.includes('loader');

const location = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
const envelope = (answer) => (typeof answer === 'string' ? JSON.parse(answer) : answer);
async function request(socket, event, payload) {
  const answer = envelope(await socket.timeout(30_000).emitWithAck(event, payload));
  if (answer.status !== 'success') fail(`${event}: ${answer.message}`);
  return answer;
}

// The client's account, its first daily bonus already collected, so that every run's lobby opens
// without the bonus panel over it.
async function register() {
  const manager = new Manager(server.url, { transports: ['websocket'], reconnection: false });
  const main = manager.socket('/');
  await request(main, 'RegisterPlayer', {
    deviceId: 'bench', name: 'Bench Player', username: 'benchplayer', emailMobile: 'bench@mail.com', password: 'secret123',
    referralCode: '', ...location,
  });
  const login = await request(main, 'LoginPlayer', {
    deviceId: 'bench', isFbLogin: false, username: 'benchplayer', password: 'secret123', platform: 'Linux', ...location,
    imeiNumber: '',
  });
  await request(main, 'AddDailyBonus', { playerId: login.result.playerId });
  manager.engine.close();
}

// A scripted person on the private tables' namespace: signed up, logged in, and chaals the
// lowest amount on each of its turns.
async function person(name) {
  const manager = new Manager(server.url, { transports: ['websocket'], reconnection: false });
  const main = manager.socket('/');
  await request(main, 'RegisterPlayer', {
    deviceId: name, name, username: name, emailMobile: `${name}@mail.com`, password: 'secret123', referralCode: '', ...location,
  });
  const login = await request(main, 'LoginPlayer', {
    deviceId: name, isFbLogin: false, username: name, password: 'secret123', platform: 'Linux', ...location, imeiNumber: '',
  });
  const lobby = await request(main, 'LobbyAction', { type: 'private' });
  const game = manager.socket(`/${lobby.result.namespaceText}`);
  const id = login.result.playerId;
  let roomId = null;
  game.on('OnTurnPlayer', (turn) => {
    if (turn.playerId !== id || turn.roomId !== roomId || (!turn.enableChaalButton && !turn.enableBlindButton)) return;
    setTimeout(() => game.emit('PlayerAction', { action: 'chaal', chaalAmount: turn.minChaal, playerId: id, roomId, hasRaised: false }), 1000);
  });
  return {
    join: async (room) => {
      roomId = room;
      await request(game, 'JoinRoom', { playerId: id, roomId });
    },
    close: () => manager.engine.close(),
  };
}

async function clientRun(run) {
  let log = '';
  let frameShownAt;
  const frameShown = new Promise((resolve) => { frameShownAt = resolve; });
  app = new Client({
    binary: client, server, configDir: path.join(temp, `config${run}`),
    onStderrLine: (line) => {
      log += `${line}\n`;
      if (/\[Window\] first frame shown/.test(line)) frameShownAt(process.hrtime.bigint());
    },
  });
  const [others] = await Promise.all([
    Promise.all([1, 2, 3, 4, 5, 6].map((seat) => person(`bench${run}seat${seat}`))),
    app.start(),
  ]);
  const started = app.startedAt;
  let shown = [];
  await until(async () => {
    shown = await app.panels();
    return settled(shown, 'LoginPanel') || settled(shown, 'LanguageSelectionPanel');
  }, 'first screen');
  const firstScreen = Number(process.hrtime.bigint() - started) / 1e9 - loadingBarSeconds;
  const noFrame = setTimeout(() => fail('no first-frame line in the debug log'), 10_000);
  const firstFrame = Number((await frameShown) - started) / 1e9;
  clearTimeout(noFrame);
  if (shown.includes('LanguageSelectionPanel')) await app.tap('LanguageSelectionPanel/btnSetEnglishLanguage');
  await until(async () => settled(await app.panels(), 'LoginPanel'), 'login panel');
  await app.tap('LoginPanel/btnUserLogin');
  await until(async () => settled(await app.panels(), 'ManualLoginPanel'), 'login form');
  await app.type('ManualLoginPanel/inptUserName', 'benchplayer');
  await app.type('ManualLoginPanel/inptPassword', 'secret123');
  await app.tap('ManualLoginPanel/btnLogin');
  await until(async () => settled(await app.panels(), 'LobbyPanel'), 'lobby');
  await sleep(1000);
  const lobbyRss = rssMb(app.process.pid);

  // A private seven-seat table, the six people sitting down before the lobby's bots would.
  await app.tap('LobbyPanel/btnCreatePrivateTable');
  await until(async () => settled(await app.panels(), 'CreatePrivateTable'), 'private table screen');
  await app.tap('CreatePrivateTable/toggleNoOfPlayer7');
  await app.tap('CreatePrivateTable/btnCreateTable');
  let roomId = null;
  await until(() => (roomId = /Response of CreatePrivateRoom\s*:.*?"roomId":"([^"]+)"/.exec(log)?.[1] ?? null), 'the private table');
  await Promise.all(others.map((other) => other.join(roomId)));
  await until(async () => settled(await app.panels(), 'GamePanel'), 'table screen');
  // Mid-round: all seven seats hold their cards.
  const dealt = async () => {
    for (let slot = 0; slot < 7; slot += 1) {
      if (!(await app.get('TeenPattiPlayer/playerCard0', slot)).visible) return false;
    }
    return true;
  };
  await until(dealt, 'seven dealt hands', 60_000);
  await sleep(2000);
  const tableRss = rssMb(app.process.pid);

  await app.quit();
  app = null;
  for (const other of others) other.close();
  return { firstFrame, firstScreen, loadingUp: firstScreen + loadingBarSeconds - firstFrame, lobbyRss, tableRss };
}

async function blankRun() {
  const started = process.hrtime.bigint();
  const window = startWindow();
  window.stderr.resume();
  const timer = setTimeout(() => fail('no first frame of the blank window'), 30_000);
  await firstLine(window.stdout, /FIRST_FRAME/);
  clearTimeout(timer);
  const firstFrame = Number(process.hrtime.bigint() - started) / 1e9;
  await sleep(1000);
  const rss = rssMb(window.pid);
  await stop(window);
  return { firstFrame, rss };
}

const ours = [];
const floor = [];
try {
  await server.start();
  await register();
  for (let run = 0; run < runs; run += 1) {
    floor.push(await blankRun());
    ours.push(await clientRun(run));
  }
} catch (error) {
  fail(error.message);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const of = (field) => median(ours.map((r) => r[field]));
const blankFirst = median(floor.map((r) => r.firstFrame));
const blankRss = median(floor.map((r) => r.rss));
const memoryBound = 1.5 * blankRss + 60;
const row = (name, value, unit) => console.log(`   ${name.padEnd(44)} ${value.toFixed(2).padStart(14)} ${unit}`);
const ratio = (name, value, target, met) => console.log(`   ${name.padEnd(44)} ${value.toFixed(2).padStart(14)} x   target ${target.padEnd(7)} ${met ? 'met' : 'MISSED'}`);
console.log(`== Start-up and memory, offscreen, software renderer, median of ${runs} runs`);
row('blank Qt Quick window: first frame', blankFirst, 's');
row('client: first frame', of('firstFrame'), 's');
ratio('client first frame / blank window', of('firstFrame') / blankFirst, '<= 2.0', of('firstFrame') / blankFirst <= 2);
row('client: first screen minus the loading bar', of('firstScreen'), 's');
if (of('firstScreen') > 0) {
  ratio('client first screen / blank window', of('firstScreen') / blankFirst, '<= 2.0', of('firstScreen') / blankFirst <= 2);
} else {
  // The loading screen gave way before its bar's second was over: there is nothing to compare.
  console.log(`   ${'client first screen / blank window'.padEnd(44)} ${'-'.padStart(14)}     the loading screen was up less than its bar's second`);
}
row('client: loading screen up (from first frame)', of('loadingUp'), 's');
row('blank Qt Quick window: resident memory', blankRss, 'MB');
row('client: resident memory in the lobby', of('lobbyRss'), 'MB');
ratio('lobby / (1.5 x blank + 60 MB)', of('lobbyRss') / memoryBound, '<= 1.0', of('lobbyRss') <= memoryBound);
row('client: resident memory, 7 seats mid-round', of('tableRss'), 'MB');
ratio('table / (1.5 x blank + 60 MB)', of('tableRss') / memoryBound, '<= 1.0', of('tableRss') <= memoryBound);

await server.stop();
clearTimeout(watchdog);
fs.rmSync(temp, { recursive: true, force: true });
