// The storage interface, one set of cases run on each implementation: SQLite (in memory and on a
// file) and a real PostgreSQL started for the run (skipped, with the reason shown, when it
// cannot be started).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import Database from 'better-sqlite3';
import { after, before, describe, it } from 'node:test';
import { Accounts } from '../src/accounts.js';
import { ChipsGifts } from '../src/chips-gifts.js';
import { makeConfig } from '../src/config.js';
import { silentLogger } from '../src/log.js';
import { HiLow } from '../src/minigames/hi-low.js';
import { ScratchCard } from '../src/minigames/scratch-card.js';
import { issueReceipt } from '../src/receipts.js';
import { Social } from '../src/social.js';
import { Store } from '../src/store.js';
import { openStorage } from '../src/storage/index.js';
import { translatePlaceholders } from '../src/storage/postgres.js';
import { startPostgres } from './support/postgres.js';
import { request, signedIn, startProgram, tempDir, userLogin } from './support/server.js';

const postgres = await startPostgres();
if (postgres.skip) process.stderr.write(`PostgreSQL storage cases skipped: ${postgres.skip}\n`);
after(() => postgres.stop?.());

export const implementations = [
  { name: 'SQLite', open: () => openStorage({ dataDir: tempDir() }) },
  { name: 'PostgreSQL', skip: postgres.skip, open: async () => openStorage({ postgres: await postgres.newDatabase() }) },
];

const addPlayer = (s, id, chips, username = id) => s.run(
  'INSERT INTO players (id, user_id, username, name, chips, diamonds, created_at) VALUES (?, ?, ?, ?, ?, 0, ?)',
  [id, `u-${id}`, username, id, chips, 1_700_000_000_000],
);
const chipsOf = async (s, id) => (await s.get('SELECT chips FROM players WHERE id = ?', [id])).chips;
const debit = (s, id, amount) => s.run('UPDATE players SET chips = chips - ? WHERE id = ? AND chips >= ? RETURNING chips', [amount, id, amount]);

