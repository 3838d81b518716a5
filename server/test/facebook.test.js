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
});
