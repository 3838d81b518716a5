import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { GiftRefusal } from '../src/chips-gifts.js';
import { person, request, startServer } from './support/server.js';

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

const sendChips = (from, to, chips, fromPlayerId = from.id) => request(from.main, 'SendChips', { fromPlayerId, toPlayerId: to.id, chips });

describe('sending chips to a buddy', () => {
  let env;
  let asha;
  let ravi;
  let stranger;
  let blocked;
  let blocker;
  const chipsOf = (p) => env.server.accounts.chips(p.id);
  const everyone = () => [asha, ravi, stranger, blocked, blocker];
  const total = async () => (await Promise.all(everyone().map(chipsOf))).reduce((sum, chips) => sum + chips, 0);

  before(async () => {
    env = await startServer({ timers: new VirtualTimers() });
    [asha, ravi, stranger, blocked, blocker] = await Promise.all(['asha', 'ravi', 'stranger', 'blocked', 'blocker'].map((name) => person(env, name)));
    await makeBuddies(asha, ravi);
    // Buddies first, then a block each way: the block ends the friendship.
    await makeBuddies(asha, blocked);
    await ok(asha.main, 'BuddyAction', { playerId: asha.id, action: 'block', buddyId: blocked.id });
    await makeBuddies(asha, blocker);
    await ok(blocker.main, 'BuddyAction', { playerId: blocker.id, action: 'block', buddyId: asha.id });
  });
  after(() => env.close());

  const refusals = [
    ['999 chips, below the least gift', () => [asha, ravi, 999], GiftRefusal.tooFew],
    ['a negative amount', () => [asha, ravi, -5000], GiftRefusal.tooFew],
    ['a fraction of a chip', () => [asha, ravi, 1500.5], GiftRefusal.notWhole],
    ['more than the balance', () => [asha, ravi, 1_000_001], GiftRefusal.tooMany],
    ['a number beyond 64 bits', () => [asha, ravi, 1e30], GiftRefusal.tooMany],
    ['a number beyond exact integers', () => [asha, ravi, 2 ** 53 + 2], GiftRefusal.tooMany],
    ['to a stranger', () => [asha, stranger, 1000], GiftRefusal.notBuddy],
    ['to a player the sender blocked', () => [asha, blocked, 1000], 'Unblock this player to send chips.'],
    ['from a player the sender blocked', () => [blocked, asha, 1000], 'You can not send chips to this player.'],
    ['to a player who blocked the sender', () => [asha, blocker, 1000], 'You can not send chips to this player.'],
    ['from a player who blocked the receiver', () => [blocker, asha, 1000], 'Unblock this player to send chips.'],
    ['to oneself', () => [asha, asha, 1000], 'You can not send chips to yourself.'],
  ];
  for (const [title, args, message] of refusals) {
    it(`refuses ${title} and moves no chips`, async () => {
      const before_ = await Promise.all(everyone().map(chipsOf));
      const answer = await sendChips(...args());
      assert.deepEqual([answer.status, answer.message], ['fail', message]);
      assert.deepEqual(await Promise.all(everyone().map(chipsOf)), before_);
    });
  }

  it('refuses a gift made in another player\'s name', async () => {
    const answer = await sendChips(asha, ravi, 1000, stranger.id);
    assert.deepEqual([answer.status, answer.message], ['fail', 'You can only act for your own account.']);
  });

  it('moves exactly 1000 chips to a buddy, tells the buddy and keeps the total', async () => {
    const sum = await total();
    const answer = await sendChips(asha, ravi, 1000);
    assert.deepEqual(answer, { status: 'success', message: 'The chips have been sent.', result: '' });
    assert.deepEqual([(await chipsOf(asha)), (await chipsOf(ravi))], [999_000, 1_001_000]);
    assert.equal(await total(), sum, 'chips conserved');
    const { list } = (await ok(ravi.main, 'GetPlayerNotifications', { playerId: ravi.id })).result;
    const gift = list.find((n) => n.type === 'send_chips');
    assert.deepEqual([gift.fromPlayerId, gift.chips, gift.name], [asha.id, 1000, 'Player asha']);
    const profile = await ok(asha.main, 'PlayerProfile', { playerId: asha.id });
    assert.equal(profile.result.chips, 999_000);
  });

  it('takes one of two gifts at once that the balance only covers once', async () => {
    const sum = await total();
    const [first, second] = await Promise.all([sendChips(asha, ravi, 600_000), sendChips(asha, ravi, 600_000)]);
    assert.deepEqual([first.status, second.status].sort(), ['fail', 'success']);
    assert.deepEqual([(await chipsOf(asha)), (await chipsOf(ravi))], [399_000, 1_601_000]);
    assert.equal(await total(), sum, 'chips conserved');
  });

  it('sends the whole balance, and nothing more after it', async () => {
    await ok(ravi.main, 'SendChips', { fromPlayerId: ravi.id, toPlayerId: asha.id, chips: 1_601_000 });
    assert.equal(await chipsOf(ravi), 0);
    const answer = await sendChips(ravi, asha, 1000);
    assert.deepEqual([answer.status, answer.message], ['fail', GiftRefusal.tooMany]);
    assert.equal(await chipsOf(asha), 2_000_000);
  });
});
