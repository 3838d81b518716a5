// The request pattern of the wire: every request is one event with one JSON object and an
// acknowledgement; the answer is the envelope { status, message, result }. This module checks
// the connection's flood limits, the payload and the sender, runs the handler, logs one line, and
// never lets a fault escape.

import { catalogue, defaultOwnKeys, NotAvailable, openRequests, ownKeysOf } from './catalogue.js';
import { RequestError } from './errors.js';
import { InvalidRequest, readPayload } from './validate.js';
import { gameNamespacePattern } from './lobby.js';

const Status = Object.freeze({ Success: 'success', Fail: 'fail' });

export function ok(result = '', message = '') {
  return { status: Status.Success, message, result };
}

export function fail(message, plainResult = true) {
  return { status: Status.Fail, message, result: plainResult ? '' : {} };
}

// The answer to a request whose handler failed: a RequestError's message, or (logged) a plain
// "try again" for any other fault.
function faultReply(error, kind, event, where, log) {
  const known = error instanceof RequestError;
  if (!known) log.info(`error ${where} ${event}: ${error?.stack || error}`);
  return { reply: fail(known ? error.message : 'Something went wrong. Please try again.', catalogue[kind][event]) };
}

// The request of a game namespace that another process of a group forwarded here (see
// tables.js), its payload read and its sender checked there: { nsp, event, playerId, socketId,
// payload } -> { reply, after }. The handler acts on the remote socket by its id.
export function createForwardedAnswerer({ handlers, io, log }) {
  return async function answer({ nsp, event, playerId, socketId, payload }) {
    const handler = gameNamespacePattern.test(nsp) && Object.hasOwn(catalogue.game, event) ? handlers.game[event] : undefined;
    if (!handler) return { reply: fail(NotAvailable) };
    const plain = catalogue.game[event];
    let outcome;
    try {
      const answered = await handler.handle({
        socket: { id: socketId, nsp: io.of(nsp) }, playerId, kind: 'game', forwarded: true, fail: (message) => fail(message, plain),
      }, payload);
      outcome = answered && answered.reply ? answered : { reply: answered };
    } catch (error) {
      outcome = faultReply(error, 'game', event, `forwarded ${nsp}`, log);
    }
    log.info(`forwarded ${nsp} ${event} player=${playerId} -> ${outcome.reply.status}`);
    return outcome;
  };
}

// handlers: { [namespaceKind]: { [event]: { fields, handle(ctx, payload) } } }. A handler returns
// an envelope, or { reply: envelope, after() } to push events once the acknowledgement is out.
export function createDispatcher({ handlers, identity, limits, log }) {
  function ownKeyFault(event, raw, playerId) {
    if (!raw || typeof raw !== 'object') return '';
    for (const key of ownKeysOf[event] ?? defaultOwnKeys) {
      const value = raw[key];
      if (value === undefined || value === '') continue;
      if (typeof value !== 'string') return InvalidRequest;
      if (value !== playerId) return 'You can only act for your own account.';
    }
    return '';
  }

  async function run(kind, event, socket, args) {
    const plain = catalogue[kind][event];
    const handler = handlers[kind]?.[event];
    let raw = args[0];
    if (typeof raw === 'string') {
      try {
        raw = JSON.parse(raw);
      } catch {
        return { reply: fail(InvalidRequest, plain) };
      }
    }
    const playerId = identity.playerOf(socket);
    if (!openRequests.has(event)) {
      if (!playerId) return { reply: fail('Please log in to continue.', plain) };
      const fault = ownKeyFault(event, raw, playerId);
      if (fault) return { reply: fail(fault, plain) };
    }
    if (!handler) return { reply: fail(NotAvailable, plain) };
    const payload = readPayload(raw, handler.fields);
    if (!payload) return { reply: fail(InvalidRequest, plain) };
    const answer = await handler.handle({ socket, playerId, kind, fail: (message) => fail(message, plain) }, payload);
    return answer && answer.reply ? answer : { reply: answer };
  }

  // Registers every catalogued request of the namespace kind on a newly connected socket.
  return function listen(kind, socket) {
    // Runs as Socket.IO reads each event of the socket, catalogued or not; a refused one goes no
    // further than its "fail" answer.
    socket.use(([event, ...args], next) => {
      const refusal = limits.admit(socket.conn, event);
      if (!refusal) return next();
      const ack = args[args.length - 1];
      if (typeof ack === 'function' && Object.hasOwn(catalogue[kind], event)) ack(fail(refusal, catalogue[kind][event]));
    });
    for (const event of Object.keys(catalogue[kind])) {
      socket.on(event, async (...args) => {
        const ack = typeof args[args.length - 1] === 'function' ? args.pop() : null;
        let outcome;
        try {
          outcome = await run(kind, event, socket, args);
        } catch (error) {
          outcome = faultReply(error, kind, event, socket.nsp.name, log);
        }
        log.info(`request ${socket.nsp.name} ${event} player=${identity.playerOf(socket) || '-'} -> ${outcome.reply.status}`);
        if (ack) ack(outcome.reply);
        if (outcome.after) {
          try {
            await outcome.after();
          } catch (error) {
            log.info(`error ${socket.nsp.name} ${event} after reply: ${error?.stack || error}`);
          }
        }
      });
    }
  };
}
