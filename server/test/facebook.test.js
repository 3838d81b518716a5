import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { startServer } from './support/server.js';

const login = (env, fields) => fetch(`${env.url}/stand-in/facebook/login`, {
  method: 'POST',
  headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
  body: new URLSearchParams(fields).toString(),
}).then(async (res) => ({ status: res.status, body: await res.json() }));

const graph = (env, token, path) => {
  const query = new URLSearchParams({ path, access_token: token });
  return fetch(`${env.url}/stand-in/facebook/graph?${query}`).then(async (res) => ({ status: res.status, body: await res.json() }));
};

describe('Facebook test service', () => {
  let env;
  before(async () => {
    env = await startServer();
  });
  after(() => env.close());

  it('logs a test user in and answers the profile with the asked fields only', async () => {
    const { status, body } = await login(env, { name: 'Asha', email: 'Asha@Example.com' });
    assert.equal(status, 200);
    assert.match(body.accessToken, /^[0-9a-f]{48}$/);
    const me = await graph(env, body.accessToken, '/me?fields=id,name,email');
    assert.deepEqual(me.body, { id: body.id, name: 'Asha', email: 'asha@example.com' });
    const short = await graph(env, body.accessToken, '/me?fields=id,name');
    assert.deepEqual(short.body, { id: body.id, name: 'Asha' });
  });

  it('knows a test user again by the e-mail address', async () => {
    const first = await login(env, { name: 'Ravi', email: 'ravi@example.com' });
    const again = await login(env, { name: 'Ravi K', email: 'RAVI@example.com' });
    assert.equal(again.body.id, first.body.id);
    assert.notEqual(again.body.accessToken, first.body.accessToken);
  });

  const refusals = [
    ['no name', { email: 'x@example.com' }],
    ['no e-mail', { name: 'X' }],
    ['a bad e-mail', { name: 'X', email: 'not-an-address' }],
  ];
  for (const [title, fields] of refusals) {
    it(`refuses a login with ${title}`, async () => {
      const { status, body } = await login(env, fields);
      assert.equal(status, 400);
      assert.equal(body.accessToken, undefined);
    });
  }

  it('answers nothing without a valid token', async () => {
    for (const token of ['', 'deadbeef']) {
      const { status, body } = await graph(env, token, '/me?fields=id,name,email');
      assert.equal(status, 401);
      assert.equal(body.id, undefined);
    }
  });

  it('lists the other test users as friends, one page of at most the asked limit', async () => {
    const me = await login(env, { name: 'Mira', email: 'mira@example.com' });
    const friends = await graph(env, me.body.accessToken, '/me/friends?limit=100');
    assert.equal(friends.status, 200);
    const ids = friends.body.data.map((friend) => friend.id);
    assert.ok(ids.length >= 2);
    assert.ok(!ids.includes(me.body.id));
    for (const friend of friends.body.data) assert.equal(typeof friend.name, 'string');
    const one = await graph(env, me.body.accessToken, '/me/friends?limit=1');
    assert.equal(one.body.data.length, 1);
  });

  it('forgets a token at logout', async () => {
    const me = await login(env, { name: 'Dev', email: 'dev@example.com' });
    await fetch(`${env.url}/stand-in/facebook/logout?access_token=${me.body.accessToken}`, { method: 'POST' });
    const after = await graph(env, me.body.accessToken, '/me?fields=id');
    assert.equal(after.status, 401);
  });

  const post = (env, route, token, fields) => fetch(`${env.url}/stand-in/facebook/${route}?access_token=${token}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams(fields).toString(),
  }).then(async (res) => ({ status: res.status, body: await res.json() }));

  it('answers a feed share with a new post id, and refuses one without a web link or a token', async () => {
    const me = await login(env, { name: 'Sharer', email: 'sharer@example.com' });
    const share = { link: 'https://play.google.com/store/apps/details?id=com.velmora', name: 'Velmora', caption: 'Use my referral code & register: 42', description: 'Play' };
    const first = await post(env, 'feed', me.body.accessToken, share);
    const second = await post(env, 'feed', me.body.accessToken, share);
    assert.equal(first.status, 200);
    assert.match(first.body.postId, new RegExp(`^${me.body.id}_\\d+$`));
    assert.notEqual(second.body.postId, first.body.postId);
    assert.equal((await post(env, 'feed', me.body.accessToken, { ...share, link: 'javascript:alert(1)' })).status, 400);
    assert.equal((await post(env, 'feed', 'not-a-token', share)).status, 401);
  });

  it('sends an app request to at most the asked number of friends', async () => {
    const me = await login(env, { name: 'Inviter', email: 'inviter@example.com' });
    const answer = await post(env, 'apprequests', me.body.accessToken, { message: "Let's play", title: "Let's Play", max_recipients: '2' });
    assert.equal(answer.status, 200);
    assert.equal(answer.body.to.length, 2);
    assert.ok(!answer.body.to.includes(me.body.id));
  });
});
