// The friendships between players, kept in the storage: buddy requests and buddies, Facebook friends,
// blocks, notifications and personal messages. A block wins over everything: it ends the
// friendship and the pending requests of the pair, hides the Facebook friendship while it lasts,
// and neither player can then request, invite, message or send chips to the other. Only buddies
// (accepted requests and Facebook friends, neither blocking the other) see each other's online
// status and table. Bots are no accounts, so they are nobody's buddies.
// Other features ask the graph through areBuddies, isBlockedEitherWay, relation and checkContact
// (which refuses chips to and from a blocked player, for one), and announce a chips gift with
// chipsReceived.

import crypto from 'node:crypto';
import { RequestError } from './errors.js';
import { visibleText } from './validate.js';

export const SocialLimits = Object.freeze({
  // Buddy requests of one player waiting for an answer.
  maxPendingRequests: 100,
  // A personal message, after cleaning, and the messages of a conversation answered at once (the latest).
  maxMessageLength: 500,
  historyLength: 100,
  // Notifications answered at once (the latest), buddies invited at once, Facebook ids reported at once.
  listLength: 100,
  maxInvitees: 100,
  maxFacebookIds: 1000,
  // An administrator notice, after cleaning.
  maxNoticeLength: 500,
});

export const NotificationType = Object.freeze({
  notice: 'player_notification',
  request: 'player_request',
  accepted: 'player_request_accept',
  declined: 'player_request_decline',
  invitation: 'game_play_request',
  block: 'player_block',
  unblock: 'player_unblock',
  unfriend: 'player_unfriend',
  chips: 'send_chips',
  message: 'personal_message',
});

// What each kind of contact is called in a refusal.
const contactWords = {
  request: ['send a buddy request to', 'send a buddy request'],
  message: ['send a message to', 'send a message'],
  chips: ['send chips to', 'send chips'],
};

export const PlayerNotFound = 'This player could not be found.';
export const NotificationGone = 'This notification is no longer available.';

const pairOf = (a, b) => (a < b ? [a, b] : [b, a]);

// When a notification came, as the list shows it.
export function timeText(thenMs, nowMs) {
  const seconds = Math.max(0, Math.floor((nowMs - thenMs) / 1000));
  const ago = (n, unit) => `${n} ${unit}${n === 1 ? '' : 's'} ago`;
  if (seconds < 60) return 'Just now';
  if (seconds < 3600) return ago(Math.floor(seconds / 60), 'minute');
  if (seconds < 86400) return ago(Math.floor(seconds / 3600), 'hour');
  if (seconds < 7 * 86400) return ago(Math.floor(seconds / 86400), 'day');
  const date = new Date(thenMs);
  const month = date.toLocaleString('en-GB', { month: 'short', timeZone: 'UTC' });
  return `${date.getUTCDate()} ${month} ${date.getUTCFullYear()}`;
}

