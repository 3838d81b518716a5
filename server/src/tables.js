// The running tables: creating them, finding one for a player, and the glue between a table's
// engine and the sockets. A table pushes to its Socket.IO room (everyone at the table screen) or
// to one player's socket on the table's namespace; balances go through the table store, and the
// engine reads them (with the names and pictures it shows) from the accounts of the people at
// the tables, loaded when they sit down and kept up to date by every balance change.
// Open tables, their people and the stakes of the round in play are kept in the table store,
// so a restarted server (even after a crash) takes the same tables back up.
// In a group of processes (group: a Cluster, see cluster.js) each table runs in the process
// holding its lease: a request for a table that runs elsewhere is forwarded there, the lobby's
// choice of a table looks at the tables of the whole group (the table store has them all), and
// a table whose lease lapsed (its process was lost) is taken over from the store by whichever
// process sees it first. A process that lost a table's lease, or whose write for it was fenced
// off, drops the table at once: the process that took it over runs it now.

import crypto from 'node:crypto';
import { BotRoster } from './game/bots.js';
import { DEFAULT_TIMING, scaleTiming } from './game/table.js';
import { compareHands } from './game/hands.js';
import { RequestError } from './errors.js';
import { OwnerNotAnswering } from './cluster.js';
import { FencedWrite } from './table-store.js';
import { secureRandom } from './random.js';
import { balanceUpdate, tableProfile } from './records.js';
import { playerRoom, tableRooms } from './identity.js';
import { chaalLimitOf, Classes, Logos, maxBlindTurns, Namespaces, potLimitOf, QuickPlaySeats, TableTypeNames } from './lobby.js';

export const TableGone = 'This table is no longer available.';

const leaseOf = (roomId) => `table:${roomId}`;

