// Customer care: each player's conversation with the support team (the player's requests and
// the team's replies, in order) and the players' ratings with their comments, kept in the storage.

export const SupportType = Object.freeze({ Request: 'request', Reply: 'reply' });

export class Support {
  constructor(storage, { now = () => Date.now() } = {}) {
    this.storage = storage;
    this.now = now;
    this.q = {
      add: `INSERT INTO support_messages (player_id, type, message, attachment, created_at)
        VALUES (@playerId, @type, @message, @attachment, @createdAt)`,
      list: `SELECT type, message, attachment, created_at FROM support_messages
        WHERE player_id = ? ORDER BY id`,
      feedback: `INSERT INTO feedback (player_id, rating, message, created_at)
        VALUES (@playerId, @rating, @message, @createdAt)`,
      feedbackOf: 'SELECT rating, message FROM feedback WHERE player_id = ? ORDER BY id',
    };
  }

  // Stores one entry and gives it as the client reads it (a History record).
  async add(playerId, type, message, attachment = '') {
    const createdAt = this.now();
    await this.storage.run(this.q.add, { playerId, type, message, attachment, createdAt });
    return historyOf({ type, message, attachment, created_at: createdAt });
  }

  async list(playerId) {
    return (await this.storage.all(this.q.list, [playerId])).map(historyOf);
  }

  async addFeedback(playerId, rating, message) {
    await this.storage.run(this.q.feedback, { playerId, rating, message, createdAt: this.now() });
  }

  async feedbackOf(playerId) {
    return this.storage.all(this.q.feedbackOf, [playerId]);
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
