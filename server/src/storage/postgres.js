// The shared storage: a PostgreSQL database reached through a pool of connections (the `pg`
// client). Statements are written once for both databases with SQLite's placeholders (? in
// order, or @name with an object of values); they are translated here to PostgreSQL's $1, $2 …
// and stay parameterized. A transaction has a connection of its own from BEGIN to COMMIT.

import pg from 'pg';
import { AsyncLocalStorage } from 'node:async_hooks';
import { addedColumns, postgresSchema } from './schema.js';

// Counts and sums come back as numbers, as SQLite gives them: every value stored is a safe
// integer (balances, times in milliseconds).
const types = {
  getTypeParser(oid, format) {
    if (oid === pg.types.builtins.INT8 || oid === pg.types.builtins.NUMERIC) return (text) => (text === null ? null : Number(text));
    return pg.types.getTypeParser(oid, format);
  },
};

// SQLite's placeholders to PostgreSQL's, outside quoted text: { text, names } where names lists
// the @name of each $n in order (empty for ? placeholders).
export function translatePlaceholders(sql) {
  let text = '';
  const names = [];
  let positional = 0;
  for (let i = 0; i < sql.length; i += 1) {
    const c = sql[i];
    if (c === "'" || c === '"') {
      const end = sql.indexOf(c, i + 1);
      if (end < 0) throw new Error(`unterminated quote in: ${sql}`);
      text += sql.slice(i, end + 1);
      i = end;
    } else if (c === '?') {
      positional += 1;
      text += `$${positional}`;
    } else if (c === '@' && /[A-Za-z_]/.test(sql[i + 1] ?? '')) {
      const name = /^[A-Za-z_]\w*/.exec(sql.slice(i + 1))[0];
      let index = names.indexOf(name);
      if (index < 0) index = names.push(name) - 1;
      text += `$${index + 1}`;
      i += name.length;
    } else text += c;
  }
  if (positional && names.length) throw new Error(`both ? and @name placeholders in: ${sql}`);
  return { text, names };
}

function uniqueViolation(error) {
  if (error?.code === '23505') error.uniqueViolation = true;
  return error;
}

export class PostgresStorage {
  #translated = new Map();
  #inside = new AsyncLocalStorage();

  constructor(pool) {
    this.pool = pool;
    this.kind = 'postgres';
    this.insertionOrder = 'seq';
  }

  // url: postgres://user[:password]@host:port/database. Creates what the schema lacks.
  static async open(url) {
    const pool = new pg.Pool({ connectionString: url, types, max: 10 });
    // A connection dropped by the server while idle in the pool is replaced at the next use.
    pool.on('error', () => {});
    const storage = new PostgresStorage(pool);
    const client = await pool.connect();
    // One process at a time creates or upgrades the schema.
    await client.query('SELECT pg_advisory_lock(5141)');
    try {
      await client.query(postgresSchema());
      for (const [table, column, definition] of addedColumns) {
        await client.query(`ALTER TABLE ${table} ADD COLUMN IF NOT EXISTS ${column} ${definition.replace(/\bINTEGER\b/g, 'BIGINT')}`);
      }
    } finally {
      await client.query('SELECT pg_advisory_unlock(5141)');
      client.release();
    }
    return storage;
  }

  async get(sql, params) {
    return (await this.#query(this.pool, sql, params)).rows[0];
  }

  async all(sql, params) {
    return (await this.#query(this.pool, sql, params)).rows;
  }

  async run(sql, params) {
    const result = await this.#query(this.pool, sql, params);
    return { changes: result.rowCount ?? 0, rows: result.rows };
  }

  // fn(tx) runs on a connection of its own; its result is the transaction's once committed, and
  // a throw rolls everything back.
  async transaction(fn) {
    if (this.#inside.getStore()?.open) throw new Error('a transaction inside a transaction: use its tx.transaction');
    const client = await this.pool.connect();
    const state = { open: true };
    const tx = {
      get: async (sql, params) => (await this.#query(client, sql, params, state)).rows[0],
      all: async (sql, params) => (await this.#query(client, sql, params, state)).rows,
      run: async (sql, params) => {
        const result = await this.#query(client, sql, params, state);
        return { changes: result.rowCount ?? 0, rows: result.rows };
      },
      transaction: async (inner) => inner(tx),
      insertionOrder: this.insertionOrder,
    };
    let broken = false;
    try {
      await client.query('BEGIN');
      return await this.#inside.run(state, async () => {
        try {
          const value = await fn(tx);
          await client.query('COMMIT');
          return value;
        } catch (error) {
          try {
            await client.query('ROLLBACK');
          } catch {
            broken = true;
          }
          throw error;
        } finally {
          state.open = false;
        }
      });
    } finally {
      client.release(broken);
    }
  }

  async close() {
    await this.pool.end();
  }

  async #query(client, sql, params = [], state) {
    if (!state && this.#inside.getStore()?.open) throw new Error('a statement outside its transaction: use the tx handle');
    if (state && !state.open) throw new Error('a statement after its transaction ended');
    let translated = this.#translated.get(sql);
    if (!translated) {
      translated = translatePlaceholders(sql);
      this.#translated.set(sql, translated);
    }
    const values = translated.names.length ? translated.names.map((name) => params[name]) : params;
    try {
      return await client.query({ text: translated.text, values });
    } catch (error) {
      throw uniqueViolation(error);
    }
  }
}
