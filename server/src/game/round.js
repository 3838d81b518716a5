// One Teen Patti round as plain state: boot, deal, turns, bets, packs, side show, show, pot
// limit and the pay-out. It keeps no timers and sends nothing; the Table drives it and turns
// what it returns into pushed events. Chips move only through the injected wallet
// ({ chips(id), debit(id, amount) -> bool, credit(id, amount), and optionally forfeit(id), told
// when a player packs and the stake is the pot's for good }), so the sum of every balance plus
// the pot never changes. chips() answers at once; the other three may answer with a promise (a
// balance kept in the storage), so the steps that move chips are asynchronous, and the Table
// runs one step of its round at a time.

import { evaluateHand, compareKeys } from './hands.js';
import { stakeRange, isValidBet, stakeAfterBet } from './stakes.js';

export const DefaultState = Object.freeze({ OFF: 0, ONCE: 1, PERMANENT: 2, HIDDEN: -1 });

export class Round {
  // players: [{ playerId, seatIndex }] of those who can pay the boot, any order.
  // dealerId: the player whose seat shows the dealer mark; turns and the deal start after it.
  // deck: a shuffled deck of card codes (cards.shuffledDeck).
  // settings: { bootAmount, chaalLimit, potLimit, maxBlind, minBlind, noLimit, blindOnly,
  //             gameType ('normal' | 'hukum'), aceLowSecond }
  constructor({ players, dealerId, deck, settings, wallet }) {
    this.settings = settings;
    this.wallet = wallet;
    this.stake = settings.bootAmount;
    this.pot = 0;
    this.finished = null;
    this.sideShow = null;
    const bySeat = [...players].sort((a, b) => a.seatIndex - b.seatIndex);
    const dealerAt = Math.max(0, bySeat.findIndex((p) => p.playerId === dealerId));
    const order = [...bySeat.slice(dealerAt + 1), ...bySeat.slice(0, dealerAt + 1)];
    this.dealerId = bySeat[dealerAt]?.playerId ?? '';
    this.players = order.map((p) => ({
      playerId: p.playerId,
      seatIndex: p.seatIndex,
      cards: [],
      seen: false,
      packed: false,
      blindTurns: 0,
      betTotal: 0,
      shown: false, // the hand was opened to another player: a side show or the finish's open cards
      lastAction: '',
      betAmount: 0,
      defaults: { isPack: DefaultState.OFF, isBlind: DefaultState.OFF, isChaal: DefaultState.HIDDEN },
    }));
    const cards = [...deck];
    for (let i = 0; i < 3; i += 1) for (const p of this.players) p.cards.push(cards.shift());
    this.hukum = settings.gameType === 'hukum' ? cards.shift() : '';
    this.handOptions = { wildRank: this.hukum ? this.hukum[0] : '', aceLowSecond: settings.aceLowSecond !== false };
    this.turnIndex = 0;
  }

  // Takes the boot from every player. Returns [{ id, chips, boot }]; a player whose wallet
  // refuses the debit is out of the round before it starts.
  async collectBoot() {
    const boot = this.settings.bootAmount;
    const paid = [];
    for (const p of this.players) {
      if (await this.wallet.debit(p.playerId, boot)) {
        this.pot += boot;
        p.betTotal += boot;
        paid.push({ id: p.playerId, chips: this.wallet.chips(p.playerId), boot });
      } else {
        p.packed = true;
      }
    }
    this.players = this.players.filter((p) => !p.packed);
    if (this.players.length < 2) await this.#finishLastStanding();
    return paid;
  }

  player(id) {
    return this.players.find((p) => p.playerId === id) ?? null;
  }

  active() {
    return this.players.filter((p) => !p.packed);
  }

  get turn() {
    return this.finished ? '' : this.players[this.turnIndex]?.playerId ?? '';
  }

  evaluate(id) {
    return evaluateHand(this.player(id).cards, this.handOptions);
  }

  // The active player before `p` in turn order.
  previousActive(p) {
    const n = this.players.length;
    const at = this.players.indexOf(p);
    for (let step = 1; step < n; step += 1) {
      const q = this.players[(at - step + n) % n];
      if (!q.packed) return q;
    }
    return null;
  }

