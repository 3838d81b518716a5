import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { BonusCycle } from '../src/accounts.js';
import { request, signedIn, startServer } from './support/server.js';

const day = 24 * 3600 * 1000;

describe('daily bonus', () => {
  it('runs a seven-day cycle, once a day, and starts over after a missed day', async () => {
    let clock = Date.UTC(2026, 0, 1, 12);
    const env = await startServer({ now: () => clock, startingChips: 0, startingDiamonds: 0 });
    try {
      const { socket, player } = await signedIn(env, 'daily');
      let chips = 0;
      let diamonds = 0;
      for (let n = 1; n <= 8; n++) {
        const offer = await request(socket, 'GetDailyBonus', { playerId: player.playerId });
        assert.equal(offer.status, 'success');
        const expected = BonusCycle[(n - 1) % 7];
        assert.equal(offer.result.bonusDayNumber, expected.bonusDayNumber);
        assert.equal(offer.result.bonusChips, expected.bonusChips);
        assert.equal(offer.result.dayList.length, 7);
        const claimed = await request(socket, 'AddDailyBonus', { playerId: player.playerId });
        chips += expected.bonusChips;
        diamonds += expected.bonusDiamonds;
        assert.deepEqual(claimed.result, { chips, diamond: diamonds });
        assert.equal((await request(socket, 'GetDailyBonus', { playerId: player.playerId })).status, 'fail');
        assert.equal((await request(socket, 'AddDailyBonus', { playerId: player.playerId })).status, 'fail');
        clock += day;
      }
      clock += day;
      const afterGap = await request(socket, 'GetDailyBonus', { playerId: player.playerId });
      assert.equal(afterGap.result.bonusDayNumber, 1);
    } finally {
      await env.close();
    }
  });

  it('pushes the new balance on the default namespace', async () => {
    const env = await startServer();
    try {
      const { socket, player } = await signedIn(env, 'pushed');
      const pushed = new Promise((resolve) => socket.once('OnPlayerChipsDiamondsUpdate', resolve));
      const claimed = await request(socket, 'AddDailyBonus', { playerId: player.playerId });
      const record = await pushed;
      assert.deepEqual(record, { roomId: '', playerId: player.playerId, chips: claimed.result.chips, diamonds: claimed.result.diamond });
    } finally {
      await env.close();
    }
  });
});
