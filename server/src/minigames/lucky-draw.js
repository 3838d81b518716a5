// The lucky draw: players take cards for the coming draw, free (a few a day) or against the
// store's receipt of a bought lucky card; at the draw's time the server draws one card and pays
// every holder of it the prize, once. Draws, cards, used receipts and winners live in SQLite, so a
// restart neither loses a card nor pays twice, and a draw whose time passed while the server was
// down is made when it starts again.

import { RequestError } from '../errors.js';
import { isCardCode, newDeck } from '../game/cards.js';
import { randomBelow } from '../random.js';
import { pictureOf } from '../records.js';

export const LuckyCardProduct = 'com.velmora.luckycardgame';

// The receipt check until the store can verify receipts: no bought card is taken.
export async function refuseEveryReceipt() {
  return null;
}

const dayKey = (ms) => new Date(ms).toISOString().slice(0, 10);

// The time of a draw as players read it, on the server's clock ("9:40 PM").
export function drawTimeText(ms) {
  const date = new Date(ms);
  const hours = date.getHours();
  const minutes = String(date.getMinutes()).padStart(2, '0');
  return `${hours % 12 || 12}:${minutes} ${hours < 12 ? 'AM' : 'PM'}`;
}

const deck = newDeck();
const maxWaitMs = 3600 * 1000;

export class LuckyDraw {
  // timers: { setTimeout, clearTimeout }; verifyReceipt(receipt) is the store's check of a receipt:
  // it resolves to { productId, transactionId } for a genuine one (transactionId: the store's id
  // of the purchase; with playerId too when the store knows whom it issued the receipt to), and
  // to null otherwise.
  constructor({ db, accounts, config, now, timers, random, log, verifyReceipt = refuseEveryReceipt }) {
    this.db = db;
    this.accounts = accounts;
    this.config = config;
    this.now = now;
    this.timers = timers;
    this.random = random;
    this.log = log;
    this.verifyReceipt = verifyReceipt;
    this.intervalMs = config.luckyDrawMinutes * 60 * 1000;
    this.timer = null;
    this.q = {
      open: db.prepare('SELECT * FROM lucky_draws WHERE card IS NULL ORDER BY id LIMIT 1'),
      last: db.prepare('SELECT * FROM lucky_draws WHERE card IS NOT NULL ORDER BY id DESC LIMIT 1'),
      schedule: db.prepare('INSERT INTO lucky_draws (draw_at, prize) VALUES (?, ?)'),
      drawn: db.prepare('UPDATE lucky_draws SET card = ?, drawn_at = ? WHERE id = ? AND card IS NULL'),
      cards: db.prepare('SELECT card FROM lucky_cards WHERE draw_id = ? AND player_id = ? ORDER BY taken_at, rowid'),
      holds: db.prepare('SELECT 1 FROM lucky_cards WHERE draw_id = ? AND player_id = ? AND card = ?'),
      freeToday: db.prepare('SELECT COUNT(*) AS n FROM lucky_cards WHERE player_id = ? AND day = ? AND receipt IS NULL'),
      byReceipt: db.prepare('SELECT * FROM lucky_cards WHERE receipt = ?'),
      take: db.prepare(`INSERT INTO lucky_cards (draw_id, player_id, card, day, receipt, taken_at)
        VALUES (@drawId, @playerId, @card, @day, @receipt, @takenAt)`),
      // Winners in the order they took the card; a player holds each card once in a draw.
      holders: db.prepare('SELECT player_id FROM lucky_cards WHERE draw_id = ? AND card = ? ORDER BY taken_at, rowid'),
      win: db.prepare('INSERT OR IGNORE INTO lucky_winners (draw_id, player_id, prize) VALUES (?, ?, ?)'),
      winners: db.prepare(`SELECT w.prize, p.* FROM lucky_winners w JOIN players p ON p.id = w.player_id
        WHERE w.draw_id = ? ORDER BY w.rowid`),
    };
  }

  // Makes every draw whose time has passed and waits for the next one.
  start() {
    this.#runDue();
  }

  stop() {
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }

