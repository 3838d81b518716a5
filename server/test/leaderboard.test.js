import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { VirtualTimers } from '../src/game/virtual-timers.js';
import { LeaderboardLimits, weekEndAfter } from '../src/leaderboard.js';
import { person, request, startServer, tempDir, testRoute, userLogin } from './support/server.js';

async function ok(socket, event, payload) {
  const answer = await request(socket, event, payload);
  assert.equal(answer.status, 'success', `${event}: ${answer.message}`);
  return answer;
}

async function makeBuddies(a, b) {
  await ok(a.main, 'InviteBuddy', { fromInvite: a.id, toInvite: b.id });
  const { list } = (await ok(b.main, 'GetPlayerNotifications', { playerId: b.id })).result;
  const note = list.find((n) => n.type === 'player_request' && n.fromPlayerId === a.id);
  await ok(b.main, 'PlayerNotificationsAction', { notificationId: note.notificationsId, action: 'accept' });
}

const leaderboard = async (p, type) => (await ok(p.main, 'GetLeaderboardList', { playerId: p.id, type })).result.leaderboard;
const contest = async (p, week) => (await ok(p.main, 'GetweeklyContestList', { playerId: p.id, week })).result;
const standings = (result) => result.weeklyContest.map((e) => [e.name, e.chips]);
// A finished round as a table reports it: the players who won it and the chips each won.
const round = (...wins) => ({ players: wins.map(([p, chips]) => ({ playerId: p.id, won: true, bot: false, winingChips: chips })) });

describe('the leaderboards', () => {
  let env;
  let people;
  before(async () => {
    env = await startServer({ timers: new VirtualTimers() });
    people = await Promise.all(['rich', 'middle', 'poor', 'stranger'].map((name) => person(env, name)));
    const [rich, middle, poor] = people;
    await env.server.accounts.credit(rich.id, 5_000_000);
    await env.server.accounts.debit(poor.id, 900_000);
    await env.server.accounts.debit(people[3].id, 1000);
    await makeBuddies(middle, rich);
    await makeBuddies(middle, poor);
  });
  after(() => env.close());

  it('ranks the player and the buddies by chips for Friends', async () => {
    const [, middle, , stranger] = people;
    const list = await leaderboard(middle, 'buddies');
    assert.deepEqual(list.map((e) => [e.name, e.chips, e.buddyType, e.status]), [
      ['Player rich', 6_000_000, 'normal', 'online'],
      ['Player middle', 1_000_000, '', 'online'],
      ['Player poor', 100_000, 'normal', 'online'],
    ]);
    assert.deepEqual((await leaderboard(stranger, 'buddies')).map((e) => e.name), ['Player stranger'], 'alone without buddies');
  });

  it('ranks everyone for Global, with the status of buddies only', async () => {
    const [rich, , , stranger] = people;
    const list = await leaderboard(stranger, 'normal');
    assert.deepEqual(list.map((e) => e.name), ['Player rich', 'Player middle', 'Player stranger', 'Player poor']);
    assert.deepEqual(list.map((e) => e.status), ['', '', 'online', '']);
    assert.equal(list[0].playerId, rich.id);
  });

  it('refuses a list it does not know', async () => {
    const answer = await request(people[0].main, 'GetLeaderboardList', { playerId: people[0].id, type: 'weekly' });
    assert.deepEqual([answer.status, answer.message], ['fail', 'Please choose a valid leaderboard.']);
  });
});

describe('the week of the contest', () => {
  it('ends on the next Monday at 00:00 local time', () => {
    const sunday = new Date(2027, 0, 3, 23, 59).getTime();
    const monday = new Date(2027, 0, 4).getTime();
    assert.equal(weekEndAfter(sunday), monday);
    assert.equal(weekEndAfter(monday), new Date(2027, 0, 11).getTime(), 'a week from a Monday midnight');
    assert.equal(weekEndAfter(new Date(2027, 0, 6, 12).getTime()), new Date(2027, 0, 11).getTime());
  });
});