for (const implementation of implementations) {
  describe(`${implementation.name} storage`, { skip: implementation.skip }, () => {
    let storage;
    before(async () => {
      storage = await implementation.open();
      await addPlayer(storage, 'alice', 1000, 'Alice');
      await addPlayer(storage, 'bob', 0, 'Bob');
    });
    after(() => storage?.close());

    it('reads and writes with both kinds of placeholders, numbers as numbers', async () => {
      assert.deepEqual(await storage.get('SELECT id, chips FROM players WHERE id = ?', ['alice']), { id: 'alice', chips: 1000 });
      assert.deepEqual(await storage.get('SELECT id FROM players WHERE chips >= @least AND id <> @id', { least: 0, id: 'bob' }), { id: 'alice' });
      assert.equal(await storage.get('SELECT id FROM players WHERE id = ?', ['nobody']), undefined);
      const big = 9_007_199_254_740_000;
      await storage.run('UPDATE players SET highest_chips = ? WHERE id = ?', [big, 'bob']);
      const row = await storage.get('SELECT highest_chips, COUNT(*) AS n, SUM(chips) AS total FROM players WHERE id = ? GROUP BY highest_chips', ['bob']);
      assert.deepEqual(row, { highest_chips: big, n: 1, total: 0 });
      const quoted = await storage.get("SELECT 'what? @not' AS text, ? AS n", [7]);
      assert.equal(quoted.text, 'what? @not');
      assert.equal(Number(quoted.n), 7);
    });

    it('answers the changes of a write, the rows of RETURNING and generated ids in order', async () => {
      assert.equal((await storage.run('UPDATE players SET city = ? WHERE chips >= 0', ['Pune'])).changes, 2);
      assert.equal((await storage.run('UPDATE players SET city = ? WHERE id = ?', ['Pune', 'nobody'])).changes, 0);
      const ids = [];
      for (const text of ['first', 'second']) {
        const { rows } = await storage.run(
          'INSERT INTO player_reports (reporter, reported, reported_name, reason, message, created_at) VALUES (?, ?, ?, ?, ?, ?) RETURNING id',
          ['alice', 'bob', 'Bob', 'spam', text, 1],
        );
        ids.push(rows[0].id);
      }
      assert.equal(typeof ids[0], 'number');
      assert.ok(ids[1] > ids[0]);
    });

    it('matches and keeps user names and contacts whatever their case, and flags a taken key', async () => {
      assert.equal((await storage.get('SELECT id FROM players WHERE username = ?', ['ALICE'])).id, 'alice');
      await assert.rejects(addPlayer(storage, 'carol', 0, 'alice'), (error) => error.uniqueViolation === true);
      await assert.rejects(addPlayer(storage, 'alice', 0, 'other'), (error) => error.uniqueViolation === true);
      await storage.run('UPDATE players SET email_mobile = ? WHERE id = ?', ['Alice@Example.com', 'alice']);
      await assert.rejects(
        storage.run('UPDATE players SET email_mobile = ? WHERE id = ?', ['alice@example.COM', 'bob']),
        (error) => error.uniqueViolation === true,
      );
    });

    it('orders text bytewise, as the pair keys of friendships need', async () => {
      const rows = await storage.all("SELECT v FROM (SELECT 'a' AS v UNION ALL SELECT 'B' UNION ALL SELECT '_') AS t ORDER BY v");
      assert.deepEqual(rows.map((r) => r.v), ['B', '_', 'a']);
    });

    it('reads rows of the insertion-ordered tables back in the order they were first written', async () => {
      for (const player of ['bob', 'alice']) {
        await storage.run(`INSERT INTO round_stakes (room_id, player_id, chips) VALUES (?, ?, ?)
          ON CONFLICT (room_id, player_id) DO UPDATE SET chips = round_stakes.chips + excluded.chips`, ['r1', player, 10]);
      }
      await storage.run(`INSERT INTO round_stakes (room_id, player_id, chips) VALUES (?, ?, ?)
        ON CONFLICT (room_id, player_id) DO UPDATE SET chips = round_stakes.chips + excluded.chips`, ['r1', 'bob', 5]);
      const rows = await storage.all(`SELECT player_id, chips FROM round_stakes ORDER BY ${storage.insertionOrder}`);
      assert.deepEqual(rows, [{ player_id: 'bob', chips: 15 }, { player_id: 'alice', chips: 10 }]);
      await storage.run('DELETE FROM round_stakes');
    });

    it('commits a transaction whole, rolls a failed one back whole, and keeps its statements to its handle', async () => {
      const answer = await storage.transaction(async (tx) => {
        await tx.run('UPDATE players SET chips = chips - 100 WHERE id = ?', ['alice']);
        await tx.transaction(async (inner) => inner.run('UPDATE players SET chips = chips + 100 WHERE id = ?', ['bob']));
        return (await tx.get('SELECT chips FROM players WHERE id = ?', ['bob'])).chips;
      });
      assert.equal(answer, 100);
      await assert.rejects(storage.transaction(async (tx) => {
        await tx.run('UPDATE players SET chips = chips - 100 WHERE id = ?', ['alice']);
        throw new Error('refused');
      }), /refused/);
      await assert.rejects(storage.transaction(async () => storage.get('SELECT 1 AS one')), /outside its transaction/);
      assert.deepEqual([await chipsOf(storage, 'alice'), await chipsOf(storage, 'bob')], [900, 100]);
    });

    it('lets exactly one of two spends of the same chips through', async () => {
      const before = await chipsOf(storage, 'alice');
      const spends = await Promise.all([debit(storage, 'alice', before), debit(storage, 'alice', before)]);
      assert.deepEqual(spends.map((s) => s.changes).sort(), [0, 1]);
      assert.equal(await chipsOf(storage, 'alice'), 0);
      await storage.run('UPDATE players SET chips = ? WHERE id = ?', [before, 'alice']);
    });

    it('lets exactly one of two transfers of the same chips happen, and none in part', async () => {
      const start = await Promise.all([chipsOf(storage, 'alice'), chipsOf(storage, 'bob')]);
      const transfer = () => storage.transaction(async (tx) => {
        const { changes } = await debit(tx, 'alice', start[0]);
        if (changes !== 1) throw new Error('not enough chips');
        await new Promise((resolve) => setTimeout(resolve, 20));
        await tx.run('UPDATE players SET chips = chips + ? WHERE id = ?', [start[0], 'bob']);
      });
      const outcomes = await Promise.allSettled([transfer(), transfer()]);
      assert.deepEqual(outcomes.map((o) => o.status).sort(), ['fulfilled', 'rejected']);
      assert.deepEqual([await chipsOf(storage, 'alice'), await chipsOf(storage, 'bob')], [0, start[0] + start[1]]);
      await storage.run('UPDATE players SET chips = ? WHERE id = ?', [start[0], 'alice']);
      await storage.run('UPDATE players SET chips = ? WHERE id = ?', [start[1], 'bob']);
    });

    it('loses no change among many concurrent transactions and single statements', async () => {
      const start = await chipsOf(storage, 'bob');
      const credit = (tx) => tx.run('UPDATE players SET chips = chips + 1 WHERE id = ?', ['bob']);
      await Promise.all(Array.from({ length: 40 }, (_, i) => (i % 2
        ? storage.transaction(async (tx) => { await credit(tx); await credit(tx); })
        : credit(storage))));
      assert.equal(await chipsOf(storage, 'bob'), start + 60);
    });
  });
}

