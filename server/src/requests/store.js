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
      handle({ playerId }, { purchaseReceipt }) {
        if (purchaseReceipt === '') {
          const player = store.shareReward(playerId);
          return ok({ playerId, chips: player.chips, diamonds: player.diamonds },
            'You have received 10,000 free chips for sharing the game!');
        }
        const { player, credited } = store.purchase(playerId, purchaseReceipt);
        return ok({ playerId, chips: player.chips, diamonds: player.diamonds },
          credited ? 'Thank you! Your purchase was successful.' : 'This purchase has already been credited.');
      },
    },

    GetSpecialOffers: {
      fields: { playerId: 'string' },
      handle() {
        return ok({ specialOffers: store.offers() });
      },
    },
  };
}
