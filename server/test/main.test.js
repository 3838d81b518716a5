import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import readline from 'node:readline';
import { describe, it } from 'node:test';
import { io as connectSocket } from 'socket.io-client';
import { tempDir } from './support/server.js';

// The server program with `args`; gives its exit code and standard error once it ends.
function runToEnd(args) {
  const child = spawn(process.execPath, ['src/main.js', '--port', '0', ...args], {
    cwd: new URL('..', import.meta.url), stdio: ['ignore', 'ignore', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  return new Promise((resolve) => child.once('exit', (code) => resolve({ code, stderr })));
}

// Each case: the options and the one line the program refuses them with, ending with code 2.
async function refused(cases) {
  const dataDir = tempDir();
  try {
    for (const [args, message] of cases) {
      const { code, stderr } = await runToEnd(['--data', dataDir, ...args]);
      assert.equal(code, 2, args.join(' '));
      assert.equal(stderr.trim(), message, args.join(' '));
    }
  } finally {
    fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

describe('the options of a process of a group', () => {
  it('are refused without both the Redis and the PostgreSQL address, and without --cluster', async () => {
    const needsBoth = '--cluster needs both --redis redis://HOST:PORT and --postgres postgres://USER@HOST:PORT/DATABASE';
    await refused([
      [['--cluster'], needsBoth],
      [['--cluster', '--redis', 'redis://127.0.0.1:6379'], needsBoth],
      [['--cluster', '--postgres', 'postgres://velmora@127.0.0.1:5432/velmora'], needsBoth],
      [['--redis', 'redis://127.0.0.1:6379'], '--redis and --node-id need --cluster'],
      [['--node-id', 'one'], '--redis and --node-id need --cluster'],
    ]);
  });
});

describe('the time scale option', () => {
  it('is refused on a server without test mode and for factors that are no whole number of 1 or more', async () => {
    await refused([
      [['--time-scale', '10'], '--time-scale needs --test and a factor of 1 or more'],
      [['--test', '--time-scale', '0'], '--time-scale needs --test and a factor of 1 or more'],
      [['--test', '--time-scale', '2.5'], '--time-scale needs a whole number'],
      [['--test', '--time-scale', 'fast'], '--time-scale needs a whole number'],
    ]);
  });

  it('is taken by a test server, which says so in its log after the listening line', async () => {
    const dataDir = tempDir();
    const child = spawn(process.execPath, ['src/main.js', '--port', '0', '--data', dataDir, '--test', '--time-scale', '10'], {
      cwd: new URL('..', import.meta.url), stdio: ['ignore', 'pipe', 'inherit'],
    });
    const exited = new Promise((resolve) => child.once('exit', resolve));
    try {
      const lines = readline.createInterface({ input: child.stdout })[Symbol.asyncIterator]();
      assert.match((await lines.next()).value, /^listening on 127\.0\.0\.1:\d+$/);
      assert.match((await lines.next()).value, / time scale 10: the table steps run that many times faster$/);
    } finally {
      child.kill('SIGTERM');
      await exited;
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

describe('the first line of the server program', () => {
  // The server program on `dataDir`; gives its standard output's lines and a way to stop it.
  function start(dataDir) {
    const child = spawn(process.execPath, ['src/main.js', '--port', '0', '--data', dataDir], {
      cwd: new URL('..', import.meta.url), stdio: ['ignore', 'pipe', 'inherit'],
    });
    const exited = new Promise((resolve) => child.once('exit', resolve));
    const lines = readline.createInterface({ input: child.stdout })[Symbol.asyncIterator]();
    return { lines, stop: async () => { child.kill('SIGTERM'); await exited; } };
  }

  it('stays "listening" when a lucky draw falls due while the server starts, the draw logged after it', { timeout: 30_000 }, async () => {
    const dataDir = tempDir();
    try {
      const first = start(dataDir);
      assert.match((await first.lines.next()).value, /^listening on /);
      await first.stop();
      const { default: Database } = await import('better-sqlite3');
      const db = new Database(`${dataDir}/velmora.sqlite`);
      // The open draw (the start made one, or it is made here) fell due a minute ago.
      const due = Date.now() - 60_000;
      if (db.prepare('UPDATE lucky_draws SET draw_at = ? WHERE card IS NULL').run(due).changes === 0)
        db.prepare('INSERT INTO lucky_draws (draw_at, prize) VALUES (?, ?)').run(due, 1000);
      db.close();

      const second = start(dataDir);
      try {
        assert.match((await second.lines.next()).value, /^listening on 127\.0\.0\.1:\d+$/);
        assert.match((await second.lines.next()).value, / lucky draw \d+ card=[2-9TJQKA][SHDC] winners=0$/);
      } finally {
        await second.stop();
      }
    } finally {
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

describe('the server program whose output is no longer read', () => {
  it('serves on and stops when told, its output dropped', { timeout: 30_000 }, async () => {
    const dataDir = tempDir();
    const child = spawn(process.execPath, ['src/main.js', '--port', '0', '--data', dataDir], {
      cwd: new URL('..', import.meta.url), stdio: ['ignore', 'pipe', 'inherit'],
    });
    const exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
    try {
      const lines = readline.createInterface({ input: child.stdout })[Symbol.asyncIterator]();
      const port = Number(/:(\d+)$/.exec((await lines.next()).value)[1]);
      // The reader goes away (a terminal closed, a log pipe ended): every later line fails to go out.
      child.stdout.destroy();
      for (let i = 0; i < 3; i += 1) {
        // Each connection writes a line of its own.
        const socket = connectSocket(`http://127.0.0.1:${port}/`, { transports: ['websocket'], forceNew: true, reconnection: false });
        await new Promise((resolve, reject) => { socket.once('connect', resolve); socket.once('connect_error', reject); });
        socket.disconnect();
        const health = await fetch(`http://127.0.0.1:${port}/health`);
        assert.equal(health.status, 200, 'still serving');
      }
      child.kill('SIGTERM');
      const code = await Promise.race([exited, new Promise((resolve) => setTimeout(() => resolve('still running'), 10_000))]);
      assert.equal(code, 0, 'stopped by SIGTERM');
    } finally {
      child.kill('SIGKILL');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
