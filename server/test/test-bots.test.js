// The test route that makes the bots of a development server predictable for end-to-end tests.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { nextPush, person, request, startServer } from './support/server.js';

const post = (env, query) => fetch(`${env.url}/test/bots?${query}`, { method: 'POST' });

test('POST /test/bots sets how bots play, how many seats they fill and whether they come and go', async () => {
  const timers = new VirtualTimers();
  const env = await startServer({ timers });
  try {
    for (const bad of ['play=clever', 'sideShow=maybe', 'players=1', 'players=8', 'players=x', 'comeAndGo=yes']) {
      const answer = await post(env, bad);
      assert.equal(answer.status, 400, bad);
      assert.equal((await answer.json()).status, 'fail');
    }
    assert.deepEqual(env.server.tables.bots.play, { steady: false, acceptSideShow: true, tableSize: 0, comeAndGo: false },
      'a refused call changes nothing; bots of a test server stay put');

    const set = await post(env, 'play=steady&sideShow=deny&players=2&comeAndGo=on');
    assert.equal(set.status, 200);
    assert.deepEqual(await set.json(), { status: 'success', play: { steady: true, acceptSideShow: false, tableSize: 2, comeAndGo: true } });
    const partial = await (await post(env, 'sideShow=accept&comeAndGo=off')).json();
    assert.deepEqual(partial.play, { steady: true, acceptSideShow: true, tableSize: 2, comeAndGo: false }, 'left-out values stay');

    const p = await person(env, 'alone');
    const game = await p.game('quick_play');
    const filled = nextPush(game, 'OnPlayerInfoList', (r) => r.result.length > 1);
    assert.equal((await request(game, 'JoinRoom', { playerId: p.id })).status, 'success');
    await timers.advance(3000);
    assert.equal((await filled).result.length, 2, 'one bot joins the person');
  } finally {
    await env.close();
  }
});

test('POST /test/bots is not there without --test', async () => {
  const plain = await startServer({ test: false });
  try {
    assert.equal((await post(plain, 'play=steady')).status, 404);
    assert.equal(plain.server.tables.bots.play.steady, false);
    assert.equal(plain.server.tables.bots.play.comeAndGo, true, 'bots come and go at the practice server');
  } finally {
    await plain.close();
  }
});
