// The leaderboards and the weekly contest. The leaderboards rank balances: the player with the
// player's buddies, or the richest players of all. The weekly contest adds up the chips each
// player wins in the rounds of a week (bots take no part) and closes at the week's end, Monday
// 00:00 in the server's time zone: its three best players are paid the prizes and told so, and
// its standings stay as last week's. A contest is closed and paid in one SQLite transaction that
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
  constructor(db, { accounts, social, prizes, now = () => Date.now(), timers, log }) {
    this.accounts = accounts;
    this.social = social;
    this.prizes = prizes;
    this.now = now;
    this.timers = timers;
    this.log = log;
    this.timer = null;
    const ranked = 'ORDER BY s.chips_won DESC, s.reached_at, s.player_id';
    this.q = {
      open: db.prepare('SELECT * FROM weekly_contests WHERE closed_at IS NULL ORDER BY id DESC LIMIT 1'),
      lastClosed: db.prepare('SELECT * FROM weekly_contests WHERE closed_at IS NOT NULL ORDER BY id DESC LIMIT 1'),
      start: db.prepare(`INSERT INTO weekly_contests (starts_at, ends_at, prize1, prize2, prize3)
        VALUES (@startsAt, @endsAt, @prize1, @prize2, @prize3)`),
      close: db.prepare('UPDATE weekly_contests SET closed_at = ? WHERE id = ? AND closed_at IS NULL'),
      addWin: db.prepare(`INSERT INTO weekly_scores (contest_id, player_id, chips_won, reached_at) VALUES (@contest, @id, @chips, @at)
        ON CONFLICT (contest_id, player_id) DO UPDATE SET chips_won = chips_won + @chips, reached_at = @at`),
      standings: db.prepare(`SELECT s.chips_won, p.* FROM weekly_scores s JOIN players p ON p.id = s.player_id
        WHERE s.contest_id = ? ${ranked} LIMIT ?`),
      score: db.prepare('SELECT chips_won, reached_at FROM weekly_scores WHERE contest_id = ? AND player_id = ?'),
      ahead: db.prepare(`SELECT COUNT(*) AS n FROM weekly_scores WHERE contest_id = @contest
        AND (chips_won > @chips OR (chips_won = @chips AND (reached_at < @at OR (reached_at = @at AND player_id < @id))))`),
      scored: db.prepare('SELECT COUNT(*) AS n FROM weekly_scores WHERE contest_id = ?'),
      pay: db.prepare('UPDATE players SET chips = chips + ? WHERE id = ?'),
      winner: db.prepare('INSERT INTO weekly_winners (contest_id, position, player_id, prize) VALUES (?, ?, ?, ?)'),
      richest: db.prepare('SELECT * FROM players ORDER BY chips DESC, id LIMIT ?'),
    };
    // Closes the contest and starts the next at nextStartsAt; answers the winners paid, none
    // when the contest was closed already.
    this.closeTx = db.transaction((contest, nextStartsAt) => {
      if (this.q.close.run(this.now(), contest.id).changes !== 1) return [];
      const winners = this.q.standings.all(contest.id, 3).map((player, index) => {
        const prize = contest[`prize${index + 1}`];
        this.q.winner.run(contest.id, index + 1, player.id, prize);
        if (prize > 0) {
          this.q.pay.run(prize, player.id);
          this.social.notice(player.id, `You came ${places[index]} in last week's contest and won ${prize.toLocaleString('en-US')} chips.`);
        }
        return { playerId: player.id, position: index + 1, chipsWon: player.chips_won, prize };
      });
      this.#startContest(nextStartsAt);
      return winners;
    });
  }

  #startContest(at) {
    const [prize1, prize2, prize3] = this.prizes;
    this.q.start.run({ startsAt: at, endsAt: weekEndAfter(at), prize1, prize2, prize3 });
  }

  // Closes every contest whose end has come and waits for the end of the open one.
  start() {
    this.#catchUp();
  }

  stop() {
    if (this.timer) this.timers.clearTimeout(this.timer);
    this.timer = null;
  }

  // The open contest, once those whose end has passed are closed (a timer may be late, or the
  // server was stopped across the end: each week that passed meanwhile is closed in turn).
  #current() {
    let contest = this.q.open.get();
    if (!contest) {
      this.#startContest(this.now());
      contest = this.q.open.get();
    }
    while (contest.ends_at <= this.now()) {
      this.#close(contest, contest.ends_at);
      contest = this.q.open.get();
    }
    return contest;
  }

  #catchUp() {
    this.stop();
    const contest = this.#current();
    this.timer = this.timers.setTimeout(() => {
      this.timer = null;
      this.#catchUp();
    }, Math.max(0, Math.min(contest.ends_at - this.now(), LeaderboardLimits.maxWaitMs)));
  }

  #close(contest, nextStartsAt) {
    const winners = this.closeTx(contest, nextStartsAt);
    for (const w of winners) if (w.prize > 0) this.accounts.notifyBalance(w.playerId);
    this.log.info(`weekly contest #${contest.id} closed winners=${winners.map((w) => `${w.playerId}:${w.prize}`).join(',') || '-'}`);
    return winners;
  }

  // Closes the open contest now, whatever its end (the test route); answers its winners.
  closeNow() {
    const winners = this.#close(this.#current(), this.now());
    this.#catchUp();
    return winners;
  }

  // The wins of a finished round: stats as the table reports them (see TableRegistry).
  recordRound(stats) {
    const winners = (stats?.players ?? []).filter((p) => p.won && !p.bot && p.winingChips > 0 && this.accounts.get(p.playerId));
    if (winners.length === 0) return;
    const contest = this.#current();
    for (const p of winners) this.q.addWin.run({ contest: contest.id, id: p.playerId, chips: p.winingChips, at: this.now() });
  }

  // "GetLeaderboardList": type 'buddies' (the player and the buddies) or 'normal' (the richest
  // players), richest first; entries as the social store lets the viewer see each player.
  list(viewer, type) {
    let players;
    if (type === 'buddies') {
      const ids = [viewer, ...this.social.buddiesOf(viewer).keys()];
      players = ids.map((id) => this.accounts.get(id)).filter(Boolean)
        .sort((a, b) => b.chips - a.chips || (a.id < b.id ? -1 : 1));
    } else if (type === 'normal') {
      players = this.q.richest.all(LeaderboardLimits.listLength);
    } else {
      throw new RequestError('Please choose a valid leaderboard.');
    }
    const buddies = this.social.buddiesOf(viewer);
    return players.map((player) => this.social.listEntry(viewer, player, buddies));
  }

  // "GetweeklyContestList": week 'current_week' or 'last_week'. Answers the standings (entries
  // with the chips won that week), the viewer's rank (the players ahead, plus one; 0 before any
  // week closed), the prizes of the three places and the chips won by the players in them.
  week(viewer, week) {
    let contest;
    if (week === 'current_week') contest = this.#current();
    else if (week === 'last_week') contest = this.q.lastClosed.get();
    else throw new RequestError('Please choose a valid week.');
    const prizes = contest ? [contest.prize1, contest.prize2, contest.prize3] : this.prizes;
    const rows = contest ? this.q.standings.all(contest.id, LeaderboardLimits.listLength) : [];
    const buddies = this.social.buddiesOf(viewer);
    const entries = rows.map((row) => this.social.listEntry(viewer, { ...row, chips: row.chips_won }, buddies));
    return { entries, rank: contest ? this.#rankOf(contest.id, viewer) : 0, prizes, chipsWon: rows.slice(0, 3).map((row) => row.chips_won) };
  }

  #rankOf(contestId, playerId) {
    const score = this.q.score.get(contestId, playerId);
    if (!score) return this.q.scored.get(contestId).n + 1;
    return this.q.ahead.get({ contest: contestId, chips: score.chips_won, at: score.reached_at, id: playerId }).n + 1;
  }
}
