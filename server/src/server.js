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
import { openStorage } from './storage/index.js';
import { createFacebookService } from './facebook.js';
import { clientAddress, createHttpHandler } from './http.js';
import { Identity } from './identity.js';
import { Namespaces } from './lobby.js';
import { Pictures } from './pictures.js';
import { FloodLimits } from './limits.js';
import { createDispatcher, createForwardedAnswerer } from './protocol.js';
import { accountHandlers, NewLogin } from './requests/account.js';
import { lobbyHandlers } from './requests/lobby.js';
import { socialHandlers } from './requests/social.js';
import { supportHandlers } from './requests/support.js';
import { tableHandlers } from './requests/table.js';
import { Social } from './social.js';
import { Support, SupportType } from './support.js';
import { ChipsGifts } from './chips-gifts.js';
import { Reports } from './reports.js';
import { Leaderboard } from './leaderboard.js';
import { hiLowHandlers, luckyDrawHandlers, scratchCardHandlers } from './requests/minigames.js';
import { isCardCode } from './game/cards.js';
import { HiLow } from './minigames/hi-low.js';
import { LuckyDraw } from './minigames/lucky-draw.js';
import { ScratchCard } from './minigames/scratch-card.js';
import { secureRandom } from './random.js';
import { RequestError } from './errors.js';
import { storeHandlers } from './requests/store.js';
import { loadStoreKey, verifyReceipt } from './receipts.js';
import { Store } from './store.js';
import { createTestStore } from './test-store.js';
import { TableRegistry } from './tables.js';
import { TableStore } from './table-store.js';
import { createLogger } from './log.js';
import { batchWrites } from './write-batching.js';
import { Cluster } from './cluster.js';

const sweepMs = 5000;

