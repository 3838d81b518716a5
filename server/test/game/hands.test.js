import { test } from 'node:test';
import assert from 'node:assert/strict';
import { evaluateHand, compareHands, HandType } from '../../src/game/hands.js';

const sign = (n) => Math.sign(n);

test('hand categories', async (t) => {
  const cases = [
    [['AS', 'AD', 'AC'], HandType.TRAIL, 'Trail'],
    [['2S', '2D', '2H'], HandType.TRAIL, 'Trail'],
    [['QH', 'KH', 'AH'], HandType.PURE_SEQUENCE, 'Pure Sequence'],
    [['AC', '2C', '3C'], HandType.PURE_SEQUENCE, 'Pure Sequence'],
    [['4D', '5S', '6D'], HandType.SEQUENCE, 'Sequence'],
    [['KS', 'AD', '2H'], HandType.HIGH_CARD, 'High Card'], // no wrap
    [['KS', 'AS', '2S'], HandType.COLOR, 'Color'], // no wrap, same suit
    [['2H', '7H', 'JH'], HandType.COLOR, 'Color'],
    [['9S', '9D', '4C'], HandType.PAIR, 'Pair'],
    [['TS', '4D', 'TC'], HandType.PAIR, 'Pair'],
    [['2S', '5D', '9C'], HandType.HIGH_CARD, 'High Card'],
  ];
  for (const [cards, type, name] of cases) {
    await t.test(cards.join(' '), () => {
      const hand = evaluateHand(cards);
      assert.equal(hand.type, type);
      assert.equal(hand.name, name);
    });
  }
});

test('hand comparisons', async (t) => {
  // [a, b, expected sign of compare(a, b), options]
  const cases = [
    [['2S', '2D', '2H'], ['AH', 'KH', 'QH'], 1, {}, 'lowest trail beats highest pure sequence'],
    [['KS', 'KD', 'KH'], ['AS', 'AD', 'AH'], -1, {}, 'trails by rank'],
    [['2C', '3C', '4C'], ['AS', 'KD', 'QH'], 1, {}, 'pure sequence beats sequence'],
    [['2C', '3D', '4C'], ['AS', 'KS', '9S'], 1, {}, 'sequence beats colour'],
    [['2S', '3S', '5S'], ['AD', 'AC', 'KH'], 1, {}, 'colour beats pair'],
    [['2S', '2D', '3C'], ['AS', 'KD', 'JC'], 1, {}, 'pair beats high card'],
    [['AS', 'KD', 'QH'], ['AC', '2D', '3H'], 1, {}, 'A-K-Q is the highest sequence'],
    [['AC', '2D', '3H'], ['KS', 'QD', 'JH'], 1, {}, 'A-2-3 is second'],
    [['AC', '2D', '3H'], ['2S', '3D', '4H'], -1, { aceLowSecond: false }, 'A-2-3 lowest when set so'],
    [['AC', '2D', '3H'], ['KS', 'QD', 'JH'], -1, { aceLowSecond: false }, 'A-2-3 below K-Q-J when set so'],
    [['9S', '9D', 'AC'], ['9H', '9C', 'KC'], 1, {}, 'equal pairs: odd card decides'],
    [['TS', 'TD', '2C'], ['9H', '9C', 'AC'], 1, {}, 'pair rank before odd card'],
    [['AS', 'JS', '9S'], ['AD', 'JD', '8D'], 1, {}, 'colour by third card'],
    [['AS', 'KD', '2C'], ['AH', 'QD', 'JC'], 1, {}, 'high card by second card'],
    [['AS', 'KD', 'QH'], ['AC', 'KH', 'QD'], 0, {}, 'suits never rank: sequence'],
    [['7S', '5D', '2C'], ['7H', '5C', '2D'], 0, {}, 'fully equal high cards'],
    [['KS', 'AD', '2H'], ['2C', '3D', '5H'], 1, {}, 'K-A-2 is an ace-high card only'],
  ];
  for (const [a, b, expected, options, title] of cases) {
    await t.test(title, () => {
      assert.equal(sign(compareHands(a, b, options)), expected);
      assert.equal(sign(compareHands(b, a, options)), expected === 0 ? 0 : -expected);
    });
  }
});

test('wild cards of the hukum rank', async (t) => {
  const cases = [
    // [cards, wildRank, type, key]
    [['5S', '5D', '5C'], '5', HandType.TRAIL, [HandType.TRAIL, 14], 'three wilds are a trail of aces'],
    [['5S', '5D', '9C'], '5', HandType.TRAIL, [HandType.TRAIL, 9], 'two wilds make a trail'],
    [['5S', 'AH', 'KH'], '5', HandType.PURE_SEQUENCE, [HandType.PURE_SEQUENCE, 14], 'one wild completes A-K-Q'],
    [['5S', 'AH', 'AD'], '5', HandType.TRAIL, [HandType.TRAIL, 14], 'one wild completes a trail'],
    [['5S', '2H', '9D'], '5', HandType.PAIR, [HandType.PAIR, 9, 2], 'one wild pairs the higher card'],
    [['5S', '2H', '3H'], '5', HandType.PURE_SEQUENCE, [HandType.PURE_SEQUENCE, 13.5], 'A-2-3 of hearts beats 2-3-4'],
    [['5S', '6D', '7C'], '', HandType.SEQUENCE, [HandType.SEQUENCE, 7], 'no hukum: nothing is wild'],
  ];
  for (const [cards, wildRank, type, key, title] of cases) {
    await t.test(title, () => {
      const hand = evaluateHand(cards, { wildRank });
      assert.equal(hand.type, type);
      assert.deepEqual(hand.key, key);
    });
  }
  await t.test('a wild hand beats the natural hand it equals in rank less', () => {
    assert.equal(sign(compareHands(['JS', '4H', '4D'], ['KS', 'KD', 'QC'], { wildRank: 'J' })), 1);
  });
});
