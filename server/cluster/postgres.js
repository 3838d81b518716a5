// A throw-away PostgreSQL server, for the tests and for a group started by server/cluster/run: a
// fresh cluster in a temporary folder (initdb), started with pg_ctl on a free loopback port with
// trust authentication, and a new database for each storage opened on it. PostgreSQL refuses to
// run as root: as root the cluster belongs to the postgres user that Debian's package makes. When
// the programs are missing or the server does not start, startPostgres() answers { skip: why }.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import pg from 'pg';
import { freePort } from './system.js';

// PostgreSQL's programs: those of Debian's newest installed version, else the ones on PATH.
export function findProgram(name) {
  const versions = fs.existsSync('/usr/lib/postgresql')
    ? fs.readdirSync('/usr/lib/postgresql').filter((v) => /^\d+$/.test(v)).sort((a, b) => Number(b) - Number(a))
    : [];
  for (const version of versions) {
    const file = `/usr/lib/postgresql/${version}/bin/${name}`;
    if (fs.existsSync(file)) return file;
  }
  try {
    return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim() || null;
  } catch {
    return null;
  }
}

function postgresUser() {
  try {
    const id = (flag) => Number(execFileSync('id', [flag, 'postgres'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
    return { uid: id('-u'), gid: id('-g') };
  } catch {
    return null;
  }
}

// -> { url(database), newDatabase() -> url, stop() } or { skip: reason }
export async function startPostgres() {
  const initdb = findProgram('initdb');
  const pgCtl = findProgram('pg_ctl');
  if (!initdb || !pgCtl) {
    return { skip: 'PostgreSQL is not installed (no initdb/pg_ctl): scripts/setup.sh installs Debian\'s postgresql' };
  }
  const asRoot = process.getuid?.() === 0;
  const owner = asRoot ? postgresUser() : null;
  if (asRoot && !owner) return { skip: 'running as root and there is no postgres user to run PostgreSQL as' };
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-pg-'));
  const data = path.join(dir, 'data');
  if (owner) fs.chownSync(dir, owner.uid, owner.gid);
  const run = (program, args) => execFileSync(asRoot ? 'runuser' : program, asRoot ? ['-u', 'postgres', '--', program, ...args] : args, {
    stdio: ['ignore', 'pipe', 'pipe'], encoding: 'utf8',
  });
  const port = await freePort();
  try {
    run(initdb, ['-D', data, '-U', 'velmora', '--auth=trust', '-E', 'UTF8', '--locale=C']);
    run(pgCtl, ['-D', data, '-l', path.join(dir, 'log'), '-w', '-t', '60', '-o',
      `-p ${port} -k ${dir} -c listen_addresses=127.0.0.1 -c fsync=off`, 'start']);
  } catch (error) {
    const log = fs.existsSync(path.join(dir, 'log')) ? fs.readFileSync(path.join(dir, 'log'), 'utf8') : '';
    fs.rmSync(dir, { recursive: true, force: true });
    return { skip: `PostgreSQL did not start: ${String(error.stderr || error.message).trim()} ${log.trim()}`.slice(0, 600) };
  }
  const url = (database) => `postgres://velmora@127.0.0.1:${port}/${database}`;
  let databases = 0;
  return {
    url,
    async newDatabase() {
      databases += 1;
      const name = `velmora_${databases}`;
      const admin = new pg.Client({ connectionString: url('postgres') });
      await admin.connect();
      try {
        await admin.query(`CREATE DATABASE ${name}`);
      } finally {
        await admin.end();
      }
      return url(name);
    },
    stop() {
      try {
        run(pgCtl, ['-D', data, '-m', 'immediate', '-w', 'stop']);
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    },
  };
}
