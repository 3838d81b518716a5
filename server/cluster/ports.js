// A free TCP port on the loopback address, for the servers a group or a test starts. Another
// program may still take it before the caller binds it; the callers start at once after asking.

import net from 'node:net';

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
