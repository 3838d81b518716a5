// The server's tables, written once for both databases: SQLite takes the text as it is, and
// PostgreSQL a translation of its few SQLite forms (see postgresSchema). Opening a database runs
// all of it, so a database made by an older release gains what was added since; columns added
// to an existing table are listed in addedColumns.

export const schema = `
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
  highest_chips INTEGER NOT NULL DEFAULT 0,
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
  settings TEXT NOT NULL,
  fence INTEGER NOT NULL DEFAULT 0,
  owner TEXT NOT NULL DEFAULT ''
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
CREATE TABLE IF NOT EXISTS friendships (
  player_a TEXT NOT NULL REFERENCES players(id),
  player_b TEXT NOT NULL REFERENCES players(id),
  requested_by TEXT NOT NULL REFERENCES players(id),
  accepted INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  PRIMARY KEY (player_a, player_b),
  CHECK (player_a < player_b)
);
CREATE INDEX IF NOT EXISTS friendships_b ON friendships(player_b);
CREATE INDEX IF NOT EXISTS friendships_requester ON friendships(requested_by, accepted);
CREATE TABLE IF NOT EXISTS facebook_friends (
  reporter TEXT NOT NULL REFERENCES players(id),
  friend TEXT NOT NULL REFERENCES players(id),
  PRIMARY KEY (reporter, friend)
);
CREATE INDEX IF NOT EXISTS facebook_friends_friend ON facebook_friends(friend);
CREATE TABLE IF NOT EXISTS blocks (
  blocker TEXT NOT NULL REFERENCES players(id),
  blocked TEXT NOT NULL REFERENCES players(id),
  created_at INTEGER NOT NULL,
  PRIMARY KEY (blocker, blocked)
);
CREATE INDEX IF NOT EXISTS blocks_blocked ON blocks(blocked);
CREATE TABLE IF NOT EXISTS notifications (
  id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(id),
  type TEXT NOT NULL,
  from_player_id TEXT REFERENCES players(id),
  title TEXT NOT NULL DEFAULT '',
  chips INTEGER NOT NULL DEFAULT 0,
  namespace TEXT NOT NULL DEFAULT '',
  room_id TEXT NOT NULL DEFAULT '',
  table_name TEXT NOT NULL DEFAULT '',
  boot_amount INTEGER NOT NULL DEFAULT 0,
  is_read INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS notifications_player ON notifications(player_id, created_at);
CREATE INDEX IF NOT EXISTS notifications_sender ON notifications(from_player_id, player_id);
CREATE TABLE IF NOT EXISTS personal_messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_a TEXT NOT NULL REFERENCES players(id),
  player_b TEXT NOT NULL REFERENCES players(id),
  from_player_id TEXT NOT NULL REFERENCES players(id),
  message TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS personal_messages_pair ON personal_messages(player_a, player_b, id);
CREATE TABLE IF NOT EXISTS hilow_games (
  player_id TEXT PRIMARY KEY REFERENCES players(id),
  bet INTEGER NOT NULL,
  multiplier INTEGER NOT NULL,
  cards TEXT NOT NULL,
  joined_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS scratch_turns (
  player_id TEXT PRIMARY KEY REFERENCES players(id),
  amount INTEGER NOT NULL,
  fee INTEGER NOT NULL,
  joined_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS scratch_series (
  player_id TEXT PRIMARY KEY REFERENCES players(id),
  played INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS lucky_draws (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  draw_at INTEGER NOT NULL,
  prize INTEGER NOT NULL,
  card TEXT,
  drawn_at INTEGER
);
CREATE TABLE IF NOT EXISTS lucky_cards (
  draw_id INTEGER NOT NULL REFERENCES lucky_draws(id),
  player_id TEXT NOT NULL REFERENCES players(id),
  card TEXT NOT NULL,
  day TEXT NOT NULL,
  receipt TEXT UNIQUE,
  taken_at INTEGER NOT NULL,
  PRIMARY KEY (draw_id, player_id, card)
);
CREATE INDEX IF NOT EXISTS lucky_cards_free ON lucky_cards(player_id, day) WHERE receipt IS NULL;
CREATE TABLE IF NOT EXISTS lucky_winners (
  draw_id INTEGER NOT NULL REFERENCES lucky_draws(id),
  player_id TEXT NOT NULL REFERENCES players(id),
  prize INTEGER NOT NULL,
  PRIMARY KEY (draw_id, player_id)
);
CREATE TABLE IF NOT EXISTS player_reports (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  reporter TEXT NOT NULL REFERENCES players(id),
  reported TEXT NOT NULL,
  reported_name TEXT NOT NULL,
  reason TEXT NOT NULL,
  message TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS weekly_contests (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  starts_at INTEGER NOT NULL,
  ends_at INTEGER NOT NULL,
  prize1 INTEGER NOT NULL,
  prize2 INTEGER NOT NULL,
  prize3 INTEGER NOT NULL,
  closed_at INTEGER
);
CREATE TABLE IF NOT EXISTS weekly_scores (
  contest_id INTEGER NOT NULL REFERENCES weekly_contests(id),
  player_id TEXT NOT NULL REFERENCES players(id),
  chips_won INTEGER NOT NULL,
  reached_at INTEGER NOT NULL,
  PRIMARY KEY (contest_id, player_id)
);
CREATE INDEX IF NOT EXISTS weekly_scores_rank ON weekly_scores(contest_id, chips_won DESC, reached_at);
CREATE TABLE IF NOT EXISTS weekly_winners (
  contest_id INTEGER NOT NULL REFERENCES weekly_contests(id),
  position INTEGER NOT NULL,
  player_id TEXT NOT NULL REFERENCES players(id),
  prize INTEGER NOT NULL,
  PRIMARY KEY (contest_id, position)
);
CREATE INDEX IF NOT EXISTS players_chips ON players(chips DESC);
CREATE TABLE IF NOT EXISTS support_messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(id),
  type TEXT NOT NULL,
  message TEXT NOT NULL,
  attachment TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS support_messages_player ON support_messages(player_id, id);
CREATE TABLE IF NOT EXISTS feedback (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player_id TEXT NOT NULL REFERENCES players(id),
  rating INTEGER NOT NULL,
  message TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
`;

