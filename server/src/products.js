// The products sold through the platform stores, by product id: what each pack credits, its
// price in rupees and its purchase type. A purchase always credits the amounts listed here for
// the receipt's product, never amounts that a request names. The app's chip store shows the same
// packs (its catalogue) and the special offers below come from here.

const product = (productId, chips, diamonds, rupees, purchaseType, offer = null) =>
  Object.freeze({ productId, chips, diamonds, rupees, purchaseType, offer: offer && Object.freeze(offer) });

export const Products = Object.freeze([
  product('com.velmora.chips.starter', 50_000, 0, 80, 'chips'),
  product('com.velmora.chips.silver', 2_00_000, 0, 250, 'chips'),
  product('com.velmora.chips.gold', 6_00_000, 0, 650, 'chips'),
  product('com.velmora.chips.platinum', 15_00_000, 0, 1400, 'chips'),
  product('com.velmora.chips.diamond', 40_00_000, 0, 3200, 'chips'),
  product('com.velmora.chips.royal', 1_20_00_000, 0, 8000, 'chips'),
  product('com.velmora.diamonds.pouch', 0, 20, 80, 'diamonds'),
  product('com.velmora.diamonds.box', 0, 70, 250, 'diamonds'),
  product('com.velmora.diamonds.chest', 0, 200, 650, 'diamonds'),
  product('com.velmora.diamonds.vault', 0, 500, 1400, 'diamonds'),
  product('com.velmora.offer.chips', 5_00_000, 0, 160, 'chips', { oldChips: 2_00_000, oldDiamonds: 0, extra: '2.5x chips' }),
  product('com.velmora.offer.diamonds', 0, 120, 250, 'diamonds', { oldChips: 0, oldDiamonds: 70, extra: '' }),
  product('com.velmora.offer.combo', 10_00_000, 50, 499, 'chips', { oldChips: 4_00_000, oldDiamonds: 20, extra: '' }),
  product('com.velmora.flashsale', 25_00_000, 0, 399, 'chips', { oldChips: 10_00_000, oldDiamonds: 0, extra: '' }),
  // The lucky card of the lucky draw; the mini game credits what it buys.
  product('com.velmora.luckycardgame', 0, 0, 20, 'luckycard'),
]);

const byId = new Map(Products.map((entry) => [entry.productId, entry]));

// The product of an id, or undefined.
export const productOf = (productId) => byId.get(productId);

// The purchase types the chip store sells ("InAppPurchase" credits only these).
export const StorePurchaseTypes = Object.freeze(['chips', 'diamonds']);

// The localised price text the test store shows: "₹80.00".
export const priceText = (rupees) => `₹${rupees.toLocaleString('en-IN', { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`;
