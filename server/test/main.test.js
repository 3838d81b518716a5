import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import readline from 'node:readline';
import { describe, it } from 'node:test';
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

describe('the time scale option', () => {
  it('is refused on a server without test mode and for factors that are no whole number of 1 or more', async () => {
    const dataDir = tempDir();
    const cases = [
      [['--time-scale', '10'], '--time-scale needs --test and a factor of 1 or more'],
      [['--test', '--time-scale', '0'], '--time-scale needs --test and a factor of 1 or more'],
      [['--test', '--time-scale', '2.5'], '--time-scale needs a whole number'],
      [['--test', '--time-scale', 'fast'], '--time-scale needs a whole number'],
    ];
    try {
      for (const [args, message] of cases) {
        const { code, stderr } = await runToEnd(['--data', dataDir, ...args]);
        assert.equal(code, 2, args.join(' '));
        assert.equal(stderr.trim(), message, args.join(' '));
      }
    } finally {
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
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
