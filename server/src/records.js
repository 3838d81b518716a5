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

export function getPlayerProfileResponse(player, { isSelf }) {
  const picture = pictureOf(player);
  return {
    username: player.username || '',
    name: player.name,
    playerId: player.id,
    userId: player.user_id,
    chips: player.chips,
    diamonds: player.diamonds,
    friendsCount: 0,
    xpLevel: levelOf(player).level,
    bestHand: JSON.parse(player.best_hand),
    gamePlayed: player.games_played,
    gameWon: player.games_won,
    biggestChipsWon: player.biggest_chips_won,
    highestChipWon: player.biggest_chips_won,
    isBlock: false,
    addBuddy: !isSelf,
    buddyType: 'normal',
    ...picture,
  };
}

// The profile of a bot seated at a table: its name, picture and chips, and no history.
export function botProfileResponse(bot, chips) {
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
    isBlock: false,
    addBuddy: false,
    buddyType: 'normal',
    fbPlayerId: '',
    profilePictureType: bot.profilePictureType,
    profilePictureUrl: '',
    avatarId: bot.avatarId,
  };
}

// What a table needs to show a seated person.
export function tableProfile(player) {
  return { playerId: player.id, name: player.name, ...pictureOf(player) };
}

export function balanceUpdate(player, roomId = '') {
  return { roomId, playerId: player.id, chips: player.chips, diamonds: player.diamonds };
}
