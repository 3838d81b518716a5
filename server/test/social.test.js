import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { Manager } from 'socket.io-client';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { SocialLimits, timeText } from '../src/social.js';
import {
  facebookUser, location, nextPush, person, recordPushes, registration, request, startProgram, startServer, tempDir, until,
  userLogin,
} from './support/server.js';

const userIdOf = async (env, p) => (await env.server.accounts.get(p.id)).user_id;
const ids = (list) => list.map((entry) => entry.playerId);
const idsText = (...playerIds) => JSON.stringify({ userId: playerIds });

async function ok(socket, event, payload) {
  const answer = await request(socket, event, payload);
  assert.equal(answer.status, 'success', `${event}: ${answer.message}`);
  return answer;
}

async function refused(socket, event, payload, message) {
  const answer = await request(socket, event, payload);
  assert.deepEqual([answer.status, answer.message], ['fail', message], event);
  return answer;
}

const buddies = async (p, status) => (await ok(p.main, 'GetBuddiesList', { playerId: p.id, status })).result.buddies;
const counters = async (p) => (await ok(p.main, 'GetLiveCounter', { playerId: p.id })).result;
const notifications = async (p) => (await ok(p.main, 'GetPlayerNotifications', { playerId: p.id })).result;
const search = async (p, searchData, onlyMyBuddy = false) => request(p.main, 'SearchBuddy', { playerId: p.id, searchData, onlyMyBuddy });
const befriend = (from, to) => request(from.main, 'InviteBuddy', { fromInvite: from.id, toInvite: to.id });
const buddyAction = (p, action, other) => request(p.main, 'BuddyAction', { playerId: p.id, action, buddyId: other.id });
const answerNotification = (p, notificationId, action) => request(p.main, 'PlayerNotificationsAction', { notificationId, action });
const sendMessage = (from, to, message) => request(from.main, 'SendPersonalMessage', { fromPlayerId: from.id, toPlayerId: to.id, message });
const history = async (p, other) => (await ok(p.main, 'GetPersonalMessage', { fromPlayerId: p.id, toPlayerId: other.id })).result.messages;
const noteOf = (list, type, from) => list.find((n) => n.type === type && (!from || n.fromPlayerId === from.id));

// Seats the person at a quick-play table: { socket, roomId }.
async function seat(p) {
  const socket = await p.game('quick_play');
  const join = await ok(socket, 'JoinRoom', { playerId: p.id });
  return { socket, roomId: join.result.roomId };
}

const invite = (from, roomId, namespace, ...to) => request(from.main, 'GamePlayInvitation', {
  fromInvite: from.id, toInvite: idsText(...to.map((p) => p.id)), roomId, namespace,
});

// Makes two people buddies through a request and its acceptance.
async function makeBuddies(a, b) {
  await ok(a.main, 'InviteBuddy', { fromInvite: a.id, toInvite: b.id });
  const request_ = noteOf((await notifications(b)).list, 'player_request', a);
  await ok(b.main, 'PlayerNotificationsAction', { notificationId: request_.notificationsId, action: 'accept' });
}

