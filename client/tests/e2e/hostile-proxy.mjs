// A hostile game server made of the real one: a proxy between the client and the local game
// server that forwards every HTTP request and every WebSocket frame both ways and, while
// `hostile` is on, follows each Socket.IO event that the server sends on a table namespace with
// extra frames of its own: text that is no packet at all, truncated or invalid Engine.IO and
// Socket.IO packets, the same event again with its record bent out of shape (fields missing,
// wrong types, arrays for objects, huge numbers, nulls, very long strings, unknown seat
// indexes, deep nesting), another table event likewise bent, and binary frames. Valid control
// packets (close, ping, namespace disconnect) are never forged, nor frames above the client's
// limit on one message: those would end the connection for good reason.
//
//   const proxy = await HostileProxy.start({ upstream: 'http://127.0.0.1:5141', seed: 7 });
//   proxy.url           the address to give the client as its base address
//   proxy.hostile = true
//   proxy.stats         frames forwarded, injected and left out as oversized, pings and pongs
//                       seen, events by name
//   proxy.order         the names of the server's own table events, in order
//   await proxy.close()
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';
import { root } from '../../../scripts/lib/velmora.mjs';

// The `ws` package that the game server's socket.io brings along.
const { WebSocket, WebSocketServer } = createRequire(path.join(root, 'server', 'package.json'))('ws');

const FIXED_NAMESPACES = new Set(['/', '/hi_low', '/scratch_card', '/lucky_draw']);

// The client reads no WebSocket message above 16 MiB (its Socket.IO option
// `maxIncomingMessageBytes`): it closes the connection with 1009, as WebSocket asks. Bent
// records can grow past that (long texts in copied array elements, JSON inside a string), even
// past the longest string JavaScript can make; such a frame attacks the transport, not the
// records, so it is left out.
const CLIENT_MESSAGE_LIMIT = 16 * 1024 * 1024;

// A small seeded generator, so that a failing run can be repeated with its seed.
function generator(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 0x100000000;
  };
  return {
    next,
    int: (n) => Math.floor(next() * n),
    pick: (list) => list[Math.floor(next() * list.length)],
  };
}

// "42/nsp,12[...]" -> { nsp, id, args } for an EVENT packet; null for anything else.
export function parseEventFrame(frame) {
  if (typeof frame !== 'string' || !frame.startsWith('42')) return null;
  let rest = frame.slice(2);
  let nsp = '/';
  if (rest.startsWith('/')) {
    const comma = rest.indexOf(',');
    if (comma < 0) return null;
    nsp = rest.slice(0, comma);
    rest = rest.slice(comma + 1);
  }
  const id = /^\d*/.exec(rest)[0];
  try {
    const args = JSON.parse(rest.slice(id.length));
    if (!Array.isArray(args) || typeof args[0] !== 'string') return null;
    return { nsp, id, args };
  } catch {
    return null;
  }
}

// Numbers that JavaScript cannot write itself go in as text: each placeholder string is
// replaced by its literal once the record has been turned into JSON.
const LITERALS = {
  '@@i64max@@': '9223372036854775807',
  '@@i64min@@': '-9223372036854775808',
  '@@u64max@@': '18446744073709551615',
  '@@overI64@@': '9223372036854775808',
  '@@underI64@@': '-9223372036854775809',
  '@@hugeExp@@': '1e400',
  '@@tinyExp@@': '-1e-400',
  '@@longDigits@@': '1'.repeat(400),
};

// JSON text, or null for a value too long to be written as a string at all.
function jsonOrNull(value) {
  try {
    return JSON.stringify(value);
  } catch (error) {
    if (error instanceof RangeError) return null;
    throw error;
  }
}

function withLiterals(text) {
  return text.replace(/"(@@\w+@@)"/g, (whole, key) => LITERALS[key] ?? whole);
}

const SEATS = [-1, 5, 7, 99, -2147483648, 2147483647, 2147483648, 1.5, '3', null];
const HUGE = [1e308, -1e308, Number.MAX_SAFE_INTEGER + 2, 2 ** 62, '@@i64max@@', '@@i64min@@', '@@u64max@@', '@@overI64@@', '@@underI64@@', '@@hugeExp@@',
  '@@tinyExp@@', '@@longDigits@@', -1, 0.5];

function longText(random) {
  const unit = random.pick(['x', 'तीन पत्ती ', '🂡', '\u0000', '<b>bold</b>', '%s%n', '\\u0000']);
  return unit.repeat(Math.ceil((20_000 + random.int(40_000)) / unit.length));
}

