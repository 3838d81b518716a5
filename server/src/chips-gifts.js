// Chips one player gives a buddy ("SendChips"): whole numbers of at least minChips, within the
// giver's balance, never to or from a blocked player. The debit, the credit and the receiver's
// notification are one transaction, so a gift is either kept whole or not at all and the
// chips of the two players add up to what they did before.

import { RequestError } from './errors.js';

export const ChipsGiftRules = Object.freeze({
  minChips: 1000,
});

export const GiftRefusal = Object.freeze({
  notWhole: 'Please enter a whole number of chips.',
  tooFew: `You can send at least ${ChipsGiftRules.minChips} chips.`,
  tooMany: 'You do not have enough chips.',
  notBuddy: 'You can only send chips to your buddies.',
});

export class ChipsGifts {
  constructor(storage, { accounts, social, log }) {
    this.storage = storage;
    this.accounts = accounts;
    this.social = social;
    this.log = log;
    this.q = {
      debit: 'UPDATE players SET chips = chips - @chips WHERE id = @id AND chips >= @chips',
      credit: 'UPDATE players SET chips = chips + @chips WHERE id = @id',
    };
  }

  // chips: the amount as the request carries it (any JSON number).
  async send(from, to, chips) {
    if (!Number.isInteger(chips)) throw new RequestError(GiftRefusal.notWhole);
    if (chips < ChipsGiftRules.minChips) throw new RequestError(GiftRefusal.tooFew);
    // Beyond 2^53 a number is no longer exact; no balance comes near it.
    if (!Number.isSafeInteger(chips)) throw new RequestError(GiftRefusal.tooMany);
    await this.storage.transaction(async (tx) => {
      await this.social.checkContact(from, to, 'chips', tx);
      if (!(await this.social.areBuddies(from, to, tx))) throw new RequestError(GiftRefusal.notBuddy);
      if ((await tx.run(this.q.debit, { id: from, chips })).changes !== 1) throw new RequestError(GiftRefusal.tooMany);
      if ((await tx.run(this.q.credit, { id: to, chips })).changes !== 1) throw new RequestError(GiftRefusal.notBuddy);
      await this.social.chipsReceived(from, to, chips, tx);
    });
    this.accounts.notifyBalance(from);
    this.accounts.notifyBalance(to);
    this.log.info(`chips sent from=${from} to=${to} chips=${chips}`);
  }
}
