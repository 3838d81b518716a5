// Every button of the lobby and of the table but those that wait for the end of a round (see
// buttons.mjs; buttons_rounds.test.mjs plays those).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { declaredButtons, lobbyRows, playButtons, screens, tableRows } from './buttons.mjs';

test('the rows name every button of the lobby and of the table', () => {
  const rows = [...lobbyRows(null), ...tableRows(null, null, null)];
  const named = new Set(rows.flatMap((row) => [row.button, ...(row.alsoTaps ?? [])]));
  for (const [screen, headers] of Object.entries(screens)) {
    const missing = headers.flatMap(declaredButtons).filter((button) => !named.has(button));
    assert.deepEqual(missing, [], `buttons of the ${screen} without a row`);
  }
});

test('every button of the lobby and of the table answers against the practice server', { timeout: 840_000 }, async (t) => {
  await playButtons(t, { lobby: true, tableRow: (row) => !row.rounds });
});
