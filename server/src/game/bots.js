// Bots that fill a table so that one person can play. The decision rules are pure functions of
// what the bot may know (its own cards once seen, the turn's options, the pot) and an injected
// random source; the Table schedules them with its timers. BotRoster hands out bot identities
// with in-memory balances and profiles.

import { secureRandom } from '../random.js';
import { evaluateHand, HandType } from './hands.js';

// The client's twelve stock avatars alternate man (even ids) and woman (odd ids); a bot's
// picture is drawn from those of its name.
export const AVATAR_COUNT = 12;
const BOT_NAMES = [
  ['Aarav', 'man'], ['Vihaan', 'man'], ['Diya', 'woman'], ['Ishaan', 'man'], ['Ananya', 'woman'],
  ['Kabir', 'man'], ['Meera', 'woman'], ['Arjun', 'man'], ['Saanvi', 'woman'], ['Rohan', 'man'],
  ['Kavya', 'woman'], ['Aditya', 'man'], ['Priya', 'woman'], ['Dev', 'man'], ['Nisha', 'woman'],
  ['Karan', 'man'], ['Tara', 'woman'], ['Yash', 'man'], ['Riya', 'woman'], ['Neel', 'man'],
];

export function botAvatarId(kind, random) {
  const pick = Math.floor(random() * (AVATAR_COUNT / 2)) % (AVATAR_COUNT / 2);
  return 2 * pick + (kind === 'woman' ? 1 : 0);
}

// 0 (weakest) .. 1 (strongest) for a hand.
export function handStrength(cards, handOptions) {
  const { type, key } = evaluateHand(cards, handOptions);
  const top = (key[1] - 2) / 12;
  switch (type) {
    case HandType.TRAIL: return 0.97 + 0.03 * top;
    case HandType.PURE_SEQUENCE: return 0.92 + 0.05 * top;
    case HandType.SEQUENCE: return 0.84 + 0.08 * top;
    case HandType.COLOR: return 0.72 + 0.12 * top;
    case HandType.PAIR: return 0.5 + 0.22 * top;
    default: return 0.4 * top * top;
  }
}

// What a bot does on its turn. view: { seen, cards (when seen), blindTurns, canSee, options,
// activeCount }. Returns { see: true } to look at the cards first, or
// { action: 'pack' | 'chaal' | 'show' | 'sideshow', amount }.
export function decideTurn(view, random, handOptions) {
  const { options } = view;
  const canBet = options.enableBlindButton || options.enableChaalButton;
  if (!view.seen && view.canSee && (!canBet || random() < 0.25 + 0.2 * view.blindTurns)) return { see: true };
  if (!view.seen) {
    if (!canBet) return { action: 'pack' };
    if (options.enableShowButton && random() < 0.15) return { action: 'show', amount: options.minChaal };
    return { action: 'chaal', amount: random() < 0.15 ? raised(options) : options.minChaal };
  }
  const strength = handStrength(view.cards, handOptions);
  const luck = random();
  if (!canBet) return { action: 'pack' };
  if (strength < 0.2 && luck < 0.75) return { action: 'pack' };
  if (strength < 0.35 && luck < 0.35) return { action: 'pack' };
  if (options.enableShowButton && (strength > 0.55 || luck < 0.2)) return { action: 'show', amount: options.minChaal };
  if (options.enableSideShowButton && strength > 0.45 && strength < 0.8 && random() < 0.3) {
    return { action: 'sideshow', amount: options.minChaal };
  }
  return { action: 'chaal', amount: strength > 0.7 && random() < 0.5 ? raised(options) : options.minChaal };
}

// A raise doubles the lowest bet at most, also where the table sets no upper limit.
function raised(options) {
  return Math.max(options.minChaal, Math.min(options.maxChaal, options.minChaal * 2));
}

