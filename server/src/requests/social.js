// Social requests of the default namespace: buddy lists and search, buddy requests and actions,
// Facebook friends, the live counters, notifications, table invitations, personal messages,
// chips sent to a buddy, reports of players, the leaderboards and the weekly contest.
// The rules live in the social store (social.js); these handlers read the payloads and build the
// records the client reads.

import { RequestError } from '../errors.js';
import { ok } from '../protocol.js';
import { buddyListObject, notificationObject } from '../records.js';
import { timeText } from '../social.js';
import { InvalidRequest } from '../validate.js';

const maxIdLength = 64;

// The ids of a `BuddyUseId` sent as JSON text ({"userId": [...]}), without repeats; throws
// InvalidRequest for anything else.
function idsOf(text) {
  let record;
  try {
    record = JSON.parse(text);
  } catch {
    throw new RequestError(InvalidRequest);
  }
  const ids = record?.userId;
  if (!Array.isArray(ids) || !ids.every((id) => typeof id === 'string' && id.length > 0 && id.length <= maxIdLength)) {
    throw new RequestError(InvalidRequest);
  }
  return [...new Set(ids)];
}

export function socialHandlers({ social, chipsGifts, reports, leaderboard, identity, now }) {
  const listOf = (rows) => {
    const time = now();
    const list = rows.map((row) => notificationObject(row, timeText(row.created_at, time)));
    return { count: list.length, list };
  };

  return {
    GetBuddiesList: {
      fields: { playerId: 'string', status: 'string' },
      async handle({ playerId }, { status }) {
        return ok({ buddies: (await social.list(playerId, status)).map(buddyListObject) });
      },
    },

    // With onlyMyBuddy false the answer is a list of the one player found (or none); with true
    // it is that buddy's record itself.
    SearchBuddy: {
      fields: { playerId: 'string', searchData: 'string', onlyMyBuddy: 'bool' },
      async handle({ playerId, fail }, { searchData, onlyMyBuddy }) {
        const found = await social.search(playerId, searchData, { onlyBuddies: onlyMyBuddy });
        if (onlyMyBuddy) return found ? ok(buddyListObject(found)) : fail('No buddy has this id.');
        return found ? ok({ buddies: [buddyListObject(found)] }) : ok({ buddies: [] }, 'No player has this id.');
      },
    },

    BuddyAction: {
      fields: { playerId: 'string', action: 'string', buddyId: { kind: 'string', max: maxIdLength } },
      async handle({ playerId, fail }, { action, buddyId }) {
        if (action === 'delete') return ok('', await social.remove(playerId, buddyId));
        if (action === 'block') return ok('', await social.block(playerId, buddyId));
        if (action === 'active') return ok('', await social.unblock(playerId, buddyId));
        return fail('Invalid action.');
      },
    },

    InviteBuddy: {
      fields: { fromInvite: 'string', toInvite: { kind: 'string', max: maxIdLength } },
      async handle({ playerId }, { toInvite }) {
        return ok('', await social.request(playerId, toInvite));
      },
    },

    GamePlayInvitation: {
      fields: {
        fromInvite: 'string', toInvite: { kind: 'string', max: 16 * 1024 }, roomId: 'string',
        namespace: { kind: 'string', max: maxIdLength },
      },
      async handle({ playerId }, { toInvite, roomId, namespace }) {
        return ok('', await social.invite(playerId, idsOf(toInvite), roomId, namespace));
      },
    },

    FbBuddy: {
      fields: { myPlayerId: 'string', fbAppIds: { kind: 'string', max: 64 * 1024 } },
      async handle({ playerId }, { fbAppIds }) {
        await social.reportFacebookFriends(playerId, idsOf(fbAppIds));
        return ok();
      },
    },

    GetLiveCounter: {
      fields: { playerId: 'string' },
      async handle({ playerId }) {
        return ok(await social.counters(playerId));
      },
    },

    GetPlayerNotifications: {
      fields: { playerId: 'string' },
      async handle({ playerId }) {
        return ok(listOf(await social.notifications(playerId)));
      },
    },

    PlayerNotificationsAction: {
      fields: { notificationId: { kind: 'string', max: maxIdLength }, action: 'string' },
      async handle({ playerId }, { notificationId, action }) {
        await social.answer(playerId, notificationId, action);
        return ok(listOf(await social.pendingNotifications(playerId)));
      },
    },

    RemoveNotification: {
      fields: { notificationId: { kind: 'string', max: maxIdLength } },
      async handle({ playerId }, { notificationId }) {
        await social.removeNotification(playerId, notificationId);
        return ok(listOf(await social.pendingNotifications(playerId)));
      },
    },

    SendChips: {
      fields: { fromPlayerId: 'string', toPlayerId: { kind: 'string', max: maxIdLength }, chips: 'number' },
      async handle({ playerId }, { toPlayerId, chips }) {
        await chipsGifts.send(playerId, toPlayerId, chips);
        return ok('', 'The chips have been sent.');
      },
    },

    ReportPlayer: {
      fields: {
        myPlayerId: 'string', playerId: { kind: 'string', max: maxIdLength }, reportType: 'string',
        reportMessage: { kind: 'string', max: 4096 },
      },
      async handle({ playerId: reporter }, { playerId, reportType, reportMessage }) {
        await reports.add(reporter, playerId, reportType, reportMessage);
        return ok('', 'Thank you. Your report has been sent.');
      },
    },

    GetLeaderboardList: {
      fields: { playerId: 'string', type: 'string' },
      async handle({ playerId }, { type }) {
        return ok({ leaderboard: (await leaderboard.list(playerId, type)).map(buddyListObject) });
      },
    },

    GetweeklyContestList: {
      fields: { playerId: 'string', week: 'string' },
      async handle({ playerId }, { week }) {
        const { entries, rank, prizes, chipsWon } = await leaderboard.week(playerId, week);
        return ok({
          winnerPosition1Chips: chipsWon[0] ?? 0,
          winnerPosition2Chips: chipsWon[1] ?? 0,
          winnerPosition3Chips: chipsWon[2] ?? 0,
          weeklyContest: entries.map(buddyListObject),
          rank,
          position1WinChipsAmount: prizes[0],
          position2WinChipsAmount: prizes[1],
          position3WinChipsAmount: prizes[2],
        });
      },
    },

    GetPersonalMessage: {
      fields: { fromPlayerId: 'string', toPlayerId: { kind: 'string', max: maxIdLength } },
      async handle({ playerId }, { toPlayerId }) {
        const messages = (await social.history(playerId, toPlayerId)).map((row) => ({
          fromPlayerId: row.from_player_id, fromPlayerName: row.from_name, message: row.message, notificationId: '',
        }));
        return ok({ messages });
      },
    },

    // The message goes back to the sender's connection too: the chat shows it when it comes back.
    SendPersonalMessage: {
      fields: { fromPlayerId: 'string', toPlayerId: { kind: 'string', max: maxIdLength }, message: { kind: 'string', max: 4096 } },
      async handle({ playerId }, { toPlayerId, message }) {
        const { toReceiver, toSender } = await social.sendMessage(playerId, toPlayerId, message);
        return {
          reply: ok(),
          after: () => {
            identity.emitTo(toPlayerId, '/', 'OnPersonalMessage', toReceiver);
            identity.emitTo(playerId, '/', 'OnPersonalMessage', toSender);
          },
        };
      },
    },
  };
}