// The server's own areas over each storage, where requests running at once meet the same rows.
for (const implementation of implementations) {
  describe(`the areas on ${implementation.name}`, { skip: implementation.skip }, () => {
    let storage;
    let areas;
    before(async () => {
      storage = await implementation.open();
      const config = makeConfig({ startingChips: 3000, startingDiamonds: 1, passwordChecksAtOnce: 4 });
      const accounts = new Accounts(storage, config, { log: silentLogger });
      const social = new Social(storage, { accounts, identity: {}, tables: {}, facebook: {}, log: silentLogger });
      const key = Buffer.alloc(32, 7);
      areas = {
        accounts,
        key,
        store: new Store(storage, accounts, { key, log: silentLogger }),
        gifts: new ChipsGifts(storage, { accounts, social, log: silentLogger }),
        hiLow: new HiLow({ storage, accounts, config, now: () => Date.now(), random: Math.random, log: silentLogger }),
        scratch: new ScratchCard({ storage, accounts, config, now: () => Date.now(), random: Math.random, log: silentLogger }),
      };
    });
    after(() => storage?.close());

    let serial = 0;
    const newPlayer = async () => {
      serial += 1;
      const form = {
        name: `Racer ${serial}`, username: `racer${serial}`, emailMobile: `racer${serial}@example.com`, password: 'secret12',
        deviceId: 'd', ip: '', city: '', region: '',
      };
      return (await areas.accounts.register(form, `10.0.0.${serial}`)).id;
    };

    it('registers one of two accounts asking for the same name at once', async () => {
      const form = (mail) => ({ name: 'Twin', username: 'Twin', emailMobile: mail, password: 'secret12', deviceId: 'd', ip: '', city: '', region: '' });
      const outcomes = await Promise.allSettled([
        areas.accounts.register(form('one@example.com'), '10.1.0.1'),
        areas.accounts.register(form('two@example.com'), '10.1.0.2'),
      ]);
      assert.deepEqual(outcomes.map((o) => o.status).sort(), ['fulfilled', 'rejected']);
      assert.equal(outcomes.find((o) => o.status === 'rejected').reason.message, 'This username is already taken.');
    });

    it('debits a balance once when two spends of all of it come at once', async () => {
      const id = await newPlayer();
      const spends = await Promise.all([areas.accounts.debit(id, 3000), areas.accounts.debit(id, 3000)]);
      assert.deepEqual(spends.sort(), [false, true]);
      assert.equal(await areas.accounts.chips(id), 0);
    });

    it('credits a receipt once when it is sent twice at once', async () => {
      const id = await newPlayer();
      const { receipt } = issueReceipt(areas.key, 'com.velmora.chips.starter');
      const answers = await Promise.all([areas.store.purchase(id, receipt), areas.store.purchase(id, receipt)]);
      assert.deepEqual(answers.map((a) => a.credited).sort(), [false, true]);
      assert.equal(await areas.accounts.chips(id), 3000 + answers[0].product.chips);
    });

    it('sends one of two gifts that together pass the balance, and keeps the chips of the two', async () => {
      const [from, to] = [await newPlayer(), await newPlayer()];
      const [a, b] = from < to ? [from, to] : [to, from];
      await storage.run('INSERT INTO friendships (player_a, player_b, requested_by, accepted, created_at) VALUES (?, ?, ?, 1, 0)', [a, b, a]);
      const outcomes = await Promise.allSettled([areas.gifts.send(from, to, 2000), areas.gifts.send(from, to, 2000)]);
      assert.deepEqual(outcomes.map((o) => o.status).sort(), ['fulfilled', 'rejected']);
      assert.deepEqual([await areas.accounts.chips(from), await areas.accounts.chips(to)], [1000, 5000]);
      const notices = await storage.get("SELECT COUNT(*) AS n FROM notifications WHERE player_id = ? AND type = 'send_chips'", [to]);
      assert.equal(notices.n, 1, 'the refused gift left no notification');
    });

    it('pays one of two High-Low claims of the same game', async () => {
      const id = await newPlayer();
      areas.hiLow.fixNextDeal(['2H', '3H'], id);
      await areas.hiLow.join(id, 1000);
      const outcomes = await Promise.allSettled([areas.hiLow.claim(id, 1000), areas.hiLow.claim(id, 1000)]);
      assert.deepEqual(outcomes.map((o) => o.status).sort(), ['fulfilled', 'rejected']);
      assert.equal(await areas.accounts.chips(id), 2000 + 1000 * areas.hiLow.config.hiLowMultiplier);
    });

    it('charges one fee for two scratch cards asked for at once, and pays the card once', async () => {
      const id = await newPlayer();
      const joins = await Promise.all([areas.scratch.join(id, 1), areas.scratch.join(id, 1)]);
      assert.equal(joins[0].amount, joins[1].amount, 'the same card');
      assert.equal((await areas.accounts.get(id)).diamonds, 0);
      const claims = await Promise.allSettled([areas.scratch.claim(id), areas.scratch.claim(id)]);
      assert.deepEqual(claims.map((o) => o.status).sort(), ['fulfilled', 'rejected']);
      assert.equal(await areas.accounts.chips(id), 3000 + joins[0].amount);
    });
  });
}