function deepValue(depth) {
  return `${'['.repeat(depth)}${']'.repeat(depth)}`;
}

// The other shapes a value can be given in place of `value`.
function wrongValue(key, value, random, ownId) {
  if (key === 'seatIndex') return random.pick(SEATS);
  const choices = [null, random.pick(HUGE), longText(random), [], {}, true, 'garbage', ''];
  if (typeof value === 'string') choices.push(12345, [value], { value }, ownId, `${value}-ghost`);
  if (typeof value === 'number') choices.push(String(value), -value, random.pick(HUGE), random.pick(HUGE));
  if (typeof value === 'boolean') choices.push('true', 1, 0, 'false');
  if (Array.isArray(value)) {
    choices.push({ 0: value[0] }, [null, 1, 'x', [], {}], value.concat(value, value, value), Array(2000).fill(value[0] ?? 'AS'));
    if (value.every((v) => typeof v === 'string')) choices.push(['ZZ', '', 'A', '10H', 'AS', 'KS', 'QS', 'JS', 'TS']);
  }
  if (value && typeof value === 'object' && !Array.isArray(value)) choices.push([value], Object.values(value));
  return random.pick(choices);
}

// Bends one record out of shape; `roomId` is kept most of the time so that the table does not
// simply drop the record as one of another table.
function bentRecord(record, random, ownId) {
  if (!record || typeof record !== 'object') return random.pick([{}, [record], 'garbage', 7, null]);
  const copy = structuredClone(record);
  const keys = Object.keys(copy).filter((k) => k !== 'roomId' || random.next() < 0.15);
  const changes = 1 + random.int(3);
  for (let i = 0; i < changes && keys.length; i += 1) {
    const key = random.pick(keys);
    const value = copy[key];
    if (Array.isArray(value) && value.length && typeof value[0] === 'object' && random.next() < 0.6) {
      const element = random.pick(value);
      const inner = element && typeof element === 'object' ? Object.keys(element) : [];
      if (inner.length) {
        const innerKey = random.pick(inner);
        if (random.next() < 0.3) delete element[innerKey];
        else element[innerKey] = wrongValue(innerKey, element[innerKey], random, ownId);
      }
      if (random.next() < 0.3) value.push(...Array(50).fill(element));
      continue;
    }
    if (random.next() < 0.3) delete copy[key];
    else copy[key] = wrongValue(key, value, random, ownId);
  }
  return copy;
}

// Records of the table events a round may well not bring (side shows, chat, gifts, tips, the
// dealer, given-back chips, shown cards), in the shape the server sends them; `ids` are players
// seated at the table. They go in bent like the others, so that every handler of the table
// meets wrong shapes. None names the own player: a side-show question to the player would be a
// fair question, not a fault.
function otherRecords(roomId, ids, random) {
  const id = () => random.pick(ids.length ? ids : ['nobody']);
  const cards = () => [random.pick(['AS', 'KH', 'TD']), random.pick(['2C', 'QS', 'JJ']), random.pick(['9H', '5D', 'AJ'])];
  return {
    OnSideShowRequest: { roomId, fromPlayerId: id(), toPlayerId: id(), timer: 10, maxTimer: 10 },
    OnSideShowActionNotification: { roomId, toPlayerId: id(), formPlayerId: id(), action: random.next() < 0.5, isTimeOut: false },
    OnSideShowPlayerPack: { roomId, sideShowLoserId: id(), sideShowWinnerId: id() },
    OnSideShowWinner: { roomId, sideShowLoserId: id(), sideShowWinnerId: id() },
    OnSideShowWinnerCards: { roomId, winner: { playerId: id(), cards: cards() }, loser: { playerId: id(), cards: cards() } },
    OnOpenCards: { roomId, cards: cards() },
    OnOpenOpponentCards: { roomId, playersCards: [{ playerId: id(), cards: cards() }, { playerId: id(), cards: cards() }] },
    OnAllCardSeen: { roomId, players: [{ playerId: id(), cards: cards() }] },
    OnPlayerCards: { roomId, playerId: id(), playerCards: cards() },
    OnRevertChips: { roomId, playerId: id(), revertChips: 500, playerChips: 10000 },
    OnTipToDealer: { roomId, playerId: id(), tipAmount: 100, playerChips: 9900 },
    OnChangeDealer: { roomId, playerId: id(), dealerPic: random.int(8), dealerAmount: 500, playerChips: 9500 },
    OnGroupChat: { roomId, playerId: id(), message: 'Good game!' },
    OnPrivateChat: { roomId, toPlayerId: id(), fromPlayerId: id(), message: 'hi' },
    OnGiftSend: { roomId, fromPlayerId: id(), toPlayerId: id(), fromPlayerChips: 9000, giftId: random.int(40) },
    OnGiftSendToAll: { roomId, fromPlayerId: id(), toPlayerId: [id(), id()], fromPlayerChips: 8000, giftId: random.int(40) },
    OnPlayerSuspended: { roomId },
    OnPotLimitReached: { roomId },
    OnPlayerIsWinLoseUpdate: { roomId, playerId: id() },
  };
}

