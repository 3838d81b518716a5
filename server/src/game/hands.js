// Teen Patti hands of three cards, highest category first: trail, pure sequence, sequence,
// colour, pair, high card. Within a category hands compare by rank (pair rank, then the odd
// card); suits never rank. Sequences do not wrap (K-A-2 is no sequence); A-K-Q is the highest
// sequence and A-2-3 either the second highest (aceLowSecond, the default) or the lowest.
// On hukum tables every card of the wild rank stands for whatever card makes the best hand.

import { RANKS, SUITS, rankValue, suitOf } from './cards.js';

export const HandType = Object.freeze({
  HIGH_CARD: 1,
  PAIR: 2,
  COLOR: 3,
  SEQUENCE: 4,
  PURE_SEQUENCE: 5,
  TRAIL: 6,
});

const NAMES = {
  [HandType.TRAIL]: 'Trail',
  [HandType.PURE_SEQUENCE]: 'Pure Sequence',
  [HandType.SEQUENCE]: 'Sequence',
  [HandType.COLOR]: 'Color',
  [HandType.PAIR]: 'Pair',
  [HandType.HIGH_CARD]: 'High Card',
};

const ALL_CARDS = [...SUITS].flatMap((suit) => [...RANKS].map((rank) => rank + suit));

export function handName(type) {
  return NAMES[type];
}

// Value of a sequence for comparison, or 0 when the three values are no sequence.
function sequenceValue(values, aceLowSecond) {
  const [a, b, c] = values; // sorted high to low
  if (a - b === 1 && b - c === 1) return a;
  if (a === 14 && b === 3 && c === 2) return aceLowSecond ? 13.5 : 3;
  return 0;
}

function naturalKey(cards, aceLowSecond) {
  const values = cards.map(rankValue).sort((x, y) => y - x);
  const flush = cards.every((card) => suitOf(card) === suitOf(cards[0]));
  const [a, b, c] = values;
  if (a === b && b === c) return [HandType.TRAIL, a];
  const sequence = sequenceValue(values, aceLowSecond);
  if (sequence && flush) return [HandType.PURE_SEQUENCE, sequence];
  if (sequence) return [HandType.SEQUENCE, sequence];
  if (flush) return [HandType.COLOR, a, b, c];
  if (a === b) return [HandType.PAIR, a, c];
  if (b === c) return [HandType.PAIR, b, a];
  return [HandType.HIGH_CARD, a, b, c];
}

export function compareKeys(x, y) {
  for (let i = 0; i < Math.max(x.length, y.length); i += 1) {
    const d = (x[i] ?? 0) - (y[i] ?? 0);
    if (d !== 0) return d > 0 ? 1 : -1;
  }
  return 0;
}

// evaluateHand(["AS", "KD", "QH"], { wildRank: "", aceLowSecond: true })
//   -> { type, name, key } where key orders hands (compareKeys).
export function evaluateHand(cards, { wildRank = '', aceLowSecond = true } = {}) {
  if (!Array.isArray(cards) || cards.length !== 3) throw new Error('a hand has three cards');
  const fixed = cards.filter((card) => card[0] !== wildRank);
  const wilds = cards.length - fixed.length;
  let key;
  if (!wildRank || wilds === 0) {
    key = naturalKey(cards, aceLowSecond);
  } else if (wilds === 3) {
    key = [HandType.TRAIL, 14];
  } else if (wilds === 2) {
    key = [HandType.TRAIL, rankValue(fixed[0])];
  } else {
    key = null;
    for (const stand of ALL_CARDS) {
      const candidate = naturalKey([...fixed, stand], aceLowSecond);
      if (!key || compareKeys(candidate, key) > 0) key = candidate;
    }
  }
  return { type: key[0], name: NAMES[key[0]], key };
}

// > 0 when hand a beats hand b, < 0 when b wins, 0 for fully equal hands.
export function compareHands(a, b, options = {}) {
  return compareKeys(evaluateHand(a, options).key, evaluateHand(b, options).key);
}
