import { test } from 'node:test';
import assert from 'node:assert/strict';
import { decideTurn, decideSideShow, handStrength, steadyTurn, BotRoster } from '../../src/game/bots.js';

const fixed = (value) => () => value;
const options = (o) => ({
  minChaal: 200, maxChaal: 400, noChaalLimit: false, enableBlindButton: false, enableChaalButton: true,
  enableShowButton: false, enableSideShowButton: false, ...o,
});

test('hand strength follows the hand order', () => {
  const hands = [['2S', '4D', '7C'], ['AS', 'KD', '9C'], ['5S', '5D', '9C'], ['2H', '7H', 'JH'], ['4D', '5S', '6D'], ['4D', '5D', '6D'], ['3S', '3D', '3C']];
  const strengths = hands.map((cards) => handStrength(cards, {}));
  assert.deepEqual([...strengths].sort((a, b) => a - b), strengths);
});

test('bot turns', async (t) => {
  const cases = [
    // view, random, expected
    [{ seen: true, cards: ['2S', '4D', '7C'], options: options() }, 0.1, { action: 'pack' }, 'packs a weak hand'],
    [{ seen: true, cards: ['3S', '3D', '3C'], options: options({ enableShowButton: true }) }, 0.9, { action: 'show', amount: 200 }, 'shows a trail'],
    [{ seen: true, cards: ['3S', '3D', '3C'], options: options() }, 0.1, { action: 'chaal', amount: 400 }, 'raises a trail'],
    [{ seen: true, cards: ['AS', 'KD', '9C'], options: options({ enableChaalButton: false }) }, 0.9, { action: 'pack' }, 'packs when it cannot pay'],
    [{ seen: false, canSee: true, blindTurns: 0, options: options({ enableBlindButton: true, enableChaalButton: false }) }, 0.1, { see: true }, 'looks at times'],
    [{ seen: false, canSee: true, blindTurns: 0, options: options({ enableBlindButton: true, enableChaalButton: false, minChaal: 100, maxChaal: 200 }) }, 0.9, { action: 'chaal', amount: 100 }, 'plays blind'],
    [{ seen: false, canSee: true, blindTurns: 4, options: options({ enableBlindButton: false, enableChaalButton: false }) }, 0.99, { see: true }, 'sees when it must'],
    [{ seen: false, canSee: false, blindTurns: 0, options: options({ enableBlindButton: true, minChaal: 100, maxChaal: 50_000, noChaalLimit: true }) }, 0.1, { action: 'chaal', amount: 200 }, 'no-limit raise doubles only'],
  ];
  for (const [view, r, expected, title] of cases) {
    await t.test(title, () => assert.deepEqual(decideTurn(view, fixed(r), {}), expected));
  }
});

test('bot answers to side shows', () => {
  assert.equal(decideSideShow(['KS', 'KD', '4C'], fixed(0.9), {}), true);
  assert.equal(decideSideShow(['2S', '4D', '7C'], fixed(0.9), {}), false);
  assert.equal(decideSideShow(['2S', '4D', '7C'], fixed(0.1), {}), true);
});

test('bot balances stay in memory and account for every chip issued', () => {
  const roster = new BotRoster({ random: fixed(0.5), startingChips: 1000 });
  const { playerId } = roster.take();
  assert.equal(roster.isBot(playerId), true);
  assert.equal(roster.debit(playerId, 1001), false);
  assert.equal(roster.debit(playerId, 400), true);
  roster.credit(playerId, 100);
  assert.equal(roster.chips(playerId), 700);
  assert.equal(roster.debit('someone', 1), false);
  assert.equal(roster.issued, 1000);
});

test('a bot wears a picture of its name: men the even avatars, women the odd ones', () => {
  const cases = [
    { random: 0, name: 'Aarav', parity: 0 },
    { random: 0.12, name: 'Diya', parity: 1 },
    { random: 0.62, name: 'Priya', parity: 1 },
    { random: 0.999, name: 'Neel', parity: 0 },
  ];
  for (const { random, name, parity } of cases) {
    const roster = new BotRoster({ random: fixed(random) });
    const profile = roster.profile(roster.take().playerId);
    assert.equal(profile.name, name);
    assert.equal(profile.avatarId % 2, parity, `${name} wears avatar ${profile.avatarId}`);
    assert.ok(profile.avatarId >= 0 && profile.avatarId < 12);
  }
});

test('steady bot turns', async (t) => {
  const cases = [
    // view, expected
    [{ seen: false, canSee: true, options: options({ enableBlindButton: true, enableChaalButton: false }) }, { see: true }, 'looks at the first chance'],
    [{ seen: false, canSee: false, options: options({ enableBlindButton: true, enableChaalButton: false, minChaal: 100 }) }, { action: 'chaal', amount: 100 }, 'bets blind when it may not look'],
    [{ seen: true, cards: ['2S', '4D', '7C'], options: options({ enableSideShowButton: true }) }, { action: 'chaal', amount: 200 }, 'bets the lowest amount, never a side show'],
    [{ seen: true, cards: ['2S', '4D', '7C'], options: options({ enableShowButton: true }) }, { action: 'show', amount: 200 }, 'shows as soon as it may'],
    [{ seen: true, cards: ['3S', '3D', '3C'], options: options({ enableChaalButton: false }) }, { action: 'pack' }, 'packs only when it cannot bet'],
  ];
  for (const [view, expected, title] of cases) {
    await t.test(title, () => assert.deepEqual(steadyTurn(view), expected));
  }
});

test('a bot takes a name nobody at its table has while the pool has one', () => {
  const roster = new BotRoster({ random: fixed(0) });
  const names = [];
  for (let i = 0; i < 6; i += 1) names.push(roster.profile(roster.take(names).playerId).name);
  assert.equal(new Set(names).size, 6, names.join(', '));
  const everyName = [];
  for (let i = 0; i < 20; i += 1) everyName.push(roster.profile(roster.take(everyName).playerId).name);
  assert.equal(new Set(everyName).size, 20);
  assert.ok(roster.profile(roster.take(everyName).playerId).name, 'a full table still gets a name');
});
