// The records the server sends about players, built from database rows with the exact keys the
// client reads.

import { levelOf } from './accounts.js';

export function pictureOf(player) {
  return {
    fbPlayerId: player.fb_id || '',
    profilePictureType: player.picture_type,
    profilePictureUrl: player.picture_type === 'manual' ? player.picture_file : '',
    avatarId: player.avatar_id,
  };
}

export function registerResponse(player) {
  const picture = pictureOf(player);
  return {
    playerId: player.id,
    userId: player.user_id,
    username: player.username || '',
    name: player.name,
    chips: player.chips,
    diamonds: player.diamonds,
    xpLevel: levelOf(player).level,
    profilePictureType: picture.profilePictureType,
    profilePictureUrl: picture.profilePictureUrl,
    avatarId: picture.avatarId,
  };
}

export function loginResponse(player, room, sessionToken) {
  return {
    ...registerResponse(player),
    room: { roomId: room?.roomId || '', namespaceString: room?.namespace || '' },
    sessionToken,
  };
}

export function playerProfileResponse(player, { flashSale = false } = {}) {
  const { level, progress } = levelOf(player);
  return {
    chips: player.chips,
    diamonds: player.diamonds,
    xpLevel: level,
    xpLevelProgress: progress,
    username: player.username || '',
    isVerify: player.is_verified ? 'true' : 'false',
    fbPlayerId: player.fb_id || '',
    flashpopup: flashSale ? 'true' : 'false',
  };
}

// offers: how the viewer stands to the player (see Social.profileOffers): isBlock (Block is
// offered: the viewer has not blocked the player), addBuddy (Add is offered: not a buddy),
// buddyType and the player's friendsCount.
export function getPlayerProfileResponse(player, offers) {
  const picture = pictureOf(player);
  return {
    username: player.username || '',
    name: player.name,
    playerId: player.id,
    userId: player.user_id,
    chips: player.chips,
    diamonds: player.diamonds,
    friendsCount: offers.friendsCount,
    xpLevel: levelOf(player).level,
    bestHand: JSON.parse(player.best_hand),
    gamePlayed: player.games_played,
    gameWon: player.games_won,
    biggestChipsWon: player.biggest_chips_won,
    highestChipWon: player.highest_chips,
    isBlock: offers.isBlock,
    addBuddy: offers.addBuddy,
    buddyType: offers.buddyType,
    ...picture,
  };
}

// The profile of a bot seated at a table: its name, picture and chips, and no history. A bot is
// nobody's buddy, so Add is offered; Block unless the viewer blocked it (`blocked`).
export function botProfileResponse(bot, chips, blocked = false) {
  return {
    username: '',
    name: bot.name,
    playerId: bot.playerId,
    userId: '',
    chips,
    diamonds: 0,
    friendsCount: 0,
    xpLevel: 1,
    bestHand: [],
    gamePlayed: 0,
    gameWon: 0,
    biggestChipsWon: 0,
    highestChipWon: 0,
    isBlock: !blocked,
    addBuddy: true,
    buddyType: '',
    fbPlayerId: '',
    profilePictureType: bot.profilePictureType,
    profilePictureUrl: '',
    avatarId: bot.avatarId,
  };
}

// One player of a buddy list or a search, as the social store describes them (see Social.list):
// the status and table are given for buddies only.
export function buddyListObject({ player, buddyType, status, room, isAlreadyBuddy }) {
  return {
    playerId: player.id,
    name: player.name,
    xpLevel: levelOf(player).level,
    chips: player.chips,
    buddyType,
    status,
    ...pictureOf(player),
    isAlreadyBuddy: isAlreadyBuddy ? 'true' : 'false',
    room: { roomId: room?.roomId || '', namespaceString: room?.namespace || '' },
  };
}

// One notification row (joined with its sender's name and picture); an administrator notice
// has no sender and is shown as "Admin".
export function notificationObject(row, time) {
  const sender = row.from_player_id
    ? pictureOf({ fb_id: row.from_fb_id, picture_type: row.from_picture_type, picture_file: row.from_picture_file, avatar_id: row.from_avatar_id })
    : { fbPlayerId: '', profilePictureType: 'avatar', profilePictureUrl: '', avatarId: 0 };
  return {
    notificationsId: row.id,
    type: row.type,
    name: row.from_player_id ? row.from_name : 'Admin',
    time,
    title: row.title,
    fromPlayerId: row.from_player_id || '',
    ...sender,
    namespaceString: row.namespace,
    roomId: row.room_id,
    tableName: row.table_name,
    bootAmount: row.boot_amount,
    chips: row.chips,
  };
}

// What a table needs to show a seated person.
export function tableProfile(player) {
  return { playerId: player.id, name: player.name, ...pictureOf(player) };
}

export function balanceUpdate(player, roomId = '') {
  return { roomId, playerId: player.id, chips: player.chips, diamonds: player.diamonds };
}