  #nextDrawAt() {
    return (Math.floor(this.now() / this.intervalMs) + 1) * this.intervalMs;
  }

  // The draw that cards are taken for now, scheduled at the next whole interval when none is open.
  #openDraw() {
    let draw = this.q.open.get();
    if (!draw) {
      this.q.schedule.run(this.#nextDrawAt(), this.config.luckyDrawPrize);
      draw = this.q.open.get();
    }
    return draw;
  }

  // Makes the open draw when its time has come, before anything reads it (a timer may be late).
  #catchUp() {
    if (this.#openDraw().draw_at <= this.now()) this.#runDue();
  }

  #runDue() {
    this.stop();
    const draw = this.#openDraw();
    if (draw.draw_at <= this.now()) {
      this.draw();
      return;
    }
    // Woken at least hourly, so that a long interval never overflows the timer.
    this.timer = this.timers.setTimeout(() => {
      this.timer = null;
      this.#runDue();
    }, Math.min(draw.draw_at - this.now(), maxWaitMs));
  }

  #state(playerId, draw) {
    const yourCards = this.q.cards.all(draw.id, playerId).map((row) => row.card);
    const gamePlayCount = this.q.freeToday.get(playerId, dayKey(this.now())).n;
    const maxGamePlayCount = this.config.luckyDrawFreeCardsPerDay;
    return {
      time: drawTimeText(draw.draw_at),
      prize: draw.prize,
      nx: yourCards.length,
      isFreeTurn: gamePlayCount < maxGamePlayCount,
      yourCards,
      enableCardsSelection: yourCards.length < deck.length,
      gamePlayCount,
      maxGamePlayCount,
    };
  }

  game(playerId) {
    this.#catchUp();
    const { yourCards, ...game } = this.#state(playerId, this.#openDraw());
    return game;
  }

  myCards(playerId) {
    this.#catchUp();
    const { time, prize, nx, yourCards } = this.#state(playerId, this.#openDraw());
    return { time, prize, nx, yourCards };
  }

  // Takes a card for the open draw: against the receipt of a bought lucky card when one is given,
  // otherwise on a free turn. The same join repeated with its receipt (an answer that never
  // arrived) answers as the first did and takes nothing more.
  async join(playerId, card, receipt) {
    if (!isCardCode(card)) throw new RequestError('You have to select the card first.');
    let receiptId = null;
    if (receipt !== undefined && receipt !== '') {
      const verified = await this.#verify(receipt, playerId);
      if (!verified) throw new RequestError('This purchase could not be verified.');
      receiptId = verified.receiptId;
    }
    this.#catchUp();
    const outcome = this.db.transaction(() => {
      const draw = this.#openDraw();
      if (receiptId !== null) {
        const used = this.q.byReceipt.get(receiptId);
        if (used) {
          const same = used.player_id === playerId && used.card === card && used.draw_id === draw.id;
          return same ? { draw } : { fault: 'This purchase has already been used for a lucky card.' };
        }
      }
      if (this.q.holds.get(draw.id, playerId, card)) return { fault: 'You already have this card for this draw.' };
      const day = dayKey(this.now());
      if (receiptId === null && this.q.freeToday.get(playerId, day).n >= this.config.luckyDrawFreeCardsPerDay) {
        return { fault: "You have taken today's free cards. Buy a card to take another." };
      }
      this.q.take.run({ drawId: draw.id, playerId, card, day, receipt: receiptId, takenAt: this.now() });
      return { draw, taken: true };
    })();
    if (outcome.fault) throw new RequestError(outcome.fault);
    if (outcome.taken) this.log.info(`lucky card taken player=${playerId} draw=${outcome.draw.id} ${receiptId ? 'bought' : 'free'}`);
    return this.#state(playerId, outcome.draw);
  }

  async #verify(receipt, playerId) {
    try {
      const verified = await this.verifyReceipt(receipt);
      if (!verified || verified.productId !== LuckyCardProduct) return null;
      if (verified.playerId !== undefined && verified.playerId !== playerId) return null;
      if (typeof verified.transactionId !== 'string' || !verified.transactionId) return null;
      return { receiptId: verified.transactionId };
    } catch (error) {
      this.log.info(`lucky card receipt check failed player=${playerId}: ${error?.message ?? error}`);
      return null;
    }
  }

  // Draws the open draw now (card: a chosen card, for the test route) and pays every holder of
  // the drawn card the prize once; then schedules the next draw.
  draw(card = null) {
    const result = this.db.transaction(() => {
      const draw = this.#openDraw();
      const lucky = card ?? deck[randomBelow(this.random, deck.length)];
      if (this.q.drawn.run(lucky, this.now(), draw.id).changes !== 1) return null;
      let paid = 0;
      for (const { player_id: playerId } of this.q.holders.all(draw.id, lucky)) {
        if (this.q.win.run(draw.id, playerId, draw.prize).changes === 1) {
          this.accounts.credit(playerId, draw.prize);
          paid += 1;
        }
      }
      return { draw, card: lucky, paid };
    })();
    if (result) this.log.info(`lucky draw ${result.draw.id} card=${result.card} winners=${result.paid}`);
    this.#runDue();
    return this.winners();
  }

  winners() {
    this.#catchUp();
    const draw = this.q.last.get();
    if (!draw) return { card: '', winners: [] };
    const winners = this.q.winners.all(draw.id).map((row) => ({
      playerId: row.id,
      playerName: row.name,
      prize: row.prize,
      ...pictureOf(row),
    }));
    return { card: draw.card, winners };
  }
}
