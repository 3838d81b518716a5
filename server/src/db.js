// The server's SQLite database under the data folder. Every balance change is one statement, so
// what an acknowledgement reports is already on disk.

import Database from 'better-sqlite3';
import fs from 'node:fs';
import path from 'node:path';

const schema = `
CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL UNIQUE,
  username TEXT UNIQUE COLLATE NOCASE,
  name TEXT NOT NULL,
  email_mobile TEXT COLLATE NOCASE,
  password_hash TEXT,
  fb_id TEXT UNIQUE,
  referred_by TEXT,
  device_id TEXT NOT NULL DEFAULT '',
  ip TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  region TEXT NOT NULL DEFAULT '',
  chips INTEGER NOT NULL,
  diamonds INTEGER NOT NULL,
  mobile TEXT,
  is_verified INTEGER NOT NULL DEFAULT 0,
  picture_type TEXT NOT NULL DEFAULT 'avatar',
  picture_file TEXT NOT NULL DEFAULT '',
  avatar_id INTEGER NOT NULL DEFAULT 0,
  games_played INTEGER NOT NULL DEFAULT 0,
  games_won INTEGER NOT NULL DEFAULT 0,
  biggest_chips_won INTEGER NOT NULL DEFAULT 0,
  best_hand TEXT NOT NULL DEFAULT '[]',
  bonus_day INTEGER NOT NULL DEFAULT 0,
  bonus_date TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS players_email_mobile ON players(email_mobile) WHERE email_mobile IS NOT NULL;
CREATE TABLE IF NOT EXISTS sessions (
  token_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(id),
  expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_player ON sessions(player_id);
CREATE TABLE IF NOT EXISTS open_tables (
  room_id TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  table_number TEXT NOT NULL,
  settings TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS table_seats (
  room_id TEXT NOT NULL REFERENCES open_tables(room_id),
  player_id TEXT NOT NULL REFERENCES players(id),
  seat_index INTEGER NOT NULL,
  PRIMARY KEY (room_id, player_id)
);
CREATE TABLE IF NOT EXISTS round_stakes (
  room_id TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players(id),
  chips INTEGER NOT NULL,
  PRIMARY KEY (room_id, player_id)
);
CREATE TABLE IF NOT EXISTS purchases (
  transaction_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(id),
  product_id TEXT NOT NULL,
  chips INTEGER NOT NULL,
  diamonds INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS share_rewards (
  player_id TEXT PRIMARY KEY REFERENCES players(id),
  day TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS server_settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS round_forfeits (
  room_id TEXT PRIMARY KEY,
  chips INTEGER NOT NULL
);
`;

export function openDatabase(dataDir) {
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
  return db;
}
