// Reports of players ("ReportPlayer"), kept in the storage for the administrator, who lists them with
// the `reports` command on the server's standard input. A report names a reason of the client's
// three (or none), a message, or both; the reported player may be a bot seated at a table.

import { RequestError } from './errors.js';
import { PlayerNotFound } from './social.js';
import { visibleText } from './validate.js';

export const ReportReasons = Object.freeze(['Abusing', 'In Appropriate Profile Picture', 'Other']);

export const ReportLimits = Object.freeze({
  // A report's message, after cleaning.
  maxMessageLength: 500,
  // Reports the `reports` command lists when no number is given, and the most it lists.
  listLength: 20,
  maxListLength: 1000,
});

export const ReportRefusal = Object.freeze({
  noReason: 'Please choose a reason for the report.',
  tooLong: `The report message can not be longer than ${ReportLimits.maxMessageLength} characters.`,
  self: 'You can not report yourself.',
});

export class Reports {
  // tables: the running tables (botCard(id, viewer) for a bot's name).
  constructor(storage, { accounts, tables, now = () => Date.now(), log }) {
    this.storage = storage;
    this.accounts = accounts;
    this.tables = tables;
    this.now = now;
    this.log = log;
    this.q = {
      add: `INSERT INTO player_reports (reporter, reported, reported_name, reason, message, created_at)
        VALUES (@reporter, @reported, @reportedName, @reason, @message, @at) RETURNING id`,
      latest: `SELECT r.*, p.name AS reporter_name FROM player_reports r JOIN players p ON p.id = r.reporter
        ORDER BY r.id DESC LIMIT ?`,
    };
  }

  // Stores the report of `reporter` on `reported`.
  async add(reporter, reported, reason, message) {
    if (reason !== '' && !ReportReasons.includes(reason)) throw new RequestError(ReportRefusal.noReason);
    const text = visibleText(message);
    if (!reason && !text) throw new RequestError(ReportRefusal.noReason);
    if (text.length > ReportLimits.maxMessageLength) throw new RequestError(ReportRefusal.tooLong);
    if (reporter === reported) throw new RequestError(ReportRefusal.self);
    const name = (await this.accounts.get(reported))?.name ?? (await this.tables.botCard(reported, reporter))?.profile.name;
    if (name === undefined) throw new RequestError(PlayerNotFound);
    const { rows: [{ id }] } = await this.storage.run(this.q.add, { reporter, reported, reportedName: name, reason, message: text, at: this.now() });
    this.log.info(`report #${id} from=${reporter} on=${reported}`);
  }

  // The latest reports, newest first, as the lines the admin command writes.
  async lines(limit = ReportLimits.listLength) {
    const rows = await this.storage.all(this.q.latest, [Math.min(Math.max(1, limit), ReportLimits.maxListLength)]);
    if (rows.length === 0) return ['reports: none'];
    return rows.map((r) => [
      `report #${r.id}`,
      new Date(r.created_at).toISOString(),
      `from=${r.reporter} ${JSON.stringify(r.reporter_name)}`,
      `on=${r.reported} ${JSON.stringify(r.reported_name)}`,
      `reason=${JSON.stringify(r.reason)}`,
      `message=${JSON.stringify(r.message)}`,
    ].join(' '));
  }
}
