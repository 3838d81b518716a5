// A group of game-server processes on this machine behind one address, in a temporary folder and
// on free loopback ports: Redis without persistence, a throw-away PostgreSQL (postgres.js), N
// processes of src/main.js in cluster mode and HAProxy in front. Started by server/cluster/run,
// which installs the programs first; `node cluster/group.mjs --help` tells the options.
//
// Standard output: "listening on 127.0.0.1:PORT" (HAProxy's address) first, then Redis's address
// and pid, PostgreSQL's address, HAProxy's pid, the folder, and one line per process,
// "node-K 127.0.0.1:PORT pid PID".
// Commands on standard input, one a line:
//   kill node-K       ends the process the hard way (SIGKILL), as a crash would: "killed node-K"
//   stop node-K       asks it to close (SIGTERM): "stopped node-K"
//   start node-K      starts a process that ended again, on its port and data folder
//   node-K COMMAND    an admin command on that process's standard input ("node-1 maintenance")
//   stop              stops the group, as Ctrl-C, SIGTERM and the end of standard input do
// A process that ends without being asked to is told as "exited node-K (code X)". Every
// program's output goes to a log in the folder (node-K/server.log, redis.log, haproxy.log);
// everything is stopped and the folder removed when the group stops.
//
// The processes share one data folder (data/): a picture uploaded through one process is served
// by every other, and all sign and check the store's receipts with the same key, made before
// the first process starts.

import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { loadStoreKey } from '../src/receipts.js';
import { freePort, program } from './system.js';
import { startPostgres } from './postgres.js';

const serverDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const usage = `usage: server/cluster/run [--processes N] [--port P] [--test] [-- SERVER OPTIONS...]
  --processes N   game-server processes in the group (default 3)
  --port P        HAProxy's port on 127.0.0.1 (default: a free one)
  --test          the processes' test routes (the server's --test)
  after --         further options of every process (--grace 30, --time-scale 10, ...)
`;
// How long a process may take to close when asked before it is killed.
const stopSeconds = 10;
// HAProxy's health checks: every half second; two failures take a process out, two answers put
// it back.
const checkMs = 500;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function refuse(why) {
  process.stderr.write(`${why}\n${usage}`);
  process.exit(2);
}

function parseOptions(argv) {
  const split = argv.indexOf('--');
  const own = split < 0 ? argv : argv.slice(0, split);
  const serverArgs = split < 0 ? [] : argv.slice(split + 1);
  const options = { processes: 3, port: 0, test: false, serverArgs };
  for (let i = 0; i < own.length; i += 1) {
    const name = own[i];
    if (name === '--help') {
      process.stdout.write(usage);
      process.exit(0);
    } else if (name === '--test') options.test = true;
    else if (name === '--processes' || name === '--port') {
      const text = own[i + 1];
      if (!/^\d+$/.test(text ?? '')) refuse(`${name} needs a whole number`);
      options[name.slice(2)] = Number(text);
      i += 1;
    } else refuse(`unknown option: ${name}`);
  }
  if (options.processes < 1) refuse('--processes needs 1 or more');
  if (options.port > 65535) refuse('--port needs a port number');
  return options;
}

// Resolves once `check` gives true, or rejects after `seconds` with `what` and the last error.
async function waitUntil(what, seconds, check) {
  const deadline = Date.now() + seconds * 1000;
  let last = '';
  for (;;) {
    try {
      if (await check()) return;
    } catch (error) {
      last = `: ${error.message}`;
    }
    if (Date.now() > deadline) throw new Error(`timed out after ${seconds} s waiting for ${what}${last}`);
    await sleep(100);
  }
}

// One request and its whole answer over a TCP or Unix socket.
function exchange(where, text) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(where);
    let answer = '';
    socket.setEncoding('utf8');
    socket.once('error', reject);
    socket.on('data', (chunk) => { answer += chunk; });
    socket.once('end', () => resolve(answer));
    socket.once('connect', () => socket.end(text));
  });
}

// A child process whose output goes to `log`, in a process group of its own, so that a Ctrl-C
// on the terminal reaches the group's script alone and the script stops everything in order.
function startChild(file, args, log, stdin = 'ignore') {
  const out = fs.openSync(log, 'a');
  const child = spawn(file, args, { stdio: [stdin, out, out], detached: true });
  fs.closeSync(out);
  child.exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve(code ?? signal)));
  return child;
}

async function endChild(child, seconds) {
  if (!child || child.exitCode !== null || child.signalCode !== null) return;
  child.kill('SIGTERM');
  const timer = setTimeout(() => child.kill('SIGKILL'), seconds * 1000);
  await child.exited;
  clearTimeout(timer);
}

