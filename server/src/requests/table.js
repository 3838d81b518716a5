// Requests of the game namespaces: choosing and leaving a table, the player's moves (handed to
// the table's engine), and the table extras: tips, dealers, chat and gifts.

import { RequestError } from '../errors.js';
import { Classes, classFor, Namespaces, NoLimitBoots, PrivateBoots } from '../lobby.js';
import { dealerPrice, giftPrice } from '../prices.js';
import { TableGone } from '../tables.js';
import { OwnerNotAnswering } from '../cluster.js';
import { ok } from '../protocol.js';
import { visibleText } from '../validate.js';

const kindOfNamespace = Object.fromEntries(Object.entries(Namespaces).map(([kind, name]) => [name, kind]));
const maxChatLength = 200;
const maxPrice = 100_000_000;

const atTable = { playerId: 'string', roomId: 'string' };

// Whole, non-negative chip amounts sent as JSON numbers.
function amountOf(value, what) {
  if (!Number.isSafeInteger(value) || value < 0 || value > maxPrice) throw new RequestError(`Invalid ${what}.`);
  return value;
}

// The listed price of a gift; the amount the request names must be that price.
function giftPriceOf(giftId, giftAmount) {
  const price = giftPrice(giftId);
  if (price === undefined) throw new RequestError('Please choose a valid gift.');
  if (giftAmount !== price) throw new RequestError('Invalid gift price.');
  return price;
}

// A chat line as the table sees it (see visibleText), refused when empty or too long.
function chatLine(message) {
  const text = visibleText(message);
  if (!text) throw new RequestError('Please type a message.');
  if (text.length > maxChatLength) throw new RequestError('The message is too long.');
  return text;
}

// The engine's answer (or the promise of it) as the reply: its error refused, otherwise a
// success, carrying the answer itself with withAnswer.
async function engineReply(pending, { withAnswer = false } = {}) {
  const answer = await pending;
  if (answer && answer.error) throw new RequestError(answer.error);
  return ok(withAnswer ? answer : '');
}