// options: the settings of config.js, plus log (a logger), now (a clock in ms), and for tests
// timers (the tables' and the lucky draw's), random (a source of [0, 1), the secure generator of
// random.js by default), tableTiming (the table engine's step lengths) and verifyLuckyCardReceipt
// (the lucky draw's receipt check, see minigames/lucky-draw.js).
// With config.redis (and config.postgres) the server is one process of a group (see cluster.js).
export async function createGameServer(options = {}) {
  const config = makeConfig(options);
  const log = options.log || createLogger();
  const now = options.now || (() => Date.now());
  const dataDir = config.dataDir || fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-'));
  if (config.redis && !config.postgres) throw new Error('a process of a group needs the PostgreSQL database of the group');

  const storage = await openStorage({ dataDir, postgres: config.postgres });
  const group = config.redis ? await Cluster.connect({
    url: config.redis, nodeId: config.nodeId, leaseMs: config.leaseMs, forwardTimeoutMs: config.forwardTimeoutMs, log,
  }) : null;
  const accounts = new Accounts(storage, config, { now, log });
  const identity = new Identity();
  const pictures = new Pictures(dataDir, config);
  const random = options.random || secureRandom;
  const timers = options.timers || { setTimeout: (fn, ms) => setTimeout(fn, ms), clearTimeout: (h) => clearTimeout(h) };
  const support = new Support(storage, { now });
  const tables = new TableRegistry({
    Table, accounts, store: new TableStore(storage, group?.nodeId), identity, log, config, timers, random, timing: options.tableTiming, group,
  });
  const miniGames = { storage, accounts, config, now, random, log };
  const hiLow = new HiLow(miniGames);
  const scratchCard = new ScratchCard(miniGames);
  const storeKey = loadStoreKey(dataDir);
  // Bought lucky cards are checked against the test store's receipts.
  const verifyLuckyCardReceipt = options.verifyLuckyCardReceipt || (async (receipt) => verifyReceipt(storeKey, receipt));
  const luckyDraw = new LuckyDraw({ ...miniGames, timers, verifyReceipt: verifyLuckyCardReceipt });
  const notes = await tables.restore();
  if (config.timeScale !== 1) notes.unshift(`time scale ${config.timeScale}: the table steps run that many times faster`);
  const facebook = createFacebookService({ log });
  const social = new Social(storage, { accounts, identity, tables, facebook, now, log });
  const chipsGifts = new ChipsGifts(storage, { accounts, social, log });
  const reports = new Reports(storage, { accounts, tables, now, log });
  const leaderboard = new Leaderboard(storage, { accounts, social, prizes: config.weeklyContestPrizes, now, timers, log });
  tables.onRoundFinished((stats) => leaderboard.recordRound(stats));
  // The timed jobs that change what is stored (the lucky draw, the close of the weekly contest)
  // run in one process: in a group, the one holding the jobs' lease.
  const startJobs = () => Promise.all([luckyDraw.start(), leaderboard.start()]);
  const stopJobs = async () => {
    luckyDraw.stop();
    leaderboard.stop();
    await Promise.all([luckyDraw.idle(), leaderboard.idle()]);
  };
  const jobs = group ? await group.keepLease('jobs', { gained: startJobs, lost: stopJobs }) : null;
  if (!group) await startJobs();
  const store = new Store(storage, accounts, { key: storeKey, now, log });

  // Socket.IO takes its own path from this server's requests and leaves the rest to this handler.
  let routes = null;
  const httpServer = http.createServer((req, res) => routes(req, res));
  const limits = new FloodLimits(config, { now, log });
  const io = new Server(httpServer, {
    // A group behind one address takes WebSocket only: the requests of a polling session could
    // reach different processes, and a connection needs no sticky routing this way.
    transports: group ? ['websocket'] : ['websocket', 'polling'],
    maxHttpBufferSize: config.maxMessageBytes,
    allowRequest: limits.allowRequest,
    serveClient: false,
    cors: { origin: false },
    ...(group ? { adapter: group.adapter() } : {}),
  });
  identity.useServer(io);
  io.engine.on('connection', (conn) => {
    limits.opened(conn);
    batchWrites(conn);
  });

  const services = {
    accounts, identity, tables, pictures, config, log, facebook, social, chipsGifts, reports, leaderboard, support, now, store,
  };
  const handlers = {
    main: { ...accountHandlers(services), ...lobbyHandlers(services), ...socialHandlers(services), ...storeHandlers(services),
      ...supportHandlers(services) },
    game: tableHandlers(services),
    hi_low: hiLowHandlers({ hiLow }),
    scratch_card: scratchCardHandlers({ scratchCard }),
    lucky_draw: luckyDrawHandlers({ luckyDraw }),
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
      if (closing) return;
      tables.pushBalance(playerId).catch((error) => log.info(`balance push player=${playerId}: ${error.stack ?? error}`));
      group?.notify('person', { playerId, balance: true });
    });
  });
  const playerGone = (playerId) => {
    tables.playerGone(playerId).catch((error) => log.info(`player gone player=${playerId}: ${error.stack ?? error}`));
  };
  if (group) {
    // A player's connection may be on one process and the tables on others: every process hears
    // of a player gone, and of a login, which replaces the player's connection on any other one.
    identity.onPlayerGone((playerId) => group.notify('gone', { playerId }));
    group.onNotice('gone', ({ playerId }) => playerGone(playerId));
    // A change of an account made on another process: the tables here show it too.
    group.onNotice('person', ({ playerId, balance }, from) => {
      if (from === group.nodeId || closing) return;
      const done = balance ? tables.pushBalance(playerId, { tableOnly: true }) : tables.refreshPerson(playerId);
      done.catch((error) => log.info(`account change player=${playerId}: ${error.stack ?? error}`));
    });
    identity.onPlayerBound((playerId, { login }) => group.notify('bound', { playerId, login }));
    // A logout or a password reset ends the player's session on every process.
    identity.onPlayerEnded((playerId) => group.notify('ended', { playerId }));
    group.onNotice('ended', ({ playerId }, from) => {
      if (from !== group.nodeId) identity.endHere(playerId);
    });
    // As here, the connection replaced by a login is told; one replaced by a resumed session not.
    group.onNotice('bound', ({ playerId, login }, from) => {
      if (from === group.nodeId) return;
      const old = identity.socketsOf(playerId, '/');
      if (!identity.replaced(playerId)) return;
      if (login) for (const socket of old) socket.emit('OnNewLogin', { message: NewLogin });
      log.info(`${login ? 'login' : 'session resumed'} elsewhere player=${playerId} node=${from}`);
    });
    group.onNotice('test-bots', (play, from) => {
      if (config.test && from !== group.nodeId) Object.assign(tables.bots.play, play);
    });
    // A table request forwarded here by the process the player's connection is on.
    // Or the card of a bot of this process's roster, for a profile shown there.
    const answerForwarded = createForwardedAnswerer({ handlers, io, log });
    group.serve(async (request) => (request.bot
      ? { reply: await tables.botCard(request.bot, request.viewer, request.block) }
      : answerForwarded(request)));
  } else identity.onPlayerGone(playerGone);
  accounts.onProfileChange((playerId) => {
    tables.refreshPerson(playerId).catch((error) => log.info(`profile refresh player=${playerId}: ${error.stack ?? error}`));
    group?.notify('person', { playerId, balance: false });
  });

  function onConnection(kind) {
    return (socket) => {
      identity.attach(socket);
      const address = clientAddress(socket.request, config.trustedProxies);
      log.info(`connect ${socket.nsp.name} conn=${socket.conn.id} from=${address}`);
      socket.on('disconnect', (reason) => log.info(`disconnect ${socket.nsp.name} conn=${socket.conn.id} (${reason})`));
      listen(kind, socket);
    };
  }

  io.of('/').on('connection', onConnection('main'));
  for (const kind of ['hi_low', 'scratch_card', 'lucky_draw']) io.of(`/${kind}`).on('connection', onConnection(kind));
  // The game namespaces exist from the start, so that a table pushes to sockets connected to
  // another process of the group before any connects here.
  for (const name of Object.values(Namespaces)) {
    const nsp = io.of(`/${name}`);
    tables.addNamespace(nsp);
    nsp.on('connection', onConnection('game'));
  }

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
    async offers(productIds) {
      await store.setOffers(productIds);
      log.info(`admin special offers: ${productIds.join(' ') || 'none'}`);
    },
    async flashSale(on) {
      await store.setFlashSale(on);
      log.info(`admin flash sale ${on ? 'on' : 'off'}`);
    },
    // Stores an administrator notice in the player's notifications and shows it at once when the
    // player is online; answers '' or why nothing was stored.
    async notify(playerId, message) {
      const refusal = await social.notice(playerId, message);
      if (refusal) {
        log.info(`admin notification refused player=${playerId}: ${refusal}`);
        return refusal;
      }
      identity.emitTo(playerId, '/', 'OnNotification', { message });
      log.info(`admin notification sent player=${playerId}`);
      return '';
    },
    // The latest reports of players, newest first, one line each.
    reports(limit) {
      return reports.lines(limit);
    },
    // The support team's answer to a player: stored in the conversation and pushed to the
    // player's open customer-care chat. False for a player who does not exist.
    async reply(playerId, message) {
      if (!(await accounts.get(playerId))) return false;
      const entry = await support.add(playerId, SupportType.Reply, message);
      identity.emitTo(playerId, '/', 'OnSuppotReplay', entry);
      log.info(`admin support reply sent player=${playerId}`);
      return true;
    },
  };

  const standInRoutes = { ...facebook.routes, ...createTestStore({ key: storeKey, now, log }) };
  const testRoutes = {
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
    'POST /test/notify': async (query) => {
      const refusal = await admin.notify(query.get('playerId') || '', query.get('text') || '');
      return refusal ? { status: 400, body: { status: 'fail', message: refusal } } : { body: { status: 'success' } };
    },
    // Predictable bots for end-to-end tests: play=steady|random, sideShow=accept|deny (the
    // answer of steady bots), players=0 or 2..7 (how many seated players bots fill a table up to;
    // 0 for the usual number), comeAndGo=on|off (bots leaving after a round now and then, off
    // on a test server until turned on). Left-out values stay as they are. In a group every
    // process takes the same settings.
    'POST /test/bots': (query) => {
      const mode = query.get('play');
      const answer = query.get('sideShow');
      const players = query.get('players');
      const comeAndGo = query.get('comeAndGo');
      if ((mode !== null && mode !== 'steady' && mode !== 'random')
        || (answer !== null && answer !== 'accept' && answer !== 'deny')
        || (players !== null && !/^[02-7]$/.test(players))
        || (comeAndGo !== null && comeAndGo !== 'on' && comeAndGo !== 'off')) {
        return { status: 400, body: { status: 'fail', message: 'Use play=steady|random, sideShow=accept|deny, players=0 or 2..7, comeAndGo=on|off.' } };
      }
      const play = tables.bots.play;
      if (mode !== null) play.steady = mode === 'steady';
      if (answer !== null) play.acceptSideShow = answer === 'accept';
      if (players !== null) play.tableSize = Number(players);
      if (comeAndGo !== null) play.comeAndGo = comeAndGo === 'on';
      log.info(`test bots steady=${play.steady} acceptSideShow=${play.acceptSideShow} tableSize=${play.tableSize} comeAndGo=${play.comeAndGo}`);
      group?.notify('test-bots', { ...play });
      return { body: { status: 'success', play: { ...play } } };
    },
    // The next High-Low join deals these cards: cards=7H,7S,AD (two or more different codes), for
    // the player playerId=ID, or for anyone without it.
    'POST /test/hilow': (query) => {
      const cards = (query.get('cards') || '').split(',').filter(Boolean);
      try {
        hiLow.fixNextDeal(cards, query.get('playerId') || '');
      } catch (error) {
        if (!(error instanceof RequestError)) throw error;
        return { status: 400, body: { status: 'fail', message: error.message } };
      }
      log.info(`test hilow deal fixed cards=${cards.length}`);
      return { body: { status: 'success', cards } };
    },
    // Closes the weekly contest now and pays its prizes; answers the winners.
    'POST /test/weekly-contest/close': async () => ({ body: { status: 'success', winners: await leaderboard.closeNow() } }),
    // Makes the lucky draw now, drawing card=AD when given; answers the winners.
    'POST /test/luckydraw': async (query) => {
      const card = query.get('card');
      if (card !== null && !isCardCode(card)) {
        return { status: 400, body: { status: 'fail', message: 'Give a card code such as AD.' } };
      }
      return { body: { status: 'success', ...(await luckyDraw.draw(card)) } };
    },
  };
  // The load balancer's check: 200 while this process serves, 503 once it is shutting down.
  const node = group?.nodeId ?? config.nodeId;
  const health = () => (closing ? { status: 503, body: { status: 'fail', node } } : { body: { status: 'success', node } });
  routes = createHttpHandler({ config, pictures, standInRoutes, testRoutes, health, log });

  const sweeper = setInterval(() => {
    tables.sweep().catch((error) => log.info(`table sweep: ${error.stack ?? error}`));
    accounts.sweep();
  }, sweepMs);
  sweeper.unref();

  await new Promise((resolve, reject) => {
    httpServer.once('error', reject);
    httpServer.listen(config.port, config.host, resolve);
  });
  const { port } = httpServer.address();
  tables.startWatching();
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
    social,
    hiLow,
    scratchCard,
    luckyDraw,
    leaderboard,
    support,
    store,
    admin,
    group,
    // Whether this process runs the timed jobs (always for a lone server).
    runsJobs: () => (jobs ? jobs.holds() : true),
    async close() {
      closing = true;
      clearInterval(sweeper);
      await jobs?.stop();
      luckyDraw.stop();
      leaderboard.stop();
      await tables.stopAll();
      io.close();
      await new Promise((resolve) => httpServer.close(() => resolve()));
      await group?.close();
      await Promise.all([luckyDraw.idle(), leaderboard.idle()]);
      await pictures.close();
      await storage.close();
    },
  };
}
