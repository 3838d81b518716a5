import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { openStorage } from '../src/storage/index.js';
import { person, request, startServer, tempDir } from './support/server.js';

async function ok(socket, event, payload) {
  const answer = await request(socket, event, payload);
  assert.equal(answer.status, 'success', `${event}: ${answer.message}`);
  return answer;
}

async function makeBuddies(a, b) {
  await ok(a.main, 'InviteBuddy', { fromInvite: a.id, toInvite: b.id });
  const { list } = (await ok(b.main, 'GetPlayerNotifications', { playerId: b.id })).result;
  const note = list.find((n) => n.type === 'player_request' && n.fromPlayerId === a.id);
  await ok(b.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'accept' });
}

const buddyAction = (p, action, other) => ok(p.main, 'BuddyAction', { playerId: p.id, action, buddyId: other.id });

// What the profile of `other` offers `viewer`: [isBlock, addBuddy, buddyType, friendsCount].
async function offers(viewer, other) {
  const { result } = await ok(viewer.main, 'GetPlayerProfile', { myPlayerId: viewer.id, playerId: other.id, roomId: '' });
  return [result.isBlock, result.addBuddy, result.buddyType, result.friendsCount];
}

describe('the offers of a profile', () => {
  let env;
  let me;
  let buddy;
  let blocked;
  let blocker;
  let stranger;
  let requested;
  before(async () => {
    env = await startServer({ timers: new VirtualTimers() });
    [me, buddy, blocked, blocker, stranger, requested] = await Promise.all(
      ['me', 'buddy', 'blocked', 'blocker', 'stranger', 'requested'].map((name) => person(env, name)));
    await makeBuddies(me, buddy);
    await makeBuddies(buddy, stranger);
    await makeBuddies(me, blocked);
    await buddyAction(me, 'block', blocked);
    await buddyAction(blocker, 'block', me);
    await ok(me.main, 'InviteBuddy', { fromInvite: me.id, toInvite: requested.id });
  });
  after(() => env.close());

  const cases = [
    ['a buddy: Block and Remove', () => buddy, [true, false, 'normal', 2]],
    ['a player I blocked: Unblock and (disabled) Add', () => blocked, [false, true, 'block', 0]],
    ['a player who blocked me: Block and Add', () => blocker, [true, true, '', 0]],
    ['a stranger with a buddy of their own: Block and Add', () => stranger, [true, true, '', 1]],
    ['a player my request waits at: Block and Add', () => requested, [true, true, '', 0]],
    ['my own profile: my buddies counted, nothing to add', () => me, [true, false, '', 1]],
  ];
  for (const [title, other, expected] of cases) {
    it(`offers for ${title}`, async () => {
      assert.deepEqual(await offers(me, other()), expected);
    });
  }

  it('follows an unblock and a removal', async () => {
    await buddyAction(me, 'active', blocked);
    assert.deepEqual(await offers(me, blocked), [true, true, '', 0], 'an unblock does not bring the friendship back');
    await buddyAction(me, 'delete', buddy);
    assert.deepEqual(await offers(me, buddy), [true, true, '', 1]);
    assert.deepEqual(await offers(buddy, me), [true, true, '', 0]);
  });
});

describe("a bot's profile", () => {
  let env;
  let me;
  let other;
  let bot;
  before(async () => {
    env = await startServer({ timers: new VirtualTimers() });
    [me, other] = await Promise.all(['bot_viewer', 'bot_other'].map((name) => person(env, name)));
    bot = { id: env.server.tables.bots.take().playerId };
  });
  after(() => env.close());

  it('is blocked and unblocked by one viewer, and refuses buddy requests', async () => {
    assert.deepEqual(await offers(me, bot), [true, true, '', 0]);
    const asked = await request(me.main, 'InviteBuddy', { fromInvite: me.id, toInvite: bot.id });
    assert.deepEqual([asked.status, asked.message], ['fail', 'You can not send a buddy request to this player.']);

    assert.equal((await buddyAction(me, 'block', bot)).message, 'The player has been blocked.');
    assert.deepEqual(await offers(me, bot), [false, true, '', 0], 'Unblock offered to the blocker');
    assert.deepEqual(await offers(other, bot), [true, true, '', 0], 'nobody else sees the block');
    assert.equal((await buddyAction(me, 'active', bot)).message, 'The player has been unblocked.');
    assert.deepEqual(await offers(me, bot), [true, true, '', 0]);
  });
});

describe('a database made before the highest balance was kept', () => {
  it('gains the column when it is opened, with no balance kept yet', async () => {
    const dir = tempDir();
    try {
      const old = await openStorage({ dataDir: dir });
      await old.run('ALTER TABLE players DROP COLUMN highest_chips');
      await old.run(`INSERT INTO players (id, user_id, name, chips, diamonds, created_at) VALUES ('p', '1', 'P', 5, 0, 0)`);
      await old.close();
      const storage = await openStorage({ dataDir: dir });
      assert.equal((await storage.get('SELECT highest_chips FROM players WHERE id = ?', ['p'])).highest_chips, 0);
      await storage.close();
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});
