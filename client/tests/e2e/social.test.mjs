// Two players become buddies and meet at a table through the real clients and the local game
// server: A finds B by the id shown on profiles and sends a buddy request; B accepts it from the
// notifications; A sees B online and sends B chips from B's row, both balances moving by the
// amount; A opens the leaderboard on each tab; B, at a table, invites A, who joins from the notification; A
// and B exchange personal messages, the first arriving while B's chat is closed as a notification
// with Reply.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { logIn, register, screenshot, startClient, waitSettled } from './accounts.mjs';
import { chipText, messageText, startBoth, waitAnswer, waitFor } from './flow.mjs';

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

// The own balance as the server answers the own profile opened from the lobby, checked against
// the profile's and the lobby's display; the profile is closed again.
async function ownChips(client) {
  const from = (await client.log()).length;
  await client.tap('LobbyPanel/btnPlayerProfile');
  const answer = await waitAnswer(client, 'GetPlayerProfile', { from });
  assert.equal(answer.record.status, 'success', answer.record.message);
  await waitSettled(client, 'PlayerProfile');
  const { chips } = answer.record.result;
  assert.equal(await text(client, 'PlayerProfile/txtChips'), chipText(chips));
  await client.tap('PlayerProfile/btnClose');
  await client.waitHidden('PlayerProfile');
  await waitFor('the lobby to show the balance', async () => (await text(client, 'LobbyPanel/txtChipsValue')) === chipText(chips));
  return chips;
}

// Some visible leaderboard place or row shows that player's name (a long name shortened).
async function leaderboardShows(client, name) {
  const count = await client.count('LeaderBoardBuddyRowObject/txtPlayerName');
  for (let i = 0; i < count; i += 1) {
    const shown = await client.get('LeaderBoardBuddyRowObject/txtPlayerName', i);
    if (shown.visible && shown.text && name.startsWith(shown.text.replace(/\.\.$/, ''))) return true;
  }
  return false;
}

// Taps a leaderboard tab and waits for its answer; then either its players show or, for an empty
// answer, the tab's no-data text does.
async function leaderboardTab(client, button, event, listOf, noData) {
  const from = (await client.log()).length;
  await client.tap(`LeaderboardPanel/${button}`);
  const answer = await waitAnswer(client, event, { from });
  assert.equal(answer.record.status, 'success', `${button}: ${answer.record.message}`);
  await waitSettled(client, 'LeaderboardPanel');
  const players = listOf(answer.record.result);
  if (players.length === 0) {
    await waitFor(`${button}: the no-data text`, async () => (await client.get(`LeaderboardPanel/${noData}`)).visible);
  } else {
    await waitFor(`${button}: ${players[0].name} shown`, () => leaderboardShows(client, players[0].name));
    assert.equal((await client.get(`LeaderboardPanel/${noData}`)).visible, false, `${button}: no no-data text over the rows`);
  }
  return players;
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

  // A sends B chips from B's row: both balances move by the amount.
  const gift = 250_000;
  const chipsA = await ownChips(a);
  const chipsB = await ownChips(b);
  await a.tap('LobbyPanel/btnBuddies');
  await waitSettled(a, 'BuddiesPanel');
  await waitFor('B among the buddies', async () => (await text(a, 'BuddyRowObject/txtPlayerName')) === accountB.name);
  await a.tapWhenReady('BuddyRowObject/btnSendChipsButton');
  await waitSettled(a, 'SendChipsPanel');
  assert.equal((await a.get('SendChipsPanel/inputChips')).text, '1000', 'the field starts at the smallest amount');
  await a.type('SendChipsPanel/inputChips', String(gift));
  await waitFor('the short form of the amount', async () => (await text(a, 'SendChipsPanel/formattedText')) === '2.5 L');
  await screenshot(a, 'social-send-chips');
  const sendFrom = (await a.log()).length;
  await a.tap('SendChipsPanel/btnSend');
  const sent = await waitAnswer(a, 'SendChips', { from: sendFrom });
  assert.equal(sent.record.status, 'success', sent.record.message);
  await a.waitShown('messagePopupPanel');
  assert.equal(await messageText(a), sent.record.message);
  assert.ok(!(await a.isShown('SendChipsPanel')), 'the panel closes once the chips are sent');
  await waitFor("the lobby to show A's new balance", async () =>
    (await text(a, 'LobbyPanel/txtChipsValue')) === chipText(chipsA - gift));
  await closeMessage(a);
  await a.tap('BuddiesPanel/btnClose');
  await a.waitHidden('BuddiesPanel');
  assert.equal(await ownChips(a), chipsA - gift, "A's balance");
  assert.equal(await ownChips(b), chipsB + gift, "B's balance");

  // The leaderboard on each tab: Friends lists A and B; the weekly contest's own rank shows for
  // the current week only.
  await a.tap('LobbyPanel/btnLeaderboard');
  await waitSettled(a, 'LeaderboardPanel');
  const friends = await leaderboardTab(a, 'btnFriends', 'GetLeaderboardList', (r) => r.leaderboard, 'txtNoDataAvailable');
  assert.deepEqual(friends.map((p) => p.name).sort(), [accountA.name, accountB.name].sort(), 'the own player and the buddy');
  assert.equal((await a.get('LeaderboardPanel/imgFriendsSelected')).visible, true);
  await screenshot(a, 'social-leaderboard-friends');
  const global = await leaderboardTab(a, 'btnGlobal', 'GetLeaderboardList', (r) => r.leaderboard, 'txtNoDataAvailable');
  assert.ok(global.some((p) => p.name === accountA.name), 'the own player ranks globally');
  assert.equal((await a.get('LeaderboardPanel/imgGlobalSelected')).visible, true);
  await screenshot(a, 'social-leaderboard-global');
  await leaderboardTab(a, 'btnWeeklyContest', 'GetweeklyContestList', (r) => r.weeklyContest, 'txtWeeklyLeaderboardDataNotAvailable');
  assert.equal((await a.get('LeaderboardPanel/panelWeeklyContestPanel')).visible, true);
  assert.equal((await a.get('LeaderboardPanel/imgCurrentWeekSelected')).visible, true);
  assert.equal((await a.get('LeaderboardPanel/panelOwnPlayer')).visible, true, 'the own rank in the current week');
  await screenshot(a, 'social-leaderboard-this-week');
  await leaderboardTab(a, 'btnLastWeek', 'GetweeklyContestList', (r) => r.weeklyContest, 'txtWeeklyLeaderboardDataNotAvailable');
  assert.equal((await a.get('LeaderboardPanel/imgLastWeekSelected')).visible, true);
  assert.equal((await a.get('LeaderboardPanel/panelOwnPlayer')).visible, false, 'no own rank for the last week');
  await screenshot(a, 'social-leaderboard-last-week');
  await leaderboardTab(a, 'btnCurrentWeek', 'GetweeklyContestList', (r) => r.weeklyContest, 'txtWeeklyLeaderboardDataNotAvailable');
  assert.equal((await a.get('LeaderboardPanel/panelOwnPlayer')).visible, true, 'the own rank back with the current week');
  await a.tap('LeaderboardPanel/btnClose');
  await a.waitHidden('LeaderboardPanel');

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
