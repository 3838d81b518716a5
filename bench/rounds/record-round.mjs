// Records one seven-player round of the local game server as the table of one of its players
// receives it: seven scripted people over real sockets at a private seven-seat table (no bots:
// three people or more keep them away). The first player creates the table and records every
// Socket.IO frame its game namespace receives, from the table's creation to the round's reset.
//
//   node bench/rounds/record-round.mjs [out = bench/rounds/seven-player-round.jsonl]
//
// The round is steered so that it holds the boot, the deal, every player looking at the cards,
// ten chaal bets, a side show that is accepted, packs down to two players, a show and the finish.
// Each player thinks 0.6 s to 1.4 s before a move, as people do.
//
// Output, one JSON object a line: first {"ownPlayerId", "namespace", "join"} (the acknowledgement
// of the table's creation as its JSON text), then {"at": seconds since the creation, "frame": the
// Engine.IO frame as it came off the WebSocket}. Bounded: gives up after 180 s.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { GameServer, root } from '../../scripts/lib/velmora.mjs';

const require = createRequire(new URL('../../server/node_modules/', import.meta.url));
const { Manager } = require('socket.io-client');

const out = process.argv[2] ?? path.join(root, 'bench/rounds/seven-player-round.jsonl');
const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-record-'));
const names = ['Asha', 'Vikram', 'Meera', 'Kabir', 'Rameshwari', 'Dev', 'Zoya'];
const location = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
const wantedChaals = 10;

const server = new GameServer({ data: dataDir, test: false, log: null });
const watchdog = setTimeout(() => fail('no recorded round within 180 s'), 180_000);

function fail(why) {
  console.error(`recording failed: ${why}`);
  server.kill();
  fs.rmSync(dataDir, { recursive: true, force: true });
  process.exit(1);
}

const envelope = (answer) => (typeof answer === 'string' ? JSON.parse(answer) : answer);

async function request(socket, event, payload) {
  const answer = envelope(await socket.timeout(30_000).emitWithAck(event, payload));
  if (answer.status !== 'success') fail(`${event}: ${answer.message}`);
  return answer;
}

let seed = 20261223;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const think = () => new Promise((resolve) => setTimeout(resolve, 600 + Math.floor(random() * 800)));

async function signIn(port, i) {
  const manager = new Manager(`http://127.0.0.1:${port}`, { transports: ['websocket'], reconnection: false });
  const main = manager.socket('/');
  const username = `recorder${i}`;
  await request(main, 'RegisterPlayer', {
    deviceId: `device-${i}`, name: names[i], username, emailMobile: `${username}@mail.com`, password: 'secret123',
    referralCode: '', ...location,
  });
  const login = await request(main, 'LoginPlayer', {
    deviceId: `device-${i}`, isFbLogin: false, username, password: 'secret123', platform: 'Linux', ...location, imeiNumber: '',
  });
  const lobby = await request(main, 'LobbyAction', { type: 'private' });
  const namespace = lobby.result.namespaceText;
  return { id: login.result.playerId, manager, main, game: manager.socket(`/${namespace}`), namespace };
}

const port = await server.start().catch((error) => fail(error.message));
const people = [];
for (let i = 0; i < names.length; i += 1) people.push(await signIn(port, i));
const [own] = people;

// The own player's game-namespace frames, as they arrive.
const frames = [];
let started = null;
own.manager.engine.on('data', (data) => {
  if (started === null || !String(data).startsWith(`2/${own.namespace},`)) return;
  frames.push({ at: Number(process.hrtime.bigint() - started) / 1e9, frame: `4${data}` });
});

// The round's script, shared by the seven players.
const round = { chaals: 0, sideShowDone: false, over: null };
let roomId = null;

function play(person) {
  const { game, id } = person;
  let seen = false;
  let busy = false;
  let latest = null;
  const act = (event, payload) => request(game, event, { playerId: id, roomId, ...payload });
  // Moves on the newest turn record of this player; a turn that comes while a move is on its way
  // (the fresh turn after looking at the cards) is taken up once that move is answered.
  async function move() {
    busy = true;
    while (latest && !round.over) {
      const turn = latest;
      latest = null;
      await think();
      if (!seen) {
        seen = true;
        await act('SeeCard', {});
      } else if (round.chaals < wantedChaals || (!round.sideShowDone && !turn.enableSideShowButton)) {
        round.chaals += 1;
        await act('PlayerAction', { action: 'chaal', chaalAmount: turn.minChaal, hasRaised: false });
      } else if (!round.sideShowDone) {
        round.sideShowDone = true;
        await act('PlayerAction', { action: 'sideshow', sideShowAmount: turn.minChaal, hasRaised: false });
      } else if (turn.enableShowButton) {
        await act('PlayerAction', { action: 'show', showAmount: turn.minChaal, hasRaised: false });
      } else {
        await act('PlayerAction', { action: 'pack', hasRaised: false });
      }
    }
    busy = false;
  }
  game.on('OnTurnPlayer', (turn) => {
    if (turn.playerId !== id || turn.sideshow?.toPlayerId || round.over) return;
    latest = turn;
    if (!busy) move();
  });
  game.on('OnSideShowRequest', async (asked) => {
    if (asked.toPlayerId !== id) return;
    await think();
    await act('SideShowResponce', { toPlayerId: asked.fromPlayerId, formPlayerId: id, responce: true });
  });
}

for (const person of people) play(person);
const done = new Promise((resolve) => {
  own.game.on('OnOpenOpponentCards', () => { round.over = 'show'; });
  own.game.on('OnGameReset', () => resolve());
});

started = process.hrtime.bigint();
const created = await request(own.game, 'CreatePrivateRoom', {
  playerId: own.id, bootAmount: 1000, gameType: 'normal', maxPlayers: 7, isLimitGame: true, speed: 'fast', blind: false,
});
roomId = created.result.roomId;
await request(own.game, 'ResubscribeRoom', { playerId: own.id, roomId });
for (const person of people.slice(1)) await request(person.game, 'JoinRoom', { playerId: person.id, roomId });
await done;

const events = frames.map((f) => JSON.parse(f.frame.slice(f.frame.indexOf(',') + 1))[0]);
const count = (name) => events.filter((e) => e === name).length;
if (count('OnBootAmountCollect') !== 1 || count('OnPlayerDeck') !== 1 || count('OnSideShowRequest') !== 1
    || round.over !== 'show' || count('OnGameFinished') !== 1 || round.chaals < wantedChaals) {
  fail(`the round did not go as scripted (${[...new Set(events)].join(', ')})`);
}
const header = { ownPlayerId: own.id, namespace: own.namespace, join: JSON.stringify(created) };
fs.mkdirSync(path.dirname(out), { recursive: true });
fs.writeFileSync(out, [header, ...frames].map((line) => JSON.stringify(line)).join('\n') + '\n');
console.log(`recorded ${frames.length} frames over ${frames.at(-1).at.toFixed(1)} s into ${out}`);

for (const person of people) person.manager.engine.close();
await server.stop();
clearTimeout(watchdog);
fs.rmSync(dataDir, { recursive: true, force: true });
