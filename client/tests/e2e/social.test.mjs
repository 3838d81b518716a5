// Two players become buddies and meet at a table through the real clients and the local game
// server: A finds B by the id shown on profiles and sends a buddy request; B accepts it from the
// notifications; A sees B online; B, at a table, invites A, who joins from the notification; A
// and B exchange personal messages, the first arriving while B's chat is closed as a notification
// with Reply.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { logIn, register, screenshot, startClient, waitSettled } from './accounts.mjs';
import { startBoth, waitFor } from './flow.mjs';

const accountA = { name: 'Asha Social', username: 'ashasocial', password: 'secret123' };
const accountB = { name: 'Bala Social', username: 'balasocial', password: 'secret123' };

// The index of the first visible item of that path, or -1.
async function visibleIndex(client, path) {
  const count = await client.count(path);
  for (let i = 0; i < count; i += 1) {
    if ((await client.get(path, i)).visible) return i;
  }
  return -1;
}

async function tapVisible(client, path) {
  let index = -1;
  await waitFor(`a visible ${path}`, async () => (index = await visibleIndex(client, path)) >= 0);
  await client.tap(path, index);
}

async function text(client, path, index = 0) {
  return (await client.get(path, index)).text;
}

// The id shown on profiles, as the login's answer gave it.
async function ownUserId(client) {
  const line = (await client.log()).find((entry) => /"userId":"[^"]+"/.test(entry));
  assert.ok(line, 'no user id in the log');
  return line.match(/"userId":"([^"]+)"/)[1];
}

async function closeMessage(client) {
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel');
}

test('two buddies: request, acceptance, invitation to a table, personal messages', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const { work, server, client: a, passed } = await startBoth(t);
  await register(server, accountA);
  await register(server, accountB);
  const b = await startClient(t, server, work, 'second');
  await logIn(a, accountA.username, accountA.password);
  await logIn(b, accountB.username, accountB.password);
  const userIdB = await ownUserId(b);

  // A finds B by id and sends the request.
  await a.tap('LobbyPanel/btnBuddies');
  await waitSettled(a, 'BuddiesPanel');
  await a.type('BuddiesPanel/inputSearchedId', userIdB);
  await a.tap('BuddiesPanel/btnSearch');
  await waitFor('B in the search result', async () => (await text(a, 'BuddyRowObject/txtPlayerName')) === accountB.name);
  await a.tapWhenReady('BuddyRowObject/btnAddBuddy');
  await a.waitShown('messagePopupPanel');
  await closeMessage(a);
  assert.equal((await a.get('BuddyRowObject/btnAddBuddy')).visible, false, 'the add button goes once the request is sent');
  await a.tap('BuddiesPanel/btnClose');

  // B accepts it from the notifications.
  await b.tap('LobbyPanel/btnOpenNotificationPanel');
  await waitSettled(b, 'NotificationPanel');
  await tapVisible(b, 'BuddyNotificationRowObject/btnAccept');
  await waitFor('the answered request to go', async () => (await b.get('NotificationPanel/txtNoDataAvailable')).visible);
  await b.tap('NotificationPanel/btnClose');

  // A sees B online.
  await a.tap('LobbyPanel/btnBuddies');
  await waitSettled(a, 'BuddiesPanel');
  await waitFor('B among the buddies', async () => (await text(a, 'BuddyRowObject/txtPlayerName')) === accountB.name);
  assert.equal((await a.get('BuddyRowObject/imgStatusOnline')).color, '#2fa85a', 'B shows online');
  assert.equal((await a.get('BuddyRowObject/btnChat')).visible, true, 'an online buddy offers chat');
  assert.equal((await a.get('BuddyRowObject/btnJoin')).visible, false, 'B sits at no table yet');
  await screenshot(a, 'social-buddies');
  await a.tap('BuddiesPanel/btnClose');

  // B sits at a table of his own and invites A from an empty seat.
  await b.tap('LobbyPanel/btnCreatePrivateTable');
  await waitSettled(b, 'CreatePrivateTable');
  await b.tap('CreatePrivateTable/btnCreateTable');
  await waitSettled(b, 'GamePanel');
  await tapVisible(b, 'PlayerPanel/btnInvite');
  await waitSettled(b, 'InviteBuddiesPanel');
  await waitFor('A among the online buddies', async () => (await text(b, 'InviteBuddyRowObject/txtPlayerName')) === accountA.name);
  await b.tap('InviteBuddyRowObject/toggleSelect');
  await screenshot(b, 'social-invite');
  const inviteFrom = (await b.log()).length;
  await b.tap('InviteBuddiesPanel/btnInvite');
  await b.waitHidden('InviteBuddiesPanel');
  const invitation = await b.waitLog(/GamePlayInvitation.*"roomId"/, { from: inviteFrom });
  const roomId = invitation.match(/"roomId":"([^"]+)"/)[1];

  // A joins B's table from the notification.
  await a.tap('LobbyPanel/btnOpenNotificationPanel');
  await waitSettled(a, 'NotificationPanel');
  await waitFor('the invitation', async () => (await visibleIndex(a, 'BuddyNotificationRowObject/btnJoinTable')) >= 0);
  await screenshot(a, 'social-notifications');
  const joinFrom = (await a.log()).length;
  await tapVisible(a, 'BuddyNotificationRowObject/btnJoinTable');
  await waitSettled(a, 'GamePanel');
  assert.ok(!(await a.isShown('NotificationPanel')), 'the notifications are gone');
  assert.ok(!(await a.isShown('LobbyPanel')), 'the lobby is gone');
  await a.waitLog(new RegExp(`JoinRoom.*"roomId":"${roomId}"`), { from: joinFrom });

  // A writes to B from the table's buddies; B's chat is closed.
  await a.tap('GamePanel/btnBuddies');
  await waitSettled(a, 'BuddiesPanel');
  await waitFor('B among the buddies', async () => (await text(a, 'BuddyRowObject/txtPlayerName')) === accountB.name);
  await a.tapWhenReady('BuddyRowObject/btnChat');
  await waitSettled(a, 'PersonalChatPanel');
  await a.type('PersonalChatPanel/inputChat', 'Hello from <b>A</b>');
  await a.tap('PersonalChatPanel/btnSend');
  await waitFor('the own message back in the history', async () =>
    (await text(a, 'PersonalChatPanel/txtChatHistory')).includes('Hello from <b>A</b>'));

  // B gets it as a notification and replies from it.
  await b.tapWhenReady('GamePanel/btnNotification', { seconds: 30 });
  await waitSettled(b, 'NotificationPanel');
  await waitFor('the message notification', async () => (await visibleIndex(b, 'BuddyNotificationRowObject/btnReply')) >= 0);
  await tapVisible(b, 'BuddyNotificationRowObject/btnReply');
  await waitSettled(b, 'PersonalChatPanel');
  assert.ok(!(await b.isShown('NotificationPanel')), 'the notifications are gone');
  await waitFor('the stored history', async () =>
    (await text(b, 'PersonalChatPanel/txtChatHistory')) === `${accountA.name.slice(0, 8)}.. : Hello from <b>A</b>`);
  await b.type('PersonalChatPanel/inputChat', 'Hi A, welcome!');
  await b.tap('PersonalChatPanel/btnSend');
  await waitFor('B\'s reply at A, pushed while A\'s chat is open', async () =>
    (await text(a, 'PersonalChatPanel/txtChatHistory')).endsWith(`${accountB.name.slice(0, 8)}.. : Hi A, welcome!`));
  await screenshot(a, 'social-chat');
  passed();
});