describe('the friendship of two players, from request to unblock', () => {
  let env;
  let asha;
  let ravi;
  let stranger;
  before(async () => {
    env = await startServer({ timers: new VirtualTimers() });
    asha = await person(env, 'asha');
    ravi = await person(env, 'ravi');
    stranger = await person(env, 'stranger');
  });
  after(() => env.close());

  it('finds a player by the public id and shows a stranger without status or table', async () => {
    const found = (await search(asha, (await userIdOf(env, ravi)))).result.buddies;
    assert.deepEqual(found, [{
      playerId: ravi.id, name: 'Player ravi', xpLevel: 1, chips: 1_000_000, buddyType: '', status: '',
      fbPlayerId: '', profilePictureType: 'avatar', profilePictureUrl: '', avatarId: 0, isAlreadyBuddy: 'false',
      room: { roomId: '', namespaceString: '' },
    }]);
  });

  it('sends a buddy request that reaches the receiver as an unread notification', async () => {
    const sent = await befriend(asha, ravi);
    assert.deepEqual([sent.status, sent.message], ['success', 'Buddy request sent.']);
    assert.equal((await befriend(asha, ravi)).message, 'You have already sent a buddy request to this player.');
    assert.equal((await search(asha, (await userIdOf(env, ravi)))).result.buddies[0].isAlreadyBuddy, 'true', 'nothing left to add');
    assert.deepEqual(await counters(ravi), { notificationsCounter: 1, buddyOnlineCounter: 0 });
    const { count, list } = await notifications(ravi);
    assert.equal(count, 1);
    assert.deepEqual({ ...list[0], notificationsId: '' }, {
      notificationsId: '', type: 'player_request', name: 'Player asha', time: 'Just now', title: 'has sent a buddy request.',
      fromPlayerId: asha.id, fbPlayerId: '', profilePictureType: 'avatar', profilePictureUrl: '', avatarId: 0,
      namespaceString: '', roomId: '', tableName: '', bootAmount: 0, chips: 0,
    });
    assert.equal((await counters(ravi)).notificationsCounter, 0, 'a listed notification counts as read');
    assert.equal((await notifications(ravi)).count, 1, 'and stays until it is answered');
  });

  it('makes both players buddies when the receiver accepts, and tells the sender', async () => {
    const note = noteOf((await notifications(ravi)).list, 'player_request', asha);
    const accepted = await ok(ravi.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'accept' });
    assert.deepEqual(accepted.result, { count: 0, list: [] });
    assert.deepEqual(await counters(asha), { notificationsCounter: 1, buddyOnlineCounter: 1 });
    const told = noteOf((await notifications(asha)).list, 'player_request_accept', ravi);
    assert.equal(told.name, 'Player ravi');
    const ashaList = await buddies(asha, 'normal');
    assert.deepEqual(ids(ashaList), [ravi.id]);
    assert.deepEqual([ashaList[0].buddyType, ashaList[0].status, ashaList[0].isAlreadyBuddy], ['normal', 'online', 'true']);
    assert.deepEqual(ids(await buddies(ravi, 'normal')), [asha.id]);
    assert.equal((await befriend(ravi, asha)).message, 'You are already buddies.');
  });

  it('shows the table a buddy sits at to the buddy only', async () => {
    const table = await seat(ravi);
    ravi.roomId = table.roomId;
    const seen = (await buddies(asha, 'normal'))[0].room;
    assert.deepEqual(seen, { roomId: table.roomId, namespaceString: 'teenpatti' });
    assert.deepEqual(ids(await buddies(asha, 'online')), [ravi.id]);
    assert.deepEqual(await buddies(asha, 'offline'), []);
    const asStranger = (await search(stranger, (await userIdOf(env, ravi)))).result.buddies[0];
    assert.deepEqual([asStranger.status, asStranger.room], ['', { roomId: '', namespaceString: '' }]);
    assert.deepEqual(await buddies(stranger, 'normal'), []);
    assert.equal((await counters(stranger)).buddyOnlineCounter, 0);
  });

  it('invites a buddy to the own table, and the invitation leads there', async () => {
    const sent = await invite(ravi, ravi.roomId, 'teenpatti', asha);
    assert.equal(sent.status, 'success', sent.message);
    const note = noteOf((await notifications(asha)).list, 'game_play_request', ravi);
    const room = env.server.tables.get(ravi.roomId);
    assert.deepEqual([note.roomId, note.namespaceString, note.tableName, note.bootAmount, note.title],
      [ravi.roomId, 'teenpatti', `Table ${room.tableNumber}`, room.config.bootAmount,
        `has invited you to play at table ${room.tableNumber}.`]);
    const table = env.connect(`/${note.namespaceString}`, { manager: asha.manager });
    const joined = await ok(table, 'JoinRoom', { playerId: asha.id, roomId: note.roomId });
    assert.equal(joined.result.roomId, ravi.roomId);
    await ok(asha.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'decline' });
  });

  it('exchanges personal messages, pushed to both connections and kept for the pair', async () => {
    const toRavi = nextPush(ravi.main, 'OnPersonalMessage');
    const back = nextPush(asha.main, 'OnPersonalMessage');
    await ok(asha.main, 'SendPersonalMessage', { fromPlayerId: asha.id, toPlayerId: ravi.id, message: ' <b>hi</b> ' });
    const pushed = await toRavi;
    assert.deepEqual({ ...pushed, notificationId: '' },
      { fromPlayerId: asha.id, fromPlayerName: 'Player asha', message: '<b>hi</b>', notificationId: '' });
    const note = noteOf((await notifications(ravi)).list, 'personal_message', asha);
    assert.equal(pushed.notificationId, note.notificationsId, 'the push names the notification that announces it');
    assert.equal((await back).notificationId, '', "the sender's copy announces nothing");
    await ok(ravi.main, 'SendPersonalMessage', { fromPlayerId: ravi.id, toPlayerId: asha.id, message: 'hello' });
    assert.deepEqual(await history(ravi, asha), [
      { fromPlayerId: asha.id, fromPlayerName: 'Player asha', message: '<b>hi</b>', notificationId: '' },
      { fromPlayerId: ravi.id, fromPlayerName: 'Player ravi', message: 'hello', notificationId: '' },
    ]);
    assert.deepEqual(await history(asha, ravi), await history(ravi, asha));
    assert.deepEqual(await history(stranger, ravi), []);
  });

  it('lets a block stop every contact from the blocked player and hide the blocker', async () => {
    const blocked = await buddyAction(ravi, 'block', asha);
    assert.deepEqual([blocked.status, blocked.message], ['success', 'The player has been blocked.']);
    assert.deepEqual(await buddies(asha, 'normal'), []);
    assert.deepEqual(await buddies(ravi, 'normal'), []);
    const blockList = await buddies(ravi, 'block');
    assert.deepEqual([ids(blockList), blockList[0].buddyType, blockList[0].status], [[asha.id], 'block', '']);
    const { list } = await notifications(asha);
    assert.ok(noteOf(list, 'player_block', ravi), 'the blocked player is told');
    assert.equal(noteOf((await notifications(ravi)).list, 'personal_message', asha), undefined, "the blocked player's notices are gone");
    const seenByAsha = (await search(asha, (await userIdOf(env, ravi)))).result.buddies[0];
    assert.deepEqual([seenByAsha.status, seenByAsha.room.roomId], ['', ''], "the blocker's table is hidden");
    assert.equal((await counters(asha)).buddyOnlineCounter, 0);

    await refused(asha.main, 'InviteBuddy', { fromInvite: asha.id, toInvite: ravi.id }, 'You can not send a buddy request to this player.');
    await refused(ravi.main, 'InviteBuddy', { fromInvite: ravi.id, toInvite: asha.id }, 'Unblock this player to send a buddy request.');
    await refused(asha.main, 'SendPersonalMessage', { fromPlayerId: asha.id, toPlayerId: ravi.id, message: 'hey' },
      'You can not send a message to this player.');
    await refused(ravi.main, 'SendPersonalMessage', { fromPlayerId: ravi.id, toPlayerId: asha.id, message: 'hey' },
      'Unblock this player to send a message.');
    const answer = await invite(asha, ravi.roomId, 'teenpatti', ravi);
    assert.deepEqual([answer.status, answer.message], ['fail', 'You can only invite your buddies.']);
    await assert.rejects(env.server.social.checkContact(asha.id, ravi.id, 'chips'), { message: 'You can not send chips to this player.' });
    await assert.rejects(env.server.social.checkContact(ravi.id, asha.id, 'chips'), { message: 'Unblock this player to send chips.' });
  });

  it('ends the block on unblock, leaving the friendship to be asked for again', async () => {
    const unblocked = await buddyAction(ravi, 'active', asha);
    assert.deepEqual([unblocked.status, unblocked.message], ['success', 'The player has been unblocked.']);
    assert.deepEqual(await buddies(ravi, 'block'), []);
    const { list } = await notifications(asha);
    assert.ok(noteOf(list, 'player_unblock', ravi));
    assert.equal(noteOf(list, 'player_block', ravi), undefined, 'the unblock replaces the block notice');
    assert.deepEqual(await buddies(asha, 'normal'), []);
    await assert.doesNotReject(env.server.social.checkContact(asha.id, ravi.id, 'chips'));
    await ok(asha.main, 'SendPersonalMessage', { fromPlayerId: asha.id, toPlayerId: ravi.id, message: 'friends again?' });
    assert.equal((await befriend(asha, ravi)).message, 'Buddy request sent.');
  });
});

