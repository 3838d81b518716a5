// Requests of the three mini-game namespaces: "/hi_low", "/scratch_card" and "/lucky_draw".
// Every payout is decided here on the server; what the client names is only checked.

import { ok } from '../protocol.js';

const playerOnly = { playerId: 'string' };

export function hiLowHandlers({ hiLow }) {
  return {
    HiLowGame: {
      fields: playerOnly,
      handle() {
        return ok(hiLow.terms());
      },
    },
    JoinHiLowGame: {
      fields: { playerId: 'string', BetAmount: 'long' },
      async handle({ playerId }, { BetAmount }) {
        return ok(await hiLow.join(playerId, BetAmount));
      },
    },
    HiLowGameWinner: {
      fields: { playerId: 'string', BetAmount: 'long' },
      async handle({ playerId }, { BetAmount }) {
        return ok(await hiLow.claim(playerId, BetAmount));
      },
    },
  };
}

export function scratchCardHandlers({ scratchCard }) {
  return {
    // The client's own count of the series (scratchCardCount) is read and left aside: the
    // server counts the series itself.
    ScratchCardGame: {
      fields: { playerId: 'string', scratchCardCount: 'int' },
      async handle({ playerId }) {
        return ok(await scratchCard.terms(playerId));
      },
    },
    JoinScratchCardGame: {
      fields: { playerId: 'string', daimonds: 'int' },
      async handle({ playerId }, { daimonds }) {
        return ok(await scratchCard.join(playerId, daimonds));
      },
    },
    // The amount credited is the paid card's; the amount, fee and count the client names are not
    // taken.
    ScratchCardWinner: {
      fields: { playerId: 'string', daimonds: 'int', scratchCardCount: 'int', amount: 'long' },
      async handle({ playerId }) {
        return ok(await scratchCard.claim(playerId));
      },
    },
  };
}

export function luckyDrawHandlers({ luckyDraw }) {
  return {
    LuckyDrawGame: {
      fields: playerOnly,
      async handle({ playerId }) {
        return ok(await luckyDraw.game(playerId));
      },
    },
    LuckyDrawMyCards: {
      fields: playerOnly,
      async handle({ playerId }) {
        return ok(await luckyDraw.myCards(playerId));
      },
    },
    // purchaseReceipt: the store's receipt of a bought lucky card; without it the card takes a
    // free turn.
    JoinLuckyDrawGame: {
      fields: { playerId: 'string', card: 'string', purchaseReceipt: { kind: 'string', optional: true, max: 16 * 1024 } },
      async handle({ playerId }, { card, purchaseReceipt }) {
        const state = await luckyDraw.join(playerId, card, purchaseReceipt);
        return ok(state, 'Your card has been taken. Good luck in the draw!');
      },
    },
    LuckyDrawWinner: {
      fields: playerOnly,
      async handle() {
        return ok(await luckyDraw.winners());
      },
    },
  };
}