  mustSee(p) {
    const { maxBlind, blindOnly } = this.settings;
    return !p.seen && !blindOnly && maxBlind > 0 && p.blindTurns >= maxBlind;
  }

  canSee(id) {
    const p = this.player(id);
    if (!p || p.packed || p.seen || this.finished || this.settings.blindOnly) return false;
    return p.blindTurns >= (this.settings.minBlind ?? 0) || this.mustSee(p);
  }

  range(p) {
    return stakeRange({
      stake: this.stake,
      seen: p.seen,
      chips: this.wallet.chips(p.playerId),
      chaalLimit: this.settings.chaalLimit,
      noLimit: this.settings.noLimit,
    });
  }

  // What the player whose turn it is may do.
  options(id) {
    const p = this.player(id);
    const range = this.range(p);
    const active = this.active();
    const mustSee = this.mustSee(p);
    const other = active.length === 2 ? active.find((q) => q !== p) : null;
    const previous = this.previousActive(p);
    return {
      minChaal: range.minChaal,
      maxChaal: range.maxChaal,
      noChaalLimit: Boolean(this.settings.noLimit),
      enableBlindButton: !p.seen && range.canBet && !mustSee,
      enableChaalButton: p.seen && range.canBet,
      enableShowButton: Boolean(other) && range.canBet && !mustSee && !(p.seen && !other.seen),
      enableSideShowButton: active.length > 2 && p.seen && range.canBet && Boolean(previous?.seen),
    };
  }

  see(id) {
    const p = this.player(id);
    if (!p || p.packed || this.finished) return { error: 'You are not playing this round.' };
    if (p.seen) return { cards: [...p.cards] };
    if (!this.canSee(id)) return { error: 'You cannot see your cards yet.' };
    p.seen = true;
    p.lastAction = 'Seen';
    // A blind choice made in advance does not carry over to seen stakes.
    p.defaults.isBlind = DefaultState.HIDDEN;
    p.defaults.isChaal = DefaultState.OFF;
    return { cards: [...p.cards], seenNow: true };
  }

  // A pre-chosen action for the player's next turns: 'pack', 'blind', 'chaal' or 'reset'.
  setDefault(id, action, isPermanent) {
    const p = this.player(id);
    if (!p || p.packed || this.finished) return { error: 'You are not playing this round.' };
    const d = p.defaults;
    const state = isPermanent ? DefaultState.PERMANENT : DefaultState.ONCE;
    if (action === 'reset') {
      d.isPack = DefaultState.OFF;
      d.isBlind = p.seen ? DefaultState.HIDDEN : DefaultState.OFF;
      d.isChaal = p.seen ? DefaultState.OFF : DefaultState.HIDDEN;
    } else if (action === 'pack') {
      d.isPack = DefaultState.ONCE;
    } else if (action === 'blind' && !p.seen) {
      d.isBlind = state;
      d.isChaal = DefaultState.HIDDEN;
    } else if (action === 'chaal' && p.seen) {
      d.isChaal = state;
      d.isBlind = DefaultState.HIDDEN;
    } else {
      return { error: 'That action is not available.' };
    }
    return { ok: true };
  }

  defaultButtons() {
    return this.active().map((p) => ({ playerId: p.playerId, ...p.defaults }));
  }

  // The pre-chosen action to apply now that it is the player's turn, if one fits: 'pack' or
  // 'chaal' (at the lowest amount). A one-off choice is used up.
  takeDefault(id) {
    const p = this.player(id);
    const d = p.defaults;
    if (d.isPack === DefaultState.ONCE) {
      d.isPack = DefaultState.OFF;
      return 'pack';
    }
    const options = this.options(id);
    const bet = p.seen ? 'isChaal' : 'isBlind';
    const allowed = p.seen ? options.enableChaalButton : options.enableBlindButton;
    if (allowed && (d[bet] === DefaultState.ONCE || d[bet] === DefaultState.PERMANENT)) {
      if (d[bet] === DefaultState.ONCE) d[bet] = DefaultState.OFF;
      return 'chaal';
    }
    return '';
  }

