// The test store of the development server (a stand-in of the platform stores, always on), the
// payment side of the desktop client's purchase stand-in: it lists the products with their localised prices and, for a
// payment the person confirmed in the stand-in's dialog, issues a signed receipt of the product.

import { Products, priceText, productOf } from './products.js';
import { issueReceipt } from './receipts.js';

const titleOf = (entry) => {
  const parts = [];
  if (entry.chips) parts.push(`${entry.chips.toLocaleString('en-IN')} chips`);
  if (entry.diamonds) parts.push(`${entry.diamonds} diamonds`);
  return parts.join(' + ') || 'Lucky card';
};

export function createTestStore({ key, now = () => Date.now(), log } = {}) {
  function products() {
    return {
      body: {
        products: Products.map((entry) => ({
          productId: entry.productId,
          title: titleOf(entry),
          price: priceText(entry.rupees),
          currency: 'INR',
        })),
      },
    };
  }

  function purchase(body) {
    const productId = new URLSearchParams(body).get('productId') || '';
    if (!productOf(productId)) return { status: 404, body: { error: { message: 'Unknown product.' } } };
    const { transactionId, receipt } = issueReceipt(key, productId, now());
    log?.info(`test store purchase product=${productId} transaction=${transactionId}`);
    return { body: { productId, transactionId, receipt } };
  }

  return {
    'GET /stand-in/store/products': () => products(),
    'POST /stand-in/store/purchase': (query, body) => purchase(body),
  };
}