describe('buddy requests, answers and removal', () => {
  let env;
  let a;
  let b;
  let c;
  before(async () => {
    env = await startServer();
    [a, b, c] = await Promise.all(['req_a', 'req_b', 'req_c'].map((name) => person(env, name)));
  });
  after(() => env.close());

  it('refuses requests that reach nobody', async () => {
    const { playerId: bot } = env.server.tables.bots.take();
    const cases = [
      ['oneself', a.id, 'You can not send a buddy request to yourself.'],
      ['an unknown player', 'no-such-player', 'This player could not be found.'],
      ['a bot', bot, 'You can not send a buddy request to this player.'],
    ];
    for (const [title, toInvite, message] of cases) {
      const answer = await request(a.main, 'InviteBuddy', { fromInvite: a.id, toInvite });
      assert.deepEqual([answer.status, answer.message], ['fail', message], title);
    }
    await refused(a.main, 'InviteBuddy', { fromInvite: b.id, toInvite: c.id }, 'You can only act for your own account.');
  });

  it('makes buddies at once when both asked each other', async () => {
    await ok(a.main, 'InviteBuddy', { fromInvite: a.id, toInvite: b.id });
    assert.equal((await befriend(b, a)).message, 'You are now buddies.');
    assert.deepEqual(ids(await buddies(a, 'normal')), [b.id]);
    assert.equal(noteOf((await notifications(b)).list, 'player_request', a), undefined, 'the answered request is gone');
    assert.ok(noteOf((await notifications(a)).list, 'player_request_accept', b));
  });

  it('tells the sender of a declined request, and the request is gone', async () => {
    await ok(c.main, 'InviteBuddy', { fromInvite: c.id, toInvite: a.id });
    const note = noteOf((await notifications(a)).list, 'player_request', c);
    await ok(a.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'decline' });
    assert.ok(noteOf((await notifications(c)).list, 'player_request_decline', a));
    assert.equal((await env.server.social.relation(c.id, a.id)).requested, false);
    assert.equal((await befriend(c, a)).message, 'Buddy request sent.', 'a declined player may ask again');
  });

  it('takes a request back with its notification', async () => {
    const note = noteOf((await notifications(a)).list, 'player_request', c);
    assert.equal((await buddyAction(c, 'delete', a)).message, 'Your buddy request has been taken back.');
    await refused(a.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'accept' },
      'This notification is no longer available.');
    assert.equal(noteOf((await notifications(a)).list, 'player_request', c), undefined);
  });

  it('lets only the receiver answer or remove a notification, with the actions its type allows', async () => {
    await ok(c.main, 'InviteBuddy', { fromInvite: c.id, toInvite: a.id });
    const note = noteOf((await notifications(a)).list, 'player_request', c);
    await refused(b.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'accept' },
      'This notification is no longer available.');
    await refused(b.main, 'RemoveNotification', { notificationId: note.notificationsId }, 'This notification is no longer available.');
    await refused(a.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'maybe' }, 'Invalid action.');
    const accept = noteOf((await notifications(a)).list, 'player_request_accept', b);
    await refused(a.main, 'PlayerNotificationsAction', { notificationId: accept.notificationsId, action: 'accept' }, 'Invalid action.');
    assert.ok(noteOf((await notifications(a)).list, 'player_request', c), 'a refused answer keeps the notification');
    const removed = await ok(a.main, 'RemoveNotification', { notificationId: accept.notificationsId });
    assert.equal(noteOf(removed.result.list, 'player_request_accept', b), undefined);
    assert.equal(removed.result.count, removed.result.list.length);
  });

  it('blocks the sender from a notification', async () => {
    const note = noteOf((await notifications(a)).list, 'player_request', c);
    await ok(a.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'block' });
    assert.deepEqual(ids(await buddies(a, 'block')), [c.id]);
    assert.equal((await env.server.social.relation(c.id, a.id)).requested, false, 'the block ended the request');
    assert.ok(noteOf((await notifications(c)).list, 'player_block', a));
    await ok(a.main, 'BuddyAction', { playerId: a.id, action: 'active', buddyId: c.id });
  });

  it('removes a buddy on both sides and tells the removed one', async () => {
    assert.equal((await buddyAction(a, 'delete', b)).message, 'The player has been removed from your buddies.');
    assert.deepEqual(await buddies(b, 'normal'), []);
    assert.ok(noteOf((await notifications(b)).list, 'player_unfriend', a));
    const cases = [
      ['delete', b, 'This player is not your buddy.'],
      ['block', a, 'You can not block yourself.'],
      ['befriend', b, 'Invalid action.'],
    ];
    for (const [action, other, message] of cases) {
      const answer = await buddyAction(a, action, other);
      assert.deepEqual([answer.status, answer.message], ['fail', message], action);
    }
    const unknown = await request(a.main, 'BuddyAction', { playerId: a.id, action: 'block', buddyId: 'nobody' });
    assert.deepEqual([unknown.status, unknown.message], ['fail', 'This player could not be found.']);
  });

  it('refuses a list it does not know', async () => {
    const answer = await request(a.main, 'GetBuddiesList', { playerId: a.id, status: 'friends' });
    assert.deepEqual([answer.status, answer.message, answer.result], ['fail', 'Please choose a valid buddy list.', {}]);
  });
});

