// A group of three server processes behind HAProxy (server/cluster/run) loses the process that
// runs a private table of seven in the middle of a round. The real client, connected through
// HAProxy, creates the table; six scripted players, two connected straight to each process, sit
// down at it. Once a round with all seven is under way, the table's owner is killed: another
// process takes the table over, the players whose connection went with it come back through
// HAProxy and re-join with "ReconnectGame" within the seat's grace, the client shows its table
// again, the interrupted round is given back, and the next round's boots show every chip of the
// seven still there.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { Client, clientBinary, root } from '../../../scripts/lib/velmora.mjs';
import { logIn, register, waitSettled } from './accounts.mjs';
import { FAST_FOR_KILLS, answersOf, noLoader, waitFor } from './flow.mjs';

const serverRequire = createRequire(path.join(root, 'server', 'package.json'));
const { Manager } = serverRequire('socket.io-client');
const { createClient } = serverRequire('redis');
const { startGroup, whyNoGroup } = await import(path.join(root, 'server/cluster/launch.mjs'));

const startingChips = 1_000_000;
const graceSeconds = 60;
const location = { ip: '127.0.0.1', longitude: 0, latitude: 0, city: '', region: '' };
const privateNamespace = '/teenpatti_private';
// How long the app's table waits after its connection is back before it re-joins.
const appRejoinWaitMs = 5000;

const request = (socket, event, payload) => socket.timeout(15_000).emitWithAck(event, payload);

async function mustSucceed(socket, event, payload) {
  const answer = await request(socket, event, payload);
  assert.equal(answer.status, 'success', `${event}: ${answer.message}`);
  return answer.result;
}

// A scripted player at one address (a process's own port, or HAProxy's): signed up and logged
// in, with a socket on the private tables' namespace. On its turn it chaals the lowest amount,
// so that a round goes on long enough to be cut; every push of the table is kept in `pushes`.
class Player {
  constructor(name, url) {
    this.name = name;
    this.url = url;
    this.pushes = [];
    this.moves = []; // { at, status } of each chaal
    this.roomId = null;
  }

  async signIn() {
    this.connect();
    await mustSucceed(this.main, 'RegisterPlayer', {
      deviceId: `device-${this.name}`, name: `Cluster ${this.name}`, username: this.name, emailMobile: `${this.name}@mail.com`,
      password: 'secret123', referralCode: '', ...location,
    });
    const login = await mustSucceed(this.main, 'LoginPlayer', {
      deviceId: `device-${this.name}`, isFbLogin: false, username: this.name, password: 'secret123', platform: 'Linux', ...location, imeiNumber: '',
    });
    this.id = login.playerId;
    this.token = login.sessionToken;
    const lobby = await mustSucceed(this.main, 'LobbyAction', { type: 'private' });
    assert.equal(`/${lobby.namespaceText}`, privateNamespace);
    this.openGame();
  }

  connect(auth) {
    this.manager = new Manager(this.url, { transports: ['websocket'], reconnection: false });
    this.main = this.manager.socket('/', auth ? { auth } : {});
  }

  openGame() {
    this.game = this.manager.socket(privateNamespace);
    for (const event of ['OnBootAmountCollect', 'OnTurnPlayer', 'OnGameFinished']) {
      this.game.on(event, (record) => this.pushes.push({ event, record, at: Date.now() }));
    }
    this.game.on('OnTurnPlayer', (turn) => {
      if (turn.playerId !== this.id || turn.roomId !== this.roomId || !turn.enableChaalButton && !turn.enableBlindButton) return;
      request(this.game, 'PlayerAction', { playerId: this.id, roomId: this.roomId, action: 'chaal', chaalAmount: turn.minChaal, hasRaised: false })
        .then((answer) => this.moves.push({ at: Date.now(), status: answer.status }), () => {});
    });
  }

  async join(roomId) {
    this.roomId = roomId;
    const joined = await mustSucceed(this.game, 'JoinRoom', { playerId: this.id, roomId });
    assert.equal(joined.roomId, roomId);
  }

  get disconnected() {
    return !this.main.connected;
  }

  // As the app does after losing its server: a new connection through `url` bound with the
  // session token, then, after the app's wait, "ReconnectGame" for the table it sat at.
  async comeBack(url) {
    this.manager.engine.close();
    this.url = url;
    this.connect({ token: this.token });
    await mustSucceed(this.main, 'UpdatePlayerSocket', { playerId: this.id });
    this.openGame();
    await new Promise((resolve) => setTimeout(resolve, appRejoinWaitMs));
    const back = await mustSucceed(this.game, 'ReconnectGame', { playerId: this.id, roomId: this.roomId });
    assert.equal(back.roomId, this.roomId, 'the same table takes the player back');
    this.backAt = Date.now();
  }

  close() {
    this.manager?.engine.close();
  }
}

// The boots of a round: { ids, total } with each player's chips before the boot was taken.
function bootsOf(record) {
  return {
    ids: record.playerChip.map((entry) => entry.id).sort(),
    total: record.playerChip.reduce((sum, entry) => sum + entry.chips + entry.boot, 0),
    chips: new Map(record.playerChip.map((entry) => [entry.id, entry.chips + entry.boot])),
  };
}

