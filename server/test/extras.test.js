import assert from 'node:assert/strict';
import fs from 'node:fs';
import { spawn } from 'node:child_process';
import readline from 'node:readline';
import { after, before, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { nextPush, person, recordPushes, request, startServer, tempDir, until, userLogin } from './support/server.js';

describe('tips, dealers, chat and gifts at a table', () => {
  let env;
  let a;
  let b;
  let watcher;
  let roomId;
  before(async () => {
    env = await startServer({ startingChips: 100_000, timers: new VirtualTimers() });
    a = await person(env, 'tipper');
    b = await person(env, 'friend');
    watcher = await person(env, 'watcher');
    for (const p of [a, b, watcher]) {
      p.table = await p.game('quick_play');
      p.pushes = recordPushes(p.table, ['OnTipToDealer', 'OnChangeDealer', 'OnGroupChat', 'OnPrivateChat', 'OnGiftSend',
        'OnGiftSendToAll', 'OnPlayerChipsDiamondsUpdate', 'OnPlayerInfoList']);
      roomId = (await request(p.table, 'JoinRoom', { playerId: p.id })).result.roomId;
    }
  });
  after(() => env.close());

  const chips = (p) => env.server.accounts.chips(p.id);

  it('tips the dealer the chosen amount, or the boot when none is given', async () => {
    const before_ = await chips(a);
    const seen = nextPush(b.table, 'OnTipToDealer');
    assert.equal((await request(a.table, 'TipToDealer', { playerId: a.id, roomId, tip: 4000 })).status, 'success');
    assert.deepEqual(await seen, { roomId, playerId: a.id, tipAmount: 4000, playerChips: before_ - 4000 });
    const balance = () => a.pushes.find((p) => p.event === 'OnPlayerChipsDiamondsUpdate')?.record;
    await until(balance, 'the new balance at the table');
    assert.deepEqual(balance(), { roomId, playerId: a.id, chips: before_ - 4000, diamonds: 10 });
    const plain = nextPush(b.table, 'OnTipToDealer');
    assert.equal((await request(a.table, 'TipToDealer', { playerId: a.id, roomId })).status, 'success');
    assert.equal((await plain).tipAmount, 100);
    const tooMuch = await request(a.table, 'TipToDealer', { playerId: a.id, roomId, tip: 10_000_000 });
    assert.deepEqual([tooMuch.status, tooMuch.message], ['fail', 'You do not have enough chips.']);
    assert.equal(await chips(a), before_ - 4100);
  });

  it('changes the dealer for the whole table', async () => {
    const seen = nextPush(watcher.table, 'OnChangeDealer');
    assert.equal((await request(b.table, 'ChangeDealer', { playerId: b.id, roomId, dealerAmount: 5000, dealerPic: 3 })).status, 'success');
    assert.deepEqual(await seen, { roomId, playerId: b.id, dealerPic: 3, dealerAmount: 5000, playerChips: 95_000 });
    const rejoin = await request(b.table, 'JoinRoom', { playerId: b.id, roomId });
    assert.equal(rejoin.result.dealerPic, 3);
    assert.equal((await request(b.table, 'ChangeDealer', { playerId: b.id, roomId, dealerAmount: 12.5, dealerPic: 3 })).status, 'fail');
  });

  it('takes the price of a gift or a dealer from its list, refusing any other amount', async () => {
    const refused = [
      ['GiftSend', { giftAmount: 0, giftId: 101, toPlayerId: b.id }],
      ['GiftSend', { giftAmount: 500, giftId: 101, toPlayerId: b.id }],
      ['GiftSend', { giftAmount: 0, giftId: 12, toPlayerId: b.id }],
      ['GiftSendToAll', { giftAmount: 0, giftId: 100 }],
      ['GiftSendToAll', { giftAmount: 50, giftId: 100 }],
      ['ChangeDealer', { dealerAmount: 0, dealerPic: 99 }],
      ['ChangeDealer', { dealerAmount: 0, dealerPic: 5 }],
      ['ChangeDealer', { dealerAmount: 5000, dealerPic: 5 }],
    ];
    const room = env.server.tables.get(roomId);
    const dealer = room.dealerPic;
    const before_ = await chips(a);
    for (const [event, fields] of refused) {
      const sender = event === 'ChangeDealer' ? { playerId: a.id } : { fromPlayerId: a.id };
      const answer = await request(a.table, event, { ...sender, roomId, ...fields });
      assert.equal(answer.status, 'fail', `${event} ${JSON.stringify(fields)}`);
    }
    assert.equal(await chips(a), before_, 'nothing was paid');
    assert.equal(room.dealerPic, dealer, 'the dealer stayed');
    assert.equal(room.gifts.has(b.id), false, 'no gift reached the seat');
    const free = await request(a.table, 'ChangeDealer', { playerId: a.id, roomId, dealerAmount: 0, dealerPic: 0 });
    assert.equal(free.status, 'success', 'the first dealer is free');
    assert.equal(await chips(a), before_);
  });

  it('sends table chat to everyone and private chat to the two players only', async () => {
    const group = nextPush(watcher.table, 'OnGroupChat');
    await request(a.table, 'SendGroupChat', { playerId: a.id, roomId, message: '  hello table ' });
    assert.deepEqual(await group, { roomId, playerId: a.id, message: 'hello table' });
    assert.equal((await request(a.table, 'SendGroupChat', { playerId: a.id, roomId, message: '   ' })).status, 'fail');
    assert.equal((await request(a.table, 'SendGroupChat', { playerId: a.id, roomId, message: '\u200b\u202e\u0000' })).status, 'fail');
    const cleaned = nextPush(watcher.table, 'OnGroupChat');
    await request(a.table, 'SendGroupChat', { playerId: a.id, roomId, message: 'hi\u0000\u001b[2J \u202eyou\u202c\r\nall 🙂' });
    assert.equal((await cleaned).message, 'hi[2J you all 🙂');

    const toB = nextPush(b.table, 'OnPrivateChat');
    const echo = nextPush(a.table, 'OnPrivateChat');
    assert.equal((await request(a.table, 'SendPrivateChat', { fromPlayerId: a.id, toPlayerId: b.id, roomId, message: '\u2066ps\u0007st\u2069' })).status, 'success');
    const record = { roomId, toPlayerId: b.id, fromPlayerId: a.id, message: 'psst' };
    assert.deepEqual(await toB, record);
    assert.deepEqual(await echo, record);
    await request(a.table, 'SendGroupChat', { playerId: a.id, roomId, message: 'marker' });
    await until(() => watcher.pushes.some((p) => p.event === 'OnGroupChat' && p.record.message === 'marker'), 'the marker line');
    assert.equal(watcher.pushes.some((p) => p.event === 'OnPrivateChat'), false);
    const outsider = await person(env, 'outsider');
    const faraway = await request(await outsider.game('quick_play'), 'SendGroupChat', { playerId: outsider.id, roomId, message: 'hi' });
    assert.equal(faraway.status, 'fail');
  });

  it('sends a gift to one player, shown at the seat, and to the whole table at the price of each', async () => {
    const before_ = await chips(a);
    const gift = nextPush(b.table, 'OnGiftSend');
    assert.equal((await request(a.table, 'GiftSend', { fromPlayerId: a.id, roomId, giftAmount: 1000, giftId: 101, toPlayerId: b.id })).status, 'success');
    assert.deepEqual(await gift, { roomId, fromPlayerId: a.id, toPlayerId: b.id, fromPlayerChips: before_ - 1000, giftId: 101 });
    const list = nextPush(a.table, 'OnPlayerInfoList');
    await request(a.table, 'ResubscribeRoom', { playerId: a.id, roomId });
    assert.equal((await list).result.find((p) => p.id === b.id).giftId, 101);

    const all = nextPush(watcher.table, 'OnGiftSendToAll');
    await request(a.table, 'GiftSendToAll', { fromPlayerId: a.id, roomId, giftId: 100, giftAmount: 500 });
    const record = await all;
    assert.deepEqual(new Set(record.toPlayerId), new Set([a.id, b.id, watcher.id]));
    assert.equal(record.fromPlayerChips, before_ - 1000 - 3 * 500);
    assert.equal((await request(a.table, 'GiftSend', { fromPlayerId: a.id, roomId, giftAmount: 500, giftId: 100, toPlayerId: 'nobody' })).status, 'fail');
  });
});

describe('leaving and coming back', () => {
  let env;
  let timers;
  before(async () => {
    timers = new VirtualTimers();
    env = await startServer({ timers });
  });
  after(() => env.close());

  it('keeps the seat of a lost connection and seats the player again after a new login', async () => {
    const p = await person(env, 'wanderer');
    const joined = await request(await p.game('quick_play'), 'JoinRoom', { playerId: p.id });
    p.manager.engine.close();
    await until(() => !env.server.tables.get(joined.result.roomId) || env.server.tables.get(joined.result.roomId).table.seats.some((s) => s?.disconnected), 'the lost connection');
    const again = await person(env, 'wanderer-2');
    const login = await request(again.main, 'LoginPlayer', userLogin('wanderer'));
    assert.deepEqual(login.result.room, { roomId: joined.result.roomId, namespaceString: 'teenpatti' });
    const game = env.connect('/teenpatti', { manager: again.manager });
    const list = nextPush(game, 'OnPlayerInfoList');
    const back = await request(game, 'ReconnectGame', { playerId: p.id, roomId: joined.result.roomId });
    assert.deepEqual([back.status, back.result.roomId], ['success', joined.result.roomId]);
    assert.ok((await list).result.some((entry) => entry.id === p.id));
  });

  it('frees the seat when the grace period runs out', async () => {
    const p = await person(env, 'gone');
    const joined = await request(await p.game('quick_play'), 'JoinRoom', { playerId: p.id });
    p.manager.engine.close();
    const room = env.server.tables.get(joined.result.roomId);
    await until(() => room.table.seats.some((s) => s?.playerId === p.id && s.disconnected), 'the lost connection');
    await timers.advance(60_000);
    const again = env.connect('/', { auth: { token: p.token } });
    assert.equal((await request(again, 'UpdatePlayerSocket', { playerId: p.id })).status, 'success');
    const login = await request(again, 'LoginPlayer', userLogin('gone'));
    assert.equal(login.result.room.roomId, '');
  });

  it('refuses to reconnect to a table the player does not sit at', async () => {
    const p = await person(env, 'stranger');
    const answer = await request(await p.game('quick_play'), 'ReconnectGame', { playerId: p.id, roomId: 'no-such-room' });
    assert.equal(answer.status, 'fail');
  });

  it('stands up and leaves the table', async () => {
    const p = await person(env, 'stander');
    const game = await p.game('quick_play');
    const { roomId } = (await request(game, 'JoinRoom', { playerId: p.id })).result;
    const left = nextPush(game, 'OnPlayerLeft', (r) => r.playerId === p.id);
    assert.equal((await request(game, 'StandUp', { playerId: p.id, roomId })).status, 'success');
    await left;
    assert.equal((await request(game, 'StandUp', { playerId: p.id, roomId })).status, 'fail');
    assert.equal((await request(game, 'ManualJoinRoom', { playerId: p.id, roomId, seatIndex: 4 })).status, 'success');
    assert.equal((await request(game, 'StandUpInNextRound', { playerId: p.id, roomId, status: true })).status, 'success');
    assert.equal((await request(game, 'LeaveTable', { playerId: p.id, roomId })).status, 'success');
    assert.equal((await request(game, 'SendGroupChat', { playerId: p.id, roomId, message: 'hi' })).status, 'fail');
  });
});

describe('announcements', () => {
  it('pushes maintenance, messages and notifications', async () => {
    const env = await startServer();
    try {
      const a = await person(env, 'listener');
      const b = await person(env, 'other');
      const maintenance = nextPush(b.main, 'OnMaintenance');
      await fetch(`${env.url}/test/maintenance`, { method: 'POST' });
      await maintenance;
      const message = nextPush(a.main, 'OnMessage');
      await fetch(`${env.url}/test/message?text=${encodeURIComponent('Happy Diwali!')}`, { method: 'POST' });
      assert.deepEqual(await message, { message: 'Happy Diwali!' });
      const bNotes = recordPushes(b.main, ['OnNotification']);
      const note = nextPush(a.main, 'OnNotification');
      await fetch(`${env.url}/test/notify?playerId=${a.id}&text=hi`, { method: 'POST' });
      assert.deepEqual(await note, { message: 'hi' });
      assert.equal(bNotes.length, 0);
    } finally {
      await env.close();
    }
  });
});

describe('the server program', () => {
  it('prints the port it listens on first, and obeys admin commands', async () => {
    const dataDir = tempDir();
    const child = spawn(process.execPath, ['src/main.js', '--port', '0', '--data', dataDir], {
      cwd: new URL('..', import.meta.url), stdio: ['pipe', 'pipe', 'inherit'],
    });
    try {
      const lines = readline.createInterface({ input: child.stdout });
      const first = await new Promise((resolve) => lines.once('line', resolve));
      const match = /^listening on 127\.0\.0\.1:(\d+)$/.exec(first);
      assert.ok(match, first);
      const res = await fetch(`http://127.0.0.1:${match[1]}/json`);
      assert.equal(res.status, 200);
      const logged = [];
      lines.on('line', (line) => logged.push(line));
      child.stdin.write('maintenance\n');
      await until(() => logged.some((line) => line.endsWith('admin maintenance announced')), 'the admin command');
    } finally {
      child.kill('SIGTERM');
      await new Promise((resolve) => child.once('exit', resolve));
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