// The extra frames that follow the n-th table event since the proxy turned hostile; `others` are
// the seated players but the own.
function injectionsFor(event, n, random, ownId, others) {
  const { nsp, args } = event;
  const name = args[0];
  const record = args.at(-1);
  const head = `42${nsp},`;
  const frames = [];
  const eventFrame = (list) => {
    const text = jsonOrNull(list);
    return text === null ? null : head + withLiterals(text);
  };

  // Text that is no packet, and packets cut short or of an invalid shape.
  const broken = [
    'hello', ' ', '9', 'x42', '\u0000\u0001\u0002', '🂡🂮', '{"type":"event"}',
    '4', '42', head, `${head}[`, `${head}["${name}",{"roomId":`, `${eventFrame(args).slice(0, -3)}`,
    `${head}[]`, `${head}{}`, `${head}[42,{}]`, `${head}[null]`, `${head}"${name}"`,
    `${head}123456789012345678901["${name}"]`, `43${nsp},999[]`, `43${nsp},notanid[]`, `43${nsp},77{"status":"success"}`,
    `40${nsp},{"sid":"forged"}`, `44${nsp},{"message":"forged"}`, `45-${nsp},["${name}",{"_placeholder":true,"num":0}]`,
    `46-${nsp},1[{"_placeholder":true,"num":0}]`, `47${nsp},[]`, `4/nowhere,["${name}"]`, `42/nowhere,["${name}",{}]`,
    `${head}["connect"]`, `${head}["disconnect","io server disconnect"]`, `${head}["reconnect_failed"]`,
    '0{"sid":"second","pingInterval":1,"pingTimeout":1}', '3', '3probe', '5', '6', '7', '8{}',
    `${head}["UnknownTableEvent",{"roomId":"${record?.roomId ?? ''}"}]`,
  ];
  for (let i = 0; i < 3; i += 1) frames.push({ data: random.pick(broken) });

  // The same event with a record out of shape, or with arguments of another arity.
  for (let i = 0; i < 3; i += 1) frames.push({ data: eventFrame([name, bentRecord(record, random, ownId)]) });
  frames.push({
    data: random.pick([
      eventFrame([name]),
      eventFrame([name, record, 7]),
      eventFrame([name, jsonOrNull(bentRecord(record, random, ownId))]),
      eventFrame([name, `${JSON.stringify(record).slice(0, 20)}`]),
      eventFrame([name, record, null]),
    ]),
  });
  // Another table event, bent.
  const catalogue = otherRecords(record?.roomId ?? '', others, random);
  const otherName = random.pick(Object.keys(catalogue));
  frames.push({ data: eventFrame([otherName, bentRecord(catalogue[otherName], random, '')]) });
  // Nesting far deeper than any record: after each of the first hostile events, each depth once,
  // then now and then; also as JSON text inside a string.
  const depths = [5_000, 50_000, 200_000];
  const deepAt = (depth) => `{"roomId":"${record?.roomId ?? ''}","result":${deepValue(depth)}}`;
  if (n < depths.length || random.next() < 0.08) {
    frames.push({ data: `${head}["${name}",${deepAt(n < depths.length ? depths[n] : random.pick(depths))}]` });
  }
  if (n === depths.length || random.next() < 0.05) frames.push({ data: eventFrame([name, deepAt(random.pick(depths))]) });
  // Binary frames: bytes, and bytes that spell a packet.
  const bytes = Buffer.alloc(1 + random.int(64));
  for (let i = 0; i < bytes.length; i += 1) bytes[i] = random.int(256);
  frames.push({ data: bytes, binary: true });
  if (random.next() < 0.3) frames.push({ data: Buffer.from(eventFrame(args)), binary: true });
  return frames;
}

