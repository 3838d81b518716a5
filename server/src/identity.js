// Which player each connection speaks for. A connection is bound at login, or on reconnection
// when its handshake presents a valid session token; only a bound connection may act for that
// player, and the player's pushes go to the sockets of the connection bound last.
// Pushes go through Socket.IO rooms, so that they reach a socket wherever it is connected (the
// in-memory adapter of one process, or the Redis adapter of a group): every socket of a bound
// connection is in the room of its player (playerRoom), and a socket at a table is in the
// table's room and in the table's room of its player (tableRooms), where the player's own
// records of the table go.

export const playerRoom = (playerId) => `player:${playerId}`;
export const tableRooms = (roomId, playerId) => [roomId, `${roomId}/${playerId}`];
const ownTableRoom = (room, playerId) => room.endsWith(`/${playerId}`) && !room.startsWith('player:');

export class Identity {
  constructor() {
    this.socketsByConn = new Map(); // engine connection -> Set of namespace sockets
    this.playerByConn = new Map();
    this.connByPlayer = new Map();
    this.goneListeners = [];
    this.boundListeners = [];
    this.endedListeners = [];
    this.io = null;
  }

  // The Socket.IO server whose namespaces carry the pushes.
  useServer(io) {
    this.io = io;
  }

  // Called when the last connection of a player goes away (closed, logged out, replaced).
  onPlayerGone(listener) {
    this.goneListeners.push(listener);
  }

  // listener(playerId, { login }) is called when a connection is bound to a player: at a login
  // (login true) or a resumed session.
  onPlayerBound(listener) {
    this.boundListeners.push(listener);
  }

  // Called when a player's session is ended here (endPlayer), for the other processes of a group.
  onPlayerEnded(listener) {
    this.endedListeners.push(listener);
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
    const playerId = this.playerByConn.get(conn);
    if (playerId) socket.join(playerRoom(playerId));
    socket.once('disconnect', () => sockets.delete(socket));
  }

  playerOf(socket) {
    return this.playerByConn.get(socket.conn) || '';
  }

  // Binds the connection to the player; returns the connection the player was bound to before,
  // if it was another one. login: the binding is a login (not a resumed session).
  bind(conn, playerId, { login = false } = {}) {
    const current = this.playerByConn.get(conn);
    if (current === playerId) return null;
    if (current) this.unbind(conn);
    const previous = this.connByPlayer.get(playerId);
    if (previous) this.release(previous, playerId);
    this.playerByConn.set(conn, playerId);
    this.connByPlayer.set(playerId, conn);
    for (const socket of this.socketsByConn.get(conn) ?? []) socket.join(playerRoom(playerId));
    for (const listener of this.boundListeners) listener(playerId, { login });
    return previous && previous !== conn ? previous : null;
  }

  unbind(conn) {
    const playerId = this.playerByConn.get(conn);
    if (!playerId) return;
    this.release(conn, playerId);
    if (this.connByPlayer.get(playerId) === conn) {
      this.connByPlayer.delete(playerId);
      for (const listener of this.goneListeners) listener(playerId);
    }
  }

  // The connection no longer speaks for the player, and its sockets leave the player's rooms.
  release(conn, playerId) {
    this.playerByConn.delete(conn);
    for (const socket of this.socketsByConn.get(conn) ?? []) {
      for (const room of [...socket.rooms]) if (room === playerRoom(playerId) || ownTableRoom(room, playerId)) socket.leave(room);
    }
  }

  // The player logged in on another process of the group: the connection bound here stops
  // speaking for the player, as one replaced by a login here does. Answers that connection.
  replaced(playerId) {
    const conn = this.connByPlayer.get(playerId);
    if (!conn) return null;
    this.release(conn, playerId);
    this.connByPlayer.delete(playerId);
    return conn;
  }

  // Ends the player's session: the connection bound to the player (one at most, as a new binding
  // replaces the old) is unbound and, unless it is `keep` (the connection asking, which stays
  // open for another login), closed with all its sockets.
  endPlayer(playerId, keep = null) {
    this.endHere(playerId, keep);
    for (const listener of this.endedListeners) listener(playerId);
  }

  // endPlayer on this process alone (one of a group told of a session ended on another).
  endHere(playerId, keep = null) {
    const conn = this.connByPlayer.get(playerId);
    if (!conn) return;
    this.unbind(conn);
    if (conn !== keep) conn.close();
  }

  // Whether the player has a connection bound on this process.
  isOnline(playerId) {
    return this.connByPlayer.has(playerId);
  }

  // The players of ids with a connection bound on this process or, in a group, on any other.
  async onlineAmong(ids) {
    const online = new Set(ids.filter((id) => this.isOnline(id)));
    const others = ids.filter((id) => !online.has(id));
    // Before the server listens nobody is connected anywhere it could see.
    if (others.length === 0 || !this.io) return online;
    const wanted = new Map(others.map((id) => [playerRoom(id), id]));
    for (const socket of await this.io.of('/').in([...wanted.keys()]).fetchSockets()) {
      for (const room of socket.rooms) if (wanted.has(room)) online.add(wanted.get(room));
    }
    return online;
  }

  async isOnlineAnywhere(playerId) {
    return (await this.onlineAmong([playerId])).has(playerId);
  }

  // The sockets of a connection on one namespace (by name, e.g. "/" or "/teenpatti").
  socketsOfConn(conn, namespace) {
    const sockets = conn ? this.socketsByConn.get(conn) : null;
    return sockets ? [...sockets].filter((socket) => socket.nsp.name === namespace && socket.connected) : [];
  }

  // The sockets on one namespace of the connection bound to the player here.
  socketsOf(playerId, namespace) {
    return this.socketsOfConn(this.connByPlayer.get(playerId), namespace);
  }

  emitTo(playerId, namespace, event, record) {
    this.io.of(namespace).to(playerRoom(playerId)).emit(event, record);
  }
}
