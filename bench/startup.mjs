// Start-up and memory of the client: the client binary started offscreen against the local game
// server, against a blank Qt Quick window of the same size started the same way (the floor).
//
//   node bench/startup.mjs CLIENT BLANK_WINDOW [runs = 5]
//
// Time to the first screen (the language or login panel, with no loader over it) minus the
// loading bar's fixed second, seen through the client's automation channel (polled every 10 ms),
// against the blank window's first frame; resident memory in the lobby after a login against the
// blank window's. Loopback only; every wait is bounded.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../server/node_modules/', import.meta.url));
const { io } = require('socket.io-client');

const [client, blank, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const loadingBarSeconds = 1;
const root = new URL('..', import.meta.url).pathname;
const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-startup-'));
const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_QUICK_BACKEND: 'software' };
const children = new Set();
const watchdog = setTimeout(() => fail('no end within 600 s'), 600_000);

function fail(why) {
  console.error(`start-up benchmark failed: ${why}`);
  for (const child of children) child.kill('SIGKILL');
  fs.rmSync(temp, { recursive: true, force: true });
  process.exit(1);
}

function start(command, args) {
  const child = spawn(command, args, { env, stdio: ['pipe', 'pipe', 'ignore'] });
  children.add(child);
  child.on('exit', () => children.delete(child));
  return child;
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

function firstLine(child, pattern) {
  return new Promise((resolve) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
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

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The automation channel: one JSON object per line each way, answered in order.
async function automation(port, deadline) {
  let socket;
  while (!socket) {
    if (Date.now() > deadline) fail('the automation channel did not open');
    socket = await new Promise((resolve) => {
      const s = net.connect(port, '127.0.0.1', () => resolve(s));
      s.once('error', () => resolve(null));
    });
    if (!socket) await sleep(10);
  }
  let buffer = '';
  const waiting = [];
  socket.on('data', (chunk) => {
    buffer += chunk;
    let newline;
    while ((newline = buffer.indexOf('\n')) >= 0) {
      const line = buffer.slice(0, newline);
      buffer = buffer.slice(newline + 1);
      waiting.shift()?.(JSON.parse(line));
    }
  });
  const send = (command) => new Promise((resolve) => {
    waiting.push(resolve);
    socket.write(`${JSON.stringify(command)}\n`);
  });
  return { send, close: () => socket.destroy() };
}

async function until(test, what, ms = 30_000) {
  const deadline = Date.now() + ms;
  while (!(await test())) {
    if (Date.now() > deadline) fail(`no ${what} within ${ms / 1000} s`);
    await sleep(10);
  }
}

const settled = (shown, panel) => shown.includes(panel) && !shown.includes('loader');

// Game server and one account.
const server = start('node', [path.join(root, 'server/src/main.js'), '--port', '0', '--data', path.join(temp, 'data'), '--test']);
const baseUrl = `http://127.0.0.1:${(await firstLine(server, /listening on [\d.]+:(\d+)/))[1]}`;
await new Promise((resolve) => {
  const s = io(baseUrl, { transports: ['websocket'], reconnection: false });
  s.emit('RegisterPlayer', {
    deviceId: 'bench', name: 'Bench Player', username: 'benchplayer', emailMobile: 'bench@mail.com', password: 'secret123',
    referralCode: '', ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '',
  }, (answer) => {
    if ((typeof answer === 'string' ? JSON.parse(answer) : answer).status !== 'success') fail('registration');
    s.close();
    resolve();
  });
});

async function clientRun(run) {
  const port = await freePort();
  const configDir = path.join(temp, `config${run}`);
  const started = process.hrtime.bigint();
  const app = start(client, ['--automation-port', String(port), '--config-dir', configDir, '--server', 'local',
    '--base-url', baseUrl, '--geo-url', `${baseUrl}/json`]);
  const channel = await automation(port, Date.now() + 30_000);
  let shown = [];
  await until(async () => {
    shown = (await channel.send({ cmd: 'panels' })).shown ?? [];
    return settled(shown, 'LoginPanel') || settled(shown, 'LanguageSelectionPanel');
  }, 'first screen');
  const firstScreen = Number(process.hrtime.bigint() - started) / 1e9 - loadingBarSeconds;
  if (shown.includes('LanguageSelectionPanel')) await channel.send({ cmd: 'tap', path: 'LanguageSelectionPanel/btnSetEnglishLanguage' });
  await until(async () => settled((await channel.send({ cmd: 'panels' })).shown ?? [], 'LoginPanel'), 'login panel');
  await channel.send({ cmd: 'tap', path: 'LoginPanel/btnUserLogin' });
  await until(async () => settled((await channel.send({ cmd: 'panels' })).shown ?? [], 'ManualLoginPanel'), 'login form');
  await channel.send({ cmd: 'type', path: 'ManualLoginPanel/inptUserName', text: 'benchplayer' });
  await channel.send({ cmd: 'type', path: 'ManualLoginPanel/inptPassword', text: 'secret123' });
  await channel.send({ cmd: 'tap', path: 'ManualLoginPanel/btnLogin' });
  await until(async () => settled((await channel.send({ cmd: 'panels' })).shown ?? [], 'LobbyPanel'), 'lobby');
  await sleep(1000);
  const lobbyRss = rssMb(app.pid);
  await channel.send({ cmd: 'quit' }).catch(() => {});
  channel.close();
  await stop(app);
  return { firstScreen, lobbyRss };
}

async function blankRun() {
  const started = process.hrtime.bigint();
  const window = start(blank, []);
  const timer = setTimeout(() => fail('no first frame of the blank window'), 30_000);
  await firstLine(window, /FIRST_FRAME/);
  clearTimeout(timer);
  const firstFrame = Number(process.hrtime.bigint() - started) / 1e9;
  await sleep(1000);
  const rss = rssMb(window.pid);
  await stop(window);
  return { firstFrame, rss };
}

const ours = [];
const floor = [];
for (let run = 0; run < runs; run += 1) {
  floor.push(await blankRun());
  ours.push(await clientRun(run));
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const first = median(ours.map((r) => r.firstScreen));
const blankFirst = median(floor.map((r) => r.firstFrame));
const lobby = median(ours.map((r) => r.lobbyRss));
const blankRss = median(floor.map((r) => r.rss));
const row = (name, value, unit) => console.log(`   ${name.padEnd(44)} ${value.toFixed(2).padStart(14)} ${unit}`);
const ratio = (name, value, target, met) => console.log(`   ${name.padEnd(44)} ${value.toFixed(2).padStart(14)} x   target ${target.padEnd(7)} ${met ? 'met' : 'MISSED'}`);
console.log(`== Start-up and memory, offscreen, software renderer, median of ${runs} runs`);
row('client: first screen minus the loading bar', first, 's');
row('blank Qt Quick window: first frame', blankFirst, 's');
ratio('client / blank window', first / blankFirst, '<= 2.0', first / blankFirst <= 2);
row('client: resident memory in the lobby', lobby, 'MB');
row('blank Qt Quick window: resident memory', blankRss, 'MB');
ratio('client / (1.5 x blank + 60 MB)', lobby / (1.5 * blankRss + 60), '<= 1.0', lobby <= 1.5 * blankRss + 60);

await stop(server);
clearTimeout(watchdog);
fs.rmSync(temp, { recursive: true, force: true });
