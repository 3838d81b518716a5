// Checks shared by the fault cases: the client process still running and its output free of the
// marks a crash leaves, the screen free of the loader and of failure dialogs.
import assert from 'node:assert/strict';
import fs from 'node:fs';

const CRASH_MARKS = /Segmentation fault|\bSIGSEGV\b|\bAborted\b|\babort\(\)|terminate called|AddressSanitizer|runtime error:|stack overflow|QFATAL|ASSERT failure/i;

export function assertAlive(client, when) {
  assert.equal(client.process.exitCode, null, `the client still runs ${when} (exit code)`);
  assert.equal(client.process.signalCode, null, `the client still runs ${when} (signal)`);
}

// Lines of the client's own output (standard output and error) that tell of a crash.
export function crashLines(client) {
  return fs.readFileSync(client.logFile, 'utf8').split('\n').filter((line) => CRASH_MARKS.test(line));
}

export async function assertTableClear(client, when) {
  const shown = await client.panels();
  assert.ok(shown.includes('GamePanel'), `the table is shown ${when}: ${shown.join(', ')}`);
  assert.ok(!shown.includes('loader'), `no loader is left ${when}`);
  for (const dialog of ['messagePopupPanel', 'CustomMessagePopupPanel']) {
    if (shown.includes(dialog)) {
      const text = (await client.get(`${dialog}/txtMessage`)).text;
      assert.fail(`no dialog is left ${when}, yet ${dialog} says "${text}"`);
    }
  }
}
