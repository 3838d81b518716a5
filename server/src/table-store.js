// What a restart of the server needs of the running tables, kept in the storage: each open
// table with the settings it was opened with, the people seated at it, the chips each person
// still in the round in play has put into it, and what the round's packed people forfeited.
// Balances are debited at every bet while the pot lives in memory, so a round that never
// settled (the process died) is given back at the next start as a table closing mid-round
// gives it back: the people still in play get their stakes and share the forfeited chips; a
// packed stake belongs to the pot from the pack on and never returns to its player. Bots are
// not kept: a restored table fills itself again.
// The balance changes of the tables are made here, each in one transaction with the round's
// record of it, and answer the balance they left.

export class TableStore {
  constructor(storage) {
    this.storage = storage;
    const order = storage.insertionOrder;
    this.q = {
      debit: 'UPDATE players SET chips = chips - ? WHERE id = ? AND chips >= ? RETURNING chips',
      credit: 'UPDATE players SET chips = chips + ? WHERE id = ? RETURNING chips',
      tables: `SELECT room_id, kind, table_number, settings FROM open_tables ORDER BY ${order}`,
      seats: 'SELECT player_id, seat_index FROM table_seats WHERE room_id = ? ORDER BY seat_index',
      addTable: `INSERT INTO open_tables (room_id, kind, table_number, settings) VALUES (?, ?, ?, ?)
        ON CONFLICT (room_id) DO UPDATE SET kind = excluded.kind, table_number = excluded.table_number, settings = excluded.settings`,
      dropTable: 'DELETE FROM open_tables WHERE room_id = ?',
      clearSeats: 'DELETE FROM table_seats WHERE room_id = ?',
      addSeat: 'INSERT INTO table_seats (room_id, player_id, seat_index) VALUES (?, ?, ?)',
      addStake: `INSERT INTO round_stakes (room_id, player_id, chips) VALUES (?, ?, ?)
        ON CONFLICT (room_id, player_id) DO UPDATE SET chips = round_stakes.chips + excluded.chips`,
      clearStakes: 'DELETE FROM round_stakes WHERE room_id = ?',
      takeStake: 'DELETE FROM round_stakes WHERE room_id = ? AND player_id = ? RETURNING chips',
      addForfeit: `INSERT INTO round_forfeits (room_id, chips) VALUES (?, ?)
        ON CONFLICT (room_id) DO UPDATE SET chips = round_forfeits.chips + excluded.chips`,
      clearForfeits: 'DELETE FROM round_forfeits WHERE room_id = ?',
      allStakes: `SELECT room_id, player_id, chips FROM round_stakes ORDER BY ${order}`,
      allForfeits: 'SELECT room_id, chips FROM round_forfeits',
      clearAllStakes: 'DELETE FROM round_stakes',
      clearAllForfeits: 'DELETE FROM round_forfeits',
    };
  }

  // [{ roomId, kind, tableNumber, settings, seats: [{ playerId, seatIndex }] }]
  async openTables() {
    const tables = [];
    for (const row of await this.storage.all(this.q.tables)) {
      const seats = await this.storage.all(this.q.seats, [row.room_id]);
      tables.push({
        roomId: row.room_id,
        kind: row.kind,
        tableNumber: row.table_number,
        settings: JSON.parse(row.settings),
        seats: seats.map((s) => ({ playerId: s.player_id, seatIndex: s.seat_index })),
      });
    }
    return tables;
  }

  async opened(roomId, kind, tableNumber, settings) {
    await this.storage.run(this.q.addTable, [roomId, kind, tableNumber, JSON.stringify(settings)]);
  }

  closed(roomId) {
    return this.storage.transaction(async (tx) => {
      await tx.run(this.q.clearSeats, [roomId]);
      await this.#clearRound(tx, roomId);
      await tx.run(this.q.dropTable, [roomId]);
    });
  }

  // The people now seated at the table: [{ playerId, seatIndex }].
  seated(roomId, seats) {
    return this.storage.transaction(async (tx) => {
      await tx.run(this.q.clearSeats, [roomId]);
      for (const s of seats) await tx.run(this.q.addSeat, [roomId, s.playerId, s.seatIndex]);
    });
  }

  // A debit of the round in play, written in one transaction with the stake it adds: the
  // balance left, or null when the balance was short (nothing changed).
  staked(roomId, playerId, amount) {
    return this.storage.transaction(async (tx) => {
      const { rows: [row] } = await tx.run(this.q.debit, [amount, playerId, amount]);
      if (!row) return null;
      if (amount > 0) await tx.run(this.q.addStake, [roomId, playerId, amount]);
      return row.chips;
    });
  }

  // A player of the round packed: the stake is the pot's now.
  forfeited(roomId, playerId) {
    return this.storage.transaction(async (tx) => {
      const { rows: [row] } = await tx.run(this.q.takeStake, [roomId, playerId]);
      if (row) await tx.run(this.q.addForfeit, [roomId, row.chips]);
    });
  }

  // A pay-out or give-back of the round: the round's stakes are settled with the first of its
  // credits. Answers the balance left by the credit (null for a player who is gone), or
  // undefined without one.
  settled(roomId, credit) {
    return this.storage.transaction(async (tx) => {
      await this.#clearRound(tx, roomId);
      if (!credit) return undefined;
      const { rows: [row] } = await tx.run(this.q.credit, [credit.amount, credit.playerId]);
      return row ? row.chips : null;
    });
  }

  async #clearRound(tx, roomId) {
    await tx.run(this.q.clearStakes, [roomId]);
    await tx.run(this.q.clearForfeits, [roomId]);
  }

  // Gives back every round that never settled: each person still in it gets the stake and an
  // equal share of what the packed people forfeited (the odd chips to the first in turn order).
  // Returns [{ playerId, chips }] of what was given.
  refundUnsettled() {
    return this.storage.transaction(async (tx) => {
      const rounds = new Map();
      for (const row of await tx.all(this.q.allStakes)) {
        if (!rounds.has(row.room_id)) rounds.set(row.room_id, []);
        rounds.get(row.room_id).push({ playerId: row.player_id, chips: row.chips });
      }
      for (const { room_id: roomId, chips: forfeited } of await tx.all(this.q.allForfeits)) {
        const live = rounds.get(roomId) ?? [];
        if (live.length === 0) continue;
        const share = Math.floor(forfeited / live.length);
        live.forEach((s, i) => { s.chips += share + (i === 0 ? forfeited - share * live.length : 0); });
      }
      const given = [...rounds.values()].flat();
      for (const s of given) await tx.run(this.q.credit, [s.chips, s.playerId]);
      await tx.run(this.q.clearAllStakes);
      await tx.run(this.q.clearAllForfeits);
      return given;
    });
  }
}
