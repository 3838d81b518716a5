// The game server: one HTTP server carrying the Socket.IO endpoint, the default namespace, the
// mini-game namespaces and the game namespaces handed out by "LobbyAction", plus the HTTP routes.

import http from 'node:http';
import path from 'node:path';
import os from 'node:os';
import fs from 'node:fs';
import { Server } from 'socket.io';
import { Accounts } from './accounts.js';
import { Table } from './game/table.js';
import { makeConfig } from './config.js';
import { openDatabase } from './db.js';
import { createFacebookService } from './facebook.js';
import { createHttpHandler } from './http.js';
import { Identity } from './identity.js';
import { gameNamespacePattern } from './lobby.js';
import { Pictures } from './pictures.js';
import { FloodLimits } from './limits.js';
import { createDispatcher } from './protocol.js';
import { accountHandlers } from './requests/account.js';
import { lobbyHandlers } from './requests/lobby.js';
import { tableHandlers } from './requests/table.js';
import { storeHandlers } from './requests/store.js';
import { loadStoreKey } from './receipts.js';
import { Store } from './store.js';
import { createTestStore } from './test-store.js';
import { TableRegistry } from './tables.js';
import { TableStore } from './table-store.js';
import { createLogger } from './log.js';

const sweepMs = 5000;

// options: the settings of config.js, plus log (a logger), now (a clock in ms), and for tests of
// whole rounds timers, random and tableTiming (the table engine's step lengths).
export async function createGameServer(options = {}) {
  const config = makeConfig(options);
  const log = options.log || createLogger();
  const now = options.now || (() => Date.now());
  const dataDir = config.dataDir || fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-'));

  const db = openDatabase(dataDir);
  const accounts = new Accounts(db, config, { now, log });
  const identity = new Identity();
  const pictures = new Pictures(dataDir, config);
  const tables = new TableRegistry({
    Table, accounts, store: new TableStore(db), identity, log, config,
    timers: options.timers, random: options.random, timing: options.tableTiming,
  });
  const notes = tables.restore();
  if (config.timeScale !== 1) notes.unshift(`time scale ${config.timeScale}: the table steps run that many times faster`);
  const facebook = createFacebookService({ log });
  const storeKey = loadStoreKey(dataDir);
  const store = new Store(db, accounts, { key: storeKey, now, log });

  // Socket.IO takes its own path from this server's requests and leaves the rest to this handler.
  let routes = null;
  const httpServer = http.createServer((req, res) => routes(req, res));
  const limits = new FloodLimits(config, { now, log });
  const io = new Server(httpServer, {
    transports: ['websocket', 'polling'],
    maxHttpBufferSize: config.maxMessageBytes,
    allowRequest: limits.allowRequest,
    serveClient: false,
    cors: { origin: false },
  });
  io.engine.on('connection', (conn) => limits.opened(conn));

  const services = { accounts, identity, tables, pictures, config, log, facebook, store };
  const handlers = {
    main: { ...accountHandlers(services), ...lobbyHandlers(services), ...storeHandlers(services) },
    game: tableHandlers(services),
  };
  const listen = createDispatcher({ handlers, identity, limits, log });

  // Balance changes reach the player's sockets once the change's own messages are out.
  const pendingBalances = new Set();
  let closing = false;
  accounts.onBalanceChange((playerId) => {
    if (closing || pendingBalances.has(playerId)) return;
    pendingBalances.add(playerId);
    setImmediate(() => {
      pendingBalances.delete(playerId);
      if (!closing) tables.pushBalance(playerId);
    });
  });
  identity.onPlayerGone((playerId) => tables.playerGone(playerId));

  function onConnection(kind) {
    return (socket) => {
      identity.attach(socket);
      const address = socket.handshake.address;
      log.info(`connect ${socket.nsp.name} conn=${socket.conn.id} from=${address}`);
      socket.on('disconnect', (reason) => log.info(`disconnect ${socket.nsp.name} conn=${socket.conn.id} (${reason})`));
      listen(kind, socket);
    };
  }

  io.of('/').on('connection', onConnection('main'));
  for (const kind of ['hi_low', 'scratch_card', 'lucky_draw']) io.of(`/${kind}`).on('connection', onConnection(kind));
  const games = io.of(gameNamespacePattern);
  const gameConnection = onConnection('game');
  games.on('connection', (socket) => {
    tables.addNamespace(socket.nsp);
    gameConnection(socket);
  });

  // Account-wide announcements, from the admin console or the test routes.
  const admin = {
    maintenance(message = 'Game is under maintenance') {
      io.of('/').emit('OnMaintenance', { message });
      log.info('admin maintenance announced');
    },
    message(message) {
      io.of('/').emit('OnMessage', { message });
      log.info('admin message sent to everyone');
    },
    // The special offers by product id (none clears the list), and the flash-sale flag.
    offers(productIds) {
      store.setOffers(productIds);
      log.info(`admin special offers: ${productIds.join(' ') || 'none'}`);
    },
    flashSale(on) {
      store.setFlashSale(on);
      log.info(`admin flash sale ${on ? 'on' : 'off'}`);
    },
    notify(playerId, message) {
      identity.emitTo(playerId, '/', 'OnNotification', { message });
      log.info(`admin notification sent player=${playerId}`);
    },
  };

  const testRoutes = {
    ...facebook.routes,
    ...createTestStore({ key: storeKey, now, log }),
    'GET /test/otp': (query) => {
      const code = accounts.pendingOtp(query.get('purpose') || 'verify', query.get('playerId') || '');
      return code ? { body: { code } } : { status: 404, body: { status: 'fail', message: 'No pending OTP.' } };
    },
    'POST /test/maintenance': () => {
      admin.maintenance();
      return { body: { status: 'success' } };
    },
    'POST /test/message': (query) => {
      admin.message(query.get('text') || '');
      return { body: { status: 'success' } };
    },
    'POST /test/notify': (query) => {
      admin.notify(query.get('playerId') || '', query.get('text') || '');
      return { body: { status: 'success' } };
    },
    // Predictable bots for end-to-end tests: play=steady|random, sideShow=accept|deny (the
    // answer of steady bots), players=0 or 2..7 (how many seated players bots fill a table up to;
    // 0 for the usual number). Left-out values stay as they are.
    'POST /test/bots': (query) => {
      const mode = query.get('play');
      const answer = query.get('sideShow');
      const players = query.get('players');
      if ((mode !== null && mode !== 'steady' && mode !== 'random')
        || (answer !== null && answer !== 'accept' && answer !== 'deny')
        || (players !== null && !/^[02-7]$/.test(players))) {
        return { status: 400, body: { status: 'fail', message: 'Use play=steady|random, sideShow=accept|deny, players=0 or 2..7.' } };
      }
      const play = tables.bots.play;
      if (mode !== null) play.steady = mode === 'steady';
      if (answer !== null) play.acceptSideShow = answer === 'accept';
      if (players !== null) play.tableSize = Number(players);
      log.info(`test bots steady=${play.steady} acceptSideShow=${play.acceptSideShow} tableSize=${play.tableSize}`);
      return { body: { status: 'success', play: { ...play } } };
    },
  };
  routes = createHttpHandler({ config, pictures, testRoutes, log });

  const sweeper = setInterval(() => {
    tables.sweep();
    accounts.sweep();
  }, sweepMs);
  sweeper.unref();

  await new Promise((resolve, reject) => {
    httpServer.once('error', reject);
    httpServer.listen(config.port, config.host, resolve);
  });
  const { port } = httpServer.address();
  // The caller announces the address first (main.js prints it as the first line of output).
  setImmediate(() => {
    for (const line of notes) log.info(line);
  });

  return {
    port,
    host: config.host,
    dataDir,
    accounts,
    tables,
    store,
    admin,
    async close() {
      closing = true;
      clearInterval(sweeper);
      tables.stopAll();
      io.close();
      await new Promise((resolve) => httpServer.close(() => resolve()));
      await pictures.close();
      db.close();
    },
  };
}