async function startRedis(folder) {
  const port = await freePort();
  const dir = path.join(folder, 'redis');
  fs.mkdirSync(dir);
  const child = startChild(program('redis-server'), [
    '--bind', '127.0.0.1', '--port', String(port), '--protected-mode', 'yes', '--dir', dir,
    '--save', '', '--appendonly', 'no', '--maxclients', '10000',
  ], path.join(folder, 'redis.log'));
  await waitUntil('Redis to answer', 30, async () => {
    if (child.exitCode !== null) throw new Error(`redis-server exited (${child.exitCode}): ${lastLines(path.join(folder, 'redis.log'))}`);
    return (await exchange({ host: '127.0.0.1', port }, 'PING\r\n')).startsWith('+PONG');
  });
  return { child, url: `redis://127.0.0.1:${port}` };
}

// The end of a log, for the reason a program gave when it ended at once.
function lastLines(file, count = 10) {
  return fs.readFileSync(file, 'utf8').trim().split('\n').slice(-count).join('\n');
}

// One game-server process of the group; start() runs it (again) on its port and data folder.
class Node {
  constructor(group, index) {
    this.group = group;
    this.name = `node-${index}`;
    this.logs = path.join(group.folder, this.name);
    this.port = 0;
    this.child = null;
    fs.mkdirSync(this.logs);
  }

  async start() {
    const { options, redisUrl, postgresUrl } = this.group;
    const args = [path.join(serverDir, 'src/main.js'), '--cluster', '--redis', redisUrl, '--postgres', postgresUrl,
      '--node-id', this.name, '--port', String(this.port), '--data', this.group.data, '--trust-proxy', '127.0.0.1'];
    if (options.test) args.push('--test');
    args.push(...options.serverArgs);
    const log = path.join(this.logs, 'server.log');
    const child = spawn(process.execPath, args, { stdio: ['pipe', 'pipe', fs.openSync(log, 'a')], detached: true });
    child.exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve(code ?? signal)));
    child.stdin.on('error', () => {});
    this.child = child;
    this.asked = false;
    const output = fs.createWriteStream(log, { flags: 'a' });
    const lines = readline.createInterface({ input: child.stdout });
    this.port = await new Promise((resolve, reject) => {
      let first = true;
      lines.on('line', (line) => {
        if (!first) {
          output.write(`${line}\n`);
          return;
        }
        first = false;
        const found = /^listening on 127\.0\.0\.1:(\d+)$/.exec(line);
        if (found) resolve(Number(found[1]));
        else reject(new Error(`${this.name} began with "${line}" instead of its listening line`));
      });
      child.exited.then((code) => reject(new Error(`${this.name} exited (${code}) before listening: ${lastLines(log)}`)));
    });
    child.exited.then((code) => {
      output.end();
      if (this.child === child && !this.asked && !this.group.stopping) this.group.say(`exited ${this.name} (code ${code})`);
    });
    return this;
  }

  get line() {
    return `${this.name} 127.0.0.1:${this.port} pid ${this.child.pid}`;
  }

  get running() {
    return this.child !== null && this.child.exitCode === null && this.child.signalCode === null;
  }

  async end(hard) {
    if (!this.running) return;
    this.asked = true;
    if (hard) {
      this.child.kill('SIGKILL');
      await this.child.exited;
    } else await endChild(this.child, stopSeconds);
  }
}

// HAProxy in front: WebSocket only (a Socket.IO request that does not upgrade is refused, since
// its next poll could reach another process), the process with the fewest connections takes the
// next one, a process whose GET /health stops answering 200 takes no more, the tunnel of a
// WebSocket stays open while its player idles (Socket.IO pings every 25 s), and each request
// carries the player's address in X-Forwarded-For (the processes trust it from HAProxy's
// address only: --trust-proxy).
function haproxyConfig({ port, nodes, socket }) {
  return `global
    stats socket ${socket} mode 600 level admin

defaults
    mode http
    option dontlognull
    timeout connect 5s
    timeout client 30s
    timeout server 30s
    timeout http-request 10s
    timeout client-fin 5s
    timeout tunnel 1h
    retries 3
    option redispatch
    option forwardfor

frontend velmora
    bind 127.0.0.1:${port}
    http-request deny deny_status 400 if { path_beg /socket.io/ } !{ hdr(upgrade) -i websocket }
    default_backend game

backend game
    balance leastconn
    option httpchk GET /health
    http-check expect status 200
    default-server check inter ${checkMs} fall 2 rise 2
${nodes.map((node) => `    server ${node.name} 127.0.0.1:${node.port}`).join('\n')}
`;
}

class Group {
  constructor(options) {
    this.options = options;
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-cluster-'));
    this.nodes = [];
    this.stopping = false;
  }

  say(line) {
    process.stdout.write(`${line}\n`);
  }

