// Which player each connection speaks for. A connection is bound at login, or on reconnection
// when its handshake presents a valid session token; only a bound connection may act for that
// player, and the player's pushes go to the sockets of the connection bound last.

export class Identity {
  constructor() {
    this.socketsByConn = new Map(); // engine connection -> Set of namespace sockets
    this.playerByConn = new Map();
    this.connByPlayer = new Map();
    this.goneListeners = [];
  }

  // Called when the last connection of a player goes away (closed, logged out, replaced).
  onPlayerGone(listener) {
    this.goneListeners.push(listener);
  }

  attach(socket) {
    const conn = socket.conn;
    let sockets = this.socketsByConn.get(conn);
    if (!sockets) {
      sockets = new Set();
      this.socketsByConn.set(conn, sockets);
      conn.once('close', () => {
        this.unbind(conn);
        this.socketsByConn.delete(conn);
      });
    }
    sockets.add(socket);
    socket.once('disconnect', () => sockets.delete(socket));
  }

  playerOf(socket) {
    return this.playerByConn.get(socket.conn) || '';
  }

  // Binds the connection to the player; returns the connection the player was bound to before,
  // if it was another one.
  bind(conn, playerId) {
    const current = this.playerByConn.get(conn);
    if (current === playerId) return null;
    if (current) this.unbind(conn);
    const previous = this.connByPlayer.get(playerId);
    if (previous) this.playerByConn.delete(previous);
    this.playerByConn.set(conn, playerId);
    this.connByPlayer.set(playerId, conn);
    return previous && previous !== conn ? previous : null;
  }

  unbind(conn) {
    const playerId = this.playerByConn.get(conn);
    if (!playerId) return;
    this.playerByConn.delete(conn);
    if (this.connByPlayer.get(playerId) === conn) {
      this.connByPlayer.delete(playerId);
      for (const listener of this.goneListeners) listener(playerId);
    }
  }

  // Ends the player's session: the connection bound to the player (one at most, as a new binding
  // replaces the old) is unbound and, unless it is `keep` (the connection asking, which stays
  // open for another login), closed with all its sockets.
  endPlayer(playerId, keep = null) {
    const conn = this.connByPlayer.get(playerId);
    if (!conn) return;
    this.unbind(conn);
    if (conn !== keep) conn.close();
  }

  isOnline(playerId) {
    return this.connByPlayer.has(playerId);
  }

  // The sockets of a connection on one namespace (by name, e.g. "/" or "/teenpatti").
  socketsOfConn(conn, namespace) {
    const sockets = conn ? this.socketsByConn.get(conn) : null;
    return sockets ? [...sockets].filter((socket) => socket.nsp.name === namespace && socket.connected) : [];
  }

  socketsOf(playerId, namespace) {
    return this.socketsOfConn(this.connByPlayer.get(playerId), namespace);
  }

  emitTo(playerId, namespace, event, record) {
    for (const socket of this.socketsOf(playerId, namespace)) socket.emit(event, record);
  }
}