export class Social {
  // tables: the running tables (for the seat a buddy holds); identity: who is online;
  // facebook: the Facebook service that confirms a reported friendship.
  constructor(storage, { accounts, identity, tables, facebook, now = () => Date.now(), log }) {
    this.storage = storage;
    this.accounts = accounts;
    this.identity = identity;
    this.tables = tables;
    this.facebook = facebook;
    this.now = now;
    this.log = log;
    this.q = {
      byUserId: 'SELECT * FROM players WHERE user_id = ?',
      byFb: 'SELECT id FROM players WHERE fb_id = ?',
      friendship: 'SELECT * FROM friendships WHERE player_a = ? AND player_b = ?',
      addFriendship: `INSERT INTO friendships (player_a, player_b, requested_by, accepted, created_at)
        VALUES (?, ?, ?, 0, ?)`,
      acceptFriendship: 'UPDATE friendships SET accepted = 1, created_at = ? WHERE player_a = ? AND player_b = ?',
      dropFriendship: 'DELETE FROM friendships WHERE player_a = ? AND player_b = ?',
      pendingOf: 'SELECT COUNT(*) AS n FROM friendships WHERE requested_by = ? AND accepted = 0',
      buddies: `SELECT player_b AS id FROM friendships WHERE player_a = @id AND accepted = 1
        UNION ALL SELECT player_a FROM friendships WHERE player_b = @id AND accepted = 1`,
      facebookFriends: `SELECT friend AS id FROM facebook_friends WHERE reporter = @id
        UNION SELECT reporter FROM facebook_friends WHERE friend = @id`,
      dropFacebookReports: 'DELETE FROM facebook_friends WHERE reporter = ?',
      addFacebookReport: 'INSERT INTO facebook_friends (reporter, friend) VALUES (?, ?) ON CONFLICT DO NOTHING',
      blocked: 'SELECT blocked AS id FROM blocks WHERE blocker = ?',
      blockers: 'SELECT blocker AS id FROM blocks WHERE blocked = ?',
      facebookPair: `SELECT 1 FROM facebook_friends
        WHERE (reporter = @a AND friend = @b) OR (reporter = @b AND friend = @a)`,
      block: 'SELECT 1 FROM blocks WHERE blocker = ? AND blocked = ?',
      addBlock: 'INSERT INTO blocks (blocker, blocked, created_at) VALUES (?, ?, ?) ON CONFLICT DO NOTHING',
      dropBlock: 'DELETE FROM blocks WHERE blocker = ? AND blocked = ?',
      notification: 'SELECT * FROM notifications WHERE id = ?',
      openNotification: 'SELECT id FROM notifications WHERE player_id = ? AND from_player_id = ? AND type = ?',
      addNotification: `INSERT INTO notifications (id, player_id, type, from_player_id, title, chips,
        namespace, room_id, table_name, boot_amount, is_read, created_at)
        VALUES (@id, @playerId, @type, @from, @title, @chips, @namespace, @roomId, @tableName, @bootAmount, 0, @at)`,
      renewNotification: `UPDATE notifications SET title = @title, chips = @chips, namespace = @namespace,
        room_id = @roomId, table_name = @tableName, boot_amount = @bootAmount, is_read = 0, created_at = @at WHERE id = @id`,
      dropNotification: 'DELETE FROM notifications WHERE id = ?',
      dropNotificationOfType: 'DELETE FROM notifications WHERE player_id = ? AND from_player_id = ? AND type = ?',
      dropNotificationsBetween: `DELETE FROM notifications WHERE type <> 'send_chips'
        AND ((player_id = @a AND from_player_id = @b) OR (player_id = @b AND from_player_id = @a))`,
      invitations: `SELECT id, from_player_id, room_id, namespace FROM notifications
        WHERE player_id = ? AND type = 'game_play_request'`,
      latestNotifications: `SELECT n.*, p.name AS from_name, p.fb_id AS from_fb_id,
        p.picture_type AS from_picture_type, p.picture_file AS from_picture_file, p.avatar_id AS from_avatar_id
        FROM notifications n LEFT JOIN players p ON p.id = n.from_player_id
        WHERE n.player_id = ? ORDER BY n.created_at DESC, n.${storage.insertionOrder} DESC LIMIT ?`,
      markRead: 'UPDATE notifications SET is_read = 1 WHERE id = ?',
      unread: 'SELECT COUNT(*) AS n FROM notifications WHERE player_id = ? AND is_read = 0',
      addMessage: `INSERT INTO personal_messages (player_a, player_b, from_player_id, message, created_at)
        VALUES (?, ?, ?, ?, ?)`,
      history: `SELECT * FROM (SELECT m.id, m.from_player_id, m.message, p.name AS from_name
        FROM personal_messages m JOIN players p ON p.id = m.from_player_id
        WHERE m.player_a = ? AND m.player_b = ? ORDER BY m.id DESC LIMIT ?) AS latest ORDER BY id`,
    };
  }

  // -- The graph ---------------------------------------------------------------------------

