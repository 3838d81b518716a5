// One process of a group: several game server processes on one PostgreSQL database and one Redis
// server. Redis carries the Socket.IO adapter (pushes reach a socket on any process), the leases
// (a table, or the group's timed jobs, is run by the process holding its lease: SET NX PX,
// renewed while it runs, so that the lease of a lost process lapses), and the messages between
// the processes: a request for a table is forwarded to the process that owns it and answered
// there, and a few notices go to every process.
//
// Three Redis connections: the adapter's publishing one, which holds its messages while Redis is
// out of reach and sends them in order once it is back; one subscribed to everything (the
// adapter's channels and this module's); and one for the leases and this module's messages,
// which fails at once while Redis is out of reach, so that a lease that cannot be renewed is
// known as such and a forwarded request answers at once. A forwarded request's reply reaches
// the asking process before the owner pushes what follows it (see forward).

import crypto from 'node:crypto';
import os from 'node:os';
import { createClient } from 'redis';
import { createAdapter } from '@socket.io/redis-adapter';

const prefix = 'velmora';
const nodeChannel = (node) => `${prefix}:node:${node}`;
const everyoneChannel = `${prefix}:everyone`;

// The text a player sees when the process owning the table does not answer in time (or is gone).
export const OwnerNotAnswering = 'The table is not answering. Please try again in a moment.';

// Renews a lease only while this process still holds it; releases it the same way.
const renewScript = "if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('PEXPIRE', KEYS[1], ARGV[2]) else return 0 end";
const releaseScript = "if redis.call('GET', KEYS[1]) == ARGV[1] then return redis.call('DEL', KEYS[1]) else return 0 end";

