// Card codes are two characters: the rank ("2".."9", "T", "J", "Q", "K", "A") then the suit
// ("S", "D", "C", "H"). Rank values run from 2 (two) to 14 (ace).

import { randomBelow } from '../random.js';

export const RANKS = '23456789TJQKA';
export const SUITS = 'SDCH';

export function rankValue(card) {
  return RANKS.indexOf(card[0]) + 2;
}

export function suitOf(card) {
  return card[1];
}

export function isCardCode(text) {
  return typeof text === 'string' && text.length === 2 && RANKS.includes(text[0]) && SUITS.includes(text[1]);
}

export function newDeck() {
  const deck = [];
  for (const suit of SUITS) for (const rank of RANKS) deck.push(rank + suit);
  return deck;
}

// Fisher-Yates over an injected source of [0, 1) numbers (random.js), so tests and benchmarks can
// fix the deal.
export function shuffledDeck(random) {
  const deck = newDeck();
  for (let i = deck.length - 1; i > 0; i -= 1) {
    const j = randomBelow(random, i + 1);
    [deck[i], deck[j]] = [deck[j], deck[i]];
  }
  return deck;
}