describe('the server program on PostgreSQL', { skip: postgres.skip }, () => {
  it('keeps an account and its balance in the database given by --postgres, across a kill of the process', async () => {
    const dataDir = tempDir();
    const args = ['--test', '--starting-chips', '5000', '--postgres', await postgres.newDatabase()];
    let program = await startProgram(dataDir, args);
    try {
      const { socket, player } = await signedIn(program, 'pgkept');
      assert.equal((await request(socket, 'AddDailyBonus', { playerId: player.playerId })).result.chips, 6000);
      await program.kill('SIGKILL');
      assert.equal(fs.existsSync(path.join(dataDir, 'velmora.sqlite')), false, 'nothing went to SQLite');
      program = await startProgram(dataDir, args);
      const login = await request(program.connect('/'), 'LoginPlayer', userLogin('pgkept'));
      assert.deepEqual([login.status, login.result.chips], ['success', 6000]);
    } finally {
      await program.kill();
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

describe('placeholders for PostgreSQL', () => {
  it('numbers ? in order and each @name once, leaving quoted text alone', () => {
    assert.deepEqual(translatePlaceholders("SELECT ? , '?', ? FROM t"), { text: "SELECT $1 , '?', $2 FROM t", names: [] });
    assert.deepEqual(translatePlaceholders('UPDATE t SET a = @a, b = @b WHERE a <> @a'), {
      text: 'UPDATE t SET a = $1, b = $2 WHERE a <> $1', names: ['a', 'b'],
    });
    assert.throws(() => translatePlaceholders('SELECT ?, @a'), /both/);
  });
});

describe('a database made before the storage interface', () => {
  it('opens with its players, sessions and tables, and gains the columns added since', async () => {
    const dataDir = tempDir();
    try {
      const old = new Database(path.join(dataDir, 'velmora.sqlite'));
      // The oldest databases lack the column of the most chips held.
      const schema = fs.readFileSync(new URL('./fixtures/schema-before-storage.sql', import.meta.url), 'utf8');
      old.exec(schema.replace(/\n\s*highest_chips[^\n]*/, ''));
      old.prepare(`INSERT INTO players (id, user_id, username, name, chips, diamonds, created_at, password_hash)
        VALUES ('p1', '12345678', 'Veteran', 'Veteran', 4321, 7, 1, 'scrypt$x')`).run();
      old.prepare("INSERT INTO sessions (token_hash, player_id, expires_at) VALUES ('h', 'p1', 99)").run();
      old.prepare("INSERT INTO open_tables (room_id, kind, table_number, settings) VALUES ('r', 'private', '7', '{}')").run();
      old.prepare("INSERT INTO round_stakes (room_id, player_id, chips) VALUES ('r', 'p1', 50)").run();
      old.close();

      const storage = await openStorage({ dataDir });
      try {
        const player = await storage.get('SELECT * FROM players WHERE username = ?', ['veteran']);
        assert.deepEqual([player.id, player.chips, player.diamonds, player.password_hash, player.highest_chips], ['p1', 4321, 7, 'scrypt$x', 0]);
        assert.deepEqual(await storage.get('SELECT player_id FROM sessions WHERE token_hash = ?', ['h']), { player_id: 'p1' });
        assert.deepEqual(await storage.all(`SELECT player_id, chips FROM round_stakes ORDER BY ${storage.insertionOrder}`), [{ player_id: 'p1', chips: 50 }]);
        assert.equal((await storage.get('SELECT COUNT(*) AS n FROM open_tables')).n, 1);
      } finally {
        await storage.close();
      }
    } finally {
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
