// The server's log: one line per event, written to standard output. Callers pass only what is
// safe to show; passwords, one-time codes (other than the delivery line) and tokens never reach it.
// Whatever a record holds, it stays one line: control characters, line and paragraph separators
// and the backslash are written as escapes (\n, \r, \t, \\, \u001b ...).

const escapes = { '\n': '\\n', '\r': '\\r', '\t': '\\t', '\\': '\\\\' };
const unsafe = /[\u0000-\u001f\u007f-\u009f\u2028\u2029\\]/g;

export function escapeLogText(text) {
  return String(text).replace(unsafe, (c) => escapes[c] ?? `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
}

export function createLogger(write = (line) => process.stdout.write(line + '\n')) {
  return {
    info(text) {
      write(`${new Date().toISOString()} ${escapeLogText(text)}`);
    },
  };
}

export const silentLogger = { info() {} };