  // Everyone the player is linked with: normal buddies, Facebook friends, players the player
  // blocked and players who blocked the player (sets of player ids).
  async #graph(playerId, tx = this.storage) {
    const ids = async (sql, params) => new Set((await tx.all(sql, params)).map((row) => row.id));
    return {
      normal: await ids(this.q.buddies, { id: playerId }),
      fb: await ids(this.q.facebookFriends, { id: playerId }),
      blocked: await ids(this.q.blocked, [playerId]),
      blockers: await ids(this.q.blockers, [playerId]),
    };
  }

  // The buddies of a player: player id -> 'normal' (an accepted request) or 'fb' (a Facebook
  // friend only); nobody either of them blocked.
  async buddiesOf(playerId, graph, tx = this.storage) {
    graph ??= await this.#graph(playerId, tx);
    const buddies = new Map();
    for (const id of graph.normal) buddies.set(id, 'normal');
    for (const id of graph.fb) if (!buddies.has(id)) buddies.set(id, 'fb');
    for (const id of [...graph.blocked, ...graph.blockers]) buddies.delete(id);
    return buddies;
  }

  // How player `a` stands to player `b`: buddy ('normal', 'fb' or ''), blocked (a blocked b),
  // blockedBy (b blocked a), requested (a's request to b waits), requestedBy (b's request to a waits).
  async relation(a, b, tx = this.storage) {
    const [x, y] = pairOf(a, b);
    const friendship = a === b ? null : await tx.get(this.q.friendship, [x, y]);
    const blocked = Boolean(await tx.get(this.q.block, [a, b]));
    const blockedBy = Boolean(await tx.get(this.q.block, [b, a]));
    let buddy = '';
    if (!blocked && !blockedBy && a !== b) {
      if (friendship?.accepted) buddy = 'normal';
      else if (await tx.get(this.q.facebookPair, { a, b })) buddy = 'fb';
    }
    const pending = friendship && !friendship.accepted;
    return {
      buddy,
      blocked,
      blockedBy,
      requested: Boolean(pending && friendship.requested_by === a),
      requestedBy: Boolean(pending && friendship.requested_by === b),
    };
  }

  async areBuddies(a, b, tx = this.storage) {
    return (await this.relation(a, b, tx)).buddy !== '';
  }

  async isBlockedEitherWay(a, b) {
    return Boolean((await this.storage.get(this.q.block, [a, b])) || (await this.storage.get(this.q.block, [b, a])));
  }

  async buddyCount(playerId) {
    return (await this.buddiesOf(playerId)).size;
  }

  // The two offers of `viewer`'s view of `playerId`'s profile: isBlock (Block is offered: the
  // viewer has not blocked the player), addBuddy (Add is offered: they are not buddies), the
  // buddyType ('normal', 'fb', 'block' when the viewer blocked the player, '' otherwise) and the
  // player's friendsCount. The own profile offers neither Add nor Unblock.
  async profileOffers(viewer, playerId) {
    const friendsCount = await this.buddyCount(playerId);
    if (viewer === playerId) return { isBlock: true, addBuddy: false, buddyType: '', friendsCount };
    const { buddy, blocked } = await this.relation(viewer, playerId);
    return { isBlock: !blocked, addBuddy: buddy === '', buddyType: blocked ? 'block' : buddy, friendsCount };
  }

  // Throws the refusal when `from` may not reach `to` in this way: `to` is no account, or one of
  // them blocked the other. contact: 'request', 'message' or 'chips'.
  async checkContact(from, to, contact, tx = this.storage) {
    const [toWhom, what] = contactWords[contact];
    const other = await this.accounts.get(to, tx);
    if (!other) throw new RequestError(this.tables.bots.isBot(to) ? `You can not ${toWhom} this player.` : PlayerNotFound);
    if (from === to) throw new RequestError(`You can not ${toWhom} yourself.`);
    if (await tx.get(this.q.block, [from, to])) throw new RequestError(`Unblock this player to ${what}.`);
    if (await tx.get(this.q.block, [to, from])) throw new RequestError(`You can not ${toWhom} this player.`);
    return other;
  }

  // -- Lists and search ----------------------------------------------------------------------

  // Where a buddy sits, when the buddy is online and seated: { roomId, namespace }.
  async #tableOf(playerId) {
    const room = await this.tables.seatAnywhere(playerId);
    return room ? { roomId: room.roomId, namespace: room.namespace } : null;
  }

  // What a viewer may know of another player: a buddy's status and table, only the name,
  // picture, level and chips of anyone else.
  // Online: on any process of a group.
  async #entry(player, { buddyType, isBuddy, isAlreadyBuddy }) {
    const online = isBuddy && await this.identity.isOnlineAnywhere(player.id);
    return {
      player,
      buddyType,
      status: isBuddy ? (online ? 'online' : 'offline') : '',
      room: online ? await this.#tableOf(player.id) : null,
      isAlreadyBuddy,
    };
  }

  // How `viewer` sees `player` in a ranking (the leaderboards): a buddy with status and table,
  // anyone else with neither; the viewer sees themself as a buddy would. buddies: the viewer's
  // (buddiesOf), when the caller has them already.
  async listEntry(viewer, player, buddies) {
    buddies ??= await this.buddiesOf(viewer);
    if (player.id === viewer) return this.#entry(player, { buddyType: '', isBuddy: true, isAlreadyBuddy: false });
    const buddyType = buddies.get(player.id) ?? '';
    return this.#entry(player, { buddyType, isBuddy: buddyType !== '', isAlreadyBuddy: buddyType !== '' });
  }

  #sorted(entries) {
    const rank = (e) => (e.status === 'online' ? 0 : 1);
    return entries.sort((x, y) => rank(x) - rank(y)
      || x.player.name.localeCompare(y.player.name, 'en', { sensitivity: 'base' })
      || (x.player.id < y.player.id ? -1 : 1));
  }

  // One list of the buddies panel and the invite panel: 'normal', 'fb', 'block', 'online' or
  // 'offline'; online buddies first, then by name.
  async list(playerId, status) {
    const graph = await this.#graph(playerId);
    const buddies = await this.buddiesOf(playerId, graph);
    let chosen;
    if (status === 'normal') chosen = [...buddies].filter(([, type]) => type === 'normal');
    else if (status === 'fb') chosen = [...buddies.keys()].filter((id) => graph.fb.has(id)).map((id) => [id, 'fb']);
    else if (status === 'block') chosen = [...graph.blocked].map((id) => [id, 'block']);
    else if (status === 'online' || status === 'offline') {
      const online = await this.identity.onlineAmong([...buddies.keys()]);
      chosen = [...buddies].filter(([id]) => online.has(id) === (status === 'online'));
    } else {
      throw new RequestError('Please choose a valid buddy list.');
    }
    const entries = [];
    for (const [id, buddyType] of chosen) {
      const player = await this.accounts.get(id);
      if (!player) continue;
      const isBuddy = buddyType !== 'block';
      entries.push(await this.#entry(player, { buddyType, isBuddy, isAlreadyBuddy: isBuddy }));
    }
    return this.#sorted(entries);
  }

  // The player with this public id, as the searcher may see them, or null. onlyBuddies: only a
  // buddy of the searcher is found.
  async search(playerId, searchData, { onlyBuddies = false } = {}) {
    const userId = searchData.trim();
    if (!userId) throw new RequestError('Please enter a player id.');
    const player = await this.storage.get(this.q.byUserId, [userId]);
    if (player?.id === playerId) throw new RequestError('This is your own id.');
    if (!player) return null;
    const graph = await this.#graph(playerId);
    const buddyType = (await this.buddiesOf(playerId, graph)).get(player.id);
    if (buddyType) return this.#entry(player, { buddyType, isBuddy: true, isAlreadyBuddy: true });
    if (onlyBuddies) return null;
    if (graph.blocked.has(player.id)) return this.#entry(player, { buddyType: 'block', isBuddy: false, isAlreadyBuddy: false });
    // A request already sent leaves nothing to add.
    const { requested } = await this.relation(playerId, player.id);
    return this.#entry(player, { buddyType: '', isBuddy: false, isAlreadyBuddy: requested });
  }

  // Replaces the Facebook friends the player reported with these Facebook ids, keeping those
  // that the Facebook service confirms and that belong to accounts. Returns how many matched.
  async reportFacebookFriends(playerId, fbIds) {
    const me = await this.accounts.get(playerId);
    if (!me?.fb_id) throw new RequestError('Log in with Facebook to find your Facebook friends.');
    if (fbIds.length > SocialLimits.maxFacebookIds) {
      throw new RequestError(`You can report at most ${SocialLimits.maxFacebookIds} Facebook friends at once.`);
    }
    const friends = new Set();
    for (const fbId of fbIds) {
      if (fbId === me.fb_id || !this.facebook.areFriends(me.fb_id, fbId)) continue;
      const friend = await this.storage.get(this.q.byFb, [fbId]);
      if (friend && friend.id !== playerId) friends.add(friend.id);
    }
    await this.storage.transaction(async (tx) => {
      await tx.run(this.q.dropFacebookReports, [playerId]);
      for (const id of friends) await tx.run(this.q.addFacebookReport, [playerId, id]);
    });
    this.log.info(`facebook friends player=${playerId} reported=${fbIds.length} matched=${friends.size}`);
    return friends.size;
  }

  // -- Buddy actions -------------------------------------------------------------------------

  // A buddy request; answers the text to show. A request the other player had already sent
  // makes them buddies at once.
  request(from, to) {
    return this.storage.transaction((tx) => this.#requestNow(tx, from, to));
  }

  async #requestNow(tx, from, to) {
    await this.checkContact(from, to, 'request', tx);
    const [a, b] = pairOf(from, to);
    const friendship = await tx.get(this.q.friendship, [a, b]);
    if (friendship?.accepted) throw new RequestError('You are already buddies.');
    if (friendship && friendship.requested_by === from) throw new RequestError('You have already sent a buddy request to this player.');
    if (friendship) {
      await this.#acceptNow(tx, to, from);
      return 'You are now buddies.';
    }
    if ((await tx.get(this.q.pendingOf, [from])).n >= SocialLimits.maxPendingRequests) {
      throw new RequestError('You have too many buddy requests waiting for an answer.');
    }
    await tx.run(this.q.addFriendship, [a, b, from, this.now()]);
    await this.#notify(tx, to, NotificationType.request, from, { title: 'has sent a buddy request.' });
    this.log.info(`buddy request from=${from} to=${to}`);
    return 'Buddy request sent.';
  }

  // requester's request to accepter becomes a friendship.
  async #acceptNow(tx, requester, accepter) {
    const [a, b] = pairOf(requester, accepter);
    await tx.run(this.q.acceptFriendship, [this.now(), a, b]);
    await tx.run(this.q.dropNotificationOfType, [accepter, requester, NotificationType.request]);
    await this.#notify(tx, requester, NotificationType.accepted, accepter, { title: 'has accept your buddy request' });
    this.log.info(`buddy request accepted from=${requester} by=${accepter}`);
  }

  // "delete": ends a friendship, or takes back a request not yet answered.
  remove(playerId, otherId) {
    return this.storage.transaction((tx) => this.#removeNow(tx, playerId, otherId));
  }

  async #removeNow(tx, playerId, otherId) {
    if (!(await this.accounts.get(otherId, tx))) throw new RequestError(PlayerNotFound);
    const [a, b] = pairOf(playerId, otherId);
    const friendship = playerId === otherId ? null : await tx.get(this.q.friendship, [a, b]);
    if (friendship?.accepted) {
      await tx.run(this.q.dropFriendship, [a, b]);
      await this.#notify(tx, otherId, NotificationType.unfriend, playerId, { title: 'has removed you from buddies.' });
      this.log.info(`buddy removed player=${playerId} buddy=${otherId}`);
      return 'The player has been removed from your buddies.';
    }
    if (friendship && friendship.requested_by === playerId) {
      await tx.run(this.q.dropFriendship, [a, b]);
      await tx.run(this.q.dropNotificationOfType, [otherId, playerId, NotificationType.request]);
      this.log.info(`buddy request taken back from=${playerId} to=${otherId}`);
      return 'Your buddy request has been taken back.';
    }
    if ((await this.relation(playerId, otherId, tx)).buddy === 'fb') throw new RequestError('Facebook friends can not be removed from your buddies.');
    throw new RequestError('This player is not your buddy.');
  }

  async block(blocker, blocked) {
    if (!(await this.accounts.get(blocked))) {
      if (await this.tables.botCard(blocked, blocker, true)) return this.#botBlocked(blocker, blocked, true);
      throw new RequestError(PlayerNotFound);
    }
    if (blocker === blocked) throw new RequestError('You can not block yourself.');
    await this.storage.transaction((tx) => this.#blockNow(tx, blocker, blocked));
    return 'The player has been blocked.';
  }

  // The friendship, the pending requests and the notifications of the pair end with the block;
  // only the record of chips received stays.
  async #blockNow(tx, blocker, blocked) {
    if (await tx.get(this.q.block, [blocker, blocked])) return;
    await tx.run(this.q.addBlock, [blocker, blocked, this.now()]);
    await tx.run(this.q.dropFriendship, pairOf(blocker, blocked));
    await tx.run(this.q.dropNotificationsBetween, { a: blocker, b: blocked });
    await this.#notify(tx, blocked, NotificationType.block, blocker, { title: 'has block you.' });
    this.log.info(`block player=${blocker} blocked=${blocked}`);
  }

  async unblock(blocker, blocked) {
    if (!(await this.accounts.get(blocked))) {
      if (await this.tables.botCard(blocked, blocker, false)) return this.#botBlocked(blocker, blocked, false);
      throw new RequestError(PlayerNotFound);
    }
    await this.storage.transaction((tx) => this.#unblockNow(tx, blocker, blocked));
    return 'The player has been unblocked.';
  }

  // A bot at a table is blocked and unblocked like a player, in memory for as long as it exists
  // (tables.botCard made the change).
  #botBlocked(blocker, bot, blocked) {
    this.log.info(`${blocked ? 'block' : 'unblock'} from=${blocker} bot=${bot}`);
    return blocked ? 'The player has been blocked.' : 'The player has been unblocked.';
  }

  async #unblockNow(tx, blocker, blocked) {
    if ((await tx.run(this.q.dropBlock, [blocker, blocked])).changes === 0) return;
    await tx.run(this.q.dropNotificationOfType, [blocked, blocker, NotificationType.block]);
    await this.#notify(tx, blocked, NotificationType.unblock, blocker, { title: 'has unblock you.' });
    this.log.info(`unblock player=${blocker} unblocked=${blocked}`);
  }

  // -- Invitations ---------------------------------------------------------------------------

  // Invites buddies to the table the inviter sits at; every invited player must be a buddy.
  async invite(from, playerIds, roomId, namespace) {
    if (playerIds.length === 0) throw new RequestError('Please choose the buddies to invite.');
    if (playerIds.length > SocialLimits.maxInvitees) {
      throw new RequestError(`You can invite at most ${SocialLimits.maxInvitees} buddies at once.`);
    }
    const { table: room, seated } = await this.tables.tableOf(roomId, namespace, from);
    if (!room) throw new RequestError('This table is no longer available.');
    if (!seated) throw new RequestError('You can only invite buddies to a table you sit at.');
    const buddies = await this.buddiesOf(from);
    if (!playerIds.every((id) => buddies.has(id))) throw new RequestError('You can only invite your buddies.');
    const table = {
      title: `has invited you to play at table ${room.tableNumber}.`,
      namespace: room.namespace,
      roomId: room.roomId,
      tableName: `Table ${room.tableNumber}`,
      bootAmount: room.bootAmount,
    };
    await this.storage.transaction(async (tx) => {
      for (const id of playerIds) await this.#notify(tx, id, NotificationType.invitation, from, table);
    });
    this.log.info(`invitation from=${from} room=${room.roomId} players=${playerIds.length}`);
    return playerIds.length === 1 ? 'Your buddy has been invited.' : 'Your buddies have been invited.';
  }

  // -- Personal messages ---------------------------------------------------------------------

  // Stores the message and returns what the two players are pushed: the receiver's record names
  // the notification that announces it.
  async sendMessage(from, to, message) {
    const text = visibleText(message);
    if (!text) throw new RequestError('Please type a message.');
    if (text.length > SocialLimits.maxMessageLength) throw new RequestError('The message is too long.');
    await this.checkContact(from, to, 'message');
    const notificationId = await this.storage.transaction(async (tx) => {
      const [a, b] = pairOf(from, to);
      await tx.run(this.q.addMessage, [a, b, from, text, this.now()]);
      return this.#notify(tx, to, NotificationType.message, from, { title: text });
    });
    this.log.info(`personal message from=${from} to=${to}`);
    const record = { fromPlayerId: from, fromPlayerName: (await this.accounts.get(from)).name, message: text };
    return { toReceiver: { ...record, notificationId }, toSender: { ...record, notificationId: '' } };
  }

  // The latest messages between the two players, oldest first.
  async history(playerId, otherId) {
    if (!(await this.accounts.get(otherId))) throw new RequestError(PlayerNotFound);
    return this.storage.all(this.q.history, [...pairOf(playerId, otherId), SocialLimits.historyLength]);
  }

  // -- Notifications -------------------------------------------------------------------------

  // Adds a notification for `playerId`, or renews the one of the same kind from the same player
  // (one buddy request, one invitation, one message notice per sender). Chips gifts and
  // administrator notices always add one. Returns its id.
  async #notify(tx, playerId, type, from, fields = {}) {
    const row = {
      playerId, type, from, title: fields.title ?? '', chips: fields.chips ?? 0, namespace: fields.namespace ?? '',
      roomId: fields.roomId ?? '', tableName: fields.tableName ?? '', bootAmount: fields.bootAmount ?? 0, at: this.now(),
    };
    const open = from && type !== NotificationType.chips ? await tx.get(this.q.openNotification, [playerId, from, type]) : null;
    if (open) {
      await tx.run(this.q.renewNotification, { ...row, id: open.id });
      return open.id;
    }
    const id = crypto.randomBytes(12).toString('hex');
    await tx.run(this.q.addNotification, { ...row, id });
    return id;
  }

  // Chips that `from` sent to `to` (the sending itself is the caller's).
  async chipsReceived(from, to, chips, tx = this.storage) {
    await this.#notify(tx, to, NotificationType.chips, from, { title: 'has send chips to you.', chips });
  }

  // Stores an administrator notice; answers '' or why it was not stored.
  async notice(playerId, text, tx = this.storage) {
    const title = visibleText(text);
    if (!(await this.accounts.get(playerId, tx))) return 'No such player.';
    if (!title) return 'The notice is empty.';
    if (title.length > SocialLimits.maxNoticeLength) return `The notice is longer than ${SocialLimits.maxNoticeLength} characters.`;
    await this.#notify(tx, playerId, NotificationType.notice, null, { title });
    this.log.info(`admin notice stored player=${playerId}`);
    return '';
  }

  // Invitations to tables that closed, or that the inviter has left, can no longer be followed.
  async #dropStaleInvitations(playerId) {
    for (const row of await this.storage.all(this.q.invitations, [playerId])) {
      const { seated } = await this.tables.tableOf(row.room_id, row.namespace, row.from_player_id);
      if (!seated) await this.storage.run(this.q.dropNotification, [row.id]);
    }
  }

  // The latest notifications, newest first; they count as read from now on.
  async notifications(playerId) {
    await this.#dropStaleInvitations(playerId);
    return this.storage.transaction(async (tx) => {
      const rows = await tx.all(this.q.latestNotifications, [playerId, SocialLimits.listLength]);
      for (const row of rows) if (!row.is_read) await tx.run(this.q.markRead, [row.id]);
      return rows;
    });
  }

  // Without marking anything read (the answer to an action or a removal).
  async pendingNotifications(playerId) {
    await this.#dropStaleInvitations(playerId);
    return this.storage.all(this.q.latestNotifications, [playerId, SocialLimits.listLength]);
  }

  async counters(playerId) {
    await this.#dropStaleInvitations(playerId);
    const online = (await this.identity.onlineAmong([...(await this.buddiesOf(playerId)).keys()])).size;
    return { notificationsCounter: (await this.storage.get(this.q.unread, [playerId])).n, buddyOnlineCounter: online };
  }

  async #own(tx, playerId, notificationId) {
    const row = await tx.get(this.q.notification, [notificationId]);
    if (!row || row.player_id !== playerId) throw new RequestError(NotificationGone);
    return row;
  }

  // The answer to a notification: "accept" (a buddy request), "block" (its sender) or "decline"
  // (a buddy request; done with any other notification).
  async answer(playerId, notificationId, action) {
    // A refusal that also drops the notification is thrown once the drop is stored.
    const refusal = await this.storage.transaction((tx) => this.#answerNow(tx, playerId, notificationId, action));
    if (refusal) throw new RequestError(refusal);
  }

  async #answerNow(tx, playerId, notificationId, action) {
    const row = await this.#own(tx, playerId, notificationId);
    const from = row.from_player_id;
    const isRequest = row.type === NotificationType.request;
    if (action === 'block') {
      if (!from) throw new RequestError('Invalid action.');
      await this.#blockNow(tx, playerId, from);
      await tx.run(this.q.dropNotification, [row.id]);
      return '';
    }
    if (action !== 'accept' && action !== 'decline') throw new RequestError('Invalid action.');
    if (action === 'accept' && !isRequest) throw new RequestError('Invalid action.');
    await tx.run(this.q.dropNotification, [row.id]);
    if (!isRequest) return '';
    const [a, b] = pairOf(playerId, from);
    const friendship = await tx.get(this.q.friendship, [a, b]);
    const waiting = friendship && !friendship.accepted && friendship.requested_by === from;
    if (!waiting) return action === 'accept' ? 'This buddy request is no longer available.' : '';
    if (action === 'accept') {
      await this.#acceptNow(tx, from, playerId);
      return '';
    }
    await tx.run(this.q.dropFriendship, [a, b]);
    await this.#notify(tx, from, NotificationType.declined, playerId, { title: 'has decline your buddy request' });
    this.log.info(`buddy request declined from=${from} by=${playerId}`);
    return '';
  }

  async removeNotification(playerId, notificationId) {
    await this.storage.transaction(async (tx) => tx.run(this.q.dropNotification, [(await this.#own(tx, playerId, notificationId)).id]));
  }
}
