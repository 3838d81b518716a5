// The embedded storage: one SQLite file under the data folder (in memory without one), on
// better-sqlite3. Every statement runs synchronously underneath; the asynchronous face is the
// one PostgreSQL needs. One connection carries everything, so a transaction holds it from BEGIN
// to COMMIT: other statements and transactions wait for it, and its own statements go through
// its handle.

import Database from 'better-sqlite3';
import fs from 'node:fs';
import path from 'node:path';
import { AsyncLocalStorage } from 'node:async_hooks';
import { addedColumns, schema } from './schema.js';

function addMissingColumns(db) {
  for (const [table, column, definition] of addedColumns) {
    const present = db.prepare(`PRAGMA table_info(${table})`).all().some((row) => row.name === column);
    if (!present) db.exec(`ALTER TABLE ${table} ADD COLUMN ${column} ${definition}`);
  }
}

function uniqueViolation(error) {
  if (error?.code === 'SQLITE_CONSTRAINT_UNIQUE' || error?.code === 'SQLITE_CONSTRAINT_PRIMARYKEY') error.uniqueViolation = true;
  return error;
}

export class SqliteStorage {
  #statements = new Map();
  #tail = Promise.resolve();
  #held = false;
  #inside = new AsyncLocalStorage();

  // dataDir: the folder of velmora.sqlite, or undefined for a database in memory.
  constructor(dataDir) {
    const file = dataDir ? path.join(dataDir, 'velmora.sqlite') : ':memory:';
    if (dataDir) fs.mkdirSync(dataDir, { recursive: true });
    const db = new Database(file);
    db.pragma('journal_mode = WAL');
    // In WAL mode NORMAL keeps every committed change through a crash or kill of the server
    // process; only a crash of the machine itself may lose the last commits. FULL would fsync on
    // every bet, which stalls the tables behind the disk.
    db.pragma('synchronous = NORMAL');
    db.pragma('foreign_keys = ON');
    db.exec(schema);
    addMissingColumns(db);
    this.db = db;
    this.kind = 'sqlite';
    this.insertionOrder = 'rowid';
    this.tx = {
      get: async (sql, params) => this.#statement(sql, params, 'get'),
      all: async (sql, params) => this.#statement(sql, params, 'all'),
      run: async (sql, params) => this.#statement(sql, params, 'run'),
      transaction: async (fn) => fn(this.tx),
      insertionOrder: this.insertionOrder,
    };
  }

  async get(sql, params) {
    await this.#outside();
    return this.#statement(sql, params, 'get');
  }

  async all(sql, params) {
    await this.#outside();
    return this.#statement(sql, params, 'all');
  }

  async run(sql, params) {
    await this.#outside();
    return this.#statement(sql, params, 'run');
  }

  // fn(tx) runs with the connection to itself; its result is the transaction's once committed,
  // and a throw rolls everything back.
  transaction(fn) {
    if (this.#inside.getStore()?.open) throw new Error('a transaction inside a transaction: use its tx.transaction');
    const state = { open: true };
    const result = this.#tail.then(() => this.#inside.run(state, async () => {
      this.#held = true;
      this.db.exec('BEGIN IMMEDIATE');
      try {
        const value = await fn(this.tx);
        this.db.exec('COMMIT');
        return value;
      } catch (error) {
        if (this.db.inTransaction) this.db.exec('ROLLBACK');
        throw error;
      } finally {
        state.open = false;
        this.#held = false;
      }
    }));
    this.#tail = result.catch(() => {});
    return result;
  }

  async close() {
    await this.#tail;
    this.db.close();
  }

  // A statement outside any transaction waits for the open one to end.
  async #outside() {
    if (this.#inside.getStore()?.open) throw new Error('a statement outside its transaction: use the tx handle');
    while (this.#held) await this.#tail;
  }

  #statement(sql, params = [], mode) {
    let statement = this.#statements.get(sql);
    if (!statement) {
      statement = this.db.prepare(sql);
      this.#statements.set(sql, statement);
    }
    const args = Array.isArray(params) ? params : [params];
    try {
      if (mode === 'get') return statement.get(...args);
      if (mode === 'all') return statement.all(...args);
      if (statement.reader) {
        const rows = statement.all(...args);
        return { changes: rows.length, rows };
      }
      return { changes: statement.run(...args).changes, rows: [] };
    } catch (error) {
      throw uniqueViolation(error);
    }
  }
}
