// The buttons of the table that wait for the end of a round: a side show and a show offered to the
// own player, and a side show asked of it (see buttons.mjs).
import { test } from 'node:test';
import { playButtons } from './buttons.mjs';

test('the side-show and show buttons answer against the practice server', { timeout: 2_400_000 }, async (t) => {
  await playButtons(t, { lobby: false, tableRow: (row) => row.rounds });
});
