// Starts the local game server:
//   node src/main.js [--port 5141] [--data DIR] [--test] [--host 127.0.0.1] [--starting-chips N]
//                    [--min-version X.Y.Z] [--block IP,IP] [--grace SECONDS] [--signups-per-hour N]
//                    [--time-scale N] [--max-connections-per-address N] [--lucky-draw-minutes N]
//                    [--postgres postgres://USER@HOST:PORT/DATABASE]
//                    [--cluster --redis redis://HOST:PORT --postgres URL [--node-id NAME]]
//                    [--trust-proxy IP,IP]
// Everything the server keeps goes to SQLite in the data folder, or with --postgres to that
// PostgreSQL database (the data folder still keeps the pictures and the store's key).
// With --cluster the process is one of a group sharing that PostgreSQL database and that Redis
// server (see cluster.js); NAME is its name in the group (GET /health answers it).
// --trust-proxy names the proxies in front (HAProxy's address) whose X-Forwarded-For gives the
// address a connection comes from, for the limits per address and the blocked addresses.
// The first line written is "listening on HOST:PORT" (with the port chosen for --port 0).
// Admin commands on standard input, one a line: "maintenance", "message TEXT",
// "notify PLAYER_ID TEXT" (an administrator notice, kept in the player's notifications),
// "reports [N]" (the latest N reports of players, 20 without N), "reply PLAYER_ID TEXT" (the
// support team's answer in the player's customer-care chat), "offers [PRODUCT_ID ...]" (the
// special offers; none clears them), "flashsale on|off".

import readline from 'node:readline';
import { parseArgs } from 'node:util';
import { createGameServer } from './server.js';
import { defaults } from './config.js';
import { createLogger } from './log.js';

function wholeNumber(text, name) {
  if (text === undefined) return undefined;
  if (!/^\d+$/.test(text)) {
    process.stderr.write(`${name} needs a whole number\n`);
    process.exit(2);
  }
  return Number(text);
}

const { values } = parseArgs({
  options: {
    port: { type: 'string' },
    host: { type: 'string' },
    data: { type: 'string' },
    test: { type: 'boolean' },
    'starting-chips': { type: 'string' },
    'min-version': { type: 'string' },
    block: { type: 'string' },
    'trust-proxy': { type: 'string' },
    grace: { type: 'string' },
    'signups-per-hour': { type: 'string' },
    'time-scale': { type: 'string' },
    'max-connections-per-address': { type: 'string' },
    'lucky-draw-minutes': { type: 'string' },
    postgres: { type: 'string' },
    cluster: { type: 'boolean' },
    redis: { type: 'string' },
    'node-id': { type: 'string' },
  },
});

if (values.cluster && (!values.redis || !values.postgres)) {
  process.stderr.write('--cluster needs both --redis redis://HOST:PORT and --postgres postgres://USER@HOST:PORT/DATABASE\n');
  process.exit(2);
}
if (!values.cluster && (values.redis || values['node-id'])) {
  process.stderr.write('--redis and --node-id need --cluster\n');
  process.exit(2);
}

const timeScale = wholeNumber(values['time-scale'], '--time-scale');
if (timeScale !== undefined && (timeScale < 1 || !values.test)) {
  process.stderr.write('--time-scale needs --test and a factor of 1 or more\n');
  process.exit(2);
}

const luckyDrawMinutes = wholeNumber(values['lucky-draw-minutes'], '--lucky-draw-minutes');
if (luckyDrawMinutes === 0) {
  process.stderr.write('--lucky-draw-minutes needs 1 or more\n');
  process.exit(2);
}

// What is logged while the server starts (a lucky draw that fell due, for one) waits until the
// "listening" line is out, so that it stays the first line; a start that fails writes it all.
const held = [];
let started = false;
// A reader of the output that went away (a closed pipe) ends the output, not the server: each
// line written would fail again, and the failure, logged as an uncaught error, be written again,
// keeping a core busy for as long as the server runs.
let outputGone = false;
process.stdout.on('error', (error) => {
  if (error.code !== 'EPIPE') throw error;
  outputGone = true;
});
const writeLine = (line) => {
  if (!outputGone) process.stdout.write(`${line}\n`);
};
const log = createLogger((line) => (started ? writeLine(line) : held.push(line)));
const releaseHeld = () => {
  started = true;
  held.splice(0).forEach(writeLine);
};
process.once('exit', releaseHeld);
const server = await createGameServer({
  log,
  port: wholeNumber(values.port, '--port') ?? defaults.port,
  host: values.host,
  dataDir: values.data || 'data',
  test: Boolean(values.test),
  startingChips: wholeNumber(values['starting-chips'], '--starting-chips'),
  minVersion: values['min-version'],
  blockedAddresses: values.block ? values.block.split(',').map((s) => s.trim()).filter(Boolean) : undefined,
  trustedProxies: values['trust-proxy'] ? values['trust-proxy'].split(',').map((s) => s.trim()).filter(Boolean) : undefined,
  graceSeconds: wholeNumber(values.grace, '--grace'),
  signupsPerAddressPerHour: wholeNumber(values['signups-per-hour'], '--signups-per-hour'),
  timeScale,
  maxConnectionsPerAddress: wholeNumber(values['max-connections-per-address'], '--max-connections-per-address'),
  luckyDrawMinutes,
  postgres: values.postgres,
  redis: values.cluster ? values.redis : undefined,
  nodeId: values['node-id'],
});
writeLine(`listening on ${server.host}:${server.port}`);
releaseHeld();
// The last resort once the server runs (a fault at start-up still ends it): a fault that escaped
// every handler is logged and the server keeps serving everyone else.
process.on('uncaughtException', (error) => log.info(`uncaught error: ${error?.stack ?? error}`));
process.on('unhandledRejection', (error) => log.info(`unhandled rejection: ${error?.stack ?? error}`));

const commands = readline.createInterface({ input: process.stdin, terminal: false });
// One command at a time, in the order given.
let commandDone = Promise.resolve();
commands.on('line', (line) => {
  commandDone = commandDone.then(() => runCommand(line))
    .catch((error) => writeLine(`${line.trim().split(/\s+/)[0]}: ${error.message}`));
});

async function runCommand(line) {
  const [command, ...rest] = line.trim().split(/\s+/);
  if (command === 'maintenance') server.admin.maintenance(rest.join(' ') || undefined);
  else if (command === 'message') server.admin.message(rest.join(' '));
  else if (command === 'notify' && rest.length >= 2) {
    const refusal = await server.admin.notify(rest[0], rest.slice(1).join(' '));
    if (refusal) writeLine(`notify ${rest[0]}: ${refusal}`);
  }
  else if (command === 'reports' && rest.length <= 1 && /^\d*$/.test(rest[0] ?? '')) {
    for (const text of await server.admin.reports(rest[0] ? Number(rest[0]) : undefined)) writeLine(text);
  }
  else if (command === 'reply' && rest.length >= 1) {
    // The text keeps its own spacing: everything after the player id.
    const text = line.trim().replace(/^reply\s+\S+\s?/, '');
    if (!(await server.admin.reply(rest[0], text))) writeLine(`unknown player: ${rest[0]}`);
  }
  else if (command === 'offers') {
    await server.admin.offers(rest);
  } else if (command === 'flashsale' && (rest[0] === 'on' || rest[0] === 'off')) await server.admin.flashSale(rest[0] === 'on');
  else if (command) writeLine(`unknown command: ${command}`);
}

async function stop() {
  commands.close();
  await server.close();
  process.exit(0);
}
process.on('SIGINT', stop);
process.on('SIGTERM', stop);
