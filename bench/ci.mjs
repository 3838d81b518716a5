// How long ./test takes from a fresh clone: the repository cloned into a new folder, then ./test
// run there, once with an empty compiler cache and once more in a second fresh clone with the
// cache the first one filled. Prints the wall time of each step of ./test (the "[velmora] ..."
// lines it writes as each step starts) and each step's share of the run.
//
//   node bench/ci.mjs REPO CORES
//
// CORES is "all" or a processor list for taskset ("0,1"). The server's npm packages are installed
// into each clone by ./test itself, as on a new machine; the Debian packages are already there.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

const [repo, cores = 'all'] = process.argv.slice(2);
if (!repo) {
  console.error('usage: node bench/ci.mjs REPO [all | CPU list]');
  process.exit(2);
}

function run(command, args, options) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, { stdio: 'inherit', ...options });
    child.on('error', reject);
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${command} exited with ${code}`))));
  });
}

// Runs ./test in `clone`, timing each step from its start line to the next one; everything it
// prints goes to `logFile`.
function timedTest(clone, env, logFile) {
  return new Promise((resolve, reject) => {
    const command = cores === 'all' ? ['./test'] : ['taskset', '-c', cores, './test'];
    const started = performance.now();
    const log = fs.openSync(logFile, 'w');
    const child = spawn(command[0], command.slice(1), { cwd: clone, env, stdio: ['ignore', log, 'pipe'] });
    child.stderr.on('data', (chunk) => fs.writeSync(log, chunk));
    const steps = [{ name: 'set-up (npm packages, configure)', at: 0 }];
    readline.createInterface({ input: child.stderr }).on('line', (line) => {
      const match = /^\[velmora\] (.*)$/.exec(line);
      if (match) steps.push({ name: match[1], at: performance.now() - started });
    });
    child.on('error', reject);
    child.on('close', (code) => {
      fs.closeSync(log);
      const total = performance.now() - started;
      resolve({ ok: code === 0, total, steps: steps.map((s, i) => ({ ...s, ms: (steps[i + 1]?.at ?? total) - s.at })) });
    });
  });
}

function print(title, result) {
  console.log(`\n${title}: ${(result.total / 60000).toFixed(1)} min${result.ok ? '' : ' (./test FAILED)'}`);
  for (const step of result.steps) {
    const share = ((100 * step.ms) / result.total).toFixed(0).padStart(3);
    console.log(`  ${(step.ms / 1000).toFixed(0).padStart(5)} s ${share} %  ${step.name}`);
  }
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-ci-'));
const cache = path.join(work, 'ccache');
const env = { ...process.env, CCACHE_DIR: cache };
delete env.VELMORA_BUILD;
// Both clones check out the commit the repository is at now, so that the second one measures the
// cache the first filled even when the repository moves on meanwhile.
const commit = await new Promise((resolve, reject) => {
  const child = spawn('git', ['-C', repo, 'rev-parse', 'HEAD'], { stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (chunk) => (out += chunk));
  child.on('error', reject);
  child.on('exit', (code) => (code === 0 ? resolve(out.trim()) : reject(new Error(`git rev-parse exited with ${code}`))));
});
console.log(`./test from fresh clones of ${repo} at ${commit.slice(0, 12)} on ${cores === 'all' ? `all ${os.cpus().length}` : `processors ${cores}`}, in ${work}`);

const results = [];
for (const [title, folder] of [['empty compiler cache', 'first'], ['warm compiler cache', 'second']]) {
  const clone = path.join(work, folder);
  await run('git', ['clone', '--quiet', '--no-local', repo, clone]);
  await run('git', ['-C', clone, 'checkout', '--quiet', commit]);
  // The output of a run is kept when it fails, outside the folders that go.
  const logFile = path.join(os.tmpdir(), `velmora-ci-${commit.slice(0, 12)}-${folder}.log`);
  const result = await timedTest(clone, env, logFile);
  print(title, result);
  if (result.ok) fs.rmSync(logFile, { force: true });
  else console.log(`  its output: ${logFile}`);
  results.push(result);
  // Only the compiler cache carries over: the clone and its build folders go at once.
  fs.rmSync(clone, { recursive: true, force: true });
}
fs.rmSync(work, { recursive: true, force: true });
process.exit(results.every((r) => r.ok) ? 0 : 1);