describe('search', () => {
  let env;
  let a;
  let b;
  let c;
  before(async () => {
    env = await startServer();
    [a, b, c] = await Promise.all(['find_a', 'find_b', 'find_c'].map((name) => person(env, name)));
    await makeBuddies(a, b);
  });
  after(() => env.close());

  it('answers an empty list for an unknown id and refuses an empty or own id', async () => {
    for (const text of ['00000000', '9'.repeat(200)]) {
      const unknown = await search(a, text);
      assert.deepEqual([unknown.status, unknown.result], ['success', { buddies: [] }], text);
    }
    for (const [text, message] of [['  ', 'Please enter a player id.'], [(await userIdOf(env, a)), 'This is your own id.']]) {
      const answer = await search(a, text);
      assert.deepEqual([answer.status, answer.message], ['fail', message], text);
    }
  });

  it('shows each relation with its buddy type and offer', async () => {
    await ok(a.main, 'BuddyAction', { playerId: a.id, action: 'block', buddyId: c.id });
    const found = async (p) => (await search(a, (await userIdOf(env, p)))).result.buddies[0];
    const buddy = await found(b);
    assert.deepEqual([buddy.buddyType, buddy.status, buddy.isAlreadyBuddy], ['normal', 'online', 'true']);
    const blocked = await found(c);
    assert.deepEqual([blocked.buddyType, blocked.status, blocked.isAlreadyBuddy], ['block', '', 'false']);
    await ok(a.main, 'BuddyAction', { playerId: a.id, action: 'active', buddyId: c.id });
  });

  it('finds only own buddies for the invite panel, as the record itself', async () => {
    const buddy = await search(a, (await userIdOf(env, b)), true);
    assert.equal(buddy.status, 'success');
    assert.equal(buddy.result.playerId, b.id);
    const other = await search(a, (await userIdOf(env, c)), true);
    assert.deepEqual([other.status, other.message], ['fail', 'No buddy has this id.']);
  });
});

