// The leaderboards and the weekly contest. The leaderboards rank balances: the player with the
// player's buddies, or the richest players of all. The weekly contest adds up the chips each
// player wins in the rounds of a week (bots take no part) and closes at the week's end, Monday
// 00:00 in the server's time zone: its three best players are paid the prizes and told so, and
// its standings stay as last week's. A contest is closed and paid in one transaction that
// first marks it closed, so it is paid once, also when the server was stopped across the end.

import { RequestError } from './errors.js';

export const LeaderboardLimits = Object.freeze({
  // Players of the global leaderboard and of a week's standings.
  listLength: 100,
  // Longest wait of the contest's timer, so that it never overflows.
  maxWaitMs: 3600 * 1000,
});

const places = ['1st', '2nd', '3rd'];

// Monday 00:00 in the local time zone after the moment `ms` (a week later when `ms` is one).
export function weekEndAfter(ms) {
  const date = new Date(ms);
  const days = (8 - date.getDay()) % 7 || 7;
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days).getTime();
}

export class Leaderboard {
  // prizes: the chips of places 1 to 3; social: the friendship graph (for the buddies and what a
  // player may see of another); timers: { setTimeout, clearTimeout }.
  constructor(storage, { accounts, social, prizes, now = () => Date.now(), timers, log }) {
    this.storage = storage;
    this.accounts = accounts;
    this.social = social;
    this.prizes = prizes;
    this.now = now;
    this.timers = timers;
    this.log = log;
    this.timer = null;
    const ranked = 'ORDER BY s.chips_won DESC, s.reached_at, s.player_id';
    this.q = {
      open: 'SELECT * FROM weekly_contests WHERE closed_at IS NULL ORDER BY id DESC LIMIT 1',
      lastClosed: 'SELECT * FROM weekly_contests WHERE closed_at IS NOT NULL ORDER BY id DESC LIMIT 1',
      start: `INSERT INTO weekly_contests (starts_at, ends_at, prize1, prize2, prize3)
        VALUES (@startsAt, @endsAt, @prize1, @prize2, @prize3)`,
      close: 'UPDATE weekly_contests SET closed_at = ? WHERE id = ? AND closed_at IS NULL',
      addWin: `INSERT INTO weekly_scores (contest_id, player_id, chips_won, reached_at) VALUES (@contest, @id, @chips, @at)
        ON CONFLICT (contest_id, player_id) DO UPDATE SET chips_won = weekly_scores.chips_won + @chips, reached_at = @at`,
      standings: `SELECT s.chips_won, p.* FROM weekly_scores s JOIN players p ON p.id = s.player_id
        WHERE s.contest_id = ? ${ranked} LIMIT ?`,
      score: 'SELECT chips_won, reached_at FROM weekly_scores WHERE contest_id = ? AND player_id = ?',
      ahead: `SELECT COUNT(*) AS n FROM weekly_scores WHERE contest_id = @contest
        AND (chips_won > @chips OR (chips_won = @chips AND (reached_at < @at OR (reached_at = @at AND player_id < @id))))`,
      scored: 'SELECT COUNT(*) AS n FROM weekly_scores WHERE contest_id = ?',
      pay: 'UPDATE players SET chips = chips + ? WHERE id = ?',
      winner: 'INSERT INTO weekly_winners (contest_id, position, player_id, prize) VALUES (?, ?, ?, ?)',
      richest: 'SELECT * FROM players ORDER BY chips DESC, id LIMIT ?',
    };
    // The open contest is looked up, started and closed one caller at a time.
    this.contestTurn = Promise.resolve();
  }

