// The store's side of the accounts: purchases credited once per receipt, the daily share
// reward, and the special offers and flash sale that the admin sets.

import { RequestError } from './errors.js';
import { productOf, Products, StorePurchaseTypes } from './products.js';
import { verifyReceipt } from './receipts.js';

export const ShareRewardChips = 10_000;

const dayKey = (ms) => new Date(ms).toISOString().slice(0, 10);
const OffersKey = 'special_offers';
const FlashSaleKey = 'flash_sale';
const defaultOffers = Products.filter((entry) => entry.offer && entry.productId !== 'com.velmora.flashsale')
  .map((entry) => entry.productId);

// The record of a special offer as "GetSpecialOffers" lists it.
export function offerRecord(entry) {
  const amount = entry.chips ? `${entry.chips.toLocaleString('en-IN')} Chips` : `${entry.diamonds} Diamonds`;
  return {
    inAppPurchaseAndroidId: entry.productId,
    chips: amount,
    extraChips: entry.offer.extra,
    oldChips: entry.offer.oldChips,
    oldDiamonds: entry.offer.oldDiamonds,
    newChips: entry.chips,
    newDiamonds: entry.diamonds,
    price: `₹ ${entry.rupees}`,
    isSpecialOffer: true,
    isPlusSign: false,
    isPurchaseType: entry.purchaseType,
  };
}

export class Store {
  constructor(storage, accounts, { key, now = () => Date.now(), log }) {
    this.storage = storage;
    this.accounts = accounts;
    this.key = key;
    this.now = now;
    this.log = log;
    this.q = {
      purchase: `INSERT INTO purchases (transaction_id, player_id, product_id, chips, diamonds, created_at)
        VALUES (@transactionId, @playerId, @productId, @chips, @diamonds, @at) ON CONFLICT DO NOTHING`,
      credit: 'UPDATE players SET chips = chips + @chips, diamonds = diamonds + @diamonds WHERE id = @id',
      share: `INSERT INTO share_rewards (player_id, day) VALUES (@id, @day)
        ON CONFLICT(player_id) DO UPDATE SET day = excluded.day WHERE share_rewards.day <> excluded.day`,
      setting: 'SELECT value FROM server_settings WHERE key = ?',
      setSetting: `INSERT INTO server_settings (key, value) VALUES (?, ?)
        ON CONFLICT(key) DO UPDATE SET value = excluded.value`,
    };
  }

  // One transaction: the receipt's first use and its credit happen together or not at all.
  creditOnce(row) {
    return this.storage.transaction(async (tx) => {
      if ((await tx.run(this.q.purchase, row)).changes !== 1) return false;
      await tx.run(this.q.credit, { id: row.playerId, chips: row.chips, diamonds: row.diamonds });
      return true;
    });
  }

  shareOnce(playerId, chips) {
    return this.storage.transaction(async (tx) => {
      if ((await tx.run(this.q.share, { id: playerId, day: dayKey(this.now()) })).changes !== 1) return false;
      await tx.run(this.q.credit, { id: playerId, chips, diamonds: 0 });
      return true;
    });
  }

  // Credits the product of a receipt of the test store to the player, once per receipt: a
  // receipt used before credits nothing (credited false). Refuses a receipt that the store did
  // not sign or whose product the chip store does not sell.
  async purchase(playerId, receipt) {
    const verified = verifyReceipt(this.key, receipt);
    const entry = verified && productOf(verified.productId);
    if (!entry || !StorePurchaseTypes.includes(entry.purchaseType)) {
      this.log?.info(`purchase refused player=${playerId}: receipt not valid`);
      throw new RequestError('This purchase could not be verified.');
    }
    const credited = await this.creditOnce({
      transactionId: verified.transactionId, playerId, productId: entry.productId,
      chips: entry.chips, diamonds: entry.diamonds, at: this.now(),
    });
    this.log?.info(`purchase player=${playerId} product=${entry.productId} transaction=${verified.transactionId} `
      + (credited ? 'credited' : 'already credited'));
    if (credited) this.accounts.notifyBalance(playerId);
    return { player: await this.accounts.get(playerId), product: entry, credited };
  }

  // The reward for sharing the game, at most once a calendar day (UTC) per account.
  async shareReward(playerId) {
    if (!(await this.shareOnce(playerId, ShareRewardChips))) {
      throw new RequestError('You have already collected your free chips for sharing today. Share again tomorrow!');
    }
    this.log?.info(`share reward player=${playerId}`);
    this.accounts.notifyBalance(playerId);
    return this.accounts.get(playerId);
  }

  async setting(key) {
    const row = await this.storage.get(this.q.setting, [key]);
    return row ? JSON.parse(row.value) : undefined;
  }

  // The product ids of the special offers, in the order they are shown.
  async offerIds() {
    return (await this.setting(OffersKey)) ?? defaultOffers;
  }

  async offers() {
    return (await this.offerIds()).map(productOf).filter((entry) => entry && entry.offer).map(offerRecord);
  }

  // Sets the special offers; ids that are not offers are refused (the error names them).
  async setOffers(productIds) {
    const wrong = productIds.filter((id) => !productOf(id)?.offer);
    if (wrong.length) throw new RequestError(`not special-offer products: ${wrong.join(', ')}`);
    await this.storage.run(this.q.setSetting, [OffersKey, JSON.stringify(productIds)]);
  }

  async flashSale() {
    return (await this.setting(FlashSaleKey)) ?? false;
  }

  async setFlashSale(on) {
    await this.storage.run(this.q.setSetting, [FlashSaleKey, JSON.stringify(Boolean(on))]);
  }
}