export class Cluster {
  // url: redis://host:port; nodeId: this process's name in the group; leaseMs: a lease's length;
  // forwardTimeoutMs: how long a forwarded request may take.
  static async connect({ url, nodeId, leaseMs, forwardTimeoutMs, log }) {
    const pub = createClient({ url });
    const sub = pub.duplicate();
    const cmd = createClient({ url, disableOfflineQueue: true });
    for (const client of [pub, sub, cmd]) client.on('error', (error) => log.info(`redis: ${error.message ?? error}`));
    await Promise.all([pub.connect(), sub.connect(), cmd.connect()]);
    const cluster = new Cluster({ pub, sub, cmd, nodeId: nodeId || `${os.hostname()}-${process.pid}`, leaseMs, forwardTimeoutMs, log });
    await sub.subscribe([nodeChannel(cluster.nodeId), everyoneChannel], (message) => cluster.#received(message));
    await cmd.sAdd(`${prefix}:nodes`, cluster.nodeId);
    cluster.presence = await cluster.keepLease(`alive:${cluster.nodeId}`, { gained: () => {}, lost: () => {} });
    return cluster;
  }

  constructor({ pub, sub, cmd, nodeId, leaseMs, forwardTimeoutMs, log }) {
    this.pub = pub;
    this.sub = sub;
    this.cmd = cmd;
    this.nodeId = nodeId;
    this.leaseMs = leaseMs;
    this.forwardTimeoutMs = forwardTimeoutMs;
    this.log = log;
    this.waiting = new Map(); // request id -> { resolve, timer }
    this.handler = null;
    this.noticeListeners = new Map(); // kind -> [listener(body, fromNode)]
    this.closed = false;
  }

  // The Socket.IO adapter of every namespace. The adapter leaves the outcome of its publishing
  // unheard: a push lost while Redis is out of reach is logged here (once until one goes out
  // again) rather than left a rejected promise.
  adapter() {
    let failing = false;
    const log = this.log;
    const publish = (...args) => this.pub.publish(...args).then((receivers) => {
      failing = false;
      return receivers;
    }, (error) => {
      if (!failing) log.info(`redis: pushes not sent while Redis is out of reach: ${error.message}`);
      failing = true;
      return 0;
    });
    const pub = new Proxy(this.pub, {
      get(client, name) {
        if (name === 'publish') return publish;
        const value = Reflect.get(client, name, client);
        return typeof value === 'function' ? value.bind(client) : value;
      },
    });
    return createAdapter(pub, this.sub);
  }

  // --- leases ----------------------------------------------------------------------------

  // True when this process now holds the lease (it was free).
  async acquire(key) {
    return (await this.cmd.set(`${prefix}:${key}`, this.nodeId, { NX: true, PX: this.leaseMs })) === 'OK';
  }

  // True while this process still holds the lease, which now lasts leaseMs again.
  async renew(key) {
    return Number(await this.cmd.eval(renewScript, { keys: [`${prefix}:${key}`], arguments: [this.nodeId, String(this.leaseMs)] })) === 1;
  }

  async release(key) {
    await this.cmd.eval(releaseScript, { keys: [`${prefix}:${key}`], arguments: [this.nodeId] });
  }

  // Holds the lease of key whenever it is free, for work that one process of the group does at a
  // time: gained() runs once this process holds it, lost() once it no longer does (renewal
  // refused, or impossible for a whole lease, or stop()). Answers { holds(), stop() } once the
  // first attempt is done.
  async keepLease(key, { gained, lost }) {
    let held = false;
    let renewedAt = 0;
    let turn = Promise.resolve();
    const drop = async (why) => {
      held = false;
      this.log.info(`lease ${key} lost: ${why}`);
      await lost();
    };
    const tick = async () => {
      if (held) {
        let renewed;
        try {
          renewed = await this.renew(key);
        } catch (error) {
          if (Date.now() - renewedAt > this.leaseMs) await drop('Redis out of reach');
          throw error;
        }
        if (!renewed) await drop('taken by another process');
        else renewedAt = Date.now();
      } else if (await this.acquire(key)) {
        held = true;
        renewedAt = Date.now();
        this.log.info(`lease ${key} taken`);
        await gained();
      }
    };
    const step = () => {
      turn = turn.then(tick).catch((error) => this.log.info(`lease ${key}: ${error.message ?? error}`));
      return turn;
    };
    await step();
    const timer = setInterval(step, Math.max(10, Math.floor(this.leaseMs / 3)));
    timer.unref();
    return {
      holds: () => held,
      stop: async () => {
        clearInterval(timer);
        await turn;
        if (!held) return;
        held = false;
        await lost();
        await this.release(key).catch((error) => this.log.info(`lease ${key} not released: ${error.message}`));
      },
    };
  }

  // Whether the process node is there to answer (it listens on its channel).
  async answers(node) {
    const channel = nodeChannel(node);
    return Number((await this.cmd.pubSubNumSub(channel))[channel] ?? 0) > 0;
  }

  // The processes of the group that were lost since the last look (their lease of being alive
  // lapsed): their names, taken off the group's list.
  async lostNodes() {
    const nodes = (await this.cmd.sMembers(`${prefix}:nodes`)).filter((node) => node !== this.nodeId);
    const alive = await this.holders(nodes.map((node) => `alive:${node}`));
    const lost = nodes.filter((_, i) => !alive[i]);
    if (lost.length) await this.cmd.sRem(`${prefix}:nodes`, lost);
    return lost;
  }

  // The processes holding the leases (null for a free one), in the order of keys.
  async holders(keys) {
    if (keys.length === 0) return [];
    return this.cmd.mGet(keys.map((key) => `${prefix}:${key}`));
  }

  // A number that grows across the group (for names such as table numbers): first is its first.
  async next(name, first) {
    const key = `${prefix}:${name}`;
    await this.cmd.set(key, String(first - 1), { NX: true });
    return this.cmd.incr(key);
  }

  // --- messages --------------------------------------------------------------------------

  // handler(request) -> { reply, after } answers the requests forwarded to this process; after()
  // runs once the asking process has handed the reply on.
  serve(handler) {
    this.handler = handler;
  }

  // Sends request to the process node and answers its { reply, after }: after() tells that
  // process that the reply was handed on. Answers null for a process that is gone or does not
  // answer within forwardTimeoutMs (and while Redis is out of reach).
  async forward(node, request) {
    const id = crypto.randomBytes(8).toString('hex');
    const answer = new Promise((resolve) => {
      const timer = setTimeout(() => {
        this.waiting.delete(id);
        resolve(null);
      }, this.forwardTimeoutMs);
      this.waiting.set(id, { resolve, timer });
    });
    let why = 'no answer in time';
    const receivers = await this.cmd.publish(nodeChannel(node), JSON.stringify({ type: 'request', id, from: this.nodeId, request }))
      .catch((error) => {
        why = `Redis out of reach (${error.message})`;
        return 0;
      });
    if (receivers === 0) this.#settle(id, null);
    const settled = await answer;
    if (!settled) {
      this.log.info(`forward to node=${node} ${request.event}: ${receivers === 0 && why === 'no answer in time' ? 'no such process' : why}`);
      return null;
    }
    return { reply: settled.reply, after: settled.after ? () => this.#send(node, { type: 'after', id }) : () => {} };
  }

  // A notice to every process of the group, this one included: listeners of kind get body.
  notify(kind, body) {
    if (this.closed) return;
    this.cmd.publish(everyoneChannel, JSON.stringify({ type: 'notice', kind, body, from: this.nodeId }))
      .catch((error) => this.log.info(`redis publish: ${error.message}`));
  }

  onNotice(kind, listener) {
    if (!this.noticeListeners.has(kind)) this.noticeListeners.set(kind, []);
    this.noticeListeners.get(kind).push(listener);
  }

  #send(node, message) {
    if (this.closed) return Promise.resolve();
    return this.cmd.publish(nodeChannel(node), JSON.stringify(message)).catch((error) => this.log.info(`redis publish: ${error.message}`));
  }

  #settle(id, reply) {
    const entry = this.waiting.get(id);
    if (!entry) return;
    this.waiting.delete(id);
    clearTimeout(entry.timer);
    entry.resolve(reply);
  }

