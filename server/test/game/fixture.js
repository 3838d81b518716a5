// A table on virtual timers with recorded pushes, in-memory balances and a chosen deal.

import assert from 'node:assert/strict';
import { Table } from '../../src/game/table.js';
import { VirtualTimers } from '../../src/game/virtual-timers.js';
import { BotRoster } from '../../src/game/bots.js';
import { newDeck } from '../../src/game/cards.js';

// A random source that makes shuffledDeck() return `deck` (completed with the unused cards),
// then continues with a fixed pseudo-random sequence.
export function randomForDecks(decks, seed = 7) {
  const queue = [];
  for (const wanted of decks) {
    const full = [...wanted, ...newDeck().filter((c) => !wanted.includes(c))];
    const cur = newDeck();
    const picks = [];
    for (let i = cur.length - 1; i > 0; i -= 1) {
      const j = cur.indexOf(full[i]);
      [cur[i], cur[j]] = [cur[j], cur[i]];
      picks.push((j + 0.5) / (i + 1));
    }
    queue.push(...picks);
  }
  let state = seed;
  return () => {
    if (queue.length) return queue.shift();
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
}

// Cards in deal order: deal(['A1','A2','A3'], ['B1',...]) for players in turn order.
export function dealOf(...hands) {
  const deck = [];
  for (let i = 0; i < 3; i += 1) for (const hand of hands) deck.push(hand[i]);
  return deck;
}

// slowBank: balance changes answer a little later, as the storage's do.
export function makeTable(config = {}, { balances = {}, decks = [], bots = false, random, slowBank = false } = {}) {
  const timers = new VirtualTimers();
  const bank = new Map(Object.entries(balances));
  const pushes = [];
  const finished = [];
  const rnd = random ?? randomForDecks(decks);
  const roster = bots ? new BotRoster({ random: rnd, startingChips: 50_000 }) : undefined;
  let table;
  const total = () => {
    let sum = 0;
    for (const v of bank.values()) sum += v;
    return sum + (roster ? roster.totalChips() - roster.issued : 0) + (table?.round && !table.round.finished ? table.round.pot : 0);
  };
  let expectedTotal = null;
  const later = (change) => (slowBank ? new Promise((resolve) => setImmediate(() => resolve(change()))) : change());
  const record = (to, event, rec, views) => {
    pushes.push({ to, event, record: structuredClone(rec), ...(views && { views }) });
    if (expectedTotal === null) expectedTotal = total();
    assert.equal(total(), expectedTotal, `chips conserved at ${event}`);
  };
  const deps = {
    out: {
      toRoom: (event, rec) => record('room', event, rec),
      toPlayer: (id, event, rec) => record(id, event, rec),
      // One push to the room: its record is what a watcher gets, `views` what each seated person gets.
      toRoomWithOwn: (event, rec, own) => {
        const people = table.seatedPlayers().filter((s) => !s.bot).map((s) => s.playerId);
        const views = Object.fromEntries(people.map((id) => [id, structuredClone(own.get(id) ?? rec)]));
        record('room', event, rec, views);
      },
    },
    bank: {
      chips: (id) => bank.get(id) ?? 0,
      debit: (id, amount) => later(() => {
        if ((bank.get(id) ?? 0) < amount) return false;
        bank.set(id, bank.get(id) - amount);
        return true;
      }),
      credit: (id, amount) => later(() => bank.set(id, (bank.get(id) ?? 0) + amount)),
      roundFinished: (stats) => finished.push(stats),
    },
    bots: roster,
    timers,
    random: rnd,
    profile: (id) => ({ name: `Name ${id}`, fbPlayerId: '', profilePictureType: 'avatar', profilePictureUrl: '', avatarId: 1 }),
  };
  table = new Table({
    roomId: 'room1', namespace: 'teen_patti', tableNumber: 12, maxPlayers: 5, bootAmount: 100,
    chaalLimit: 1000, potLimit: 100_000, maxBlind: 4, minBlind: 0, speed: 'fast', gameType: 'normal',
    isLimitGame: true, noLimit: false, logo: 'normal', ...config,
  }, deps);
  const fx = {
    table, timers, bank, pushes, finished, roster, total,
    // Pushes since the last call.
    mark: 0,
    take() {
      const out = pushes.slice(fx.mark);
      fx.mark = pushes.length;
      return out;
    },
    events() {
      return fx.take().map((p) => p.event);
    },
    last(event, to) {
      const hit = [...pushes].reverse().find((p) => p.event === event && (to === undefined || p.to === to));
      assert.ok(hit, `pushed ${event}`);
      return hit.record;
    },
    // The record that seated person `id` got in the last push of `event` to the room.
    view(event, id) {
      const hit = [...pushes].reverse().find((p) => p.event === event && p.views);
      assert.ok(hit?.views[id], `pushed ${event} to ${id}`);
      return hit.views[id];
    },
    // Runs the countdown, boot and deal: the first turn has been pushed when it returns.
    async startRound() {
      await timers.advance(5000 + 1200);
      await timers.advance(3 * table.round.players.length * 150 + 600);
    },
    async act(id, action, amount) {
      const result = await table.action(id, { action, amount, hasRaised: false });
      assert.deepEqual(result, { ok: true }, `${id} ${action}`);
    },
  };
  return fx;
}
