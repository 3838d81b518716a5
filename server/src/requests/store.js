// Store requests of the default namespace: purchases (and the share reward) and special offers.

import { ok } from '../protocol.js';

export function storeHandlers({ store }) {
  return {
    // A purchase from the platform store: the receipt says what was bought; the amounts the
    // request names are not used. An empty receipt claims the daily reward for sharing the game.
    InAppPurchase: {
      fields: {
        playerId: 'string', chips: 'long', diamonds: 'long', isPurchaseType: 'string',
        purchaseReceipt: { kind: 'string', max: 4096 },
      },
      async handle({ playerId }, { purchaseReceipt }) {
        if (purchaseReceipt === '') {
          const player = await store.shareReward(playerId);
          return ok({ playerId, chips: player.chips, diamonds: player.diamonds },
            'You have received 10,000 free chips for sharing the game!');
        }
        const { player, credited } = await store.purchase(playerId, purchaseReceipt);
        return ok({ playerId, chips: player.chips, diamonds: player.diamonds },
          credited ? 'Thank you! Your purchase was successful.' : 'This purchase has already been credited.');
      },
    },

    GetSpecialOffers: {
      fields: { playerId: 'string' },
      async handle() {
        return ok({ specialOffers: await store.offers() });
      },
    },
  };
}