  #received(text) {
    let message;
    try {
      message = JSON.parse(text);
    } catch {
      return;
    }
    if (message.type === 'reply') this.#settle(message.id, { reply: message.reply, after: message.after });
    else if (message.type === 'request') this.#answer(message);
    else if (message.type === 'after') this.#afterReply(message.id);
    else if (message.type === 'notice') {
      for (const listener of this.noticeListeners.get(message.kind) ?? []) {
        try {
          listener(message.body, message.from);
        } catch (error) {
          this.log.info(`notice ${message.kind}: ${error?.stack ?? error}`);
        }
      }
    }
  }

  // What runs once the asking process handed a reply on: request id -> { run, timer }.
  #afters = new Map();

  async #answer({ id, from, request }) {
    let outcome;
    try {
      outcome = await this.handler(request);
    } catch (error) {
      this.log.info(`forwarded ${request.event} from node=${from}: ${error?.stack ?? error}`);
      return;
    }
    if (outcome.after) {
      // A reply never handed on (the asking process went away) runs nothing later.
      const timer = setTimeout(() => this.#afters.delete(id), this.forwardTimeoutMs);
      timer.unref();
      this.#afters.set(id, { run: outcome.after, timer });
    }
    await this.#send(from, { type: 'reply', id, reply: outcome.reply, after: Boolean(outcome.after) });
  }

  #afterReply(id) {
    const entry = this.#afters.get(id);
    if (!entry) return;
    this.#afters.delete(id);
    clearTimeout(entry.timer);
    Promise.resolve().then(entry.run).catch((error) => this.log.info(`after a forwarded reply: ${error?.stack ?? error}`));
  }

  async close() {
    await this.presence?.stop();
    this.closed = true;
    for (const id of [...this.waiting.keys()]) this.#settle(id, null);
    for (const { timer } of this.#afters.values()) clearTimeout(timer);
    this.#afters.clear();
    // A connection that is not up is dropped with whatever it still holds.
    await Promise.allSettled([this.sub, this.pub, this.cmd].map((client) => (client.isReady ? client.quit() : client.disconnect())));
  }
}