describe('invitations to a table', () => {
  let env;
  let host;
  let buddy;
  let other;
  let roomId;
  before(async () => {
    env = await startServer({ timers: new VirtualTimers() });
    [host, buddy, other] = await Promise.all(['host', 'guest', 'outsider'].map((name) => person(env, name)));
    await makeBuddies(host, buddy);
    ({ roomId } = await seat(host));
  });
  after(() => env.close());

  it('refuses what it cannot deliver', async () => {
    const bad = (toInvite, room = roomId, namespace = 'teenpatti') => request(host.main, 'GamePlayInvitation', {
      fromInvite: host.id, toInvite, roomId: room, namespace,
    });
    const cases = [
      ['no buddy chosen', bad(idsText()), 'Please choose the buddies to invite.'],
      ['a list that is no BuddyUseId', bad('{"userId":"x"}'), 'Invalid request.'],
      ['no JSON at all', bad('[oops'), 'Invalid request.'],
      ['too many ids', bad(idsText(...Array.from({ length: SocialLimits.maxInvitees + 1 }, (_, i) => `p${i}`))),
        `You can invite at most ${SocialLimits.maxInvitees} buddies at once.`],
      ['a table that does not exist', bad(idsText(buddy.id), 'no-room'), 'This table is no longer available.'],
      ['the table on another namespace', bad(idsText(buddy.id), roomId, 'teenpatti_hukum'), 'This table is no longer available.'],
      ['a player who is no buddy', bad(idsText(buddy.id, other.id)), 'You can only invite your buddies.'],
    ];
    for (const [title, answer, message] of cases) assert.deepEqual([(await answer).status, (await answer).message], ['fail', message], title);
    const notSeated = await invite(buddy, roomId, 'teenpatti', host);
    assert.deepEqual([notSeated.status, notSeated.message], ['fail', 'You can only invite buddies to a table you sit at.']);
    assert.equal(noteOf((await notifications(buddy)).list, 'game_play_request'), undefined, 'nothing was sent');
  });

  it('keeps one invitation per inviter, and drops it once the inviter has left the table', async () => {
    await ok(host.main, 'GamePlayInvitation', { fromInvite: host.id, toInvite: idsText(buddy.id), roomId, namespace: 'teenpatti' });
    await ok(host.main, 'GamePlayInvitation', { fromInvite: host.id, toInvite: idsText(buddy.id, buddy.id), roomId, namespace: 'teenpatti' });
    const list = (await notifications(buddy)).list.filter((n) => n.type === 'game_play_request');
    assert.equal(list.length, 1);
    assert.equal((await counters(buddy)).notificationsCounter, 0);
    await ok(host.main, 'GamePlayInvitation', { fromInvite: host.id, toInvite: idsText(buddy.id), roomId, namespace: 'teenpatti' });
    assert.equal((await counters(buddy)).notificationsCounter, 1, 'a renewed invitation is unread again');
    const table = await host.game('quick_play');
    await ok(table, 'LeaveTable', { playerId: host.id, roomId });
    assert.equal((await counters(buddy)).notificationsCounter, 0);
    assert.equal(noteOf((await notifications(buddy)).list, 'game_play_request'), undefined);
  });
});

