// Customer care: each player's conversation with the support team (the player's requests and
// the team's replies, in order) and the players' ratings with their comments, kept in SQLite.

export const SupportType = Object.freeze({ Request: 'request', Reply: 'reply' });

export class Support {
  constructor(db, { now = () => Date.now() } = {}) {
    this.now = now;
    this.q = {
      add: db.prepare(`INSERT INTO support_messages (player_id, type, message, attachment, created_at)
        VALUES (@playerId, @type, @message, @attachment, @createdAt)`),
      list: db.prepare(`SELECT type, message, attachment, created_at FROM support_messages
        WHERE player_id = ? ORDER BY id`),
      feedback: db.prepare(`INSERT INTO feedback (player_id, rating, message, created_at)
        VALUES (@playerId, @rating, @message, @createdAt)`),
      feedbackOf: db.prepare('SELECT rating, message FROM feedback WHERE player_id = ? ORDER BY id'),
    };
  }

  // Stores one entry and gives it as the client reads it (a History record).
  add(playerId, type, message, attachment = '') {
    const createdAt = this.now();
    this.q.add.run({ playerId, type, message, attachment, createdAt });
    return historyOf({ type, message, attachment, created_at: createdAt });
  }

  list(playerId) {
    return this.q.list.all(playerId).map(historyOf);
  }

  addFeedback(playerId, rating, message) {
    this.q.feedback.run({ playerId, rating, message, createdAt: this.now() });
  }

  feedbackOf(playerId) {
    return this.q.feedbackOf.all(playerId);
  }
}

function historyOf(row) {
  return {
    attachment: row.attachment,
    message: row.message,
    type: row.type,
    createdAt: new Date(row.created_at).toISOString(),
  };
}
