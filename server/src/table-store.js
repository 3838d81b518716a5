// What a restart of the server needs of the running tables, kept in the database: each open
// table with the settings it was opened with, the people seated at it, the chips each person
// still in the round in play has put into it, and what the round's packed people forfeited.
// Balances are debited at every bet while the pot lives in memory, so a round that never
// settled (the process died) is given back at the next start as a table closing mid-round
// gives it back: the people still in play get their stakes and share the forfeited chips; a
// packed stake belongs to the pot from the pack on and never returns to its player. Bots are
// not kept: a restored table fills itself again.
//
// The table engine reads and changes balances synchronously, so this store still works on the
// SQLite connection directly (storage.db) and carries the balance statements of the people at
// the tables; the rest of the server goes through the asynchronous storage.

export class TableStore {
  constructor(db) {
    this.db = db;
    this.q = {
      player: db.prepare('SELECT * FROM players WHERE id = ?'),
      debit: db.prepare('UPDATE players SET chips = chips - @amount WHERE id = @id AND chips >= @amount'),
      credit: db.prepare('UPDATE players SET chips = chips + @chips WHERE id = @id'),
      tables: db.prepare('SELECT room_id, kind, table_number, settings FROM open_tables ORDER BY rowid'),
      seats: db.prepare('SELECT player_id, seat_index FROM table_seats WHERE room_id = ? ORDER BY seat_index'),
      addTable: db.prepare('INSERT OR REPLACE INTO open_tables (room_id, kind, table_number, settings) VALUES (?, ?, ?, ?)'),
      dropTable: db.prepare('DELETE FROM open_tables WHERE room_id = ?'),
      clearSeats: db.prepare('DELETE FROM table_seats WHERE room_id = ?'),
      addSeat: db.prepare('INSERT INTO table_seats (room_id, player_id, seat_index) VALUES (?, ?, ?)'),
      addStake: db.prepare(`INSERT INTO round_stakes (room_id, player_id, chips) VALUES (?, ?, ?)
        ON CONFLICT (room_id, player_id) DO UPDATE SET chips = chips + excluded.chips`),
      clearStakes: db.prepare('DELETE FROM round_stakes WHERE room_id = ?'),
      stake: db.prepare('SELECT chips FROM round_stakes WHERE room_id = ? AND player_id = ?'),
      dropStake: db.prepare('DELETE FROM round_stakes WHERE room_id = ? AND player_id = ?'),
      addForfeit: db.prepare(`INSERT INTO round_forfeits (room_id, chips) VALUES (?, ?)
        ON CONFLICT (room_id) DO UPDATE SET chips = chips + excluded.chips`),
      clearForfeits: db.prepare('DELETE FROM round_forfeits WHERE room_id = ?'),
      allStakes: db.prepare('SELECT room_id, player_id, chips FROM round_stakes ORDER BY rowid'),
      allForfeits: db.prepare('SELECT room_id, chips FROM round_forfeits'),
      clearAllStakes: db.prepare('DELETE FROM round_stakes'),
      clearAllForfeits: db.prepare('DELETE FROM round_forfeits'),
    };
  }

  player(playerId) {
    return typeof playerId === 'string' && playerId ? this.q.player.get(playerId) : undefined;
  }

  chips(playerId) {
    return this.player(playerId)?.chips ?? 0;
  }

  // The same checks and statements as Accounts' debit and credit of chips.
  debit(playerId, amount) {
    if (!Number.isSafeInteger(amount) || amount < 0) return false;
    if (amount === 0) return Boolean(this.player(playerId));
    return this.q.debit.run({ id: playerId, amount }).changes === 1;
  }

  credit(playerId, chips) {
    if (!Number.isSafeInteger(chips) || chips < 0) return false;
    return this.q.credit.run({ id: playerId, chips }).changes === 1;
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
      this.#clearRound(roomId);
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

  // A player of the round packed: the stake is the pot's now.
  forfeited(roomId, playerId) {
    this.db.transaction(() => {
      const row = this.q.stake.get(roomId, playerId);
      if (!row) return;
      this.q.dropStake.run(roomId, playerId);
      this.q.addForfeit.run(roomId, row.chips);
    })();
  }

  // A pay-out or give-back of the round: the round's stakes are settled with the first of its
  // credits. credit() performs the balance change.
  settled(roomId, credit) {
    return this.db.transaction(() => {
      this.#clearRound(roomId);
      return credit ? credit() : undefined;
    })();
  }

  #clearRound(roomId) {
    this.q.clearStakes.run(roomId);
    this.q.clearForfeits.run(roomId);
  }

  // Gives back every round that never settled: each person still in it gets the stake and an
  // equal share of what the packed people forfeited (the odd chips to the first in turn order);
  // credit(playerId, chips). Returns [{ playerId, chips }] of what was given.
  refundUnsettled(credit) {
    return this.db.transaction(() => {
      const rounds = new Map();
      for (const row of this.q.allStakes.all()) {
        if (!rounds.has(row.room_id)) rounds.set(row.room_id, []);
        rounds.get(row.room_id).push({ playerId: row.player_id, chips: row.chips });
      }
      for (const { room_id: roomId, chips: forfeited } of this.q.allForfeits.all()) {
        const live = rounds.get(roomId) ?? [];
        if (live.length === 0) continue;
        const share = Math.floor(forfeited / live.length);
        live.forEach((s, i) => { s.chips += share + (i === 0 ? forfeited - share * live.length : 0); });
      }
      const given = [...rounds.values()].flat();
      for (const s of given) credit(s.playerId, s.chips);
      this.q.clearAllStakes.run();
      this.q.clearAllForfeits.run();
      return given;
    })();
  }
}