export class HostileProxy {
  static async start({ upstream, seed = Date.now() & 0xffff, ownId = () => '' }) {
    const proxy = new HostileProxy(upstream, seed, ownId);
    await proxy.#listen();
    return proxy;
  }

  constructor(upstream, seed, ownId) {
    this.upstream = new URL(upstream);
    this.seed = seed;
    this.random = generator(seed);
    this.ownId = ownId;
    this.hostile = false;
    this.stats = {
      fromServer: 0, fromClient: 0, injected: 0, oversized: 0, tableEvents: 0, hostileEvents: 0, pings: 0, pongs: 0,
      connections: 0,
      events: {},
    };
    this.order = [];
    this.players = [];
    this.sockets = new Set();
  }

  get url() {
    return `http://127.0.0.1:${this.port}`;
  }

  async #listen() {
    this.wss = new WebSocketServer({ noServer: true, maxPayload: 64 * 1024 * 1024 });
    this.http = http.createServer((req, res) => this.#forwardHttp(req, res));
    this.http.on('upgrade', (req, socket, head) => {
      this.wss.handleUpgrade(req, socket, head, (client) => this.#bridge(req, client));
    });
    await new Promise((resolve) => this.http.listen(0, '127.0.0.1', resolve));
    this.port = this.http.address().port;
  }

  #forwardHttp(req, res) {
    const forwarded = http.request({
      host: this.upstream.hostname, port: this.upstream.port, method: req.method, path: req.url,
      headers: { ...req.headers, host: this.upstream.host },
    }, (answer) => {
      res.writeHead(answer.statusCode, answer.headers);
      answer.pipe(res);
    });
    forwarded.on('error', () => {
      if (!res.headersSent) res.writeHead(502);
      res.end();
    });
    req.pipe(forwarded);
  }

  #bridge(req, client) {
    this.stats.connections += 1;
    const server = new WebSocket(`ws://${this.upstream.host}${req.url}`, { maxPayload: 64 * 1024 * 1024 });
    const early = [];
    this.sockets.add(client).add(server);
    const closeBoth = () => {
      for (const ws of [client, server]) {
        this.sockets.delete(ws);
        if (ws.readyState === WebSocket.OPEN || ws.readyState === WebSocket.CONNECTING) ws.terminate();
      }
    };
    client.on('message', (data, binary) => {
      this.stats.fromClient += 1;
      if (!binary && data.toString() === '3') this.stats.pongs += 1;
      if (server.readyState === WebSocket.OPEN) server.send(data, { binary });
      else early.push({ data, binary });
    });
    server.on('open', () => {
      for (const frame of early.splice(0)) server.send(frame.data, { binary: frame.binary });
    });
    server.on('message', (data, binary) => {
      this.stats.fromServer += 1;
      if (client.readyState !== WebSocket.OPEN) return;
      client.send(data, { binary });
      if (binary) return;
      const text = data.toString();
      if (text === '2') this.stats.pings += 1;
      const event = parseEventFrame(text);
      if (!event || FIXED_NAMESPACES.has(event.nsp)) return;
      this.stats.tableEvents += 1;
      this.stats.events[event.args[0]] = (this.stats.events[event.args[0]] ?? 0) + 1;
      this.order.push(event.args[0]);
      const record = event.args.at(-1);
      if (event.args[0] === 'OnPlayerInfoList' && Array.isArray(record?.result)) {
        this.players = record.result.map((p) => p?.id).filter((id) => typeof id === 'string');
      }
      if (!this.hostile) return;
      const own = this.ownId();
      const others = this.players.filter((id) => id !== own);
      for (const frame of injectionsFor(event, this.stats.hostileEvents++, this.random, own, others)) {
        if (frame.data === null || Buffer.byteLength(frame.data) > CLIENT_MESSAGE_LIMIT) {
          this.stats.oversized += 1;
          continue;
        }
        client.send(frame.data, { binary: Boolean(frame.binary) });
        this.stats.injected += 1;
      }
    });
    for (const ws of [client, server]) {
      ws.on('close', closeBoth);
      ws.on('error', closeBoth);
    }
  }

  async close() {
    for (const ws of [...this.sockets]) ws.terminate();
    this.sockets.clear();
    this.wss.close();
    await new Promise((resolve) => this.http.close(resolve));
  }
}
