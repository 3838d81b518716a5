// What a group and the tests' servers need of this machine: free loopback ports and the path of
// the programs they start.

import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

// A free TCP port on the loopback address. Another program may still take it before the caller
// binds it; the callers start at once after asking.
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The program's path, from PATH or the system folders (haproxy lives in /usr/sbin).
export function program(name) {
  const folders = [...(process.env.PATH ?? '').split(':'), '/usr/sbin', '/sbin', '/usr/bin'];
  for (const folder of folders.filter(Boolean)) {
    const file = path.join(folder, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not installed (server/cluster/run and ./test install it through scripts/setup.sh)`);
}
