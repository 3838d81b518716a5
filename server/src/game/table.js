// A Teen Patti table: seats, the round cycle (countdown, boot, deal, turns, side show, show,
// pot limit, finish, reset), pre-chosen actions, disconnection grace, low chips and bots.
// The rules live in round.js, hands.js and stakes.js; this class only drives them with the
// injected timers and pushes what happens.
//
//   const table = new Table(config, deps)
//
// config: { roomId, namespace, tableNumber, maxPlayers (5 | 7), bootAmount, chaalLimit,
//   potLimit (0 = none), maxBlind, minBlind = 0, speed ('fast' | 'slow'), gameType
//   ('normal' | 'hukum'), isLimitGame (false turns the pot limit off), noLimit (no chaal limit),
//   blindOnly (nobody sees before the end), private, logo, typeOfTable, dealerPic = 0,
//   aceLowSecond = true (A-2-3 is the second highest sequence, else the lowest),
//   botsWithoutPeople = false (keep bots playing with no person seated: benchmarks only),
//   timing: overrides of DEFAULT_TIMING (milliseconds) }
//
// deps: {
//   out: { toRoom(event, record), toPlayer(playerId, event, record),
//          toRoomWithOwn(event, record, own) }   bare records; toRoomWithOwn sends the players
//          in the Map own (playerId -> record) their own record and everyone else at the table,
//          a connection nobody is logged in on too, the shared one
//   bank: { chips(id) -> number, debit(id, amount) -> bool, credit(id, amount),
//           forfeit(id) (optional: the player packed, the stake is the pot's),
//           roundFinished(stats) }                   balances of people, written at once; all but
//           chips may answer with a promise, which the table waits for
//   bots: optional BotRoster-like { take(namesInUse) -> { playerId } | null, release(id), chips, debit,
//           credit, profile, play }: bot identities and their in-memory balances, and how they
//           play (BotRoster.play, read at every decision); without it the table takes no bots.
//           Bots sit down and get up between rounds only (idle or countdown): they fill the
//           table to botFillTarget seats while a person sits there, give up a seat to a person
//           who finds the table full, and with play.comeAndGo one of them now and then leaves
//           after a round and a newcomer takes the free place
//   timers: { setTimeout(fn, ms) -> handle, clearTimeout(handle) }
//   now: optional () -> ms (default timers.now or Date.now), for the seconds left of a turn
//   random: () -> [0, 1)
//   profile(id) -> { name, fbPlayerId, profilePictureType, profilePictureUrl, avatarId, giftId }
//   log: optional { info(text) } for faults inside timed steps
//   seatsChanged: optional () called after a person took or left a seat (not for bots); may
//     answer with a promise, which the table waits for }
//
// Every method but the four readers at the end answers with a promise: the steps of a table
// (requests and timers alike) run one at a time, in the order they came, each to its end
// (its balance changes stored) before the next begins.
// Methods (every failure is { error: message }, fit to show to the player):
//   join(id, { seatIndex }) -> JoinRoomResponse record   seats the player (again)
//   manualJoin(id, seatIndex) -> JoinRoomResponse record  takes that free (or bot's) seat
//   leave(id), standUp(id) -> { ok }       packs a running hand and frees the seat
//   standUpInNextRound(id) -> { ok }       frees the seat after the current round
//   seeCard(id) -> { playerId, cards }     SeeCardEventResponse
//   action(id, { action, amount, hasRaised }) -> { ok }   action 'chaal' | 'pack' | 'show' |
//       'sideshow'; amount = chaalAmount (show and side show always cost the turn's minChaal)
//   sideShowResponse(id, requesterId, accept) -> { ok }   id answers (the request's
//       formPlayerId), requesterId asked (its toPlayerId)
//   defaultAction(id, action, isPermanent) -> { ok }   'pack' | 'blind' | 'chaal' | 'reset'
//   resubscribe(id)        pushes the table's state to that player only
//   disconnected(id), reconnected(id)    seat kept for timing.graceMs, then freed
//   seatedPlayers() -> [{ playerId, seatIndex, bot }]; humanCount(); isEmpty();
//   isDisconnected(id) (the seat waits for its player to come back); stop()
//   abandon()              ends the table at once without a step more: no timer fires, nothing
//                          is paid or given back (another process runs the table now)
//
// bank.roundFinished(stats) gets { roomId, reason ('packed' | 'show' | 'potLimit'), pot,
//   players: [{ playerId, bot, won, winingChips, betTotal, handType, cards, shown }] } once per
//   round; shown: the hand was opened to another player (a side show, a show, the pot limit).

import { Round } from './round.js';
import { shuffledDeck } from './cards.js';
import { decideTurn, decideSideShow, steadyTurn } from './bots.js';