  #requireTurn(id) {
    if (this.finished) return 'The round is over.';
    if (this.sideShow) return 'A side show is pending.';
    if (this.turn !== id) return 'It is not your turn.';
    return '';
  }

  async #bet(p, amount) {
    if (!(await this.wallet.debit(p.playerId, amount))) return false;
    this.pot += amount;
    p.betTotal += amount;
    p.betAmount = amount;
    p.lastAction = p.seen ? 'Chaal' : 'Blind';
    if (!p.seen) p.blindTurns += 1;
    this.stake = stakeAfterBet(this.stake, amount, p.seen);
    return true;
  }

  #betRecord(p, action, amount, hasRaised) {
    return {
      action,
      playerId: p.playerId,
      hasRaised: Boolean(hasRaised),
      betAmount: amount,
      playerChips: this.wallet.chips(p.playerId),
      potAmount: this.pot,
      lastAction: p.lastAction,
    };
  }

  #potLimitReached() {
    const limit = this.settings.potLimit;
    return limit > 0 && this.pot >= limit;
  }

  // A chaal or blind bet of `amount` by the player whose turn it is.
  async chaal(id, amount, hasRaised = false) {
    const error = this.#requireTurn(id);
    if (error) return { error };
    const p = this.player(id);
    const range = this.range(p);
    if (this.mustSee(p)) return { error: 'You must see your cards first.' };
    if (!isValidBet(range, amount)) return { error: 'That amount is not allowed.' };
    if (!(await this.#bet(p, amount))) return { error: 'Not enough chips.' };
    const record = this.#betRecord(p, 'chaal', amount, hasRaised || amount > range.minChaal);
    if (this.#potLimitReached()) {
      await this.#finishByCards(this.active(), null, 'potLimit');
      return { record, potLimit: true };
    }
    this.#advance();
    return { record };
  }

  // A pack by the player whose turn it is, or at any time when the player leaves ('leave')
  // or the turn timed out ('timeout').
  async pack(id, reason = 'pack') {
    const p = this.player(id);
    if (!p || p.packed || this.finished) return { error: 'You are not playing this round.' };
    if (reason === 'pack') {
      const error = this.#requireTurn(id);
      if (error) return { error };
    }
    const wasTurn = this.turn === id;
    p.packed = true;
    await this.wallet.forfeit?.(id);
    p.lastAction = reason === 'timeout' ? 'timeout' : 'Pack';
    p.betAmount = 0;
    const record = this.#betRecord(p, reason === 'timeout' ? 'timeout' : 'pack', 0, false);
    let sideShowCancelled = null;
    if (this.sideShow && (this.sideShow.from === id || this.sideShow.to === id)) {
      sideShowCancelled = this.sideShow;
      this.sideShow = null;
    }
    if (this.active().length < 2) await this.#finishLastStanding();
    else if (wasTurn || (sideShowCancelled && this.turn === sideShowCancelled.from)) this.#advance();
    return { record, sideShowCancelled };
  }

  // A show against the one other player left. Fully equal hands lose for the asker.
  async show(id) {
    const error = this.#requireTurn(id);
    if (error) return { error };
    const p = this.player(id);
    const options = this.options(id);
    if (!options.enableShowButton) return { error: 'A show is not possible now.' };
    const amount = options.minChaal;
    if (!(await this.#bet(p, amount))) return { error: 'Not enough chips.' };
    const record = this.#betRecord(p, 'show', amount, false);
    await this.#finishByCards(this.active(), id, 'show');
    return { record };
  }

  // Asks the previous active seen player for a side show; the bet is paid at once.
  async requestSideShow(id) {
    const error = this.#requireTurn(id);
    if (error) return { error };
    const p = this.player(id);
    const options = this.options(id);
    if (!options.enableSideShowButton) return { error: 'A side show is not possible now.' };
    const amount = options.minChaal;
    if (!(await this.#bet(p, amount))) return { error: 'Not enough chips.' };
    const record = this.#betRecord(p, 'sideshow', amount, false);
    const to = this.previousActive(p);
    this.sideShow = { from: id, to: to.playerId };
    if (this.#potLimitReached()) {
      this.sideShow = null;
      await this.#finishByCards(this.active(), null, 'potLimit');
      return { record, potLimit: true };
    }
    return { record, sideShow: { ...this.sideShow } };
  }

  // The asked player's answer. Accepted: the cards compare, equal hands lose for the asker and
  // the loser packs. Either way the turn passes on from the asker.
  async answerSideShow(answeringId, accept) {
    const pending = this.sideShow;
    if (!pending || pending.to !== answeringId) return { error: 'There is no side show to answer.' };
    this.sideShow = null;
    if (!accept) {
      this.#advance();
      return { accepted: false, ...pending };
    }
    const from = this.player(pending.from);
    const to = this.player(pending.to);
    const fromWins = compareKeys(this.evaluate(from.playerId).key, this.evaluate(to.playerId).key) > 0;
    const winner = fromWins ? from : to;
    const loser = fromWins ? to : from;
    from.shown = true;
    to.shown = true;
    loser.packed = true;
    await this.wallet.forfeit?.(loser.playerId);
    loser.lastAction = 'Pack';
    this.#advance();
    return {
      accepted: true,
      ...pending,
      winner: { playerId: winner.playerId, cards: [...winner.cards] },
      loser: { playerId: loser.playerId, cards: [...loser.cards] },
    };
  }

  // Moves the turn to the next active player after the current one.
  #advance() {
    const n = this.players.length;
    for (let step = 1; step <= n; step += 1) {
      const i = (this.turnIndex + step) % n;
      if (!this.players[i].packed) {
        this.turnIndex = i;
        return;
      }
    }
  }

  #finishLastStanding() {
    const winner = this.active()[0];
    return this.#payOut(winner ? [winner] : [], 'packed', '');
  }

  // Opens the given hands; the best wins. With `asker` set (a show) a tie goes against the
  // asker; otherwise (pot limit) tied best hands split the pot.
  #finishByCards(hands, asker, reason) {
    const keyed = hands.map((p) => ({ p, hand: this.evaluate(p.playerId) }));
    let best = [];
    for (const entry of keyed) {
      const d = best.length ? compareKeys(entry.hand.key, best[0].hand.key) : 1;
      if (d > 0) best = [entry];
      else if (d === 0) best.push(entry);
    }
    if (asker && best.length > 1) best = best.filter((entry) => entry.p.playerId !== asker);
    for (const p of hands) p.shown = true;
    this.opened = hands.map((p) => ({ playerId: p.playerId, cards: [...p.cards] }));
    return this.#payOut(best.map((entry) => entry.p), reason, best[0]?.hand.name ?? '');
  }

  async #payOut(winners, reason, handType) {
    const pot = this.pot;
    const share = winners.length ? Math.floor(pot / winners.length) : 0;
    let rest = pot - share * winners.length;
    const paid = [];
    for (const p of winners) {
      const amount = share + rest;
      rest = 0;
      await this.wallet.credit(p.playerId, amount);
      paid.push({ playerId: p.playerId, winingChips: amount, cards: [...p.cards] });
    }
    this.pot = 0;
    this.sideShow = null;
    this.finished = { reason, handType, winners: paid, pot };
  }

  // Ends an unfinished round when its table closes: the players still in play get back what
  // they put in, and share what the packed players forfeited (leaving never buys a refund).
  async revert() {
    if (this.finished) return [];
    const active = this.active();
    const forfeited = this.players.filter((p) => p.packed).reduce((sum, p) => sum + p.betTotal, 0);
    const share = Math.floor(forfeited / active.length);
    let rest = forfeited - share * active.length;
    const returned = [];
    for (const p of active) {
      const amount = p.betTotal + share + rest;
      rest = 0;
      await this.wallet.credit(p.playerId, amount);
      returned.push({ playerId: p.playerId, revertChips: amount });
    }
    this.pot = 0;
    this.finished = { reason: 'reverted', handType: '', winners: [], pot: 0 };
    return returned;
  }
}
