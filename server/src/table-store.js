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
// Each open table carries a fencing token, raised by every process that takes the table up
// (opens it, restores it, takes it over from a lost process of a group). Every write for a table
// checks, in its own transaction, that the token is still the one this store took: a write of a
// process whose table was taken over since is refused with a FencedWrite, and changes nothing.

export class FencedWrite extends Error {
  constructor(roomId) {
    super(`table ${roomId} is run by another process now`);
    this.roomId = roomId;
  }
}

export class TableStore {
  // owner: the name of this process in its group ('' for a lone server).
  constructor(storage, owner = '') {
    this.storage = storage;
    this.owner = owner;
    this.fences = new Map(); // room id -> the fencing token this process holds
    const people = 'SELECT COUNT(*) FROM table_seats s WHERE s.room_id = t.room_id';
    const order = storage.insertionOrder;
    this.q = {
      debit: 'UPDATE players SET chips = chips - ? WHERE id = ? AND chips >= ? RETURNING chips',
      credit: 'UPDATE players SET chips = chips + ? WHERE id = ? RETURNING chips',
      tables: `SELECT room_id, kind, table_number, settings FROM open_tables ORDER BY ${order}`,
      table: 'SELECT room_id, kind, table_number, settings FROM open_tables WHERE room_id = ?',
      ofKind: `SELECT t.room_id, t.kind, t.table_number, t.settings, (${people}) AS people FROM open_tables t WHERE t.kind = ? ORDER BY ${order}`,
      roomIds: 'SELECT room_id FROM open_tables',
      seatOf: `SELECT t.room_id, t.kind FROM table_seats s JOIN open_tables t ON t.room_id = s.room_id WHERE s.player_id = ? ORDER BY t.${order}`,
      claim: 'UPDATE open_tables SET fence = fence + 1, owner = ? WHERE room_id = ? RETURNING fence',
      fenced: 'UPDATE open_tables SET fence = fence WHERE room_id = ? AND fence = ?',
      roundStakes: `SELECT player_id, chips FROM round_stakes WHERE room_id = ? ORDER BY ${order}`,
      roundForfeit: 'SELECT chips FROM round_forfeits WHERE room_id = ?',
      seats: 'SELECT player_id, seat_index FROM table_seats WHERE room_id = ? ORDER BY seat_index',
      addTable: 'INSERT INTO open_tables (room_id, kind, table_number, settings, fence, owner) VALUES (?, ?, ?, ?, 1, ?)',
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
    for (const row of await this.storage.all(this.q.tables)) tables.push(await this.#described(this.storage, row));
    return tables;
  }

  async #described(db, row) {
    const seats = await db.all(this.q.seats, [row.room_id]);
    return {
      roomId: row.room_id,
      kind: row.kind,
      tableNumber: row.table_number,
      settings: JSON.parse(row.settings),
      seats: seats.map((s) => ({ playerId: s.player_id, seatIndex: s.seat_index })),
    };
  }

  // One open table as openTables describes it, or null.
  async table(roomId) {
    const row = await this.storage.get(this.q.table, [roomId]);
    return row ? this.#described(this.storage, row) : null;
  }

  // The open tables of a kind, wherever they run: [{ roomId, kind, tableNumber, settings, people }].
  async tablesOfKind(kind) {
    return (await this.storage.all(this.q.ofKind, [kind])).map((row) => ({
      roomId: row.room_id, kind: row.kind, tableNumber: row.table_number, settings: JSON.parse(row.settings), people: row.people,
    }));
  }

  async roomIds() {
    return (await this.storage.all(this.q.roomIds)).map((row) => row.room_id);
  }

  // The tables where the player holds a seat, wherever they run: [{ roomId, kind }] (one, but
  // for a moment while the player moves).
  async seatsOf(playerId) {
    return (await this.storage.all(this.q.seatOf, [playerId])).map((row) => ({ roomId: row.room_id, kind: row.kind }));
  }

  async opened(roomId, kind, tableNumber, settings) {
    await this.storage.run(this.q.addTable, [roomId, kind, tableNumber, JSON.stringify(settings), this.owner]);
    this.fences.set(roomId, 1);
  }

  // Takes a stored table up in this process: raises its token and gives back its round that
  // never settled (as refundUnsettled does), in one transaction. Answers the table as openTables
  // does with given: [{ playerId, chips }], or null when the table is no longer open.
  claim(roomId) {
    return this.storage.transaction(async (tx) => {
      const { rows: [claimed] } = await tx.run(this.q.claim, [this.owner, roomId]);
      if (!claimed) return null;
      const stakes = (await tx.all(this.q.roundStakes, [roomId])).map((row) => ({ playerId: row.player_id, chips: row.chips }));
      const forfeited = (await tx.get(this.q.roundForfeit, [roomId]))?.chips ?? 0;
      const given = shareForfeits(stakes, forfeited);
      for (const s of given) await tx.run(this.q.credit, [s.chips, s.playerId]);
      await this.#clearRound(tx, roomId);
      const table = await this.#described(tx, await tx.get(this.q.table, [roomId]));
      this.fences.set(roomId, claimed.fence);
      return { ...table, given };
    });
  }

  // Refuses the transaction's writes for a table taken up since by another process.
  async #fence(tx, roomId) {
    const { changes } = await tx.run(this.q.fenced, [roomId, this.fences.get(roomId) ?? -1]);
    if (changes === 0) throw new FencedWrite(roomId);
  }