export const DEFAULT_TIMING = Object.freeze({
  countdownSeconds: 5,
  countdownStepMs: 1_000,
  fastTurnMs: 10_000,
  slowTurnMs: 20_000,
  sideShowMs: 10_000,
  bootMs: 1_200,
  dealCardMs: 150,
  dealPadMs: 600,
  sideShowResultMs: 2_500,
  showMs: 2_500,
  finishMs: 5_000,
  resetMs: 1_500,
  botFillMs: 3_000,
  botThinkMinMs: 900,
  botThinkMaxMs: 2_800,
  autoActionMs: 1_000,
  graceMs: 60_000,
});

// The step lengths (the values in milliseconds) `factor` times shorter, for a test server's time
// scale: the steps themselves stay, and so does the countdown's number of steps. The seat's grace
// stays too: it is the time a client has to come back, on the client's own clock.
export function scaleTiming(timing, factor) {
  return Object.fromEntries(Object.entries(timing)
    .map(([key, value]) => [key, key.endsWith('Ms') && key !== 'graceMs' ? value / factor : value]));
}

export const LOW_CHIPS_MESSAGE = 'You do not have enough chips to play at this table. Do you want to buy chips?';
const NO_SIDE_SHOW = Object.freeze({ fromPlayerId: '', toPlayerId: '' });

// The chance that one bot leaves a table after a round (play.comeAndGo).
export const BOT_LEAVE_CHANCE = 0.25;
// How many names of bots that left a table a newcomer there does not take, so that a new face
// does not come back under the name of one just gone.
const DEPARTED_NAMES_KEPT = 3;

// How many seated players bots fill a table of `seatCount` seats up to: about two thirds of the
// seats (3 of 5, 5 of 7), or `tableSize` when set (test tables), always leaving one seat free.
export function botFillTarget(seatCount, tableSize = 0) {
  return Math.min(seatCount - 1, tableSize || Math.round((seatCount * 2) / 3));
}

export class Table {
  constructor(config, deps) {
    this.config = {
      minBlind: 0,
      aceLowSecond: true,
      dealerPic: 0,
      botsWithoutPeople: false,
      ...config,
    };
    this.config.potLimit = this.config.isLimitGame === false ? 0 : Number(this.config.potLimit) || 0;
    this.timing = { ...DEFAULT_TIMING, ...(config.timing ?? {}) };
    this.deps = deps;
    this.now = deps.now ?? deps.timers.now ?? Date.now;
    this.roomId = this.config.roomId;
    this.seats = new Array(this.config.maxPlayers === 5 ? 5 : 7).fill(null);
    this.state = 'idle'; // idle | countdown | playing | finished | stopped
    this.abandoned = false;
    this.round = null;
    this.dealt = false;
    this.paused = false;
    this.dealerSeat = -1;
    this.countdown = 0;
    this.deadline = 0;
    this.handles = new Map();
    // Timers that fired while another step ran, their steps waiting for their turn: name -> entry.
    this.firing = new Map();
    this.steps = Promise.resolve();
    this.departedBotNames = [];
    this.wallet = {
      chips: (id) => this.#walletOf(id).chips(id),
      debit: (id, amount) => this.#walletOf(id).debit(id, amount),
      credit: (id, amount) => this.#walletOf(id).credit(id, amount),
      forfeit: (id) => this.#walletOf(id).forfeit?.(id),
    };
    if (this.config.botsWithoutPeople) this.#scheduleBotFill();
  }

  // --- seats ---------------------------------------------------------------------------

  seatedPlayers() {
    return this.seats.filter(Boolean).map((s) => ({ playerId: s.playerId, seatIndex: s.seatIndex, bot: s.bot }));
  }

  humanCount() {
    return this.seats.filter((s) => s && !s.bot).length;
  }

  isDisconnected(playerId) {
    return Boolean(this.#seatOf(playerId)?.disconnected);
  }

  isEmpty() {
    return this.humanCount() === 0;
  }

  #seatOf(id) {
    return this.seats.find((s) => s && s.playerId === id) ?? null;
  }

