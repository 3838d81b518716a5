// Drives the local game server and the client of a test build from Node: starts both as child
// processes and speaks the client's automation channel (one JSON object per line over TCP).
// Used by the headless demo (scripts/demo.mjs), the end-to-end suite (client/tests/e2e) and the
// benchmarks under bench/.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What `promise` gives, or `otherwise` if it has not settled within `ms`. The timer is cleared
// either way, so that a caller's process can end as soon as its work is done.
async function within(promise, ms, otherwise) {
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(() => resolve(otherwise), ms); });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// Resolves once `check` gives a truthy value (which it returns), or rejects after `seconds`
// with `what` in the message. `check` may be async; it is polled every `everyMs`.
export async function waitFor(what, check, { seconds = 30, everyMs = 100 } = {}) {
  const deadline = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (error) {
      last = error;
    }
    if (Date.now() > deadline) {
      const detail = last instanceof Error ? `: ${last.message}` : '';
      throw new Error(`timed out after ${seconds} s waiting for ${what}${detail}`);
    }
    await sleep(everyMs);
  }
}

export async function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The local game server as a child process. `port` 0 lets it choose; a restart keeps the port
// and the data folder, as a crashed server brought back by its operator would. `timeScale` (test
// servers only) runs the tables' steps that many times faster (the server's --time-scale). `args`
// are further server options (`['--starting-chips', '1000']`), `nodeArgs` options of node itself
// (`['--cpu-prof']`). Its output goes to the file `log` (by default server.log in the data folder);
// with `log: null` it is read and dropped and only its standard error is passed on to ours, for
// drivers that must not spend time on the server's log.
export class GameServer {
  constructor({ data, port = 0, test = true, timeScale = 1, log, args = [], nodeArgs = [] }) {
    this.data = data;
    this.port = port;
    this.test = test;
    this.timeScale = timeScale;
    this.logFile = log === undefined ? path.join(data, 'server.log') : log;
    this.args = args;
    this.nodeArgs = nodeArgs;
    this.process = null;
  }

  async start() {
    fs.mkdirSync(this.data, { recursive: true });
    const args = [...this.nodeArgs, path.join(root, 'server/src/main.js'), '--port', String(this.port), '--data', this.data];
    if (this.test) args.push('--test');
    if (this.timeScale !== 1) args.push('--time-scale', String(this.timeScale));
    args.push(...this.args);
    const out = this.logFile === null ? 'inherit' : fs.openSync(this.logFile, 'a');
    // Standard input carries the admin commands (command()).
    const child = spawn(process.execPath, args, { stdio: ['pipe', 'pipe', out] });
    if (out !== 'inherit') fs.closeSync(out);
    this.process = child;
    this.exited = new Promise((resolve) => child.once('exit', resolve));
    const where = this.logFile === null ? 'its standard error above' : this.logFile;
    // The pipe is read to its end, so that the server never blocks on it.
    const lines = readline.createInterface({ input: child.stdout });
    this.port = await new Promise((resolve, reject) => {
      let listening = false;
      lines.on('line', (line) => {
        if (listening) {
          if (this.logFile !== null) fs.appendFileSync(this.logFile, `${line}\n`);
          return;
        }
        listening = true;
        const found = /listening on 127\.0\.0\.1:(\d+)/.exec(line);
        if (found) resolve(Number(found[1]));
        else reject(new Error(`unexpected first line of the game server: ${line}`));
      });
      this.exited.then((code) => reject(new Error(`the game server exited (${code}) before listening; see ${where}`)));
    });
    return this.port;
  }

  logText() {
    return fs.readFileSync(this.logFile, 'utf8');
  }

  // One admin command on the server's standard input ("reply PLAYER_ID TEXT", "maintenance", ...).
  command(line) {
    this.process.stdin.write(`${line}\n`);
  }

  get url() {
    return `http://127.0.0.1:${this.port}`;
  }

