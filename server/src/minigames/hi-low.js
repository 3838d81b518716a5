// High-Low: the server deals the whole sequence and takes the bet at the join; the client judges
// the guesses itself and claims the win after the last right one. The server never sees a guess,
// so it checks what it can: one claim per join, for that join's bet, no sooner than the client's
// card animations allow, paid at the multiplier the join was dealt with. The open game of each
// player lives in the storage, so a restart or a second connection neither loses the bet nor pays
// twice.

import { RequestError } from '../errors.js';
import { isCardCode, shuffledDeck } from '../game/cards.js';

// A right guess that is not the last one flips, slides and deals a card before the next guess:
// 1 s + 1 s + 0.5 s on the client's clock.
export const GuessAnimationMs = 2500;

export class HiLow {
  constructor({ storage, accounts, config, now, random, log }) {
    this.storage = storage;
    this.accounts = accounts;
    this.config = config;
    this.now = now;
    this.random = random;
    this.log = log;
    // Sequences a test route fixed for the next join: player id (or '' for anyone) -> cards.
    this.fixedDeals = new Map();
    this.q = {
      open: `INSERT INTO hilow_games (player_id, bet, multiplier, cards, joined_at)
        VALUES (@playerId, @bet, @multiplier, @cards, @joinedAt)
        ON CONFLICT (player_id) DO UPDATE SET bet = excluded.bet, multiplier = excluded.multiplier,
        cards = excluded.cards, joined_at = excluded.joined_at`,
      // Taking the game out is what decides a claim: of two claims at once, one gets the game.
      take: 'DELETE FROM hilow_games WHERE player_id = ? RETURNING *',
    };
  }

  terms() {
    const { hiLowMinBet, hiLowMaxBet, hiLowGuesses, hiLowMultiplier } = this.config;
    return { minBet: hiLowMinBet, maxBet: hiLowMaxBet, cardSelectCount: hiLowGuesses, reward: hiLowMultiplier };
  }

  // Deals `cards` to the next join of the player ('' for the next join of anyone).
  fixNextDeal(cards, playerId = '') {
    if (cards.length < 2 || !cards.every(isCardCode) || new Set(cards).size !== cards.length) {
      throw new RequestError('Give two or more different card codes.');
    }
    this.fixedDeals.set(playerId, [...cards]);
  }

  // The cards of the next join: a fixed sequence, or the top of a shuffled deck.
  #deal(playerId) {
    const key = [playerId, ''].find((k) => this.fixedDeals.has(k));
    if (key === undefined) return { cards: shuffledDeck(this.random).slice(0, this.config.hiLowGuesses + 1) };
    return { cards: this.fixedDeals.get(key), fixedFor: key };
  }

  // Takes the bet and deals a new game; a game the player left unfinished is given up, as closing
  // the game does.
  async join(playerId, bet) {
    const { hiLowMinBet: min, hiLowMaxBet: max } = this.config;
    if (bet < min || bet > max) {
      throw new RequestError(`Please bet between ${min.toLocaleString('en-US')} and ${max.toLocaleString('en-US')} chips.`);
    }
    const { cards, fixedFor } = this.#deal(playerId);
    const joined = await this.storage.transaction(async (tx) => {
      if (!(await this.accounts.debit(playerId, bet, tx))) return false;
      await tx.run(this.q.open, { playerId, bet, multiplier: this.config.hiLowMultiplier, cards: JSON.stringify(cards), joinedAt: this.now() });
      return true;
    });
    if (!joined) throw new RequestError('You do not have enough chips for this bet.');
    if (fixedFor !== undefined) this.fixedDeals.delete(fixedFor);
    this.log.info(`hilow join player=${playerId} bet=${bet} cards=${cards.length}`);
    return { BetAmount: bet, chips: await this.accounts.chips(playerId), cards };
  }

  // The earliest a win can be claimed after the join: every right guess but the last waits for
  // its animations. With --time-scale (tests only) that many times sooner.
  earliestClaimMs(cardCount) {
    return (Math.max(0, cardCount - 2) * GuessAnimationMs) / this.config.timeScale;
  }

  // A claim of the open game ends it, paid or not: the client claims once, after its last right
  // guess, so a claim for another amount or before the guesses could be played is refused and the
  // bet stays lost.
  async claim(playerId, bet) {
    const outcome = await this.storage.transaction(async (tx) => {
      const { rows: [game] } = await tx.run(this.q.take, [playerId]);
      if (!game) return { fault: 'You have no High-Low game to claim.' };
      if (game.bet !== bet) return { fault: 'This is not the bet of your game.' };
      const cards = JSON.parse(game.cards);
      if (this.now() - game.joined_at < this.earliestClaimMs(cards.length)) {
        return { fault: 'Your guesses could not have been played so soon.' };
      }
      const winChips = game.bet * game.multiplier;
      await this.accounts.credit(playerId, winChips, 0, tx);
      return { winChips };
    });
    if (outcome.fault) {
      this.log.info(`hilow claim refused player=${playerId}: ${outcome.fault}`);
      throw new RequestError(outcome.fault);
    }
    this.log.info(`hilow win player=${playerId} bet=${bet} won=${outcome.winChips}`);
    return { BetAmount: bet, winChips: outcome.winChips, chips: await this.accounts.chips(playerId) };
  }
}