describe('personal messages', () => {
  let env;
  let a;
  let b;
  before(async () => {
    env = await startServer();
    [a, b] = await Promise.all(['chat_a', 'chat_b'].map((name) => person(env, name)));
  });
  after(() => env.close());

  it('refuses empty, too long and misdirected messages', async () => {
    const cases = [
      ['', b.id, 'Please type a message.'],
      ['\u200b \n', b.id, 'Please type a message.'],
      ['x'.repeat(SocialLimits.maxMessageLength + 1), b.id, 'The message is too long.'],
      ['hi', a.id, 'You can not send a message to yourself.'],
      ['hi', 'nobody', 'This player could not be found.'],
    ];
    for (const [message, toPlayerId, expected] of cases) {
      await refused(a.main, 'SendPersonalMessage', { fromPlayerId: a.id, toPlayerId, message }, expected);
    }
    await ok(a.main, 'SendPersonalMessage', { fromPlayerId: a.id, toPlayerId: b.id, message: 'x'.repeat(SocialLimits.maxMessageLength) });
    await refused(a.main, 'GetPersonalMessage', { fromPlayerId: a.id, toPlayerId: 'nobody' }, 'This player could not be found.');
  });

  it('keeps the messages for an offline player, announced by one notification per sender', async () => {
    const bId = b.id;
    b.main.disconnect();
    await until(() => !env.server.social.identity.isOnline(bId), 'the player to go offline');
    assert.equal((await counters(a)).buddyOnlineCounter, 0);
    await ok(a.main, 'SendPersonalMessage', { fromPlayerId: a.id, toPlayerId: bId, message: 'are you there?' });
    await ok(a.main, 'SendPersonalMessage', { fromPlayerId: a.id, toPlayerId: bId, message: 'call me' });
    b = await relogin(env, 'chat_b');
    const list = (await notifications(b)).list.filter((n) => n.type === 'personal_message');
    assert.equal(list.length, 1);
    assert.equal(list[0].fromPlayerId, a.id);
    assert.deepEqual((await history(b, a)).slice(-2).map((m) => m.message), ['are you there?', 'call me']);
  });

  it('answers the latest messages of a long conversation, oldest first', async () => {
    const total = SocialLimits.historyLength + 5;
    for (let i = 0; i < total; i += 1) await env.server.social.sendMessage(b.id, a.id, `line ${i}`);
    const messages = await history(a, b);
    assert.equal(messages.length, SocialLimits.historyLength);
    assert.equal(messages.at(-1).message, `line ${total - 1}`);
    assert.equal(messages[0].message, `line ${total - SocialLimits.historyLength}`);
  });
});

// Logs an existing user in again on a new connection, as person() does for a new one.
async function relogin(env, username) {
  const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
  const main = env.connect('/', { manager });
  const login = await ok(main, 'LoginPlayer', userLogin(username));
  return { id: login.result.playerId, main, manager };
}

