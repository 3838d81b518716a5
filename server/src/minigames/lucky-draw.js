// The lucky draw: players take cards for the coming draw, free (a few a day) or against the
// store's receipt of a bought lucky card; at the draw's time the server draws one card and pays
// every holder of it the prize, once. Draws, cards, used receipts and winners live in the storage, so a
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
  constructor({ storage, accounts, config, now, timers, random, log, verifyReceipt = refuseEveryReceipt }) {
    this.storage = storage;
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
      open: 'SELECT * FROM lucky_draws WHERE card IS NULL ORDER BY id LIMIT 1',
      last: 'SELECT * FROM lucky_draws WHERE card IS NOT NULL ORDER BY id DESC LIMIT 1',
      schedule: 'INSERT INTO lucky_draws (draw_at, prize) VALUES (?, ?)',
      drawn: 'UPDATE lucky_draws SET card = ?, drawn_at = ? WHERE id = ? AND card IS NULL',
      cards: `SELECT card FROM lucky_cards WHERE draw_id = ? AND player_id = ? ORDER BY taken_at, ${storage.insertionOrder}`,
      holds: 'SELECT 1 FROM lucky_cards WHERE draw_id = ? AND player_id = ? AND card = ?',
      freeToday: 'SELECT COUNT(*) AS n FROM lucky_cards WHERE player_id = ? AND day = ? AND receipt IS NULL',
      byReceipt: 'SELECT * FROM lucky_cards WHERE receipt = ?',
      take: `INSERT INTO lucky_cards (draw_id, player_id, card, day, receipt, taken_at)
        VALUES (@drawId, @playerId, @card, @day, @receipt, @takenAt)`,
      // Winners in the order they took the card; a player holds each card once in a draw.
      holders: `SELECT player_id FROM lucky_cards WHERE draw_id = ? AND card = ? ORDER BY taken_at, ${storage.insertionOrder}`,
      win: 'INSERT INTO lucky_winners (draw_id, player_id, prize) VALUES (?, ?, ?) ON CONFLICT DO NOTHING',
      winners: `SELECT w.prize, p.* FROM lucky_winners w JOIN players p ON p.id = w.player_id
        WHERE w.draw_id = ? ORDER BY w.${storage.insertionOrder}`,
      // Holds the player's row to the end of the transaction, so that the free cards of one day
      // are counted and taken by one join at a time.
      lockPlayer: 'UPDATE players SET chips = chips WHERE id = ?',
    };
    // The open draw is looked up, scheduled and drawn by one caller at a time.
    this.drawTurn = Promise.resolve();
  }

  // Makes every draw whose time has passed and waits for the next one.
  start() {
    return this.#inTurn(() => this.#runDue());
  }

  stop() {
    this.stopped = true;
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }

  // Resolves once the draw steps begun so far are done (a timer's draw, a join's catching up).
  async idle() {
    await this.drawTurn;
  }

  #inTurn(fn) {
    const result = this.drawTurn.then(fn);
    this.drawTurn = result.catch(() => {});
    return result;
  }

  #nextDrawAt() {
    return (Math.floor(this.now() / this.intervalMs) + 1) * this.intervalMs;
  }

  // The draw that cards are taken for now, scheduled at the next whole interval when none is open.
  async #openDraw() {
    let draw = await this.storage.get(this.q.open);
    if (!draw) {
      await this.storage.run(this.q.schedule, [this.#nextDrawAt(), this.config.luckyDrawPrize]);
      draw = await this.storage.get(this.q.open);
    }
    return draw;
  }

  // Makes the open draw when its time has come, before anything reads it (a timer may be late);
  // answers the open draw.
  #catchUp() {
    return this.#inTurn(async () => {
      if ((await this.#openDraw()).draw_at <= this.now()) await this.#runDue();
      return this.#openDraw();
    });
  }

  // In turn only.
  async #runDue() {
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
    this.stopped = false;
    const draw = await this.#openDraw();
    if (draw.draw_at <= this.now()) {
      await this.#drawNow();
      return;
    }
    if (this.stopped) return;
    // Woken at least hourly, so that a long interval never overflows the timer.
    this.timer = this.timers.setTimeout(() => {
      this.timer = null;
      return this.#inTurn(() => this.#runDue()).catch((error) => this.log.info(`lucky draw: ${error.stack ?? error}`));
    }, Math.min(draw.draw_at - this.now(), maxWaitMs));
  }

  async #state(playerId, draw) {
    const yourCards = (await this.storage.all(this.q.cards, [draw.id, playerId])).map((row) => row.card);
    const gamePlayCount = (await this.storage.get(this.q.freeToday, [playerId, dayKey(this.now())])).n;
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

  async game(playerId) {
    const { yourCards, ...game } = await this.#state(playerId, await this.#catchUp());
    return game;
  }

  async myCards(playerId) {
    const { time, prize, nx, yourCards } = await this.#state(playerId, await this.#catchUp());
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
    const outcome = await this.#inTurn(async () => {
      await this.#catchUpNow();
      const draw = await this.#openDraw();
      return this.storage.transaction((tx) => this.#take(tx, { draw, playerId, card, receiptId }));
    });
    if (outcome.fault) throw new RequestError(outcome.fault);
    if (outcome.taken) this.log.info(`lucky card taken player=${playerId} draw=${outcome.draw.id} ${receiptId ? 'bought' : 'free'}`);
    return this.#state(playerId, outcome.draw);
  }

  async #catchUpNow() {
    if ((await this.#openDraw()).draw_at <= this.now()) await this.#runDue();
  }

  async #take(tx, { draw, playerId, card, receiptId }) {
    await tx.run(this.q.lockPlayer, [playerId]);
    if (receiptId !== null) {
      const used = await tx.get(this.q.byReceipt, [receiptId]);
      if (used) {
        const same = used.player_id === playerId && used.card === card && used.draw_id === draw.id;
        return same ? { draw } : { fault: 'This purchase has already been used for a lucky card.' };
      }
    }
    if (await tx.get(this.q.holds, [draw.id, playerId, card])) return { fault: 'You already have this card for this draw.' };
    const day = dayKey(this.now());
    if (receiptId === null && (await tx.get(this.q.freeToday, [playerId, day])).n >= this.config.luckyDrawFreeCardsPerDay) {
      return { fault: "You have taken today's free cards. Buy a card to take another." };
    }
    await tx.run(this.q.take, { drawId: draw.id, playerId, card, day, receipt: receiptId, takenAt: this.now() });
    return { draw, taken: true };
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
  async draw(card = null) {
    await this.#inTurn(() => this.#drawNow(card));
    return this.winners();
  }

  // In turn only.
  async #drawNow(card = null) {
    const draw = await this.#openDraw();
    const result = await this.storage.transaction(async (tx) => {
      const lucky = card ?? deck[randomBelow(this.random, deck.length)];
      if ((await tx.run(this.q.drawn, [lucky, this.now(), draw.id])).changes !== 1) return null;
      let paid = 0;
      for (const { player_id: playerId } of await tx.all(this.q.holders, [draw.id, lucky])) {
        if ((await tx.run(this.q.win, [draw.id, playerId, draw.prize])).changes === 1) {
          await this.accounts.credit(playerId, draw.prize, 0, tx);
          paid += 1;
        }
      }
      return { draw, card: lucky, paid };
    });
    if (result) this.log.info(`lucky draw ${result.draw.id} card=${result.card} winners=${result.paid}`);
    await this.#runDue();
  }

  async winners() {
    await this.#catchUp();
    const draw = await this.storage.get(this.q.last);
    if (!draw) return { card: '', winners: [] };
    const winners = (await this.storage.all(this.q.winners, [draw.id])).map((row) => ({
      playerId: row.id,
      playerName: row.name,
      prize: row.prize,
      ...pictureOf(row),
    }));
    return { card: draw.card, winners };
  }
}
