// The server's log: one line per event, written to standard output. Callers pass only what is
// safe to show; passwords, one-time codes (other than the delivery line) and tokens never reach it.

export function createLogger(write = (line) => process.stdout.write(line + '\n')) {
  return {
    info(text) {
      write(`${new Date().toISOString()} ${text}`);
    },
  };
}

export const silentLogger = { info() {} };