  // Ends the process the hard way (SIGKILL), as a crash would.
  async kill() {
    if (!this.process || this.process.exitCode !== null || this.process.signalCode) return;
    this.process.kill('SIGKILL');
    await this.exited;
  }

  // Asks the server to close (SIGTERM) and kills it if it has not ended within `seconds`.
  async stop({ seconds = 5 } = {}) {
    if (!this.process || this.process.exitCode !== null || this.process.signalCode) return;
    this.process.kill('SIGTERM');
    const stopped = await within(this.exited.then(() => true), seconds * 1000, false);
    if (!stopped) await this.kill();
  }

  // GET or POST on the server's HTTP side (the test routes among them); gives the parsed JSON.
  async http(method, route) {
    const answer = await fetch(`${this.url}${route}`, { method });
    const body = await answer.json();
    if (!answer.ok) throw new Error(`${method} ${route}: ${answer.status} ${JSON.stringify(body)}`);
    return body;
  }
}

// The client binary, offscreen, with its automation channel. Commands are answered in order.
// Its output goes to the file `log`; `onStderrLine`, when given, is handed each line of its
// standard error as it arrives (the line still goes to the file). `env` adds to or overrides its
// environment (`{ QT_QPA_PLATFORM: 'xcb', DISPLAY: ':5' }` for a real window on an X display).
// `startedAt` is the process.hrtime.bigint() at which the process was started.
export class Client {
  constructor({ binary, server, configDir, log, extraArgs = [], onStderrLine = null, env = {} }) {
    this.binary = binary;
    this.env = env;
    this.server = server;
    this.configDir = configDir;
    this.logFile = log ?? path.join(configDir, 'client.log');
    this.extraArgs = extraArgs;
    this.onStderrLine = onStderrLine;
    this.pending = [];
    this.logLine = 0;
  }