  // Closes the contest and starts the next at nextStartsAt, in one transaction; answers the
  // winners paid, none when the contest was closed already.
  #closeAndStart(contest, nextStartsAt) {
    return this.storage.transaction(async (tx) => {
      if ((await tx.run(this.q.close, [this.now(), contest.id])).changes !== 1) return [];
      const winners = [];
      for (const [index, player] of (await tx.all(this.q.standings, [contest.id, 3])).entries()) {
        const prize = contest[`prize${index + 1}`];
        await tx.run(this.q.winner, [contest.id, index + 1, player.id, prize]);
        if (prize > 0) {
          await tx.run(this.q.pay, [prize, player.id]);
          await this.social.notice(player.id, `You came ${places[index]} in last week's contest and won ${prize.toLocaleString('en-US')} chips.`, tx);
        }
        winners.push({ playerId: player.id, position: index + 1, chipsWon: player.chips_won, prize });
      }
      await this.#startContest(nextStartsAt, tx);
      return winners;
    });
  }

  async #startContest(at, tx = this.storage) {
    const [prize1, prize2, prize3] = this.prizes;
    await tx.run(this.q.start, { startsAt: at, endsAt: weekEndAfter(at), prize1, prize2, prize3 });
  }

  // Closes every contest whose end has come and waits for the end of the open one.
  start() {
    return this.#catchUp();
  }

  stop() {
    this.stopped = true;
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }

  // Resolves once the contest steps begun so far are done (a timer's close, a round's scores).
  async idle() {
    await this.contestTurn;
  }

  // fn() once the contest steps before it are done.
  #inTurn(fn) {
    const result = this.contestTurn.then(fn);
    this.contestTurn = result.catch(() => {});
    return result;
  }

  // The open contest, once those whose end has passed are closed (a timer may be late, or the
  // server was stopped across the end: each week that passed meanwhile is closed in turn).
  #current() {
    return this.#inTurn(() => this.#currentNow());
  }

  async #currentNow() {
    let contest = await this.storage.get(this.q.open);
    if (!contest) {
      await this.#startContest(this.now());
      contest = await this.storage.get(this.q.open);
    }
    while (contest.ends_at <= this.now()) {
      await this.#close(contest, contest.ends_at);
      contest = await this.storage.get(this.q.open);
    }
    return contest;
  }

  async #catchUp() {
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
    this.stopped = false;
    const contest = await this.#current();
    if (this.stopped) return;
    this.timer = this.timers.setTimeout(() => {
      this.timer = null;
      return this.#catchUp().catch((error) => this.log.info(`weekly contest: ${error.stack ?? error}`));
    }, Math.max(0, Math.min(contest.ends_at - this.now(), LeaderboardLimits.maxWaitMs)));
  }

  async #close(contest, nextStartsAt) {
    const winners = await this.#closeAndStart(contest, nextStartsAt);
    for (const w of winners) if (w.prize > 0) this.accounts.notifyBalance(w.playerId);
    this.log.info(`weekly contest #${contest.id} closed winners=${winners.map((w) => `${w.playerId}:${w.prize}`).join(',') || '-'}`);
    return winners;
  }

  // Closes the open contest now, whatever its end (the test route); answers its winners.
  async closeNow() {
    const winners = await this.#inTurn(async () => this.#close(await this.#currentNow(), this.now()));
    await this.#catchUp();
    return winners;
  }

  // The wins of a finished round: stats as the table reports them (see TableRegistry).
  async recordRound(stats) {
    const winners = [];
    for (const p of stats?.players ?? []) {
      if (p.won && !p.bot && p.winingChips > 0 && (await this.accounts.get(p.playerId))) winners.push(p);
    }
    if (winners.length === 0) return;
    const contest = await this.#current();
    for (const p of winners) await this.storage.run(this.q.addWin, { contest: contest.id, id: p.playerId, chips: p.winingChips, at: this.now() });
  }

  // "GetLeaderboardList": type 'buddies' (the player and the buddies) or 'normal' (the richest
  // players), richest first; entries as the social store lets the viewer see each player.
  async list(viewer, type) {
    let players;
    const buddies = await this.social.buddiesOf(viewer);
    if (type === 'buddies') {
      const ids = [viewer, ...buddies.keys()];
      players = (await Promise.all(ids.map((id) => this.accounts.get(id)))).filter(Boolean)
        .sort((a, b) => b.chips - a.chips || (a.id < b.id ? -1 : 1));
    } else if (type === 'normal') {
      players = await this.storage.all(this.q.richest, [LeaderboardLimits.listLength]);
    } else {
      throw new RequestError('Please choose a valid leaderboard.');
    }
    return Promise.all(players.map((player) => this.social.listEntry(viewer, player, buddies)));
  }

  // "GetweeklyContestList": week 'current_week' or 'last_week'. Answers the standings (entries
  // with the chips won that week), the viewer's rank (the players ahead, plus one; 0 before any
  // week closed), the prizes of the three places and the chips won by the players in them.
  async week(viewer, week) {
    let contest;
    if (week === 'current_week') contest = await this.#current();
    else if (week === 'last_week') contest = await this.storage.get(this.q.lastClosed);
    else throw new RequestError('Please choose a valid week.');
    const prizes = contest ? [contest.prize1, contest.prize2, contest.prize3] : this.prizes;
    const rows = contest ? await this.storage.all(this.q.standings, [contest.id, LeaderboardLimits.listLength]) : [];
    const buddies = await this.social.buddiesOf(viewer);
    const entries = await Promise.all(rows.map((row) => this.social.listEntry(viewer, { ...row, chips: row.chips_won }, buddies)));
    const rank = contest ? await this.#rankOf(contest.id, viewer) : 0;
    return { entries, rank, prizes, chipsWon: rows.slice(0, 3).map((row) => row.chips_won) };
  }

  async #rankOf(contestId, playerId) {
    const score = await this.storage.get(this.q.score, [contestId, playerId]);
    if (!score) return (await this.storage.get(this.q.scored, [contestId])).n + 1;
    return (await this.storage.get(this.q.ahead, { contest: contestId, chips: score.chips_won, at: score.reached_at, id: playerId })).n + 1;
  }
}