  #walletOf(id) {
    return this.#seatOf(id)?.bot || this.deps.bots?.profile?.(id) ? this.deps.bots : this.deps.bank;
  }

  joinResponse() {
    const c = this.config;
    return {
      roomId: this.roomId,
      bootAmount: c.bootAmount,
      chaalLimit: c.noLimit ? 0 : c.chaalLimit,
      potLimit: c.potLimit,
      maxBlind: c.maxBlind,
      dealerPic: c.dealerPic,
      minBlind: c.minBlind,
      tableSpeed: c.speed === 'slow' ? 'slow' : 'fast',
      noOfPlayers: this.seats.length,
      tableType: c.gameType === 'hukum' ? 'hukum' : 'normal',
      tableLogo: c.logo ?? '',
      typeOfTable: c.typeOfTable ?? this.#kindOfTable(),
      tableNumber: String(c.tableNumber ?? ''),
    };
  }

  #kindOfTable() {
    if (this.config.private) return 'Private';
    if (this.config.noLimit) return 'No Limit';
    if (this.config.gameType === 'hukum') return 'Hukum';
    return 'Normal';
  }

  // Runs fn as the table's next step, once the steps before it are done.
  #step(fn) {
    const result = this.steps.then(fn);
    this.steps = result.catch(() => {});
    return result;
  }

  join(playerId, options) {
    return this.#step(() => this.#join(playerId, options));
  }

  async #join(playerId, { seatIndex } = {}) {
    if (this.state === 'stopped') return { error: 'This table is closed.' };
    const seated = this.#seatOf(playerId);
    if (seated) {
      await this.#reconnected(playerId);
      return this.joinResponse();
    }
    const wanted = Number.isInteger(seatIndex) ? seatIndex : -1;
    if (wanted >= this.seats.length) return { error: 'There is no such seat.' };
    let index = wanted >= 0 ? wanted : this.seats.findIndex((s) => !s);
    if (wanted >= 0 && this.seats[wanted] && !this.seats[wanted].bot) return { error: 'That seat is taken.' };
    if (index < 0 || this.seats[index]?.bot) {
      const bot = index >= 0 ? this.seats[index] : this.#botToEvict();
      if (!bot) return { error: 'The table is full.' };
      index = bot.seatIndex;
      await this.#removeSeat(bot.playerId);
    }
    await this.#seat(playerId, index, false);
    return this.joinResponse();
  }

  manualJoin(playerId, seatIndex) {
    return this.#step(() => {
      if (this.#seatOf(playerId)) return { error: 'You are already seated.' };
      if (!Number.isInteger(seatIndex) || seatIndex < 0) return { error: 'There is no such seat.' };
      return this.#join(playerId, { seatIndex });
    });
  }

  #botToEvict() {
    const bots = this.seats.filter((s) => s && s.bot);
    const idle = bots.find((s) => !this.round || this.round.finished || !this.round.player(s.playerId) || this.round.player(s.playerId).packed);
    return idle ?? bots[0] ?? null;
  }

  async #seat(playerId, seatIndex, bot) {
    this.seats[seatIndex] = { playerId, seatIndex, bot, standUpNext: false, disconnected: false, lowChipsSent: false };
    if (!bot) await this.deps.seatsChanged?.();
    this.#pushPlayerList();
    if (!bot) this.#checkLowChips(this.seats[seatIndex]);
    this.#scheduleBotFill();
    await this.#maybeStartCountdown();
  }

  leave(playerId) {
    return this.#step(() => this.#leave(playerId));
  }

  async #leave(playerId) {
    if (!this.#seatOf(playerId)) return { error: 'You are not seated at this table.' };
    await this.#removeSeat(playerId);
    return { ok: true };
  }

  standUp(playerId) {
    return this.leave(playerId);
  }

  standUpInNextRound(playerId) {
    return this.#step(() => {
      const seat = this.#seatOf(playerId);
      if (!seat) return { error: 'You are not seated at this table.' };
      if (!this.#inRunningRound(playerId) && this.state !== 'finished') return this.#leave(playerId);
      seat.standUpNext = true;
      return { ok: true };
    });
  }

  disconnected(playerId) {
    return this.#step(() => {
      const seat = this.#seatOf(playerId);
      if (!seat) return;
      seat.disconnected = true;
      this.#schedule(`grace:${playerId}`, () => this.#removeSeat(playerId), this.timing.graceMs);
    });
  }

  reconnected(playerId) {
    return this.#step(() => this.#reconnected(playerId));
  }

  // A returning player counts for the next round again, as a newly seated one does.
  async #reconnected(playerId) {
    const seat = this.#seatOf(playerId);
    if (!seat) return;
    seat.disconnected = false;
    this.#cancel(`grace:${playerId}`);
    await this.#maybeStartCountdown();
  }

  #inRunningRound(playerId) {
    const p = this.state === 'playing' ? this.round?.player(playerId) : null;
    return Boolean(p && !p.packed);
  }

  // Frees the seat; a hand still in play is packed first.
  async #removeSeat(playerId) {
    const seat = this.#seatOf(playerId);
    if (!seat) return;
    this.#cancel(`grace:${playerId}`);
    if (this.#inRunningRound(playerId)) {
      const wasTurn = this.round.turn === playerId;
      const result = await this.round.pack(playerId, 'leave');
      this.#toRoom('OnPlayerAction', { roomId: this.roomId, ...result.record });
      if (this.round.finished) await this.#finishRound();
      else if (this.dealt && (wasTurn || result.sideShowCancelled)) this.#beginTurn();
    }
    this.seats[seat.seatIndex] = null;
    if (seat.bot) {
      this.departedBotNames = [this.#nameOf(playerId, true), ...this.departedBotNames].slice(0, DEPARTED_NAMES_KEPT);
      this.deps.bots.release(playerId);
    } else {
      await this.deps.seatsChanged?.();
    }
    this.#toRoom('OnPlayerLeft', { playerId, roomId: this.roomId });
    this.#pushPlayerList();
    if (this.isEmpty() && !this.config.botsWithoutPeople && (this.state === 'idle' || this.state === 'countdown')) {
      await this.#dismissBots();
    }
    this.#scheduleBotFill();
  }

  async #dismissBots() {
    for (const seat of this.seats.filter((s) => s && s.bot)) await this.#removeSeat(seat.playerId);
    this.#cancel('botFill');
  }

  // --- pushes ----------------------------------------------------------------------------

  #toRoom(event, record) {
    this.deps.out.toRoom(event, record);
  }

  #toPlayer(playerId, event, record) {
    const seat = this.#seatOf(playerId);
    if (seat?.bot) return;
    this.deps.out.toPlayer(playerId, event, record);
  }

  #playerInfo(seat) {
    const profile = (seat.bot ? this.deps.bots.profile(seat.playerId) : this.deps.profile(seat.playerId)) ?? {};
    const inRound = this.round && !this.round.finished ? this.round.player(seat.playerId) : null;
    return {
      id: seat.playerId,
      status: inRound ? 'playing' : 'waiting',
      playerName: profile.name ?? '',
      chips: this.wallet.chips(seat.playerId),
      blind: inRound ? !inRound.seen : true,
      packed: inRound ? inRound.packed : false,
      seatIndex: seat.seatIndex,
      fbPlayerId: profile.fbPlayerId ?? '',
      profilePictureType: profile.profilePictureType ?? 'avatar',
      profilePictureUrl: profile.profilePictureUrl ?? '',
      avatarId: profile.avatarId ?? 0,
      giftId: profile.giftId ?? 0,
      lastAction: inRound ? inRound.lastAction : '',
      betAmount: inRound ? inRound.betAmount : 0,
    };
  }

  #playerList() {
    return { roomId: this.roomId, result: this.seats.filter(Boolean).map((s) => this.#playerInfo(s)) };
  }

  #pushPlayerList() {
    this.#toRoom('OnPlayerInfoList', this.#playerList());
  }

  #nameOf(id, bot = Boolean(this.#seatOf(id)?.bot)) {
    const profile = bot ? this.deps.bots.profile(id) : this.deps.profile(id);
    return profile?.name ?? '';
  }

  #checkLowChips(seat) {
    if (seat.bot) return;
    if (this.wallet.chips(seat.playerId) >= this.config.bootAmount) {
      seat.lowChipsSent = false;
      return;
    }
    if (seat.lowChipsSent) return;
    seat.lowChipsSent = true;
    this.#toPlayer(seat.playerId, 'LowChipsAction', { roomID: this.roomId, playerID: seat.playerId, message: LOW_CHIPS_MESSAGE });
  }

  resubscribe(playerId) {
    return this.#step(() => this.#resubscribe(playerId));
  }

  #resubscribe(playerId) {
    this.#toPlayerDirect(playerId, 'OnPlayerInfoList', this.#playerList());
    if (this.state === 'countdown') {
      this.#toPlayerDirect(playerId, 'OnGameStartWait', { roomId: this.roomId, timer: this.countdown, maxTimer: this.timing.countdownSeconds });
    }
    if (this.state !== 'playing' || !this.round || this.round.finished) return;
    const round = this.round;
    this.#toPlayerDirect(playerId, 'OnJoinPlayerDeck', this.#deckRecord(round.active()));
    const p = round.player(playerId);
    if (p && p.seen && !p.packed) {
      this.#toPlayerDirect(playerId, 'OnPlayerCards', { roomId: this.roomId, playerId, playerCards: [...p.cards] });
    }
    if (round.canSee(playerId)) this.#toPlayerDirect(playerId, 'OnEnableSeenButton', { roomId: this.roomId });
    if (this.dealt) this.#toPlayerDirect(playerId, 'OnTurnPlayer', this.#turnRecordFor(this.#turnRecord(), playerId));
  }

  // Watchers have no seat but still get what they ask for.
  #toPlayerDirect(playerId, event, record) {
    this.deps.out.toPlayer(playerId, event, record);
  }

  // The players holding cards: everyone at the deal, those still in play for a late arrival.
  #deckRecord(players = this.round.players) {
    const round = this.round;
    return {
      playerCards: players.map((p) => ({ playerId: p.playerId })),
      dealerId: round.dealerId,
      hukum: round.hukum,
      potAmount: round.pot,
      roomId: this.roomId,
    };
  }

  #secondsLeft() {
    return Math.max(0, Math.round((this.deadline - this.now()) / 100) / 10);
  }

  #turnRecord() {
    const round = this.round;
    const pending = round.sideShow;
    const playerId = pending ? pending.to : round.turn;
    const options = pending
      ? { minChaal: 0, maxChaal: 0, noChaalLimit: Boolean(this.config.noLimit), enableBlindButton: false, enableChaalButton: false, enableShowButton: false, enableSideShowButton: false }
      : round.options(playerId);
    return {
      playerId,
      noChaalLimit: options.noChaalLimit,
      minChaal: options.minChaal,
      maxChaal: options.maxChaal,
      roomId: this.roomId,
      enableSideShowButton: options.enableSideShowButton,
      enableShowButton: options.enableShowButton,
      enableBlindButton: options.enableBlindButton,
      enableChaalButton: options.enableChaalButton,
      timer: this.#secondsLeft(),
      maxTimer: (pending ? this.timing.sideShowMs : this.#turnMs()) / 1000,
      sideshow: pending ? { fromPlayerId: pending.from, toPlayerId: pending.to } : { ...NO_SIDE_SHOW },
      defaultButtons: round.defaultButtons(),
    };
  }

  // Pre-chosen actions stay private: each seat sees only its own entry, watchers none.
  #turnRecordFor(record, viewer) {
    return { ...record, defaultButtons: record.defaultButtons.filter((entry) => entry.playerId === viewer) };
  }

  // One record for the watchers and the seats out of the hand, each seat in it its own.
  #pushTurn() {
    const record = this.#turnRecord();
    const own = new Map(record.defaultButtons.map((entry) => [entry.playerId, this.#turnRecordFor(record, entry.playerId)]));
    this.deps.out.toRoomWithOwn('OnTurnPlayer', this.#turnRecordFor(record, ''), own);
  }

  #turnMs() {
    return this.config.speed === 'slow' ? this.timing.slowTurnMs : this.timing.fastTurnMs;
  }

  // --- timers ----------------------------------------------------------------------------

  // fn runs as a step of its own once ms have passed, unless cancelled first, also when it is
  // still waiting for its turn. An abandoned table schedules nothing more (a step still running
  // then goes no further than its end).
  #schedule(name, fn, ms) {
    this.#cancel(name);
    if (this.abandoned) return;
    const entry = { cancelled: false };
    // The step's promise goes back to the timers, for virtual ones that wait for it.
    const handle = this.deps.timers.setTimeout(() => {
      this.handles.delete(name);
      this.firing.set(name, entry);
      return this.#step(async () => {
        if (this.firing.get(name) === entry) this.firing.delete(name);
        if (entry.cancelled) return;
        await fn();
      }).catch((error) => {
        this.deps.log?.info(`table ${this.roomId}: ${error.stack ?? error}`);
        if (!this.deps.log) throw error;
      });
    }, ms);
    this.handles.set(name, { handle, entry });
  }

  #cancel(name) {
    const waiting = this.firing.get(name);
    if (waiting) {
      waiting.cancelled = true;
      this.firing.delete(name);
    }
    const timer = this.handles.get(name);
    if (timer === undefined) return;
    timer.entry.cancelled = true;
    this.deps.timers.clearTimeout(timer.handle);
    this.handles.delete(name);
  }

  #cancelTurnTimers() {
    for (const name of ['turn', 'bot', 'auto', 'sideShow']) this.#cancel(name);
  }

  // --- bots ------------------------------------------------------------------------------

  #betweenRounds() {
    return this.state === 'idle' || this.state === 'countdown';
  }

  #wantsBots() {
    return Boolean(this.deps.bots) && (this.config.botsWithoutPeople || !this.isEmpty());
  }

  // A fill asked for during a round waits for the reset, which asks again.
  #scheduleBotFill() {
    if (!this.#wantsBots() || !this.#betweenRounds() || this.handles.has('botFill')) return;
    if (this.seats.filter(Boolean).length >= this.#botTarget()) return;
    this.#schedule('botFill', () => this.#fillWithBots(), this.timing.botFillMs);
  }

  #botTarget() {
    return botFillTarget(this.seats.length, this.deps.bots.play?.tableSize);
  }

  async #fillWithBots() {
    if (!this.#wantsBots() || !this.#betweenRounds()) return;
    let added = false;
    while (this.seats.filter(Boolean).length < this.#botTarget()) {
      const index = this.seats.findIndex((s) => !s);
      const namesInUse = [...this.seats.filter(Boolean).map((s) => this.#nameOf(s.playerId)), ...this.departedBotNames];
      const bot = this.deps.bots.take(namesInUse);
      if (!bot) break;
      this.seats[index] = { playerId: bot.playerId, seatIndex: index, bot: true, standUpNext: false, disconnected: false, lowChipsSent: false };
      added = true;
    }
    if (added) {
      this.#pushPlayerList();
      await this.#maybeStartCountdown();
    }
  }

  // After a round, now and then one bot gets up (as a player leaving does); the fill that the
  // reset asks for then seats a newcomer before the next deal.
  async #botsComeAndGo() {
    if (!this.deps.bots?.play?.comeAndGo || this.isEmpty()) return;
    const bots = this.seats.filter((s) => s && s.bot);
    if (bots.length === 0 || this.deps.random() >= BOT_LEAVE_CHANCE) return;
    const leaving = bots[Math.floor(this.deps.random() * bots.length) % bots.length];
    await this.#removeSeat(leaving.playerId);
  }

  #thinkMs() {
    const { botThinkMinMs, botThinkMaxMs } = this.timing;
    return botThinkMinMs + Math.floor(this.deps.random() * (botThinkMaxMs - botThinkMinMs));
  }

  async #botTurn(id) {
    const round = this.round;
    if (this.state !== 'playing' || round.turn !== id || round.sideShow) return;
    const p = round.player(id);
    const view = {
      seen: p.seen,
      cards: p.seen ? p.cards : [],
      blindTurns: p.blindTurns,
      canSee: round.canSee(id),
      options: round.options(id),
      activeCount: round.active().length,
    };
    const choice = this.deps.bots.play?.steady ? steadyTurn(view) : decideTurn(view, this.deps.random, round.handOptions);
    if (choice.see) {
      this.#seeCard(id);
      this.#schedule('bot', () => this.#botTurn(id), this.#thinkMs());
      return;
    }
    const result = await this.#action(id, { action: choice.action, amount: choice.amount, hasRaised: false });
    if (result.error) await this.#action(id, { action: 'pack' });
  }

  // --- the round -------------------------------------------------------------------------

  #eligibleSeats() {
    return this.seats.filter((s) => s && !s.disconnected && !s.standUpNext && this.wallet.chips(s.playerId) >= this.config.bootAmount);
  }

  async #maybeStartCountdown() {
    if (this.state !== 'idle') return;
    if (this.isEmpty() && !this.config.botsWithoutPeople) return;
    if (this.#eligibleSeats().length < 2) return;
    this.state = 'countdown';
    this.countdown = this.timing.countdownSeconds;
    await this.#countdownTick();
  }

  async #countdownTick() {
    if (this.#eligibleSeats().length < 2 || (this.isEmpty() && !this.config.botsWithoutPeople)) {
      this.state = 'idle';
      this.#toRoom('OnGameStartWait', { roomId: this.roomId, timer: 0, maxTimer: this.timing.countdownSeconds });
      if (this.isEmpty() && !this.config.botsWithoutPeople) await this.#dismissBots();
      return;
    }
    if (this.countdown <= 0) {
      await this.#startRound();
      return;
    }
    this.#toRoom('OnGameStartWait', { roomId: this.roomId, timer: this.countdown, maxTimer: this.timing.countdownSeconds });
    this.countdown -= 1;
    this.#schedule('countdown', () => this.#countdownTick(), this.timing.countdownStepMs);
  }

  async #startRound() {
    for (const seat of this.seats.filter(Boolean)) {
      this.#checkLowChips(seat);
    }
    const players = this.#eligibleSeats();
    if (players.length < 2) {
      this.state = 'idle';
      return;
    }
    const seatsInOrder = players.map((s) => s.seatIndex).sort((a, b) => a - b);
    const dealerSeat = seatsInOrder.find((i) => i > this.dealerSeat) ?? seatsInOrder[0];
    this.dealerSeat = dealerSeat;
    this.round = new Round({
      players: players.map((s) => ({ playerId: s.playerId, seatIndex: s.seatIndex })),
      dealerId: this.seats[dealerSeat].playerId,
      deck: shuffledDeck(this.deps.random),
      settings: { ...this.config },
      wallet: this.wallet,
    });
    this.state = 'playing';
    this.dealt = false;
    this.paused = false;
    const paid = await this.round.collectBoot();
    this.#toRoom('OnGameStarted', { roomId: this.roomId });
    this.#toRoom('OnBootAmountCollect', { playerChip: paid, pot: this.round.pot, roomId: this.roomId });
    if (this.round.finished) {
      await this.#finishRound();
      return;
    }
    this.#schedule('deal', () => this.#deal(), this.timing.bootMs);
  }

  #deal() {
    this.#toRoom('OnPlayerDeck', this.#deckRecord());
    const dealMs = 3 * this.round.players.length * this.timing.dealCardMs + this.timing.dealPadMs;
    this.#schedule('deal', () => {
      this.dealt = true;
      for (const p of this.round.players) {
        if (this.round.canSee(p.playerId)) this.#toPlayer(p.playerId, 'OnEnableSeenButton', { roomId: this.roomId });
      }
      this.#beginTurn();
    }, dealMs);
  }

  #beginTurn() {
    this.#cancelTurnTimers();
    this.paused = false;
    if (this.state !== 'playing' || this.round.finished) return;
    const round = this.round;
    const id = round.turn;
    const auto = round.takeDefault(id);
    this.deadline = this.now() + this.#turnMs();
    this.#pushTurn();
    this.#schedule('turn', () => this.#timeOut(id), this.#turnMs());
    if (auto) {
      this.#schedule('auto', () => {
        const options = round.options(id);
        if (auto === 'pack') return this.#action(id, { action: 'pack' });
        return this.#action(id, { action: 'chaal', amount: options.minChaal });
      }, this.timing.autoActionMs);
    } else if (this.#seatOf(id)?.bot) {
      this.#schedule('bot', () => this.#botTurn(id), this.#thinkMs());
    }
  }

  async #timeOut(id) {
    if (this.state !== 'playing' || this.round.turn !== id) return;
    this.#cancelTurnTimers();
    const result = await this.round.pack(id, 'timeout');
    this.#toRoom('OnPlayerAction', { roomId: this.roomId, ...result.record });
    await this.#afterAction();
  }

  async #afterAction() {
    if (this.round.finished) await this.#finishRound();
    else this.#beginTurn();
  }

  seeCard(playerId) {
    return this.#step(() => this.#seeCard(playerId));
  }

  #seeCard(playerId) {
    if (this.state !== 'playing' || !this.round) return { error: 'No round is being played.' };
    const result = this.round.see(playerId);
    if (result.error) return result;
    if (result.seenNow) {
      this.#toRoom('OnCardSeen', { playerId, roomId: this.roomId });
      if (this.dealt && this.round.turn === playerId && !this.round.sideShow) {
        this.#pushTurn();
      }
    }
    return { playerId, cards: result.cards };
  }

  defaultAction(playerId, action, isPermanent) {
    return this.#step(() => {
      if (this.state !== 'playing' || !this.round) return { error: 'No round is being played.' };
      return this.round.setDefault(playerId, action, Boolean(isPermanent));
    });
  }

  action(playerId, move) {
    return this.#step(() => this.#action(playerId, move));
  }

  async #action(playerId, { action, amount, hasRaised } = {}) {
    if (this.state !== 'playing' || !this.round || !this.dealt) return { error: 'No round is being played.' };
    if (this.paused) return { error: 'It is not your turn.' };
    const round = this.round;
    const couldSee = round.canSee(playerId);
    let result;
    if (action === 'chaal') result = await round.chaal(playerId, Number(amount), Boolean(hasRaised));
    else if (action === 'pack') result = await round.pack(playerId, 'pack');
    else if (action === 'show') result = await round.show(playerId);
    else if (action === 'sideshow') result = await round.requestSideShow(playerId);
    else return { error: 'Unknown action.' };
    if (result.error) return result;
    this.#cancelTurnTimers();
    this.#toRoom('OnPlayerAction', { roomId: this.roomId, ...result.record });
    if (!couldSee && round.canSee(playerId)) this.#toPlayer(playerId, 'OnEnableSeenButton', { roomId: this.roomId });
    if (result.potLimit) this.#toRoom('OnPotLimitReached', { roomId: this.roomId });
    if (result.sideShow) this.#beginSideShow(result.sideShow);
    else await this.#afterAction();
    return { ok: true };
  }

  #beginSideShow({ from, to }) {
    this.deadline = this.now() + this.timing.sideShowMs;
    const seconds = this.timing.sideShowMs / 1000;
    this.#pushTurn();
    this.#toRoom('OnSideShowRequest', { roomId: this.roomId, fromPlayerId: from, toPlayerId: to, timer: seconds, maxTimer: seconds });
    this.#schedule('sideShow', () => this.#answerSideShow(to, false, true), this.timing.sideShowMs);
    if (this.#seatOf(to)?.bot) {
      const round = this.round;
      this.#schedule('bot', () => {
        const play = this.deps.bots.play;
        const accept = play?.steady ? play.acceptSideShow : decideSideShow(round.player(to).cards, this.deps.random, round.handOptions);
        return this.#answerSideShow(to, accept, false);
      }, this.deps.bots.play?.steady ? this.timing.botThinkMaxMs : this.#thinkMs());
    }
  }

  sideShowResponse(playerId, requesterId, accept) {
    return this.#step(async () => {
      const pending = this.state === 'playing' ? this.round?.sideShow : null;
      if (!pending || pending.to !== playerId || pending.from !== requesterId) {
        return { error: 'There is no side show to answer.' };
      }
      await this.#answerSideShow(playerId, Boolean(accept), false);
      return { ok: true };
    });
  }

  async #answerSideShow(to, accept, timedOut) {
    const result = await this.round.answerSideShow(to, accept);
    if (result.error) return;
    this.#cancelTurnTimers();
    this.#toRoom('OnSideShowActionNotification', {
      roomId: this.roomId,
      toPlayerId: result.from,
      formPlayerId: result.to,
      action: result.accepted,
      isTimeOut: timedOut,
    });
    if (!result.accepted) {
      await this.#afterAction();
      return;
    }
    const cards = { roomId: this.roomId, winner: result.winner, loser: result.loser };
    this.#toPlayer(result.from, 'OnSideShowWinnerCards', cards);
    this.#toPlayer(result.to, 'OnSideShowWinnerCards', cards);
    // The two hands stay open for the pause before the loser packs and the play moves on.
    const outcome = { roomId: this.roomId, sideShowLoserId: result.loser.playerId, sideShowWinnerId: result.winner.playerId };
    this.paused = true;
    this.#schedule('turn', () => {
      this.#toRoom('OnSideShowPlayerPack', outcome);
      this.#toRoom('OnSideShowWinner', outcome);
      return this.#afterAction();
    }, this.timing.sideShowResultMs);
  }

  async #finishRound() {
    this.#cancelTurnTimers();
    this.#cancel('deal');
    const round = this.round;
    const { reason, winners, handType, pot } = round.finished;
    this.state = 'finished';
    const announce = () => {
      this.#toRoom('OnGameFinished', {
        winners: winners.map((w) => ({
          playerId: w.playerId,
          playerName: this.#nameOf(w.playerId),
          playerChips: this.wallet.chips(w.playerId),
          winingChips: w.winingChips,
          winingType: reason === 'packed' ? 'Others Packed' : handType,
          cards: reason === 'packed' ? [] : w.cards,
        })),
        roomId: this.roomId,
      });
      this.#schedule('reset', () => this.#reset(), this.timing.finishMs);
    };
    await this.#reportRound(round, reason, pot);
    if (round.opened) {
      this.#toRoom('OnOpenOpponentCards', { roomId: this.roomId, playersCards: round.opened });
      this.#schedule('finish', announce, this.timing.showMs);
    } else {
      announce();
    }
  }

  async #reportRound(round, reason, pot) {
    const won = new Map(round.finished.winners.map((w) => [w.playerId, w.winingChips]));
    await this.deps.bank.roundFinished?.({
      roomId: this.roomId,
      reason,
      pot,
      players: round.players.map((p) => ({
        playerId: p.playerId,
        bot: Boolean(this.deps.bots?.profile?.(p.playerId)),
        won: won.has(p.playerId),
        winingChips: won.get(p.playerId) ?? 0,
        betTotal: p.betTotal,
        handType: round.evaluate(p.playerId).name,
        cards: [...p.cards],
        shown: p.shown,
      })),
    });
  }

  async #reset() {
    this.#toRoom('OnGameReset', { roomId: this.roomId });
    this.round = null;
    this.dealt = false;
    this.state = 'idle';
    for (const seat of this.seats.filter(Boolean)) {
      if (seat.standUpNext) await this.#removeSeat(seat.playerId);
      else if (seat.bot && this.wallet.chips(seat.playerId) < this.config.bootAmount) await this.#removeSeat(seat.playerId);
    }
    if (this.isEmpty() && !this.config.botsWithoutPeople) await this.#dismissBots();
    else await this.#botsComeAndGo();
    this.#scheduleBotFill();
    this.#schedule('next', () => this.#maybeStartCountdown(), this.timing.resetMs);
  }

  // Closes the table: timers end and an unfinished round is given back (Round.revert).
  stop() {
    return this.#step(() => this.#stop());
  }

  abandon() {
    this.abandoned = true;
    for (const name of [...this.handles.keys(), ...this.firing.keys()]) this.#cancel(name);
    this.round = null;
    this.state = 'stopped';
    for (const seat of this.seats.filter((s) => s && s.bot)) {
      this.seats[seat.seatIndex] = null;
      this.deps.bots.release(seat.playerId);
    }
  }

  async #stop() {
    for (const name of [...this.handles.keys(), ...this.firing.keys()]) this.#cancel(name);
    if (this.round && !this.round.finished) {
      for (const r of await this.round.revert()) {
        this.#toRoom('OnRevertChips', { roomId: this.roomId, playerId: r.playerId, revertChips: r.revertChips, playerChips: this.wallet.chips(r.playerId) });
      }
    }
    this.round = null;
    this.state = 'stopped';
    for (const seat of this.seats.filter((s) => s && s.bot)) {
      this.seats[seat.seatIndex] = null;
      this.deps.bots.release(seat.playerId);
    }
  }
}