  async start() {
    fs.mkdirSync(this.configDir, { recursive: true });
    this.port = await freePort();
    const args = [
      '--server', 'local', '--base-url', this.server.url, '--geo-url', `${this.server.url}/json`,
      '--config-dir', this.configDir, '--automation-port', String(this.port), ...this.extraArgs,
    ];
    const out = fs.openSync(this.logFile, 'a');
    this.startedAt = process.hrtime.bigint();
    this.process = spawn(this.binary, args, {
      stdio: ['ignore', out, this.onStderrLine ? 'pipe' : out],
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_QUICK_BACKEND: 'software', ...this.env },
    });
    fs.closeSync(out);
    if (this.onStderrLine) {
      readline.createInterface({ input: this.process.stderr }).on('line', (line) => {
        this.onStderrLine(line);
        fs.appendFileSync(this.logFile, `${line}\n`);
      });
    }
    let failure = null;
    this.process.once('error', (error) => { failure = error; });
    this.exited = new Promise((resolve) => this.process.once('exit', (code, signal) => resolve(code ?? signal)));
    await waitFor('the client\'s automation channel', async () => {
      if (failure) throw new Error(`cannot run ${this.binary}: ${failure.message}`);
      const ended = this.process.exitCode ?? this.process.signalCode;
      if (ended !== null) throw new Error(`the client exited (${ended}); see ${this.logFile}`);
      return this.connect().then(() => true, () => false);
    }, { seconds: 60, everyMs: 10 });
  }

  connect() {
    return new Promise((resolve, reject) => {
      const socket = net.connect(this.port, '127.0.0.1');
      socket.once('error', reject);
      socket.once('connect', () => {
        socket.removeListener('error', reject);
        socket.on('error', () => {});
        this.socket = socket;
        readline.createInterface({ input: socket }).on('line', (line) => {
          const waiter = this.pending.shift();
          if (waiter) waiter.resolve(JSON.parse(line));
        });
        socket.once('close', () => {
          for (const waiter of this.pending.splice(0)) waiter.reject(new Error('the automation channel closed'));
        });
        resolve();
      });
    });
  }

  // Sends one command and gives its answer ({ok:true,...} or {ok:false,error}).
  send(command) {
    return new Promise((resolve, reject) => {
      this.pending.push({ resolve, reject });
      this.socket.write(`${JSON.stringify(command)}\n`);
    });
  }

  // Sends a command that must succeed; throws with the client's error otherwise.
  async must(command) {
    const answer = await this.send(command);
    if (!answer.ok) throw new Error(`${JSON.stringify(command)} failed: ${answer.error}`);
    return answer;
  }

  async panels() {
    return (await this.must({ cmd: 'panels' })).shown;
  }

  get(path, index = 0) {
    return this.send({ cmd: 'get', path, index });
  }

  tap(path, index = 0) {
    return this.must({ cmd: 'tap', path, index });
  }

  type(path, text, index = 0) {
    return this.must({ cmd: 'type', path, text, index });
  }

  // A pointer stroke over the item through `points`, each [x, y] in fractions of its size.
  stroke(path, points, index = 0) {
    return this.must({ cmd: 'stroke', path, points, index });
  }

  invoke(target, method, args = []) {
    return this.must({ cmd: 'invoke', target, method, args });
  }

  async count(path) {
    return (await this.must({ cmd: 'count', path })).count;
  }

  // The screen slot of the first seated player beside the own seat (slot 0), once one is there.
  botBesideOwnSeat(seconds = 30) {
    return waitFor('a bot beside the own seat', async () => {
      const count = await this.count('PlayerPanel/btnSitHere');
      for (let i = 1; i < count; i += 1) {
        const name = await this.get('TeenPattiPlayer/txtName', i);
        if (name.ok && name.visible && name.text) return i;
      }
      return null;
    }, { seconds });
  }

  screenshot(file) {
    return this.must({ cmd: 'screenshot', file });
  }

  // The debug-log lines written since the last call (or since `from`).
  async newLog(from = this.logLine) {
    const { lines } = await this.must({ cmd: 'log', since: from });
    this.logLine = from + lines.length;
    return lines;
  }

  async log(since = 0) {
    return (await this.must({ cmd: 'log', since })).lines;
  }

  async isShown(name) {
    return (await this.panels()).includes(name);
  }

  waitShown(name, seconds = 30) {
    return waitFor(`panel ${name}`, () => this.isShown(name), { seconds });
  }

  waitHidden(name, seconds = 30) {
    return waitFor(`panel ${name} to go`, async () => !(await this.isShown(name)), { seconds });
  }

  // Waits until the item is visible and enabled, then taps it.
  async tapWhenReady(path, { index = 0, seconds = 30 } = {}) {
    await waitFor(`${path} to be tappable`, async () => {
      const state = await this.get(path, index);
      return state.ok && state.visible && state.enabled && state.interactable !== false;
    }, { seconds });
    return this.tap(path, index);
  }

  // Waits for a debug-log line matching `pattern` written from line `from` on; gives the line.
  async waitLog(pattern, { from = 0, seconds = 30 } = {}) {
    return waitFor(`a log line matching ${pattern}`, async () => (await this.log(from)).find((line) => pattern.test(line)), { seconds, everyMs: 200 });
  }

  async quit() {
    // A client killed by a signal has no exit code, and its channel would never answer.
    if (!this.process || this.process.exitCode !== null || this.process.signalCode !== null) return this.exited;
    try {
      await this.send({ cmd: 'quit' });
    } catch {
      // The channel closing is what quitting looks like.
    }
    const done = await within(this.exited, 10000, null);
    if (done === null) {
      this.process.kill('SIGKILL');
      return this.exited;
    }
    return done;
  }
}

// The client binary of a build folder.
export function clientBinary(build = process.env.VELMORA_BUILD ?? path.join(root, 'build')) {
  return process.env.VELMORA_CLIENT ?? path.join(build, 'client', 'velmora');
}
