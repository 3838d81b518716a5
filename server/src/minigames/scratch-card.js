// The scratch card: the server draws the amount under the cards when the player pays, and credits
// that amount, once, when a card is uncovered, whatever amount the client names. Cards come in
// series of five, counted by the server; the fifth card of a series is free. The paid turn and the
// series live in the storage, so a reconnection or a restart neither charges twice nor loses a paid
// card.

import { RequestError } from '../errors.js';
import { randomBelow } from '../random.js';

export const SeriesLength = 5;

export class ScratchCard {
  constructor({ storage, accounts, config, now, random, log }) {
    this.storage = storage;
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
      turn: 'SELECT * FROM scratch_turns WHERE player_id = ?',
      open: 'INSERT INTO scratch_turns (player_id, amount, fee, joined_at) VALUES (?, ?, ?, ?)',
      // Holds the player's row to the end of the transaction: of two joins at once, the second
      // finds the card the first opened.
      lockPlayer: 'UPDATE players SET chips = chips WHERE id = ?',
      // Taking the card out is what decides a claim: of two claims at once, one gets the card.
      take: 'DELETE FROM scratch_turns WHERE player_id = ? RETURNING *',
      played: 'SELECT played FROM scratch_series WHERE player_id = ?',
      setPlayed: `INSERT INTO scratch_series (player_id, played) VALUES (@playerId, @played)
        ON CONFLICT(player_id) DO UPDATE SET played = @played`,
    };
  }

  topPrize() {
    return Math.max(...this.prizes.map((p) => p.amount));
  }

  async #playedInSeries(playerId, tx = this.storage) {
    return (await tx.get(this.q.played, [playerId]))?.played ?? 0;
  }

  async #feeOf(playerId, tx = this.storage) {
    return (await this.#playedInSeries(playerId, tx)) === SeriesLength - 1 ? 0 : this.config.scratchFeeDiamonds;
  }

  // The client's count of the series is its own; the fee follows the server's.
  async terms(playerId) {
    return { prize: this.topPrize(), daimondsforGamePlay: await this.#feeOf(playerId) };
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
  async join(playerId, fee) {
    const outcome = await this.storage.transaction(async (tx) => {
      await tx.run(this.q.lockPlayer, [playerId]);
      const open = await tx.get(this.q.turn, [playerId]);
      if (open) return { amount: open.amount, replayed: true };
      const due = await this.#feeOf(playerId, tx);
      if (fee !== due) return { fault: 'The price of a card has changed. Please open the game again.' };
      if (!(await this.accounts.debitDiamonds(playerId, due, tx))) return { fault: 'You do not have enough diamonds to play.' };
      const amount = this.#drawAmount();
      await tx.run(this.q.open, [playerId, amount, due, this.now()]);
      return { amount, fee: due };
    });
    if (outcome.fault) throw new RequestError(outcome.fault);
    this.log.info(`scratch join player=${playerId} ${outcome.replayed ? 'replayed' : `fee=${outcome.fee}`}`);
    return { diamond: (await this.accounts.get(playerId)).diamonds, amount: outcome.amount };
  }

  // Credits the paid card's own amount and counts it in the series.
  async claim(playerId) {
    const outcome = await this.storage.transaction(async (tx) => {
      const { rows: [turn] } = await tx.run(this.q.take, [playerId]);
      if (!turn) return null;
      await tx.run(this.q.setPlayed, { playerId, played: ((await this.#playedInSeries(playerId, tx)) + 1) % SeriesLength });
      await this.accounts.credit(playerId, turn.amount, 0, tx);
      return turn;
    });
    if (!outcome) throw new RequestError('You have no scratch card to uncover.');
    this.log.info(`scratch win player=${playerId} amount=${outcome.amount}`);
    return { chips: await this.accounts.chips(playerId) };
  }
}
