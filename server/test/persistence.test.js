import assert from 'node:assert/strict';
import fs from 'node:fs';
import { describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { person, request, signedIn, startServer, tempDir, userLogin } from './support/server.js';

describe('a restart of the server', () => {
  it('keeps accounts, balances and session tokens', async () => {
    const dataDir = tempDir();
    const first = await startServer({ dataDir, startingChips: 5000 });
    const { socket, player, token } = await signedIn(first, 'steady');
    const bonus = await request(socket, 'AddDailyBonus', { playerId: player.playerId });
    assert.equal(bonus.status, 'success');
    assert.equal(bonus.result.chips, 6000);
    await first.close();

    const second = await startServer({ dataDir, startingChips: 1 });
    try {
      const login = await request(second.connect('/'), 'LoginPlayer', userLogin('steady'));
      assert.equal(login.status, 'success');
      assert.equal(login.result.playerId, player.playerId);
      assert.equal(login.result.chips, 6000);
      const resumed = second.connect('/', { auth: { token } });
      assert.equal((await request(resumed, 'ReconnectCommon', { playerId: player.playerId })).status, 'success');
      const twice = await request(resumed, 'AddDailyBonus', { playerId: player.playerId });
      assert.equal(twice.status, 'fail', 'the claim of today is remembered');
    } finally {
      await second.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it('gives the bets of an unfinished round back when it stops', async () => {
    const dataDir = tempDir();
    const timers = new VirtualTimers();
    const first = await startServer({ dataDir, timers, startingChips: 20_000 });
    const people = [await person(first, 'bettor1'), await person(first, 'bettor2')];
    for (const p of people) await request(await p.game('quick_play'), 'JoinRoom', { playerId: p.id });
    await timers.advance(5000);
    assert.deepEqual(await Promise.all(people.map((p) => first.server.accounts.chips(p.id))), [19_900, 19_900], 'the boot is in the pot');
    await first.close();

    const second = await startServer({ dataDir });
    try {
      assert.deepEqual(await Promise.all(people.map((p) => second.server.accounts.chips(p.id))), [20_000, 20_000]);
    } finally {
      await second.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