export function tableHandlers({ accounts, tables }) {
  const namespaceOf = (socket) => socket.nsp.name.slice(1);

  // The table named by the request, on this namespace, with the sender at it.
  function roomFor(socket, roomId, playerId, { seated = false } = {}) {
    const room = tables.get(roomId, namespaceOf(socket));
    if (!room) throw new RequestError(TableGone);
    if (seated ? !tables.isSeated(room, playerId) : !room.members.has(playerId) && !tables.isSeated(room, playerId)) {
      throw new RequestError(seated ? 'You are not seated at this table.' : 'You are not at this table.');
    }
    return room;
  }

  // A join here, or one that the process running the table answered ({ forwarded }).
  const joined = async (socket, playerId, pendingRoom) => {
    const room = await pendingRoom;
    if (room.forwarded) return room.forwarded;
    return { reply: ok(tables.joinResponse(room)), after: () => room.table.resubscribe(playerId) };
  };

  async function joinByRoomId(socket, playerId, roomId) {
    const room = tables.get(roomId, namespaceOf(socket));
    if (!room) throw new RequestError(TableGone);
    return tables.join(room, playerId, socket);
  }

  async function joinForm(socket, playerId, p) {
    const kind = kindOfNamespace[namespaceOf(socket)];
    if (p.roomId) return joinByRoomId(socket, playerId, p.roomId);
    const chips = await accounts.chips(playerId);
    switch (kind) {
      case 'quick_play': {
        const cls = classFor(chips);
        return tables.match(kind, { boot: cls.boot, classKey: cls.key }, playerId, socket);
      }
      case 'hukum': {
        if (p.gameType !== undefined && p.gameType !== 'hukum') throw new RequestError('Please choose a valid table.');
        const cls = classFor(chips);
        return tables.match(kind, { boot: cls.boot, gameType: 'hukum', blindOnly: Boolean(p.blind), classKey: cls.key }, playerId, socket);
      }
      case 'no_limit': {
        if (!NoLimitBoots.includes(p.bootAmount)) throw new RequestError('Please choose a valid boot amount.');
        return tables.match(kind, { boot: p.bootAmount }, playerId, socket);
      }
      case 'play_on': {
        if (!p.tableNumber || !['normal', 'hukum'].includes(p.gameType)) throw new RequestError('Please choose a valid table.');
        const room = tables.playOnTable(p.tableNumber, p.gameType);
        if (!room) throw new RequestError(TableGone);
        const cls = Classes.find((c) => c.key === room.classKey);
        if (chips < cls.minChips) throw new RequestError('You need more chips to play at this table.');
        if (tables.humansAt(room) >= room.config.maxPlayers && !tables.isSeated(room, playerId)) {
          throw new RequestError('This table is full. Please choose another table.');
        }
        return tables.join(room, playerId, socket);
      }
      default:
        throw new RequestError('Join a private table from its invitation.');
    }
  }

  // In a group, a request naming a table that runs on another process is answered there
  // (forwarded: a request that came that way is answered here). A table that this process
  // dropped while answering (another process took it over) answers that it is not answering,
  // so that the client asks again and reaches the table where it runs now.
  function routed(handlers) {
    if (!tables.group) return handlers;
    return Object.fromEntries(Object.entries(handlers).map(([event, handler]) => [event, {
      fields: handler.fields,
      async handle(context, p) {
        let roomId = p.roomId;
        if (!context.forwarded) {
          if (!roomId && event === 'JoinRoom' && p.tableNumber && kindOfNamespace[namespaceOf(context.socket)] === 'play_on') {
            roomId = await tables.playOnRoomId(p.tableNumber, p.gameType);
          }
          const owner = roomId ? await tables.ownerOf(roomId) : '';
          if (owner && owner !== tables.nodeId) return tables.forward(owner, context.socket, context.playerId, event, p);
        }
        const room = roomId ? tables.get(roomId) : null;
        const answer = await handler.handle(context, p);
        if (room?.dropped) throw new RequestError(OwnerNotAnswering);
        return answer;
      },
    }]));
  }

  return routed({
    JoinRoom: {
      fields: {
        playerId: 'string', roomId: { kind: 'string', optional: true }, gameType: { kind: 'string', optional: true },
        blind: { kind: 'bool', optional: true }, bootAmount: { kind: 'number', optional: true },
        tableNumber: { kind: 'string', optional: true }, maxBet: { kind: 'number', optional: true },
        maxPot: { kind: 'number', optional: true }, players: { kind: 'string', optional: true },
        gameMode: { kind: 'string', optional: true }, maxPlayers: { kind: 'string', optional: true },
      },
      async handle({ socket, playerId }, p) {
        return joined(socket, playerId, joinForm(socket, playerId, p));
      },
    },

    CreatePrivateRoom: {
      fields: {
        playerId: 'string', bootAmount: 'number', gameType: 'string', maxPlayers: 'int', isLimitGame: 'bool',
        speed: 'string', blind: 'bool',
      },
      async handle({ socket, playerId }, p) {
        if (kindOfNamespace[namespaceOf(socket)] !== 'private') throw new RequestError('Private tables are created from the private table screen.');
        if (!PrivateBoots.includes(p.bootAmount) || ![5, 7].includes(p.maxPlayers)
          || !['normal', 'hukum'].includes(p.gameType) || !['fast', 'slow'].includes(p.speed)) {
          throw new RequestError('Please choose valid table settings.');
        }
        if ((await accounts.chips(playerId)) < p.bootAmount) throw new RequestError('You do not have enough chips to join this table.');
        const room = await tables.create('private', {
          boot: p.bootAmount, gameType: p.gameType, maxPlayers: p.maxPlayers, isLimitGame: p.isLimitGame,
          speed: p.speed, blindOnly: p.blind,
        });
        return joined(socket, playerId, tables.join(room, playerId, socket));
      },
    },

    ReconnectGame: {
      fields: atTable,
      async handle({ socket, playerId }, { roomId }) {
        const room = tables.get(roomId, namespaceOf(socket));
        if (!room || !tables.isSeated(room, playerId)) throw new RequestError('Your seat at this table has been released.');
        return joined(socket, playerId, tables.rejoin(room, playerId, socket));
      },
    },

    ResubscribeRoom: {
      fields: atTable,
      async handle({ socket, playerId }, { roomId }) {
        const room = roomFor(socket, roomId, playerId);
        tables.watch(room, playerId, socket);
        return { reply: ok(), after: () => room.table.resubscribe(playerId) };
      },
    },

    ManualJoinRoom: {
      fields: { playerId: 'string', roomId: 'string', seatIndex: 'int' },
      async handle({ socket, playerId }, { roomId, seatIndex }) {
        const room = roomFor(socket, roomId, playerId);
        if (seatIndex < 0 || seatIndex >= room.config.maxPlayers) throw new RequestError('Please choose a free seat.');
        if ((await accounts.chips(playerId)) < room.config.bootAmount) throw new RequestError('You do not have enough chips to join this table.');
        return engineReply(tables.takeSeat(room, playerId, seatIndex));
      },
    },

    LeaveTable: {
      fields: atTable,
      async handle({ socket, playerId }, { roomId }) {
        const room = tables.get(roomId, namespaceOf(socket));
        if (room) await tables.leave(room, playerId, socket);
        return ok();
      },
    },

    StandUp: {
      fields: atTable,
      async handle({ socket, playerId }, { roomId }) {
        return engineReply(roomFor(socket, roomId, playerId, { seated: true }).table.standUp(playerId));
      },
    },

    StandUpInNextRound: {
      fields: { playerId: 'string', roomId: 'string', status: 'bool' },
      async handle({ socket, playerId }, { roomId }) {
        return engineReply(roomFor(socket, roomId, playerId, { seated: true }).table.standUpInNextRound(playerId));
      },
    },

    SeeCard: {
      fields: atTable,
      async handle({ socket, playerId }, { roomId }) {
        return engineReply(roomFor(socket, roomId, playerId, { seated: true }).table.seeCard(playerId), { withAnswer: true });
      },
    },

    PlayerAction: {
      fields: {
        action: 'string', chaalAmount: { kind: 'long', optional: true }, sideShowAmount: { kind: 'long', optional: true },
        showAmount: { kind: 'long', optional: true }, playerId: 'string', roomId: 'string', hasRaised: 'bool',
      },
      async handle({ socket, playerId }, p) {
        if (!['chaal', 'pack', 'sideshow', 'show'].includes(p.action)) throw new RequestError('Invalid action.');
        const amount = p.chaalAmount ?? p.sideShowAmount ?? p.showAmount ?? 0;
        const room = roomFor(socket, p.roomId, playerId, { seated: true });
        return engineReply(room.table.action(playerId, { action: p.action, amount, hasRaised: p.hasRaised }));
      },
    },

    SideShowResponce: {
      // toPlayerId: the player who asked; formPlayerId: the asked player, the sender.
      fields: { toPlayerId: 'string', formPlayerId: 'string', responce: 'bool', roomId: 'string' },
      async handle({ socket, playerId }, p) {
        const room = roomFor(socket, p.roomId, playerId, { seated: true });
        return engineReply(room.table.sideShowResponse(playerId, p.toPlayerId, p.responce));
      },
    },

    PlayerDefaultAction: {
      fields: { playerId: 'string', roomId: 'string', defaultAction: 'string', isPermanent: 'bool' },
      async handle({ socket, playerId }, p) {
        if (!['pack', 'blind', 'chaal', 'reset'].includes(p.defaultAction)) throw new RequestError('Invalid action.');
        const room = roomFor(socket, p.roomId, playerId, { seated: true });
        return engineReply(room.table.defaultAction(playerId, p.defaultAction, p.isPermanent));
      },
    },

    TipToDealer: {
      fields: { playerId: 'string', roomId: 'string', tip: { kind: 'long', optional: true } },
      async handle({ socket, playerId }, { roomId, tip }) {
        const room = roomFor(socket, roomId, playerId, { seated: true });
        const amount = tip === undefined ? room.config.bootAmount : amountOf(tip, 'tip');
        if (amount === 0) throw new RequestError('Invalid tip.');
        if (!(await accounts.debit(playerId, amount))) throw new RequestError('You do not have enough chips.');
        room.out.toRoom('OnTipToDealer', {
          roomId, playerId, tipAmount: amount, playerChips: await accounts.chips(playerId),
        });
        return ok();
      },
    },

    ChangeDealer: {
      fields: { playerId: 'string', roomId: 'string', dealerAmount: 'number', dealerPic: 'int' },
      async handle({ socket, playerId }, { roomId, dealerAmount, dealerPic }) {
        const room = roomFor(socket, roomId, playerId, { seated: true });
        const price = dealerPrice(dealerPic);
        if (price === undefined) throw new RequestError('Please choose a valid dealer.');
        if (dealerAmount !== price) throw new RequestError('Invalid dealer price.');
        if (!(await accounts.debit(playerId, price))) throw new RequestError('You do not have enough chips.');
        room.dealerPic = dealerPic;
        room.out.toRoom('OnChangeDealer', {
          roomId, playerId, dealerPic, dealerAmount: price, playerChips: await accounts.chips(playerId),
        });
        return ok();
      },
    },

    SendGroupChat: {
      fields: { playerId: 'string', roomId: 'string', message: { kind: 'string', max: 4096 } },
      async handle({ socket, playerId }, { roomId, message }) {
        const room = roomFor(socket, roomId, playerId);
        const text = chatLine(message);
        room.out.toRoom('OnGroupChat', { roomId, playerId, message: text });
        return ok();
      },
    },

    SendPrivateChat: {
      fields: { fromPlayerId: 'string', toPlayerId: 'string', roomId: 'string', message: { kind: 'string', max: 4096 } },
      async handle({ socket, playerId }, { toPlayerId, roomId, message }) {
        const room = roomFor(socket, roomId, playerId);
        const text = chatLine(message);
        if (!tables.isSeated(room, toPlayerId) && !room.members.has(toPlayerId)) throw new RequestError('This player is not at the table.');
        const record = { roomId, toPlayerId, fromPlayerId: playerId, message: text };
        room.out.toPlayer(playerId, 'OnPrivateChat', record);
        if (toPlayerId !== playerId) room.out.toPlayer(toPlayerId, 'OnPrivateChat', record);
        return ok();
      },
    },

    GiftSend: {
      fields: { fromPlayerId: 'string', roomId: 'string', giftAmount: 'number', giftId: 'int', toPlayerId: 'string' },
      async handle({ socket, playerId }, { roomId, giftAmount, giftId, toPlayerId }) {
        const room = roomFor(socket, roomId, playerId, { seated: true });
        const price = giftPriceOf(giftId, giftAmount);
        if (!tables.isSeated(room, toPlayerId)) throw new RequestError('This player is not at the table.');
        if (!(await accounts.debit(playerId, price))) throw new RequestError('You do not have enough chips.');
        room.gifts.set(toPlayerId, giftId);
        room.out.toRoom('OnGiftSend', {
          roomId, fromPlayerId: playerId, toPlayerId, fromPlayerChips: await accounts.chips(playerId), giftId,
        });
        return ok();
      },
    },

    GiftSendToAll: {
      fields: { fromPlayerId: 'string', roomId: 'string', giftId: 'int', giftAmount: 'number' },
      async handle({ socket, playerId }, { roomId, giftAmount, giftId }) {
        const room = roomFor(socket, roomId, playerId, { seated: true });
        const price = giftPriceOf(giftId, giftAmount);
        const receivers = tables.seatedIds(room);
        if (!(await accounts.debit(playerId, price * receivers.length))) throw new RequestError('You do not have enough chips.');
        for (const id of receivers) room.gifts.set(id, giftId);
        room.out.toRoom('OnGiftSendToAll', {
          roomId, fromPlayerId: playerId, toPlayerId: receivers, fromPlayerChips: await accounts.chips(playerId), giftId,
        });
        return ok();
      },
    },
  });
}