// The promise's value, or a rejection once ms passed without one.
function within(promise, ms) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no answer within ${ms} ms`)), ms);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// What the lobby matches a table by, from the settings it was opened with.
function tableSettings(kind, settings) {
  return {
    bootAmount: settings.boot,
    gameType: settings.gameType || (kind === 'hukum' ? 'hukum' : 'normal'),
    blindOnly: Boolean(settings.blindOnly),
    maxPlayers: settings.maxPlayers || 5,
  };
}

export class TableRegistry {
  // store: a TableStore; timers: { setTimeout, clearTimeout }; random and timing (the engine's step
  // lengths) are injected by tests. Deals, bots' choices and bots' identities draw from random, the
  // secure generator by default.
  // Under config.timeScale the step lengths are that many times shorter (see scaleTiming).
  constructor({ Table, accounts, store, identity, log, config, timers, random = secureRandom, timing, group = null }) {
    this.Table = Table;
    this.accounts = accounts;
    this.store = store;
    this.identity = identity;
    this.log = log;
    this.timers = timers;
    this.random = random;
    this.timing = scaleTiming({ ...DEFAULT_TIMING, graceMs: config.graceSeconds * 1000, ...timing }, config.timeScale);
    // In a group a bot's id names the process whose roster it belongs to (see botCard).
    this.bots = new BotRoster({ random, ...(group ? { prefix: `bot_${group.nodeId}` } : {}) });
    // Bots coming and going by chance would make a test's table change under it: a test server
    // starts without (the test route turns it on).
    this.bots.play.comeAndGo = !config.test;
    this.rooms = new Map();
    this.seatRooms = new Map(); // person -> the rooms where that person sits (one, but for a moment while moving)
    this.namespaces = new Map(); // "/teenpatti" -> the Socket.IO namespace, once a client connected to it
    this.nextTableNumber = 101;
    this.roundListeners = [];
    // The account rows of the people at the tables (or sitting down): player id -> row.
    this.people = new Map();
    this.joining = new Set();
    this.opening = new Map(); // a match's kind and stakes -> the match past this process's tables
    this.group = group;
    this.nodeId = group?.nodeId ?? '';
    this.watcher = null;
    this.renewing = null;
    this.renewedAt = Date.now();
    this.scanning = null;
    this.takingOver = new Map(); // room id -> the take-over under way
  }

  // In a group: renews the leases of the tables running here, drops those whose lease was lost,
  // and takes over the open tables nobody holds, every third of a lease. The renewals never
  // wait for a take-over; a round of either still running skips its next turn.
  startWatching() {
    if (!this.group || this.watcher) return;
    const guarded = (name, work) => {
      if (this[name]) return;
      this[name] = work().catch((error) => this.log.info(`table leases: ${error.stack ?? error}`)).finally(() => { this[name] = null; });
    };
    this.watcher = setInterval(() => {
      guarded('renewing', () => this.#renew());
      guarded('scanning', () => this.#scan());
    }, Math.max(10, Math.floor(this.group.leaseMs / 3)));
    this.watcher.unref();
  }

  // Leases that could not be renewed for a whole lease (Redis out of reach) count as lapsed:
  // another process may hold them by now.
  async #renew() {
    const rooms = [...this.rooms.values()];
    let renewed;
    try {
      renewed = await within(Promise.all(rooms.map((room) => this.group.renew(leaseOf(room.roomId)))), this.group.leaseMs / 3);
    } catch (error) {
      if (Date.now() - this.renewedAt > this.group.leaseMs) rooms.forEach((room) => this.#lost(room, 'its lease could not be renewed'));
      throw error;
    }
    this.renewedAt = Date.now();
    rooms.forEach((room, i) => {
      if (!renewed[i]) this.#lost(room, 'its lease lapsed');
    });
  }

  // Takes over the tables nobody holds, and once a process of the group was lost, gives the
  // seats here of the people whose connection was there the grace to come back.
  async #scan() {
    if ((await this.group.lostNodes()).length) await this.#checkPresence();
    const others = (await this.store.roomIds()).filter((roomId) => !this.rooms.has(roomId));
    const holders = await this.group.holders(others.map(leaseOf));
    for (const [i, roomId] of others.entries()) if (!holders[i]) await this.takeOver(roomId);
  }

  // The process running the table: this one (also when it took the table over just now because
  // nobody held it), another one of the group, or '' when the table is not open anywhere. The
  // lease of a process that is gone (or of this process's name from before a restart) is waited
  // for, up to the time a forwarded request may take, so that a player coming back from a lost
  // process reaches the table taken over.
  async ownerOf(roomId) {
    await this.takingOver.get(roomId);
    if (this.rooms.has(roomId)) return this.nodeId;
    if (!this.group) return '';
    let [holder] = await this.group.holders([leaseOf(roomId)]);
    if (holder && (holder === this.nodeId || !(await this.group.answers(holder)))) holder = await this.#lapsed(roomId);
    if (holder && holder !== this.nodeId) return holder;
    return (await this.takeOver(roomId)) ? this.nodeId : '';
  }

  // The holder of a table's lease once it lapsed ('') or the time of a forward passed.
  async #lapsed(roomId) {
    const end = Date.now() + this.group.forwardTimeoutMs;
    for (;;) {
      const [holder] = await this.group.holders([leaseOf(roomId)]);
      if (!holder || Date.now() >= end) return holder ?? '';
      await new Promise((resolve) => setTimeout(resolve, Math.min(100, this.group.leaseMs / 10)));
    }
  }

  // A request of a game namespace handed to the process node that runs its table, answered
  // there on behalf of the player this process bound the connection to: { reply, after }.
  async forward(node, socket, playerId, event, payload) {
    const answer = await this.group.forward(node, { nsp: socket.nsp.name, event, playerId, socketId: socket.id, payload });
    if (!answer) throw new RequestError(OwnerNotAnswering);
    return answer;
  }

  // Takes up a table of the store that no process holds: its lease, a new fencing token, the
  // round it was in given back, and its people seated again as after a restart; people whose
  // connection is on a process still running stay present, their sockets at the table again.
  // Answers the room, or null when another process was first or the table is closed.
  takeOver(roomId) {
    if (this.rooms.has(roomId)) return Promise.resolve(this.rooms.get(roomId));
    if (!this.takingOver.has(roomId)) {
      const done = this.#takeOver(roomId).finally(() => this.takingOver.delete(roomId));
      this.takingOver.set(roomId, done);
    }
    return this.takingOver.get(roomId);
  }

  async #takeOver(roomId) {
    if (!(await this.group.acquire(leaseOf(roomId)))) return null;
    const stored = await this.store.claim(roomId);
    if (!stored) {
      await this.group.release(leaseOf(roomId));
      return null;
    }
    for (const { playerId, chips } of stored.given) {
      this.log.info(`round stake given back player=${playerId} chips=${chips}`);
      if (chips) this.accounts.notifyBalance(playerId);
    }
    if (!Namespaces[stored.kind]) {
      await this.store.closed(roomId);
      await this.group.release(leaseOf(roomId));
      return null;
    }
    const room = await this.#seatAgain(stored);
    // Those still at the table see the round's stakes go back, as at a table closing mid-round.
    for (const { playerId, chips } of stored.given) {
      room.out.toRoom('OnRevertChips', { roomId, playerId, revertChips: chips, playerChips: this.people.get(playerId)?.chips ?? 0 });
    }
    this.log.info(`table taken over room=${roomId} people=${room.table.humanCount()}`);
    await this.#dropIfIdle(room);
    return this.rooms.get(roomId) === room ? room : null;
  }

  // Opens a stored table again with its people in their seats: those online (on any process of
  // the group) are back at the table at once, the others have the seat's grace to come back.
  async #seatAgain(stored) {
    const room = await this.#open(stored.kind, stored.settings, { roomId: stored.roomId, tableNumber: stored.tableNumber });
    const number = Number(stored.tableNumber);
    if (Number.isSafeInteger(number) && number >= this.nextTableNumber) this.nextTableNumber = number + 1;
    for (const { playerId, seatIndex } of stored.seats) {
      let answer = await this.#seatPerson(playerId, () => room.table.join(playerId, { seatIndex }));
      if (answer?.error && this.people.has(playerId)) answer = await this.#seatPerson(playerId, () => room.table.join(playerId, {}));
      if (answer?.error) continue;
      if (await this.identity.isOnlineAnywhere(playerId)) {
        room.members.add(playerId);
        this.#enter(room, playerId, null);
        await room.table.resubscribe(playerId);
      } else {
        await room.table.disconnected(playerId);
      }
    }
    this.rooms.set(room.roomId, room);
    return room;
  }

  async #checkPresence() {
    const seated = [];
    for (const room of this.rooms.values()) {
      for (const { playerId, bot } of room.table.seatedPlayers()) if (!bot && !room.table.isDisconnected(playerId)) seated.push([room, playerId]);
    }
    const online = await this.identity.onlineAmong([...new Set(seated.map(([, playerId]) => playerId))]);
    for (const [room, playerId] of seated) if (!online.has(playerId)) await room.table.disconnected(playerId);
  }

  // A bot as its profile shows it to viewer: { profile, chips, blocked }, or null for no bot. In
  // a group the process whose roster it belongs to answers. block true or false first blocks or
  // unblocks it for the viewer.
  async botCard(botId, viewer, block) {
    if (this.bots.isBot(botId)) {
      if (block !== undefined) this.bots.setBlocked(viewer, botId, block);
      return { profile: this.bots.profile(botId), chips: this.bots.chips(botId), blocked: this.bots.isBlockedBy(viewer, botId) };
    }
    const node = this.group ? /^bot_(.+)_\d+$/.exec(botId)?.[1] : null;
    if (!node || node === this.nodeId) return null;
    return (await this.group.forward(node, { bot: botId, viewer, block }))?.reply ?? null;
  }

  // This process no longer runs the table: it stops at once and pushes nothing more.
  #lost(room, why) {
    if (this.rooms.get(room.roomId) !== room) return;
    room.dropped = true;
    this.rooms.delete(room.roomId);
    for (const playerId of room.seatedPeople) {
      const rooms = this.seatRooms.get(playerId);
      rooms?.delete(room);
      if (rooms?.size === 0) this.seatRooms.delete(playerId);
    }
    room.table.abandon();
    this.store.forget(room.roomId);
    this.log.info(`table dropped room=${room.roomId}: ${why}`);
  }

  // A write for the table refused by its fencing token: the table runs elsewhere now.
  async #fenced(room, write, refused) {
    try {
      return await write();
    } catch (error) {
      if (!(error instanceof FencedWrite)) throw error;
      this.#lost(room, 'another process took it over');
      return refused;
    }
  }

  // listener(stats) learns of every finished round once its pot is paid and its statistics are
  // kept (stats as Table reports them to bank.roundFinished).
  onRoundFinished(listener) {
    this.roundListeners.push(listener);
  }

  addNamespace(nsp) {
    this.namespaces.set(nsp.name, nsp);
  }

  // kind: a LobbyAction type; settings: boot, gameType, blindOnly, maxPlayers, speed, isLimitGame,
  // classKey.
  async create(kind, settings) {
    const room = await this.#open(kind, settings);
    this.log.info(`table created room=${room.roomId} kind=${kind} boot=${room.config.bootAmount} seats=${room.config.maxPlayers} type=${room.config.gameType}`);
    return room;
  }

  // Opens the table and records it in the store; restored: { roomId, tableNumber } of a table
  // taken back up from the store, which runs once its people are seated again (see #seatAgain).
  async #open(kind, settings, restored = null) {
    const roomId = restored?.roomId ?? crypto.randomBytes(12).toString('hex');
    const tableNumber = restored?.tableNumber
      ?? String(this.group ? await this.group.next('table-number', this.nextTableNumber) : this.nextTableNumber++);
    const { bootAmount: boot, gameType, maxPlayers } = tableSettings(kind, settings);
    const noLimit = kind === 'no_limit';
    const isLimitGame = settings.isLimitGame ?? true;
    let potLimit = potLimitOf(boot);
    if (noLimit) potLimit = boot * 4096;
    if (kind === 'private') potLimit = isLimitGame ? potLimitOf(boot) * (maxPlayers === 7 ? 2 : 1) : 0;
    const room = {
      roomId,
      kind,
      namespace: Namespaces[kind],
      tableNumber,
      dealerPic: 0,
      members: new Set(),
      seatedPeople: new Set(), // the people seated, as seatRooms last saw them
      gifts: new Map(),
      classKey: settings.classKey || '',
      config: {
        roomId,
        namespace: Namespaces[kind],
        maxPlayers,
        bootAmount: boot,
        chaalLimit: noLimit ? 0 : chaalLimitOf(boot),
        potLimit,
        maxBlind: maxBlindTurns,
        minBlind: 0,
        speed: settings.speed || 'slow',
        gameType,
        isLimitGame,
        noLimit,
        blindOnly: Boolean(settings.blindOnly),
        private: kind === 'private',
        logo: gameType === 'hukum' && kind !== 'private' ? 'hukum' : Logos[kind],
        typeOfTable: TableTypeNames[kind],
        aceLowSecond: true,
        timing: this.timing,
      },
    };
    room.config.tableNumber = room.tableNumber;
    room.table = new this.Table(room.config, this.#depsFor(room));
    if (restored) return room;
    if (this.group) await this.group.acquire(leaseOf(roomId));
    await this.store.opened(roomId, kind, room.tableNumber, settings);
    this.rooms.set(roomId, room);
    return room;
  }

  #depsFor(room) {
    const nspName = `/${room.namespace}`;
    const store = this.store;
    // A table dropped by this process (its lease taken over by another) pushes nothing more.
    room.out = {
      toRoom: (event, record) => {
        if (!room.dropped) this.namespaces.get(nspName)?.to(room.roomId).emit(event, record);
      },
      toPlayer: (playerId, event, record) => {
        if (!room.dropped) this.identity.emitTo(playerId, nspName, event, record);
      },
      // Each player in own gets the own record at the table's room of that player; the shared
      // record is encoded once for all the others at the table.
      toRoomWithOwn: (event, record, own) => {
        const nsp = this.namespaces.get(nspName);
        if (!nsp || room.dropped) return;
        const owners = [];
        for (const [playerId, ownRecord] of own) {
          const ownRoom = tableRooms(room.roomId, playerId)[1];
          owners.push(ownRoom);
          nsp.to(ownRoom).emit(event, ownRecord);
        }
        nsp.to(room.roomId).except(owners).emit(event, record);
      },
    };
    return {
      out: room.out,
      bank: {
        chips: (id) => this.people.get(id)?.chips ?? 0,
        debit: async (id, amount) => {
          if (!Number.isSafeInteger(amount) || amount < 0) return false;
          return this.#changed(id, amount, await this.#fenced(room, () => store.staked(room.roomId, id, amount), null));
        },
        credit: async (id, amount) => {
          if (!Number.isSafeInteger(amount) || amount < 0) return false;
          return this.#changed(id, amount, await this.#fenced(room, () => store.settled(room.roomId, { playerId: id, amount }), null));
        },
        forfeit: (id) => this.#fenced(room, () => store.forfeited(room.roomId, id)),
        roundFinished: async (stats) => {
          if (await this.#fenced(room, () => store.settled(room.roomId).then(() => true), false)) await this.#roundFinished(stats);
        },
      },
      seatsChanged: () => {
        if (room.dropped) return undefined;
        this.#indexSeats(room);
        return this.#fenced(room, () => store.seated(room.roomId, room.table.seatedPlayers().filter((s) => !s.bot)));
      },
      bots: this.bots,
      timers: this.timers,
      random: this.random,
      log: this.log,
      profile: (id) => {
        const player = this.people.get(id);
        return player ? { ...tableProfile(player), giftId: room.gifts.get(id) ?? 0 } : null;
      },
    };
  }

  // chips: the balance a change left, or null when it was refused.
  #changed(playerId, amount, chips) {
    if (chips === null || chips === undefined) return false;
    const person = this.people.get(playerId);
    if (person) person.chips = chips;
    if (amount) this.accounts.notifyBalance(playerId);
    return true;
  }

  // Loads the account of a person about to sit down; false for no account.
  async #know(playerId) {
    const player = await this.accounts.get(playerId);
    if (!player) return false;
    this.people.set(playerId, player);
    return true;
  }

  // A change of a person's account made elsewhere (a purchase, a gift, a new picture).
  async refreshPerson(playerId) {
    if (!this.people.has(playerId)) return null;
    const player = await this.accounts.get(playerId);
    if (player && this.people.has(playerId)) this.people.set(playerId, player);
    return player;
  }

  // Statistics of the people in a finished round: games played and won, the biggest win, and
  // the best hand ever shown (a hand packed unseen or never opened stays private).
  // A fault here is logged: the table goes on with its round.
  async #roundFinished(stats) {
    try {
      await this.#keepStatistics(stats);
    } catch (error) {
      this.log.info(`round statistics room=${stats?.roomId}: ${error.stack ?? error}`);
    }
  }

  async #keepStatistics(stats) {
    for (const entry of stats?.players ?? []) {
      if (entry.bot || !(await this.accounts.get(entry.playerId))) continue;
      await this.accounts.recordRound({ playerId: entry.playerId, won: entry.won, chipsWon: entry.winingChips });
      const best = await this.accounts.bestHand(entry.playerId);
      if (entry.shown && entry.cards?.length === 3 && (best.length !== 3 || compareHands(entry.cards, best) > 0)) {
        await this.accounts.setBestHand(entry.playerId, entry.cards);
      }
    }
    for (const listener of this.roundListeners) await listener(stats);
  }

  joinResponse(room) {
    const c = room.config;
    return {
      roomId: room.roomId,
      bootAmount: c.bootAmount,
      chaalLimit: c.chaalLimit,
      potLimit: c.potLimit,
      maxBlind: c.maxBlind,
      dealerPic: room.dealerPic,
      minBlind: c.minBlind,
      tableSpeed: c.speed,
      noOfPlayers: c.maxPlayers,
      tableType: c.gameType,
      tableLogo: c.logo,
      typeOfTable: TableTypeNames[room.kind],
      tableNumber: room.tableNumber,
    };
  }

  get(roomId, namespace) {
    const room = this.rooms.get(roomId);
    return room && (!namespace || room.namespace === namespace) ? room : null;
  }

  seatedIds(room) {
    return room.table.seatedPlayers().map((seat) => seat.playerId);
  }

  isSeated(room, playerId) {
    return this.seatedIds(room).includes(playerId);
  }

  // The table at which the player still holds a seat (the one opened first while the player
  // moves from one to another).
  seatOf(playerId) {
    const rooms = this.seatRooms.get(playerId);
    if (!rooms) return null;
    if (rooms.size === 1) return rooms.values().next().value;
    for (const room of this.rooms.values()) if (rooms.has(room)) return room;
    return null;
  }

  // Brings seatRooms up to date with the people seated at the room now.
  #indexSeats(room) {
    const people = new Set(room.table.seatedPlayers().filter((s) => !s.bot).map((s) => s.playerId));
    for (const playerId of room.seatedPeople) {
      if (people.has(playerId)) continue;
      const rooms = this.seatRooms.get(playerId);
      rooms?.delete(room);
      if (rooms?.size === 0) this.seatRooms.delete(playerId);
    }
    for (const playerId of people) {
      const rooms = this.seatRooms.get(playerId);
      if (rooms) rooms.add(room);
      else this.seatRooms.set(playerId, new Set([room]));
    }
    room.seatedPeople = people;
  }

  humansAt(room) {
    return room.table.humanCount();
  }

  // The running tables of a kind, as { roomId, kind, tableNumber, classKey, config: { bootAmount,
  // gameType, blindOnly, maxPlayers }, humans, room }: in a group those of every process (room
  // only for one running here), otherwise this process's.
  async #running(kind) {
    const here = this.#runningHere(kind);
    return this.group ? [...here, ...(await this.#runningElsewhere(kind))] : here;
  }

  #runningHere(kind) {
    return [...this.rooms.values()].filter((room) => room.kind === kind).map((room) => ({
      roomId: room.roomId, kind, tableNumber: room.tableNumber, classKey: room.classKey, config: room.config, humans: this.humansAt(room), room,
    }));
  }

  async #runningElsewhere(kind) {
    return (await this.store.tablesOfKind(kind)).filter((stored) => !this.rooms.has(stored.roomId)).map((stored) => ({
      roomId: stored.roomId, kind, tableNumber: stored.tableNumber, classKey: stored.settings.classKey || '',
      config: tableSettings(kind, stored.settings), humans: stored.people, room: null,
    }));
  }

  // Tables that a newcomer may be matched to, fullest of people first.
  #candidates(running, filter) {
    return running
      .filter((table) => filter(table) && table.humans < table.config.maxPlayers)
      .sort((a, b) => b.humans - a.humans);
  }

  // Seats the player at a matching table, opening a new one when none takes the player. Quick
  // play matches tables of every seat count it opens (see #quickPlaySeats). In a group the
  // tables of this process come first: a join there needs no database read and no forwarded
  // request, and the players that reach one process together sit together at full tables; the
  // other processes' tables are tried when none here takes the player. Past a table of this
  // process, one match of the same kind and stakes goes on at a time: while the first of the
  // players arriving together opens a table (its lease and its record take a while), the others
  // wait for it and join it rather than each opening a table of their own.
  async match(kind, settings, playerId, socket) {
    await this.#checkChips(playerId, settings.boot);
    const filter = (room) => room.kind === kind && room.config.bootAmount === settings.boot
      && room.config.gameType === (settings.gameType || room.config.gameType)
      && room.config.blindOnly === Boolean(settings.blindOnly);
    const here = await this.#joinHere(kind, filter, playerId, socket);
    if (here) return here;
    const key = JSON.stringify([kind, settings.boot, settings.gameType || '', Boolean(settings.blindOnly)]);
    const before = this.opening.get(key) ?? Promise.resolve();
    let done;
    const gate = new Promise((resolve) => { done = resolve; });
    const mine = before.then(() => gate);
    this.opening.set(key, mine);
    await before;
    try {
      return (await this.#joinHere(kind, filter, playerId, socket)) ?? (await this.#joinElsewhereOrOpen(kind, settings, filter, playerId, socket));
    } finally {
      done();
      if (this.opening.get(key) === mine) this.opening.delete(key);
    }
  }

  async #joinHere(kind, filter, playerId, socket) {
    for (const table of this.#candidates(this.#runningHere(kind), filter)) {
      const joined = await this.tryJoin(table.room, playerId, socket);
      if (joined) return joined;
    }
    return null;
  }

  async #joinElsewhereOrOpen(kind, settings, filter, playerId, socket) {
    const running = await this.#running(kind);
    for (const table of this.#candidates(running.filter((table) => !table.room), filter)) {
      const joined = await this.#tryJoinElsewhere(table.roomId, playerId, socket);
      if (joined) return joined;
    }
    const seats = kind === 'quick_play' ? { maxPlayers: this.#quickPlaySeats(running.filter(filter)) } : {};
    const room = await this.create(kind, { ...settings, ...seats });
    return this.join(room, playerId, socket);
  }

  // The seat count of a new quick-play table: the one that fewer of the running tables like it
  // have, so that both are on offer; a draw decides between equals.
  #quickPlaySeats(running) {
    const counts = QuickPlaySeats.map((seats) => running.filter((room) => room.config.maxPlayers === seats).length);
    const fewest = QuickPlaySeats.filter((_, i) => counts[i] === Math.min(...counts));
    return fewest[Math.floor(this.random() * fewest.length) % fewest.length];
  }

  // A join of a table running on another process of the group, asked of that process: its
  // { forwarded: { reply, after } }, or null when it refused or did not answer.
  async #tryJoinElsewhere(roomId, playerId, socket) {
    const owner = await this.ownerOf(roomId);
    if (!owner) return null;
    if (owner === this.nodeId) return this.rooms.has(roomId) ? this.tryJoin(this.rooms.get(roomId), playerId, socket) : null;
    try {
      const answer = await this.forward(owner, socket, playerId, 'JoinRoom', { playerId, roomId });
      return answer.reply.status === 'success' ? { forwarded: answer } : null;
    } catch (error) {
      if (error instanceof RequestError) return null;
      throw error;
    }
  }

  async tryJoin(room, playerId, socket) {
    try {
      return await this.join(room, playerId, socket);
    } catch (error) {
      if (error instanceof RequestError) return null;
      throw error;
    }
  }

  // Seats the player at the table and subscribes the socket. An account holds one seat across
  // all tables: once the new seat is taken, a seat at another table is left (see takeSeat).
  async join(room, playerId, socket) {
    const current = this.seatOf(playerId);
    if (current === room) return this.rejoin(room, playerId, socket);
    await this.#checkChips(playerId, room.config.bootAmount);
    this.#enter(room, playerId, socket);
    const answer = await this.#seatPerson(playerId, () => room.table.join(playerId, {}));
    if (!answer || answer.error) {
      this.#exit(room, playerId, socket);
      await this.#dropIfIdle(room);
      throw new RequestError(answer?.error || 'This table is full. Please choose another table.');
    }
    if (room.dropped) throw new RequestError(OwnerNotAnswering);
    room.members.add(playerId);
    if (current) await this.leave(current, playerId);
    else await this.#leaveElsewhere(playerId, room);
    this.log.info(`table join room=${room.roomId} player=${playerId}`);
    return room;
  }

  // Takes the chosen seat at a table the player is watching. As with join, a seat held at
  // another table is left once this one is taken; a hand in play there is packed.
  async takeSeat(room, playerId, seatIndex) {
    const current = this.seatOf(playerId);
    const answer = await this.#seatPerson(playerId, () => room.table.manualJoin(playerId, seatIndex));
    if (!answer.error && current && current !== room) await this.leave(current, playerId);
    else if (!answer.error && !current) await this.#leaveElsewhere(playerId, room);
    return answer;
  }

  // In a group: the seats the player holds at tables running on other processes are left (one
  // seat per account across the group), each asked of its table's process on behalf of all
  // the player's sockets. A process that does not answer keeps the seat until its grace ends.
  async #leaveElsewhere(playerId, room) {
    if (!this.group) return;
    for (const seat of await this.store.seatsOf(playerId)) {
      if (seat.roomId === room.roomId || !Namespaces[seat.kind]) continue;
      const owner = await this.ownerOf(seat.roomId);
      const here = owner === this.nodeId ? this.rooms.get(seat.roomId) : null;
      if (here) await this.leave(here, playerId);
      else if (owner) {
        const sockets = { id: playerRoom(playerId), nsp: { name: `/${Namespaces[seat.kind]}` } };
        await this.forward(owner, sockets, playerId, 'LeaveTable', { playerId, roomId: seat.roomId })
          .then((answer) => answer.after())
          .catch((error) => this.log.info(`seat elsewhere not left room=${seat.roomId} player=${playerId}: ${error.message}`));
      }
    }
  }

  // The table's join, with the person's account loaded for it first; answers the join's answer.
  async #seatPerson(playerId, join) {
    this.joining.add(playerId);
    try {
      if (!(await this.#know(playerId))) return { error: 'This player could not be found.' };
      return await join();
    } finally {
      this.joining.delete(playerId);
    }
  }

  async #checkChips(playerId, boot) {
    if ((await this.accounts.chips(playerId)) < boot) throw new RequestError('You do not have enough chips to join this table.');
  }

  // A player coming back to the table they still sit at.
  async rejoin(room, playerId, socket) {
    this.#enter(room, playerId, socket);
    room.members.add(playerId);
    await room.table.reconnected(playerId);
    return room;
  }

  watch(room, playerId, socket) {
    this.#enter(room, playerId, socket);
    room.members.add(playerId);
  }

  async leave(room, playerId, socket) {
    await room.table.leave(playerId);
    room.members.delete(playerId);
    room.gifts.delete(playerId);
    this.#exit(room, playerId, socket);
    await this.#dropIfIdle(room);
  }

  // The socket (one of this process, or { id } of one connected to another process of the
  // group) joins the table's rooms, or leaves them again; without a socket every socket of the
  // player does.
  #enter(room, playerId, socket) {
    this.namespaces.get(`/${room.namespace}`)?.in(socket ? socket.id : playerRoom(playerId)).socketsJoin(tableRooms(room.roomId, playerId));
  }

  #exit(room, playerId, socket) {
    this.namespaces.get(`/${room.namespace}`)?.in(socket ? socket.id : playerRoom(playerId)).socketsLeave(tableRooms(room.roomId, playerId));
  }

  // A player's connection is gone: seats are kept for the grace period (the table times them
  // out), people only watching are let go.
  async playerGone(playerId) {
    if (this.group && await this.identity.isOnlineAnywhere(playerId)) return;
    for (const room of [...this.rooms.values()]) {
      if (this.isSeated(room, playerId)) await room.table.disconnected(playerId);
      else room.members.delete(playerId);
      await this.#dropIfIdle(room);
    }
  }

  // Closes a table without people. The last idle table of each play-on group stays, so the rows
  // of the list remain joinable.
  async #dropIfIdle(room, { quiet = false } = {}) {
    if (!room.table.isEmpty()) return;
    for (const id of room.members) if (await this.identity.isOnlineAnywhere(id)) return;
    if (room.kind === 'play_on' && !this.#idlePlayOnTwin(room)) return;
    if (this.rooms.get(room.roomId) !== room) return;
    this.rooms.delete(room.roomId);
    await room.table.stop();
    await this.store.closed(room.roomId);
    if (this.group) await this.group.release(leaseOf(room.roomId));
    if (!quiet) this.log.info(`table closed room=${room.roomId}`);
  }

  #idlePlayOnTwin(room) {
    for (const other of this.rooms.values()) {
      if (other !== room && other.kind === 'play_on' && other.classKey === room.classKey
        && other.config.gameType === room.config.gameType && other.config.blindOnly === room.config.blindOnly
        && other.table.isEmpty()) return other;
    }
    return null;
  }

  // Tables left without people since the last look (after grace periods ran out), and the
  // accounts of people who no longer sit anywhere.
  async sweep() {
    for (const room of [...this.rooms.values()]) await this.#dropIfIdle(room);
    for (const playerId of this.people.keys()) {
      if (!this.joining.has(playerId) && !this.seatOf(playerId)) this.people.delete(playerId);
    }
  }

  async playOnList(classKey, gameType, blindOnly) {
    const cls = Classes.find((c) => c.key === classKey);
    if (!cls) throw new RequestError('Please choose a valid table class.');
    const matches = (table) => table.classKey === classKey && table.config.gameType === gameType && table.config.blindOnly === blindOnly;
    const open = (await this.#running('play_on')).filter(matches);
    if (!open.some((table) => table.humans < table.config.maxPlayers)) {
      const room = await this.create('play_on', { boot: cls.boot, gameType, blindOnly, classKey });
      open.push({ roomId: room.roomId, tableNumber: room.tableNumber, config: room.config, room });
    }
    // A table of another process counts its people; one here its bots too.
    return open.map((table) => ({
      roomId: table.roomId,
      tableNumber: table.tableNumber,
      bootAmount: table.config.bootAmount,
      maxBet: chaalLimitOf(table.config.bootAmount),
      maxPot: potLimitOf(table.config.bootAmount),
      gameMode: blindOnly ? 'blind' : 'normal',
      gameType,
      maxPlayers: String(table.config.maxPlayers),
      players: String(table.room ? this.seatedIds(table.room).length : table.humans),
    }));
  }

  playOnTable(tableNumber, gameType) {
    for (const room of this.rooms.values()) {
      if (room.kind === 'play_on' && room.tableNumber === tableNumber && room.config.gameType === gameType) return room;
    }
    return null;
  }

  // The room id of a play-on table by its number, wherever it runs in the group ('' for none).
  async playOnRoomId(tableNumber, gameType) {
    const table = (await this.#running('play_on')).find((t) => t.tableNumber === tableNumber && t.config.gameType === gameType);
    return table?.roomId ?? '';
  }

  // The table where the player holds a seat, wherever it runs in the group: { roomId, namespace }
  // or null.
  async seatAnywhere(playerId) {
    const room = this.seatOf(playerId);
    if (room || !this.group) return room;
    const stored = (await this.store.seatsOf(playerId)).find((seat) => Namespaces[seat.kind]);
    return stored ? { roomId: stored.roomId, namespace: Namespaces[stored.kind] } : null;
  }

  // At start-up: gives back the stakes of rounds that never settled, then opens the stored
  // tables again with their people seated as disconnected, so each has the usual grace period
  // to come back ("ReconnectGame") before the seat is freed and an empty table closes.
  // Returns the lines for the log of what was done.
  // In a group nothing is done here: the tables of the store are taken over one by one as their
  // leases are found free (see startWatching), each with its own round given back.
  async restore() {
    if (this.group) return [];
    const given = await this.store.refundUnsettled();
    for (const { playerId, chips } of given) if (chips) this.accounts.notifyBalance(playerId);
    const notes = given.map(({ playerId, chips }) => `round stake given back player=${playerId} chips=${chips}`);
    for (const { roomId, kind } of await this.store.openTables()) {
      const stored = await this.store.claim(roomId);
      if (!Namespaces[kind]) {
        await this.store.closed(roomId);
        continue;
      }
      const room = await this.#seatAgain(stored);
      notes.push(`table restored room=${room.roomId} people=${room.table.humanCount()}`);
      await this.#dropIfIdle(room, { quiet: true });
    }
    return notes;
  }

  // Stops every table: each unfinished round is given back. In a group the tables' leases are
  // let go, so that another process takes them over at once.
  async stopAll() {
    clearInterval(this.watcher);
    this.watcher = null;
    await Promise.all([this.renewing, this.scanning]);
    await Promise.all([...this.takingOver.values()]);
    const rooms = [...this.rooms.values()];
    this.rooms.clear();
    this.seatRooms.clear();
    await Promise.all(rooms.map((room) => room.table.stop()));
    if (this.group) await Promise.allSettled(rooms.map((room) => this.group.release(leaseOf(room.roomId))));
  }

  // The balance reaches the player's sockets, on the lobby's namespace unless tableOnly, and on
  // the namespace of the table here where the player sits (in a group, the other processes push
  // it at their tables: see server.js).
  async pushBalance(playerId, { tableOnly = false } = {}) {
    const player = (await this.refreshPerson(playerId)) ?? (tableOnly ? null : await this.accounts.get(playerId));
    if (!player) return;
    if (!tableOnly) this.identity.emitTo(playerId, '/', 'OnPlayerChipsDiamondsUpdate', balanceUpdate(player));
    const room = this.seatOf(playerId);
    if (room) this.identity.emitTo(playerId, `/${room.namespace}`, 'OnPlayerChipsDiamondsUpdate', balanceUpdate(player, room.roomId));
  }

  // Where the player sits at the table roomId on namespace, wherever it runs in the group:
  // { table: { roomId, namespace, tableNumber, bootAmount } | null, seated }.
  async tableOf(roomId, namespace, playerId) {
    const room = this.get(roomId, namespace);
    if (room) {
      return {
        table: { roomId, namespace: room.namespace, tableNumber: room.tableNumber, bootAmount: room.config.bootAmount },
        seated: this.isSeated(room, playerId),
      };
    }
    if (!this.group) return { table: null, seated: false };
    const stored = await this.store.table(roomId);
    if (!stored || Namespaces[stored.kind] !== namespace) return { table: null, seated: false };
    return {
      table: { roomId, namespace, tableNumber: stored.tableNumber, bootAmount: stored.settings.boot },
      seated: stored.seats.some((s) => s.playerId === playerId),
    };
  }
}
