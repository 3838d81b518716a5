import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { ReportLimits, ReportRefusal } from '../src/reports.js';
import {
  person, registration, request, startProgram, startServer, tempDir, until, userLogin,
} from './support/server.js';

// from: { main (a socket on the default namespace), id }.
const report = (from, playerId, reportType, reportMessage = '') => request(from.main, 'ReportPlayer', {
  myPlayerId: from.id, playerId, reportType, reportMessage,
});

describe('reports of players', () => {
  let env;
  let timers;
  let asha;
  let ravi;
  before(async () => {
    timers = new VirtualTimers();
    env = await startServer({ timers });
    asha = await person(env, 'asha');
    ravi = await person(env, 'ravi');
  });
  after(() => env.close());

  const refusals = [
    ['a reason the client does not offer', () => [ravi.id, 'Cheating', 'he cheats'], ReportRefusal.noReason],
    ['neither a reason nor a message', () => [ravi.id, '', ' \u200b '], ReportRefusal.noReason],
    ['a message over the limit', () => [ravi.id, 'Other', 'x'.repeat(ReportLimits.maxMessageLength + 1)], ReportRefusal.tooLong],
    ['a report of oneself', () => [asha.id, 'Abusing'], ReportRefusal.self],
    ['a player nobody knows', () => ['nobody', 'Abusing'], 'This player could not be found.'],
  ];
  for (const [title, args, message] of refusals) {
    it(`refuses ${title} and stores nothing`, async () => {
      const answer = await report(asha, ...args());
      assert.deepEqual([answer.status, answer.message], ['fail', message]);
      assert.deepEqual(await env.server.admin.reports(), ['reports: none']);
    });
  }

  it('refuses a report made in another player\'s name', async () => {
    const answer = await request(asha.main, 'ReportPlayer', { myPlayerId: ravi.id, playerId: asha.id, reportType: 'Abusing', reportMessage: '' });
    assert.deepEqual([answer.status, answer.message], ['fail', 'You can only act for your own account.']);
  });

  it('keeps the reason and a leftover message together, and lists the latest first', async () => {
    const answer = await report(asha, ravi.id, 'Abusing', 'rude\nin chat');
    assert.deepEqual(answer, { status: 'success', message: 'Thank you. Your report has been sent.', result: '' });
    assert.equal((await report(ravi, asha.id, '', 'just a message')).status, 'success');
    const [latest, first] = await env.server.admin.reports();
    assert.match(first, new RegExp(`^report #1 \\S+ from=${asha.id} "Player asha" on=${ravi.id} "Player ravi" reason="Abusing" message="rude in chat"$`));
    assert.match(latest, /^report #2 .* reason="" message="just a message"$/);
    assert.equal((await env.server.admin.reports(1)).length, 1);
  });

  it('takes a report of a bot seated at the table', async () => {
    const game = await asha.game('quick_play');
    const { roomId } = (await request(game, 'JoinRoom', { playerId: asha.id })).result;
    await timers.advance(3000);
    const bot = env.server.tables.get(roomId).table.seatedPlayers().find((seat) => seat.bot);
    assert.ok(bot, 'a bot sat down');
    const { name } = (await request(asha.main, 'GetPlayerProfile', { myPlayerId: asha.id, playerId: bot.playerId, roomId })).result;
    assert.equal((await report(asha, bot.playerId, 'In Appropriate Profile Picture')).status, 'success');
    assert.match((await env.server.admin.reports(1))[0], new RegExp(`on=${bot.playerId} ${JSON.stringify(name)} reason="In Appropriate Profile Picture"`));
    await request(game, 'LeaveTable', { playerId: asha.id, roomId });
  });
});

describe('the reports command on standard input', () => {
  it('lists the reports kept through a restart', async () => {
    const dataDir = tempDir();
    let program = await startProgram(dataDir);
    try {
      const ids = [];
      for (const name of ['teller', 'told']) {
        const socket = program.connect('/');
        await request(socket, 'RegisterPlayer', registration(name));
        ids.push({ main: socket, id: (await request(socket, 'LoginPlayer', userLogin(name))).result.playerId });
      }
      assert.equal((await report(ids[0], ids[1].id, 'Other', 'spam')).status, 'success');
      await program.kill('SIGTERM');
      program = await startProgram(dataDir);
      program.command('reports');
      program.command('reports x');
      await until(() => program.log.some((line) => line.startsWith('report #1 ')), 'the listed report');
      assert.match(program.log.find((line) => line.startsWith('report #1 ')), /from=\S+ "Player teller" on=\S+ "Player told" reason="Other" message="spam"$/);
      await until(() => program.log.includes('unknown command: reports'), 'the refusal of a bad count');
    } finally {
      await program.kill('SIGTERM');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
