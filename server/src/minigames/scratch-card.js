// The scratch card: the server draws the amount under the cards when the player pays, and credits
// that amount, once, when a card is uncovered, whatever amount the client names. Cards come in
// series of five, counted by the server; the fifth card of a series is free. The paid turn and the
// series live in SQLite, so a reconnection or a restart neither charges twice nor loses a paid
// card.

import { RequestError } from '../errors.js';
import { randomBelow } from '../random.js';

export const SeriesLength = 5;

export class ScratchCard {
  constructor({ db, accounts, config, now, random, log }) {
    this.db = db;
    this.accounts = accounts;
    this.config = config;
    this.now = now;
    this.random = random;
    this.log = log;
    this.prizes = config.scratchPrizes.filter((p) => p.weight > 0);
    this.totalWeight = this.prizes.reduce((sum, p) => sum + p.weight, 0);
    if (!this.prizes.some((p) => p.amount === 0) || this.totalWeight <= 0) {
      throw new Error('the scratch card prize table needs a zero amount among its outcomes');
    }
    this.q = {
      turn: db.prepare('SELECT * FROM scratch_turns WHERE player_id = ?'),
      open: db.prepare('INSERT INTO scratch_turns (player_id, amount, fee, joined_at) VALUES (?, ?, ?, ?)'),
      close: db.prepare('DELETE FROM scratch_turns WHERE player_id = ?'),
      played: db.prepare('SELECT played FROM scratch_series WHERE player_id = ?'),
      setPlayed: db.prepare(`INSERT INTO scratch_series (player_id, played) VALUES (@playerId, @played)
        ON CONFLICT(player_id) DO UPDATE SET played = @played`),
    };
  }

  topPrize() {
    return Math.max(...this.prizes.map((p) => p.amount));
  }

  #playedInSeries(playerId) {
    return this.q.played.get(playerId)?.played ?? 0;
  }

  #feeOf(playerId) {
    return this.#playedInSeries(playerId) === SeriesLength - 1 ? 0 : this.config.scratchFeeDiamonds;
  }

  // The client's count of the series is its own; the fee follows the server's.
  terms(playerId) {
    return { prize: this.topPrize(), daimondsforGamePlay: this.#feeOf(playerId) };
  }

  #drawAmount() {
    let pick = randomBelow(this.random, this.totalWeight);
    for (const prize of this.prizes) {
      if (pick < prize.weight) return prize.amount;
      pick -= prize.weight;
    }
    return 0;
  }

  // fee: the price the client showed. A card paid for and not yet uncovered is handed back as it
  // is, without a second fee.
  join(playerId, fee) {
    const outcome = this.db.transaction(() => {
      const open = this.q.turn.get(playerId);
      if (open) return { amount: open.amount, replayed: true };
      const due = this.#feeOf(playerId);
      if (fee !== due) return { fault: 'The price of a card has changed. Please open the game again.' };
      if (!this.accounts.debitDiamonds(playerId, due)) return { fault: 'You do not have enough diamonds to play.' };
      const amount = this.#drawAmount();
      this.q.open.run(playerId, amount, due, this.now());
      return { amount, fee: due };
    })();
    if (outcome.fault) throw new RequestError(outcome.fault);
    this.log.info(`scratch join player=${playerId} ${outcome.replayed ? 'replayed' : `fee=${outcome.fee}`}`);
    return { diamond: this.accounts.get(playerId).diamonds, amount: outcome.amount };
  }

  // Credits the paid card's own amount and counts it in the series.
  claim(playerId) {
    const outcome = this.db.transaction(() => {
      const turn = this.q.turn.get(playerId);
      if (!turn) return null;
      this.q.close.run(playerId);
      this.q.setPlayed.run({ playerId, played: (this.#playedInSeries(playerId) + 1) % SeriesLength });
      this.accounts.credit(playerId, turn.amount);
      return turn;
    })();
    if (!outcome) throw new RequestError('You have no scratch card to uncover.');
    this.log.info(`scratch win player=${playerId} amount=${outcome.amount}`);
    return { chips: this.accounts.chips(playerId) };
  }
}