// Columns added since the first release, for databases made before them: [table, column, type].
export const addedColumns = [
  ['players', 'highest_chips', 'INTEGER NOT NULL DEFAULT 0'],
  ['open_tables', 'fence', 'INTEGER NOT NULL DEFAULT 0'],
  ['open_tables', 'owner', "TEXT NOT NULL DEFAULT ''"],
];

// Tables whose rows are read back in the order they were first written: SQLite keeps that order
// in its rowid, PostgreSQL in a generated column of this name.
export const insertionOrdered = ['open_tables', 'round_stakes', 'notifications', 'lucky_cards', 'lucky_winners'];

// The PostgreSQL form of the schema: 64-bit integers (balances and times in milliseconds pass
// 2^31), generated keys for AUTOINCREMENT, case-insensitive text (citext) for COLLATE NOCASE, and
// byte order for all other text, as SQLite compares it.
export function postgresSchema(text = schema) {
  let out = text
    .replace(/INTEGER PRIMARY KEY AUTOINCREMENT/g, 'BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY')
    .replace(/\bINTEGER\b/g, 'BIGINT')
    .replace(/TEXT(\s+(?:NOT NULL\s+)?(?:UNIQUE\s+)?)COLLATE NOCASE/g, 'CITEXT$1')
    .replace(/\bTEXT\b(?!\s+COLLATE)/g, 'TEXT COLLATE "C"');
  for (const table of insertionOrdered) {
    out = out.replace(new RegExp(`(CREATE TABLE IF NOT EXISTS ${table} \\()`), '$1\n  seq BIGINT GENERATED ALWAYS AS IDENTITY,');
  }
  return `CREATE EXTENSION IF NOT EXISTS citext;\n${out}`;
}
