// What a restart of the server needs of the running tables, kept in the database: each open
// table with the settings it was opened with, the people seated at it, and the chips each
// person has put into the round in play. Balances are debited at every bet while the pot lives
// in memory, so the stakes of a round that never settled (the process died) are given back at
// the next start. Bots are not kept: a restored table fills itself again.

export class TableStore {
  constructor(db) {
    this.db = db;
    this.q = {
      tables: db.prepare('SELECT room_id, kind, table_number, settings FROM open_tables ORDER BY rowid'),
      seats: db.prepare('SELECT player_id, seat_index FROM table_seats WHERE room_id = ? ORDER BY seat_index'),
      addTable: db.prepare('INSERT OR REPLACE INTO open_tables (room_id, kind, table_number, settings) VALUES (?, ?, ?, ?)'),
      dropTable: db.prepare('DELETE FROM open_tables WHERE room_id = ?'),
      clearSeats: db.prepare('DELETE FROM table_seats WHERE room_id = ?'),
      addSeat: db.prepare('INSERT INTO table_seats (room_id, player_id, seat_index) VALUES (?, ?, ?)'),
      addStake: db.prepare(`INSERT INTO round_stakes (room_id, player_id, chips) VALUES (?, ?, ?)
        ON CONFLICT (room_id, player_id) DO UPDATE SET chips = chips + excluded.chips`),
      clearStakes: db.prepare('DELETE FROM round_stakes WHERE room_id = ?'),
      allStakes: db.prepare('SELECT player_id, SUM(chips) AS chips FROM round_stakes GROUP BY player_id'),
      clearAllStakes: db.prepare('DELETE FROM round_stakes'),
    };
  }

  // [{ roomId, kind, tableNumber, settings, seats: [{ playerId, seatIndex }] }]
  openTables() {
    return this.q.tables.all().map((row) => ({
      roomId: row.room_id,
      kind: row.kind,
      tableNumber: row.table_number,
      settings: JSON.parse(row.settings),
      seats: this.q.seats.all(row.room_id).map((s) => ({ playerId: s.player_id, seatIndex: s.seat_index })),
    }));
  }

  opened(roomId, kind, tableNumber, settings) {
    this.q.addTable.run(roomId, kind, tableNumber, JSON.stringify(settings));
  }

  closed(roomId) {
    this.db.transaction(() => {
      this.q.clearSeats.run(roomId);
      this.q.clearStakes.run(roomId);
      this.q.dropTable.run(roomId);
    })();
  }

  // The people now seated at the table: [{ playerId, seatIndex }].
  seated(roomId, seats) {
    this.db.transaction(() => {
      this.q.clearSeats.run(roomId);
      for (const s of seats) this.q.addSeat.run(roomId, s.playerId, s.seatIndex);
    })();
  }

  // A debit of the round in play, written in one transaction with the balance change itself:
  // debit() -> bool performs it.
  staked(roomId, playerId, amount, debit) {
    return this.db.transaction(() => {
      const ok = debit();
      if (ok && amount > 0) this.q.addStake.run(roomId, playerId, amount);
      return ok;
    })();
  }

  // A pay-out or give-back of the round: the round's stakes are settled with the first of its
  // credits. credit() performs the balance change.
  settled(roomId, credit) {
    return this.db.transaction(() => {
      this.q.clearStakes.run(roomId);
      return credit ? credit() : undefined;
    })();
  }

  // Gives every stake of a round that never settled back to its player; credit(playerId, chips).
  // Returns [{ playerId, chips }] of what was given back.
  refundUnsettled(credit) {
    return this.db.transaction(() => {
      const stakes = this.q.allStakes.all().map((row) => ({ playerId: row.player_id, chips: row.chips }));
      for (const s of stakes) credit(s.playerId, s.chips);
      this.q.clearAllStakes.run();
      return stakes;
    })();
  }
}