describe('the weekly contest across the week\'s end', () => {
  const dataDir = tempDir();
  let clock = new Date(2027, 0, 3, 22, 0).getTime(); // a Sunday evening
  const prizes = [1_000_000, 500_000, 250_000];
  let env;
  let people;
  let timers;
  const start = () => {
    timers = new VirtualTimers();
    return startServer({ dataDir, now: () => clock, timers });
  };
  // Logs the people in again on the server started last.
  const logIn = () => Promise.all(people.map(async (p) => {
    const main = env.connect('/');
    await ok(main, 'LoginPlayer', userLogin(p.name));
    return { ...p, main };
  }));
  const chips = () => Promise.all(people.map((p) => env.server.accounts.chips(p.id)));

  before(async () => {
    env = await start();
    people = await Promise.all(['first', 'second', 'third', 'fourth', 'idle'].map(async (name) => ({ name, ...await person(env, name) })));
  });
  after(async () => {
    await env.close();
    fs.rmSync(dataDir, { recursive: true, force: true });
  });

  it('adds up the chips each player wins this week and ranks them', async () => {
    const [first, second, third, fourth, idle] = people;
    await env.server.leaderboard.recordRound(round([third, 5000]));
    clock += 1000;
    await env.server.leaderboard.recordRound(round([second, 3000], [fourth, 100]));
    clock += 1000;
    await env.server.leaderboard.recordRound(round([first, 4000]));
    await env.server.leaderboard.recordRound({ players: [{ playerId: 'bot-1', won: true, bot: true, winingChips: 99_999 }] });
    clock += 1000;
    await env.server.leaderboard.recordRound(round([first, 3000], [second, 2000]));
    const week = await contest(fourth, 'current_week');
    // second reached 5000 after third did: a tie goes to whoever got there first.
    assert.deepEqual(standings(week), [['Player first', 7000], ['Player third', 5000], ['Player second', 5000], ['Player fourth', 100]]);
    assert.deepEqual([week.rank, week.position1WinChipsAmount, week.position2WinChipsAmount, week.position3WinChipsAmount], [4, ...prizes]);
    assert.deepEqual([week.winnerPosition1Chips, week.winnerPosition2Chips, week.winnerPosition3Chips], [7000, 5000, 5000]);
    assert.equal((await contest(idle, 'current_week')).rank, 5, 'behind everyone who won chips');
    const last = await contest(first, 'last_week');
    assert.deepEqual([last.weeklyContest, last.rank], [[], 0], 'no week closed yet');
  });

  it('pays the three prizes once when the server was stopped over the week\'s end', async () => {
    const before_ = await chips();
    await env.close();
    clock = new Date(2027, 0, 4, 0, 5).getTime(); // Monday, 00:05
    env = await start();
    const paid = await chips();
    assert.deepEqual(paid.map((c, i) => c - before_[i]), [prizes[0], prizes[2], prizes[1], 0, 0]);
    await env.close();
    clock += 60_000;
    env = await start();
    assert.deepEqual(await chips(), paid, 'a second restart pays nothing more');
    const [first, , third, fourth] = people = await logIn();
    const last = await contest(fourth, 'last_week');
    assert.deepEqual(standings(last), [['Player first', 7000], ['Player third', 5000], ['Player second', 5000], ['Player fourth', 100]]);
    assert.deepEqual([last.rank, last.position1WinChipsAmount], [4, prizes[0]]);
    const current = await contest(first, 'current_week');
    assert.deepEqual([current.weeklyContest, current.rank], [[], 1]);
    const { list } = (await ok(third.main, 'GetPlayerNotifications', { playerId: third.id })).result;
    assert.deepEqual(list.map((n) => n.title), ["You came 2nd in last week's contest and won 500,000 chips."]);
  });

  it('closes the next week while the server runs, and early through the test route', async () => {
    const [first, second] = people;
    await env.server.leaderboard.recordRound(round([second, 800]));
    const before_ = await chips();
    clock = new Date(2027, 0, 11, 0, 0).getTime(); // the next Monday
    await timers.advance(LeaderboardLimits.maxWaitMs);
    await env.server.leaderboard.idle();
    assert.deepEqual((await chips()).map((c, i) => c - before_[i]), [0, prizes[0], 0, 0, 0], 'paid when its timer wakes');
    await env.server.leaderboard.recordRound(round([first, 50])); // counts for the new week
    assert.deepEqual(standings(await contest(first, 'last_week')), [['Player second', 800]]);
    const early = await testRoute(env, '/test/weekly-contest/close');
    assert.deepEqual(early.body.winners, [{ playerId: first.id, position: 1, chipsWon: 50, prize: prizes[0] }]);
    assert.deepEqual((await testRoute(env, '/test/weekly-contest/close')).body.winners, [], 'an empty week pays nobody');
    assert.deepEqual(standings(await contest(first, 'last_week')), [], 'last week is the empty one just closed');
  });
});