  // The table is closed. False when another process runs it now (nothing was changed).
  async closed(roomId) {
    try {
      await this.storage.transaction(async (tx) => {
        await this.#fence(tx, roomId);
        await tx.run(this.q.clearSeats, [roomId]);
        await this.#clearRound(tx, roomId);
        await tx.run(this.q.dropTable, [roomId]);
      });
      return true;
    } catch (error) {
      if (error instanceof FencedWrite) return false;
      throw error;
    } finally {
      this.fences.delete(roomId);
    }
  }

  // The table is no longer run by this process (another one took it over).
  forget(roomId) {
    this.fences.delete(roomId);
  }

  // The people now seated at the table: [{ playerId, seatIndex }].
  seated(roomId, seats) {
    return this.storage.transaction(async (tx) => {
      await this.#fence(tx, roomId);
      await tx.run(this.q.clearSeats, [roomId]);
      for (const s of seats) await tx.run(this.q.addSeat, [roomId, s.playerId, s.seatIndex]);
    });
  }

  // A debit of the round in play, written in one transaction with the stake it adds: the
  // balance left, or null when the balance was short (nothing changed).
  staked(roomId, playerId, amount) {
    return this.storage.transaction(async (tx) => {
      await this.#fence(tx, roomId);
      const { rows: [row] } = await tx.run(this.q.debit, [amount, playerId, amount]);
      if (!row) return null;
      if (amount > 0) await tx.run(this.q.addStake, [roomId, playerId, amount]);
      return row.chips;
    });
  }

  // A player of the round packed: the stake is the pot's now.
  forfeited(roomId, playerId) {
    return this.storage.transaction(async (tx) => {
      await this.#fence(tx, roomId);
      const { rows: [row] } = await tx.run(this.q.takeStake, [roomId, playerId]);
      if (row) await tx.run(this.q.addForfeit, [roomId, row.chips]);
    });
  }

  // A pay-out or give-back of the round: the round's stakes are settled with the first of its
  // credits. Answers the balance left by the credit (null for a player who is gone), or
  // undefined without one.
  settled(roomId, credit) {
    return this.storage.transaction(async (tx) => {
      await this.#fence(tx, roomId);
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
        if (rounds.has(roomId)) rounds.set(roomId, shareForfeits(rounds.get(roomId), forfeited));
      }
      const given = [...rounds.values()].flat();
      for (const s of given) await tx.run(this.q.credit, [s.chips, s.playerId]);
      await tx.run(this.q.clearAllStakes);
      await tx.run(this.q.clearAllForfeits);
      return given;
    });
  }
}

// The stakes of a round that never settled, each with an equal share of what its packed people
// forfeited (the odd chips to the first in turn order).
function shareForfeits(stakes, forfeited) {
  if (stakes.length === 0) return stakes;
  const share = Math.floor(forfeited / stakes.length);
  return stakes.map((s, i) => ({ ...s, chips: s.chips + share + (i === 0 ? forfeited - share * stakes.length : 0) }));
}
