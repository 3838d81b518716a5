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
  constructor(db, accounts, { key, now = () => Date.now(), log }) {
    this.db = db;
    this.accounts = accounts;
    this.key = key;
    this.now = now;
    this.log = log;
    this.q = {
      purchase: db.prepare(`INSERT INTO purchases (transaction_id, player_id, product_id, chips, diamonds, created_at)
        VALUES (@transactionId, @playerId, @productId, @chips, @diamonds, @at) ON CONFLICT DO NOTHING`),
      credit: db.prepare('UPDATE players SET chips = chips + @chips, diamonds = diamonds + @diamonds WHERE id = @id'),
      share: db.prepare(`INSERT INTO share_rewards (player_id, day) VALUES (@id, @day)
        ON CONFLICT(player_id) DO UPDATE SET day = excluded.day WHERE share_rewards.day <> excluded.day`),
      setting: db.prepare('SELECT value FROM server_settings WHERE key = ?'),
      setSetting: db.prepare(`INSERT INTO server_settings (key, value) VALUES (?, ?)
        ON CONFLICT(key) DO UPDATE SET value = excluded.value`),
    };
    // One transaction: the receipt's first use and its credit happen together or not at all.
    this.creditOnce = db.transaction((row) => {
      if (this.q.purchase.run(row).changes !== 1) return false;
      this.q.credit.run({ id: row.playerId, chips: row.chips, diamonds: row.diamonds });
      return true;
    });
    this.shareOnce = db.transaction((playerId, chips) => {
      if (this.q.share.run({ id: playerId, day: dayKey(this.now()) }).changes !== 1) return false;
      this.q.credit.run({ id: playerId, chips, diamonds: 0 });
      return true;
    });
  }

  // Credits the product of a receipt of the test store to the player, once per receipt: a
  // receipt used before credits nothing (credited false). Refuses a receipt that the store did
  // not sign or whose product the chip store does not sell.
  purchase(playerId, receipt) {
    const verified = verifyReceipt(this.key, receipt);
    const entry = verified && productOf(verified.productId);
    if (!entry || !StorePurchaseTypes.includes(entry.purchaseType)) {
      this.log?.info(`purchase refused player=${playerId}: receipt not valid`);
      throw new RequestError('This purchase could not be verified.');
    }
    const credited = this.creditOnce({
      transactionId: verified.transactionId, playerId, productId: entry.productId,
      chips: entry.chips, diamonds: entry.diamonds, at: this.now(),
    });
    this.log?.info(`purchase player=${playerId} product=${entry.productId} transaction=${verified.transactionId} `
      + (credited ? 'credited' : 'already credited'));
    if (credited) this.accounts.notifyBalance(playerId);
    return { player: this.accounts.get(playerId), product: entry, credited };
  }

  // The reward for sharing the game, at most once a calendar day (UTC) per account.
  shareReward(playerId) {
    if (!this.shareOnce(playerId, ShareRewardChips)) {
      throw new RequestError('You have already collected your free chips for sharing today. Share again tomorrow!');
    }
    this.log?.info(`share reward player=${playerId}`);
    this.accounts.notifyBalance(playerId);
    return this.accounts.get(playerId);
  }

  setting(key) {
    const row = this.q.setting.get(key);
    return row ? JSON.parse(row.value) : undefined;
  }

  // The product ids of the special offers, in the order they are shown.
  offerIds() {
    return this.setting(OffersKey) ?? defaultOffers;
  }

  offers() {
    return this.offerIds().map(productOf).filter((entry) => entry && entry.offer).map(offerRecord);
  }

  // Sets the special offers; ids that are not offers are refused (the error names them).
  setOffers(productIds) {
    const wrong = productIds.filter((id) => !productOf(id)?.offer);
    if (wrong.length) throw new RequestError(`not special-offer products: ${wrong.join(', ')}`);
    this.q.setSetting.run(OffersKey, JSON.stringify(productIds));
  }

  flashSale() {
    return this.setting(FlashSaleKey) ?? false;
  }

  setFlashSale(on) {
    this.q.setSetting.run(FlashSaleKey, JSON.stringify(Boolean(on)));
  }
}