// Whether a bot accepts a side show asked of it; `cards` are its own (it has seen them).
export function decideSideShow(cards, random, handOptions) {
  const strength = handStrength(cards, handOptions);
  return strength > 0.5 || random() < 0.3;
}

// The turn of a predictable bot (test tables only, see BotRoster.play): it looks at its cards at
// the first chance, asks for a show as soon as it may and otherwise bets the lowest amount; it
// never asks for a side show and packs only when it cannot bet.
export function steadyTurn(view) {
  const { options } = view;
  if (!view.seen && view.canSee) return { see: true };
  if (options.enableShowButton) return { action: 'show', amount: options.minChaal };
  if (options.enableBlindButton || options.enableChaalButton) return { action: 'chaal', amount: options.minChaal };
  return { action: 'pack' };
}

// Identities, balances and profiles of bots, kept in memory. `issued` is the total of every
// balance handed out, so a caller can check that chips were conserved.
export class BotRoster {
  constructor({ random = secureRandom, startingChips = 1_000_000, prefix = 'bot' } = {}) {
    this.random = random;
    this.startingChips = startingChips;
    this.prefix = prefix;
    this.next = 1;
    // How the bots play. The test routes make them predictable: `steady` bots take steadyTurn
    // and answer every side show with `acceptSideShow` after the longest think time; `tableSize`,
    // when not 0, is how many seated players they fill a table up to; `comeAndGo` lets a bot
    // leave a table now and then after a round, for a newcomer to take its place.
    this.play = { steady: false, acceptSideShow: true, tableSize: 0, comeAndGo: true };
    this.balances = new Map();
    this.profiles = new Map();
    // The bots each player blocked: player id -> Set of bot ids. A bot never contacts anyone, so
    // a block only changes what the bot's profile offers its blocker.
    this.blocks = new Map();
    this.issued = 0;
  }

  isBlockedBy(blocker, playerId) {
    return this.blocks.get(blocker)?.has(playerId) ?? false;
  }

  setBlocked(blocker, playerId, blocked) {
    const set = this.blocks.get(blocker) ?? new Set();
    if (blocked) set.add(playerId);
    else set.delete(playerId);
    if (set.size > 0) this.blocks.set(blocker, set);
    else this.blocks.delete(blocker);
  }

  isBot(playerId) {
    return this.profiles.has(playerId);
  }

  // A new bot with a fresh balance: { playerId }. Its name is none of `namesInUse` (the names at
  // its table) while the pool has others.
  take(namesInUse = []) {
    const playerId = `${this.prefix}_${this.next}`;
    this.next += 1;
    const free = BOT_NAMES.filter(([candidate]) => !namesInUse.includes(candidate));
    const pool = free.length > 0 ? free : BOT_NAMES;
    const [name, kind] = pool[Math.floor(this.random() * pool.length) % pool.length];
    this.profiles.set(playerId, {
      playerId,
      name,
      fbPlayerId: '',
      profilePictureType: 'avatar',
      profilePictureUrl: '',
      avatarId: botAvatarId(kind, this.random),
    });
    const chips = this.startingChips;
    this.balances.set(playerId, chips);
    this.issued += chips;
    return { playerId };
  }

  // A bot that left keeps its balance in the books (totalChips), but is never seated again.
  release(playerId) {
    this.profiles.get(playerId).left = true;
  }

  profile(playerId) {
    return this.profiles.get(playerId);
  }

  chips(playerId) {
    return this.balances.get(playerId) ?? 0;
  }

  debit(playerId, amount) {
    const chips = this.chips(playerId);
    if (!this.balances.has(playerId) || amount < 0 || chips < amount) return false;
    this.balances.set(playerId, chips - amount);
    return true;
  }

  credit(playerId, amount) {
    if (!this.balances.has(playerId) || amount < 0) return;
    this.balances.set(playerId, this.chips(playerId) + amount);
  }

  totalChips() {
    let sum = 0;
    for (const chips of this.balances.values()) sum += chips;
    return sum;
  }
}
