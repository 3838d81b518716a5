// Everything the server keeps goes through a storage, one of two implementations of the same
// asynchronous interface:
//   get(sql, params) -> row | undefined      all(sql, params) -> [row]
//   run(sql, params) -> { changes, rows }     rows: what a RETURNING clause gave
//   transaction(async (tx) => …) -> its result, committed; a throw rolls it back. tx has the
//     same get/all/run (and transaction, which joins it); inside, every statement goes through
//     tx: a statement on the storage itself is refused.
//   insertionOrder: the column that orders the rows of schema.js's insertionOrdered tables
//   close()
// Statements are written once for both databases: placeholders ? with an array of values or
// @name with an object, the SQL both SQLite and PostgreSQL read (ON CONFLICT, RETURNING, CASE
// for a larger of two values). A write refused by a unique key throws an error whose
// uniqueViolation is true.

import { PostgresStorage } from './postgres.js';
import { SqliteStorage } from './sqlite.js';

// { postgres: URL } opens that PostgreSQL database; otherwise SQLite in dataDir (in memory
// without one).
export async function openStorage({ dataDir, postgres } = {}) {
  if (postgres) return PostgresStorage.open(postgres);
  return new SqliteStorage(dataDir);
}