const missing = whyNoGroup();
test('the process running a table of seven is killed mid-round', { skip: missing ?? false, timeout: 600_000 }, async (t) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-e2e-cluster-'));
  let passed = false;
  const group = await startGroup({
    processes: 3, test: true,
    serverArgs: ['--time-scale', String(FAST_FOR_KILLS), '--starting-chips', String(startingChips), '--grace', String(graceSeconds)],
  });
  const players = [];
  const redis = createClient({ url: group.redis });
  await redis.connect();
  t.after(async () => {
    for (const player of players) player.close();
    await redis.quit().catch(() => {});
    if (!passed) {
      for (const name of group.nodes.keys()) fs.copyFileSync(group.logFile(name), path.join(work, `${name}.log`));
      console.log(`# logs kept in ${work}`);
    }
    await group.stop();
    if (passed) fs.rmSync(work, { recursive: true, force: true });
  });
  const nodes = [...group.nodes.values()];
  for (const node of nodes) {
    const health = await (await fetch(`${node.url}/health`)).json();
    assert.deepEqual(health, { status: 'success', node: node.name }, `the health of ${node.name}`);
  }

  // The client, through HAProxy, as the app reaches a hosted group.
  const account = { name: 'Cluster Host', username: 'clusterhost', password: 'secret123' };
  await register(group, account);
  const client = new Client({ binary: clientBinary(), server: group, configDir: path.join(work, 'client') });
  t.after(() => client.quit().catch(() => {}));
  const ready = Promise.all(nodes.flatMap((node, i) => [0, 1].map(async (k) => {
    const player = new Player(`cluster${i * 2 + k}`, node.url);
    player.node = node.name;
    players.push(player);
    await player.signIn();
  })));
  await client.start();
  await logIn(client, account.username, account.password);
  await ready;
  for (const player of players) {
    assert.ok(fs.readFileSync(group.logFile(player.node), 'utf8').includes(`login player=${player.id}`),
      `${player.name} is served by ${player.node}`);
  }

  // A private table of seven seats, made in the client's lobby; the scripted players join it.
  const from = (await client.log()).length;
  await client.tap('LobbyPanel/btnCreatePrivateTable');
  await waitSettled(client, 'CreatePrivateTable');
  await client.tap('CreatePrivateTable/toggleNoOfPlayer7');
  await client.tap('CreatePrivateTable/btnCreateTable');
  await waitSettled(client, 'GamePanel');
  const created = await waitFor('the answer to CreatePrivateRoom', async () =>
    (await answersOf(client, 'CreatePrivateRoom', from)).find((entry) => entry.record.status === 'success'));
  const { roomId } = created.record.result;
  const clientId = (await answersOf(client, 'LoginPlayer')).at(-1).record.result.playerId;
  await Promise.all(players.map((player) => player.join(roomId)));
  const everyone = [clientId, ...players.map((player) => player.id)].sort();

  // A round of all seven, two turns in: its owner goes down.
  const watcher = players[0];
  const fullRound = await waitFor('a round dealt to all seven', () => watcher.pushes.find((p) =>
    p.event === 'OnBootAmountCollect' && p.record.roomId === roomId && bootsOf(p.record).ids.join() === everyone.join()), { seconds: 60 });
  const before = bootsOf(fullRound.record);
  for (const player of players) assert.equal(before.chips.get(player.id), startingChips, `${player.name} starts with the starting chips`);
  await waitFor('the second turn of the round', () =>
    watcher.pushes.filter((p) => p.event === 'OnTurnPlayer' && p.at >= fullRound.at).length >= 2, { seconds: 30 });
  const owner = await redis.get(`velmora:table:${roomId}`);
  assert.ok(group.nodes.has(owner), `the table's lease names a process of the group: ${owner}`);
  const clientFrom = (await client.log()).length;
  await group.kill(owner);
  const killedAt = Date.now();

  // The players whose connection went with the process come back through HAProxy.
  const cut = players.filter((player) => player.node === owner);
  assert.equal(cut.length, 2, 'two scripted players were on the owner');
  await waitFor('their connections to drop', () => cut.every((player) => player.disconnected), { seconds: 10 });
  await Promise.all(cut.map((player) => player.comeBack(group.url)));

  // The client sees its table again, without a loader or a failure dialog.
  const rejoin = await client.waitLog(/ReconnectGame {2}:/, { from: clientFrom, seconds: graceSeconds });
  assert.ok(rejoin.includes(roomId), `"ReconnectGame" asks for the same table: ${rejoin}`);
  const rejoined = await waitFor('the client\'s ReconnectGame answer', async () =>
    (await answersOf(client, 'ReconnectGame', clientFrom)).at(-1), { seconds: 30 });
  assert.equal(rejoined.record.status, 'success', JSON.stringify(rejoined.record));
  assert.equal(rejoined.record.result.roomId, roomId);
  await noLoader(client, 30);
  assert.ok(await client.isShown('GamePanel'), 'the table is shown');
  assert.ok(!(await client.isShown('messagePopupPanel')), 'no failure dialog');
  assert.equal(await client.count('PlayerPanel/transformPlayerPanel'), 7, 'the seven-seat table');

  // The next round is dealt to all seven, every chip of theirs accounted for.
  const nextRound = await waitFor('a round after the take-over', () => watcher.pushes.find((p) =>
    p.event === 'OnBootAmountCollect' && p.record.roomId === roomId && p.at > killedAt), { seconds: graceSeconds });
  assert.ok(nextRound.at - killedAt < graceSeconds * 1000, 'back within the seat\'s grace');
  const after = bootsOf(nextRound.record);
  assert.deepEqual(after.ids, everyone, 'all seven are dealt in again');
  assert.equal(after.total, before.total, 'the chips of the seven add up to what they held before the cut round');
  const owners = await redis.get(`velmora:table:${roomId}`);
  assert.ok(owners && owners !== owner, `another process runs the table now: ${owners}`);
  for (const player of cut) {
    await waitFor(`a move of ${player.name} after its return`, () =>
      player.moves.some((move) => move.at > player.backAt && move.status === 'success'), { seconds: 60 });
  }
  await client.waitLog(/^\[Event\] (OnTurnPlayer|OnBootAmountCollect|OnGameFinished) /, { from: rejoined.at, seconds: 30 });
  passed = true;
});
