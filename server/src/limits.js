// Flood limits: token buckets per connection for the requests it makes (chat, moves, everything
// else) and for the bytes it sends, and a cap on the connections open from one address. A
// request past its bucket answers "fail" without running; a connection that goes on sending
// past its limits is closed. The rates are settings (config.js); times come from the server's clock.

import { clientAddress } from './http.js';

export class TokenBucket {
  // perSecond: tokens added back each second; burst: most tokens held, and the start.
  constructor({ perSecond, burst }, now) {
    this.perMs = perSecond / 1000;
    this.burst = burst;
    this.tokens = burst;
    this.now = now;
    this.at = now();
  }

  take(amount = 1) {
    const time = this.now();
    this.tokens = Math.min(this.burst, this.tokens + Math.max(0, time - this.at) * this.perMs);
    this.at = time;
    if (this.tokens < amount) return false;
    this.tokens -= amount;
    return true;
  }
}

const kindOf = new Map([
  ...['SendGroupChat', 'SendPrivateChat', 'SendPersonalMessage'].map((event) => [event, 'chat']),
  ...['PlayerAction', 'SeeCard', 'SideShowResponce', 'PlayerDefaultAction'].map((event) => [event, 'move']),
]);

export const LimitMessages = Object.freeze({
  chat: 'You are sending messages too fast. Please wait a moment.',
  move: 'You are playing too fast. Please wait a moment.',
  other: 'You are sending too many requests. Please wait a moment.',
  bytes: 'You are sending too much data. Please wait a moment.',
  connections: 'Too many connections from this address.',
});

// The size of an Engine.IO message as it came: text in characters, binary in bytes.
function sizeOf(data) {
  if (typeof data === 'string') return data.length;
  return data?.byteLength ?? 0;
}

export class FloodLimits {
  constructor(config, { now, log }) {
    this.config = config;
    this.now = now;
    this.log = log;
    this.openByAddress = new Map();
    this.penaltiesByAddress = new Map(); // address -> end times of places held for closed floods
    this.refusedAddresses = new Set(); // addresses refused since their last accepted connection
    this.stateOf = new WeakMap(); // Engine.IO connection -> its buckets
    this.allowRequest = this.allowRequest.bind(this);
  }

  // Places of the address's cap still held by connections closed for flooding.
  #penalties(address) {
    const time = this.now();
    const live = (this.penaltiesByAddress.get(address) ?? []).filter((end) => end > time);
    if (live.length) this.penaltiesByAddress.set(address, live);
    else this.penaltiesByAddress.delete(address);
    return live.length;
  }

  #holdPlace(address) {
    this.#penalties(address);
    const ends = this.penaltiesByAddress.get(address) ?? [];
    ends.push(this.now() + this.config.floodPenaltySeconds * 1000);
    this.penaltiesByAddress.set(address, ends);
  }

  // Engine.IO's check of a new connection's handshake.
  allowRequest(req, callback) {
    const address = clientAddress(req, this.config.trustedProxies);
    const open = (this.openByAddress.get(address) ?? 0) + this.#penalties(address);
    if (open >= this.config.maxConnectionsPerAddress) {
      if (!this.refusedAddresses.has(address)) {
        this.refusedAddresses.add(address);
        this.log.info(`connections refused from=${address}: ${open} open or closed for flooding`);
      }
      callback(LimitMessages.connections, false);
      return;
    }
    this.refusedAddresses.delete(address);
    callback(null, true);
  }

  // A new Engine.IO connection: counted for its address; every message it sends is charged to
  // its byte bucket before Socket.IO reads it.
  opened(conn) {
    const address = clientAddress(conn.request, this.config.trustedProxies);
    this.openByAddress.set(address, (this.openByAddress.get(address) ?? 0) + 1);
    const bucket = (rate) => new TokenBucket(rate, this.now);
    const state = {
      chat: bucket(this.config.chatRate),
      move: bucket(this.config.moveRate),
      other: bucket(this.config.requestRate),
      bytes: bucket(this.config.byteRate),
      refusals: bucket(this.config.refusalRate),
      messageRefused: false, // the message being read did not fit the byte bucket
      refusing: false,
      address,
    };
    this.stateOf.set(conn, state);
    conn.on('packet', (packet) => {
      if (packet.type === 'message') state.messageRefused = !state.bytes.take(sizeOf(packet.data));
    });
    conn.once('close', () => {
      const left = this.openByAddress.get(address) - 1;
      if (left > 0) this.openByAddress.set(address, left);
      else this.openByAddress.delete(address);
    });
  }

  // Closes the connection: the answers given so far and the close go out. On a connection that
  // was a WebSocket from its first request, the bytes that still come in are dropped unread (the
  // WebSocket's own reader is taken off the network connection) until the peer ends it in answer
  // to the close; on others Engine.IO drops what comes after the close.
  #cut(conn) {
    if (conn.transport.name === 'websocket' && conn.request.websocket === conn.transport.socket) {
      const network = conn.request.socket;
      network.removeAllListeners('data');
      network.on('data', () => {});
    }
    conn.close();
  }

  // Called for each request as Socket.IO reads it (so right after its message was charged):
  // '' when it may run, else why it is refused. Past the refusal budget the connection is closed.
  admit(conn, event) {
    const state = this.stateOf.get(conn);
    if (!state) return '';
    const kind = state.messageRefused ? 'bytes' : kindOf.get(event) ?? 'other';
    if (kind !== 'bytes' && state[kind].take()) {
      state.refusing = false;
      return '';
    }
    if (!state.refusing) {
      state.refusing = true;
      this.log.info(`limit conn=${conn.id} from=${state.address}: ${kind} requests refused`);
    }
    if (!state.refusals.take() && conn.readyState === 'open') {
      this.log.info(`limit conn=${conn.id} from=${state.address}: closed, refused past its limit`);
      this.#cut(conn);
      // Its place in the address's cap stays taken for a while, so that connecting again at
      // once does not start a fresh flood.
      this.#holdPlace(state.address);
    }
    return LimitMessages[kind];
  }
}