describe('Facebook friends', () => {
  let env;
  before(async () => {
    env = await startServer();
  });
  after(() => env.close());

  async function fbPerson(name, email) {
    const fb = await facebookUser(env, name, email);
    const main = env.connect('/');
    const login = await ok(main, 'LoginPlayer', {
      deviceId: 'd', isFbLogin: true, name, emailMobile: email, fbPlayerId: fb.id, platform: 'Linux', ...location,
      fcmToken: '', imeiNumber: '', fbAccessToken: fb.accessToken,
    });
    return { id: login.result.playerId, fbId: fb.id, main };
  }

  it('matches the reported friends with their accounts, on both sides', async () => {
    const mira = await fbPerson('Mira', 'mira@fb.com');
    const dev = await fbPerson('Dev', 'dev@fb.com');
    const onlyOnFacebook = await facebookUser(env, 'Nobody Plays', 'nobody@fb.com');
    await ok(mira.main, 'FbBuddy', { myPlayerId: mira.id, fbAppIds: idsText(dev.fbId, onlyOnFacebook.id, '404', mira.fbId) });
    const miraFriends = await buddies(mira, 'fb');
    assert.deepEqual([ids(miraFriends), miraFriends[0].buddyType, miraFriends[0].status, miraFriends[0].fbPlayerId],
      [[dev.id], 'fb', 'online', dev.fbId]);
    assert.deepEqual(ids(await buddies(dev, 'fb')), [mira.id]);
    assert.deepEqual(await buddies(mira, 'normal'), [], 'a Facebook friend is no buddy request');
    assert.equal((await counters(dev)).buddyOnlineCounter, 1);
    assert.deepEqual(ids(await buddies(dev, 'online')), [mira.id]);
    assert.equal(await env.server.social.areBuddies(mira.id, dev.id), true);
    await refused(mira.main, 'BuddyAction', { playerId: mira.id, action: 'delete', buddyId: dev.id },
      'Facebook friends can not be removed from your buddies.');

    await ok(dev.main, 'BuddyAction', { playerId: dev.id, action: 'block', buddyId: mira.id });
    assert.deepEqual(await buddies(mira, 'fb'), [], 'a block hides the Facebook friendship');
    await ok(dev.main, 'BuddyAction', { playerId: dev.id, action: 'active', buddyId: mira.id });
    assert.deepEqual(ids(await buddies(mira, 'fb')), [dev.id], 'and the unblock shows it again');

    await ok(mira.main, 'FbBuddy', { myPlayerId: mira.id, fbAppIds: idsText() });
    assert.deepEqual(await buddies(mira, 'fb'), [], 'the last report decides');
  });

  it('refuses a player who is not logged in with Facebook, and a list that is no BuddyUseId', async () => {
    const plain = await person(env, 'plain');
    await refused(plain.main, 'FbBuddy', { myPlayerId: plain.id, fbAppIds: idsText('1') }, 'Log in with Facebook to find your Facebook friends.');
    const fb = await fbPerson('Lila', 'lila@fb.com');
    await refused(fb.main, 'FbBuddy', { myPlayerId: fb.id, fbAppIds: '{"userId":[1,2]}' }, 'Invalid request.');
  });
});

