// A real Redis server for tests: redis-server on a free loopback port, keeping nothing on disk.
// When the program is missing or the server does not start, startRedis() answers { skip: why }
// for the tests to show.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { freePort, program as findProgram } from '../../cluster/system.js';

const installed = (name) => {
  try {
    return findProgram(name);
  } catch {
    return null;
  }
};

function answers(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.once('error', () => resolve(false));
    socket.once('data', (data) => {
      socket.destroy();
      resolve(data.toString().startsWith('+PONG'));
    });
    socket.write('PING\r\n');
  });
}

// -> { url, port, stop() } or { skip: reason }; port: the one to take (a Redis started again
// where an earlier one was), a free one by default.
export async function startRedis(port = 0) {
  const program = installed('redis-server');
  if (!program) return { skip: 'Redis is not installed (no redis-server): install Debian\'s redis-server' };
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-redis-'));
  port ||= await freePort();
  const child = spawn(program, ['--port', String(port), '--bind', '127.0.0.1', '--save', '', '--appendonly', 'no', '--dir', dir], {
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let failure = '';
  child.stderr.on('data', (data) => { failure += data; });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const stop = () => {
    child.kill('SIGKILL');
    fs.rmSync(dir, { recursive: true, force: true });
  };
  for (let tries = 0; tries < 100; tries += 1) {
    if (child.exitCode !== null) break;
    if (await answers(port)) {
      process.once('exit', () => child.kill('SIGKILL'));
      return { url: `redis://127.0.0.1:${port}`, port, async stop() { stop(); await exited; } };
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  stop();
  return { skip: `Redis did not start: ${failure.trim()}`.slice(0, 600) };
}
