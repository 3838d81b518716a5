// The JavaScript side of the Socket.IO benchmark: the official socket.io-client 4.8 (kind
// "socketio") or a bare `ws` WebSocket (kind "bare") against echo-server.mjs.
//   node js-client.mjs PORT KIND MODE COUNT BYTES WINDOW
// MODE "rtt": COUNT sequential round trips; "pipe": COUNT messages with up to WINDOW unanswered.
// Prints one JSON line: { "samplesUs": [...] } for rtt, { "seconds": S } for pipe.
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../server/node_modules/', import.meta.url));
const { io } = require('socket.io-client');
const WebSocket = require('ws');

const [port, kind, mode, countText, bytesText, windowText] = process.argv.slice(2);
const count = Number(countText);
const payload = 'x'.repeat(Number(bytesText));
const windowSize = Number(windowText);
const deadline = setTimeout(() => {
  console.error('js-client: gave up after 600 s');
  process.exit(1);
}, 600_000);

// send(done): sends one message and calls done() once its echo or ack is back.
async function open() {
  if (kind === 'socketio') {
    const socket = io(`http://127.0.0.1:${port}/echo`, { transports: ['websocket'], reconnection: false });
    await new Promise((resolve, reject) => {
      socket.once('connect', resolve);
      socket.once('connect_error', reject);
    });
    return { send: (done) => socket.emit('echo', payload, () => done()), close: () => socket.close() };
  }
  const ws = new WebSocket(`ws://127.0.0.1:${port}/bare`, { perMessageDeflate: false });
  await new Promise((resolve, reject) => {
    ws.once('open', resolve);
    ws.once('error', reject);
  });
  ws.binaryType = 'nodebuffer';
  const waiting = [];
  ws.on('message', () => waiting.shift()());
  return {
    send: (done) => {
      waiting.push(done);
      ws.send(payload);
    },
    close: () => ws.close(),
  };
}

const peer = await open();
if (mode === 'rtt') {
  const samplesUs = new Array(count);
  for (let i = 0; i < count; i += 1) {
    const start = process.hrtime.bigint();
    await new Promise((resolve) => peer.send(resolve));
    samplesUs[i] = Number(process.hrtime.bigint() - start) / 1000;
  }
  console.log(JSON.stringify({ samplesUs }));
} else {
  const start = process.hrtime.bigint();
  await new Promise((resolve) => {
    let sent = 0;
    let answered = 0;
    const pump = () => {
      while (sent < count && sent - answered < windowSize) {
        sent += 1;
        peer.send(onAnswer);
      }
    };
    function onAnswer() {
      answered += 1;
      if (answered === count) resolve();
      else pump();
    }
    pump();
  });
  console.log(JSON.stringify({ seconds: Number(process.hrtime.bigint() - start) / 1e9 }));
}
peer.close();
clearTimeout(deadline);