describe('administrator notices and the notification list', () => {
  let env;
  before(async () => {
    env = await startServer();
  });
  after(() => env.close());

  it('stores a notice from the admin command and shows it at once to an online player', async () => {
    const p = await person(env, 'noticed');
    const shown = nextPush(p.main, 'OnNotification');
    const res = await fetch(`${env.url}/test/notify?playerId=${p.id}&text=${encodeURIComponent('Server restarts at 2')}`, { method: 'POST' });
    assert.equal(res.status, 200);
    assert.deepEqual(await shown, { message: 'Server restarts at 2' });
    assert.equal((await counters(p)).notificationsCounter, 1);
    const note = noteOf((await notifications(p)).list, 'player_notification');
    assert.deepEqual([note.name, note.title, note.fromPlayerId, note.profilePictureType], ['Admin', 'Server restarts at 2', '', 'avatar']);
    const answered = await ok(p.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'decline' });
    assert.deepEqual(answered.result, { count: 0, list: [] });
    await refused(p.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'decline' },
      'This notification is no longer available.');
    const refusals = [
      ['nobody', 'hi', 'No such player.'],
      [p.id, ' \u200b', 'The notice is empty.'],
      [p.id, 'x'.repeat(SocialLimits.maxNoticeLength + 1), `The notice is longer than ${SocialLimits.maxNoticeLength} characters.`],
    ];
    for (const [playerId, text, message] of refusals) {
      const res = await fetch(`${env.url}/test/notify?playerId=${playerId}&text=${encodeURIComponent(text)}`, { method: 'POST' });
      assert.deepEqual([res.status, (await res.json()).message], [400, message]);
    }
    assert.equal((await notifications(p)).count, 0);
  });

  it('takes the notice from the admin command on standard input', async () => {
    const dataDir = tempDir();
    const program = await startProgram(dataDir, ['--test']);
    try {
      const socket = program.connect('/');
      await ok(socket, 'RegisterPlayer', registration('console'));
      const { playerId } = (await ok(socket, 'LoginPlayer', userLogin('console'))).result;
      const shown = nextPush(socket, 'OnNotification');
      program.command('notify nobody Hello');
      program.command(`notify ${playerId} Free chips tonight`);
      assert.deepEqual(await shown, { message: 'Free chips tonight' });
      await until(() => program.log.includes('notify nobody: No such player.'), 'the refusal of the unknown player');
      const { list } = (await ok(socket, 'GetPlayerNotifications', { playerId })).result;
      assert.deepEqual(list.map((n) => [n.type, n.name, n.title]), [['player_notification', 'Admin', 'Free chips tonight']]);
    } finally {
      await program.kill('SIGTERM');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it('announces each chips gift on its own, and keeps them through a block', async () => {
    const giver = await person(env, 'giver');
    const taker = await person(env, 'taker');
    await env.server.social.chipsReceived(giver.id, taker.id, 5000);
    await env.server.social.chipsReceived(giver.id, taker.id, 1_000_000);
    const gifts = () => notifications(taker).then(({ list }) => list.filter((n) => n.type === 'send_chips').map((n) => [n.fromPlayerId, n.chips]));
    assert.deepEqual(await gifts(), [[giver.id, 1_000_000], [giver.id, 5000]]);
    await ok(taker.main, 'BuddyAction', { playerId: taker.id, action: 'block', buddyId: giver.id });
    assert.equal((await gifts()).length, 2);
  });

  it('lists the newest notifications first, no more than the list length', async () => {
    const p = await person(env, 'flooded');
    for (let i = 0; i < SocialLimits.listLength + 3; i += 1) await env.server.social.notice(p.id, `notice ${i}`);
    const { count, list } = await notifications(p);
    assert.equal(count, SocialLimits.listLength);
    assert.equal(list[0].title, `notice ${SocialLimits.listLength + 2}`);
    assert.equal((await counters(p)).notificationsCounter, 3, 'the ones not listed yet are still unread');
  });

  it('tells the time of a notification as a player reads it', () => {
    const now = Date.UTC(2026, 11, 31, 12, 0, 0);
    const cases = [
      [now - 5_000, 'Just now'],
      [now - 60_000, '1 minute ago'],
      [now - 45 * 60_000, '45 minutes ago'],
      [now - 2 * 3600_000, '2 hours ago'],
      [now - 86_400_000, '1 day ago'],
      [Date.UTC(2026, 11, 2, 9, 0, 0), '2 Dec 2026'],
      [now + 10_000, 'Just now'],
    ];
    for (const [then, text] of cases) assert.equal(timeText(then, now), text);
  });
});

describe('the friendships after a restart', () => {
  it('are kept in the database', async () => {
    const first = await startServer();
    const { dataDir } = first;
    const a = await person(first, 'keep_a');
    const b = await person(first, 'keep_b');
    await makeBuddies(a, b);
    await ok(a.main, 'SendPersonalMessage', { fromPlayerId: a.id, toPlayerId: b.id, message: 'see you' });
    await first.server.close();
    const second = await startServer({ dataDir });
    try {
      assert.equal(await second.server.social.areBuddies(a.id, b.id), true);
      assert.deepEqual((await second.server.social.history(b.id, a.id)).map((m) => m.message), ['see you']);
    } finally {
      await second.close();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

describe('pushes of a message', () => {
  it('reach the receiver and the sender only', async () => {
    const env = await startServer();
    try {
      const [a, b, c] = await Promise.all(['push_a', 'push_b', 'push_c'].map((name) => person(env, name)));
      const third = recordPushes(c.main, ['OnPersonalMessage']);
      const got = nextPush(b.main, 'OnPersonalMessage');
      await ok(a.main, 'SendPersonalMessage', { fromPlayerId: a.id, toPlayerId: b.id, message: 'just us' });
      assert.equal((await got).message, 'just us');
      await ok(a.main, 'GetLiveCounter', { playerId: a.id });
      assert.deepEqual(third, []);
    } finally {
      await env.close();
    }
  });
});
