// Bot-only soak of the Teen Patti engine: many tables of bots play on one accelerated virtual
// clock for a wall-clock duration. Fails on any fault inside a table or when chips are not
// conserved (every balance handed out = balances now + pots on the tables); prints rounds per
// second.
//
//   node bench/bot_soak.mjs [seconds = 300] [tables = 50]

import { Table } from '../server/src/game/table.js';
import { BotRoster } from '../server/src/game/bots.js';
import { VirtualTimers } from '../server/src/game/virtual-timers.js';

const seconds = Number(process.argv[2] ?? 300);
const tableCount = Number(process.argv[3] ?? 50);

let seed = 20240601;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};

const timers = new VirtualTimers();
const roster = new BotRoster({ random, startingChips: 200_000 });
const faults = [];
const counts = new Map();
let rounds = 0;
const unannounced = new Map(); // roomId -> pot of a finished round not yet announced

const tables = [];
for (let i = 0; i < tableCount; i += 1) {
  const hukum = i % 3 === 0;
  const table = new Table({
    roomId: `soak${i}`,
    namespace: 'soak',
    tableNumber: i + 1,
    maxPlayers: i % 2 ? 5 : 7,
    bootAmount: 100 * (1 + (i % 4)),
    chaalLimit: i % 5 === 0 ? 0 : 12_800,
    potLimit: i % 5 === 0 ? 0 : 102_400,
    maxBlind: 4,
    minBlind: i % 4 === 0 ? 1 : 0,
    speed: i % 2 ? 'fast' : 'slow',
    gameType: hukum ? 'hukum' : 'normal',
    noLimit: i % 5 === 0,
    isLimitGame: i % 5 !== 0,
    aceLowSecond: i % 7 !== 0,
    botsWithoutPeople: true,
  }, {
    out: {
      toRoom(event, record) {
        counts.set(event, (counts.get(event) ?? 0) + 1);
        if (event !== 'OnGameFinished') return;
        const paid = record.winners.reduce((sum, w) => sum + w.winingChips, 0);
        if (paid !== unannounced.get(record.roomId)) faults.push(`${record.roomId}: paid ${paid} of a pot of ${unannounced.get(record.roomId)}`);
        unannounced.delete(record.roomId);
      },
      toPlayer(_id, event) {
        counts.set(event, (counts.get(event) ?? 0) + 1);
      },
      toRoomWithOwn(event) {
        counts.set(event, (counts.get(event) ?? 0) + 1);
      },
    },
    bank: {
      chips: () => 0,
      debit: () => false,
      credit: () => {},
      roundFinished(stats) {
        rounds += 1;
        unannounced.set(stats.roomId, stats.pot);
      },
    },
    bots: roster,
    timers,
    random,
    profile: () => ({}),
    log: { info: (line) => faults.push(line) },
  });
  tables.push(table);
}

function conserved() {
  const pots = tables.reduce((sum, t) => sum + (t.round && !t.round.finished ? t.round.pot : 0), 0);
  return roster.totalChips() + pots === roster.issued;
}

const started = Date.now();
const end = started + seconds * 1000;
let checks = 0;
while (Date.now() < end && faults.length === 0) {
  for (let k = 0; k < 2000; k += 1) if (!(await timers.runNext())) break;
  checks += 1;
  if (!conserved()) {
    faults.push(`chips not conserved after ${rounds} rounds`);
    break;
  }
}
const wall = (Date.now() - started) / 1000;
await Promise.all(tables.map((table) => table.stop()));
if (!conserved()) faults.push('chips not conserved after the tables closed');

console.log(`tables ${tableCount}, wall ${wall.toFixed(1)} s, virtual ${(timers.now() / 3_600_000).toFixed(1)} h`);
console.log(`rounds ${rounds}, ${(rounds / wall).toFixed(0)} rounds per second`);
console.log(`bots seated over the run ${roster.next - 1}, chip checks ${checks}`);
console.log(`events: ${[...counts].map(([e, n]) => `${e} ${n}`).join(', ')}`);
if (faults.length) {
  console.error(`FAILED: ${faults.slice(0, 5).join('\n')}`);
  process.exit(1);
}
console.log('ok: no fault, chips conserved');