  async start() {
    const redis = await startRedis(this.folder);
    this.redis = redis.child;
    this.redisUrl = redis.url;
    const postgres = await startPostgres();
    if (postgres.skip) throw new Error(postgres.skip);
    this.postgres = postgres;
    this.postgresUrl = await postgres.newDatabase();
    this.data = path.join(this.folder, 'data');
    loadStoreKey(this.data);
    for (let i = 1; i <= this.options.processes; i += 1) this.nodes.push(new Node(this, i));
    // The first process creates the database's tables; the others then start side by side.
    await this.nodes[0].start();
    await Promise.all(this.nodes.slice(1).map((node) => node.start()));
    await this.startHaproxy();
    this.say(`listening on 127.0.0.1:${this.port}`);
    this.say(`redis ${this.redisUrl} pid ${this.redis.pid}`);
    this.say(`postgres ${this.postgresUrl}`);
    this.say(`haproxy pid ${this.haproxy.pid}`);
    this.say(`folder ${this.folder}`);
    for (const node of this.nodes) this.say(node.line);
  }

  async startHaproxy() {
    this.port = this.options.port || await freePort();
    this.haproxySocket = path.join(this.folder, 'haproxy.sock');
    const config = path.join(this.folder, 'haproxy.cfg');
    fs.writeFileSync(config, haproxyConfig({ port: this.port, nodes: this.nodes, socket: this.haproxySocket }));
    const haproxy = program('haproxy');
    execFileSync(haproxy, ['-c', '-q', '-f', config], { stdio: ['ignore', 'ignore', 'pipe'] });
    this.haproxy = startChild(haproxy, ['-db', '-f', config], path.join(this.folder, 'haproxy.log'));
    await waitUntil('HAProxy to find every process healthy', 30, async () => {
      if (this.haproxy.exitCode !== null) throw new Error(`haproxy exited (${this.haproxy.exitCode}): ${lastLines(path.join(this.folder, 'haproxy.log'))}`);
      const up = await this.healthy();
      return this.nodes.every((node) => up.has(node.name));
    });
  }

  // The processes HAProxy sends new connections to.
  async healthy() {
    const csv = await exchange(this.haproxySocket, 'show stat\n');
    const [header, ...rows] = csv.replace(/^# /, '').trim().split('\n').map((row) => row.split(','));
    const column = (name) => header.indexOf(name);
    return new Set(rows.filter((row) => row[column('pxname')] === 'game' && row[column('status')] === 'UP')
      .map((row) => row[column('svname')]));
  }

  node(name) {
    return this.nodes.find((node) => node.name === name);
  }

  async command(line) {
    const [word, name, ...rest] = line.trim().split(/\s+/);
    if (!word) return;
    if (word === 'stop' && name === undefined) {
      await this.stop();
      return;
    }
    if ((word === 'kill' || word === 'stop' || word === 'start') && rest.length === 0) {
      const node = this.node(name);
      if (!node) this.say(`unknown process: ${name}`);
      else if (word === 'start') {
        if (node.running) this.say(`${name} is running`);
        else this.say((await node.start()).line);
      } else if (!node.running) this.say(`${name} is not running`);
      else {
        await node.end(word === 'kill');
        this.say(`${word === 'kill' ? 'killed' : 'stopped'} ${name}`);
      }
      return;
    }
    const node = this.node(word);
    if (node && name !== undefined) {
      if (node.running) node.child.stdin.write(`${line.trim().slice(word.length + 1)}\n`);
      else this.say(`${word} is not running`);
      return;
    }
    this.say(`unknown command: ${line.trim()}`);
  }

  // Everything this group started, in order, then the folder; safe to call more than once. A
  // start under way is let finish first (or fail), so that nothing it starts is left behind.
  async stop() {
    if (this.stopped) return this.stopped;
    this.stopping = true;
    this.stopped = (async () => {
      await this.starting?.catch(() => {});
      await Promise.all(this.nodes.map((node) => node.end(false)));
      await endChild(this.haproxy, 5);
      await endChild(this.redis, 5);
      try {
        this.postgres?.stop();
      } finally {
        fs.rmSync(this.folder, { recursive: true, force: true });
      }
    })();
    return this.stopped;
  }
}

const group = new Group(parseOptions(process.argv.slice(2)));
const stopAndExit = (code) => group.stop().then(() => process.exit(code), (error) => {
  process.stderr.write(`stopping the group: ${error.message}\n`);
  process.exit(1);
});
process.on('SIGINT', () => stopAndExit(0));
process.on('SIGTERM', () => stopAndExit(0));
try {
  group.starting = group.start();
  await group.starting;
} catch (error) {
  process.stderr.write(`the group did not start: ${error.message}\n`);
  await stopAndExit(1);
}
const commands = readline.createInterface({ input: process.stdin, terminal: false });
let done = Promise.resolve();
commands.on('line', (line) => {
  done = done.then(() => group.command(line)).catch((error) => group.say(`${line.trim()}: ${error.message}`));
});
commands.on('close', () => done.then(() => stopAndExit(0)));
