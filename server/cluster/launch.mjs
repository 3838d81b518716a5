// A group started by server/cluster/run as a child process, for the cases and benchmarks that
// play against it: its address, its processes, and the commands of its standard input.
//
//   const group = await startGroup({ processes: 3, test: true, serverArgs: ['--time-scale', '4'] });
//   group.url; group.nodes.get('node-2').port; await group.kill('node-2'); await group.stop();

import { spawn } from 'node:child_process';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { findProgram } from './postgres.js';
import { program } from './system.js';

const runScript = path.join(path.dirname(fileURLToPath(import.meta.url)), 'run');
const nodeLine = /^(node-\d+) 127\.0\.0\.1:(\d+) pid (\d+)$/;

// Why a group cannot start on this machine (redis-server, haproxy or PostgreSQL missing), or
// null when it can.
export function whyNoGroup() {
  const missing = ['initdb', 'pg_ctl'].filter((name) => !findProgram(name)).map(() => 'postgresql');
  for (const name of ['redis-server', 'haproxy']) {
    try {
      program(name);
    } catch {
      missing.push(name);
    }
  }
  return missing.length ? `not installed: ${[...new Set(missing)].join(', ')} (./test installs them through scripts/setup.sh)` : null;
}

// Resolves to the running group once every process is up behind HAProxy; rejects with the
// script's own reason when the group does not start. `log(line)` is given every line of the
// script's standard error (by default ours).
export async function startGroup({ processes = 3, test = false, port = 0, serverArgs = [], log } = {}) {
  const args = ['--processes', String(processes), '--port', String(port)];
  if (test) args.push('--test');
  args.push('--', ...serverArgs);
  const child = spawn(runScript, args, { stdio: ['pipe', 'pipe', log ? 'pipe' : 'inherit'] });
  const errors = [];
  if (log) readline.createInterface({ input: child.stderr }).on('line', (line) => { errors.push(line); log(line); });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve(code ?? signal)));
  const group = new Group(child, exited);
  const lines = readline.createInterface({ input: child.stdout });
  lines.on('line', (line) => group.heard(line));
  await new Promise((resolve, reject) => {
    group.ready = () => group.nodes.size === processes && resolve();
    exited.then((code) => {
      const reason = errors.findIndex((line) => line.startsWith('the group did not start'));
      const told = reason < 0 ? errors.slice(-5) : errors.slice(reason, reason + 8);
      reject(new Error(`the group did not start (exit ${code})${told.length ? `: ${told.join(' / ')}` : ''}`));
    });
  });
  return group;
}

class Group {
  constructor(child, exited) {
    this.child = child;
    this.exited = exited;
    this.nodes = new Map();
    this.pids = {}; // redis, haproxy
    this.waiters = [];
    this.lines = [];
  }

  heard(line) {
    this.lines.push(line);
    const listening = /^listening on 127\.0\.0\.1:(\d+)$/.exec(line);
    if (listening) this.port = Number(listening[1]);
    const field = /^(redis|postgres|folder) (\S+)/.exec(line);
    if (field) this[field[1]] = field[2];
    const pid = /^(redis|haproxy) .*pid (\d+)$/.exec(line);
    if (pid) this.pids[pid[1]] = Number(pid[2]);
    const node = nodeLine.exec(line);
    if (node) {
      this.nodes.set(node[1], { name: node[1], port: Number(node[2]), pid: Number(node[3]), url: `http://127.0.0.1:${node[2]}` });
      this.ready?.();
    }
    for (const waiter of this.waiters.splice(0)) {
      if (waiter.pattern.test(line)) waiter.resolve(line);
      else this.waiters.push(waiter);
    }
  }

  // HAProxy's address, the one the group's players connect to.
  get url() {
    return `http://127.0.0.1:${this.port}`;
  }

  // The process's log so far (its data folder's server.log).
  logFile(name) {
    return path.join(this.folder, name, 'server.log');
  }

  // The next line of the script's output that matches `pattern` ("exited node-" for a process
  // that ended unasked); rejects if the script ends first.
  next(pattern) {
    return new Promise((resolve, reject) => {
      this.waiters.push({ pattern, resolve });
      this.exited.then((code) => reject(new Error(`the group stopped (exit ${code}) before a line matching ${pattern}`)));
    });
  }

  // The next line of the script's output that matches `answer`, once the command is sent.
  command(line, answer) {
    const heard = this.next(answer);
    this.child.stdin.write(`${line}\n`);
    return heard;
  }

  // SIGKILL, as a crash would; resolves once the process is gone.
  kill(name) {
    return this.command(`kill ${name}`, new RegExp(`^(killed ${name}|${name} is not running|unknown process: ${name})$`));
  }

  // Starts an ended process again on its port; resolves to its new pid.
  async start(name) {
    const line = await this.command(`start ${name}`, new RegExp(`^(${name} 127|${name} is running|unknown process)`));
    const node = nodeLine.exec(line);
    if (!node) throw new Error(line);
    return Number(node[3]);
  }

  // Ends the group (the end of its standard input); kills the script if it has not stopped
  // everything within `seconds`.
  async stop({ seconds = 60 } = {}) {
    if (this.child.exitCode !== null || this.child.signalCode !== null) return this.exited;
    this.child.stdin.end();
    const timer = setTimeout(() => this.child.kill('SIGTERM'), seconds * 1000);
    const code = await this.exited;
    clearTimeout(timer);
    return code;
  }
}
