// The peer of the Socket.IO benchmark: the official socket.io 4.8 server with an echo-with-ack
// namespace "/echo", and on the same port a bare WebSocket echo at "/bare" (the floor).
//   node echo-server.mjs
// Prints "LISTENING <port>" once it accepts connections; listens on 127.0.0.1 only and stops
// when its standard input closes.
import { createRequire } from 'node:module';
import { createServer } from 'node:http';

const require = createRequire(new URL('../../server/node_modules/', import.meta.url));
const { Server } = require('socket.io');
const { WebSocketServer } = require('ws');

const http = createServer();
// destroyUpgrade: false leaves upgrades outside /socket.io/ to the bare echo below.
const io = new Server(http, { transports: ['websocket'], destroyUpgrade: false, maxHttpBufferSize: 1e7 });
io.of('/echo').on('connection', (socket) => {
  socket.on('echo', (data, ack) => {
    if (typeof ack === 'function') ack(data);
  });
});

const bare = new WebSocketServer({ noServer: true, perMessageDeflate: false, maxPayload: 1e7 });
bare.on('connection', (ws) => ws.on('message', (data, isBinary) => ws.send(data, { binary: isBinary })));
http.on('upgrade', (req, socket, head) => {
  if (!req.url.startsWith('/bare')) return;
  bare.handleUpgrade(req, socket, head, (ws) => bare.emit('connection', ws, req));
});

http.listen(0, '127.0.0.1', () => console.log(`LISTENING ${http.address().port}`));
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
