// One socket write per connection and piece of work. A move sends several pushes to every seat
// of its table (the action, the next turn, a seen button ...), and Engine.IO would write each
// packet as soon as it is queued: one system call per push and seat. Here a connection's
// packets wait in its own write buffer until the current piece of work is done (the end of
// the tick) and then leave together, in the order they were queued, in one write of the
// socket. Acknowledgements and pushes of every namespace share that buffer, so what a client
// receives, and in which order, does not change.

// conn: an Engine.IO connection (io.engine's "connection" event).
export function batchWrites(conn) {
  const flushNow = conn.flush.bind(conn);
  let scheduled = false;
  const flushBatch = () => {
    scheduled = false;
    // The TCP socket under the WebSocket; the polling transport writes its batch in one
    // response anyway.
    const socket = conn.transport?.socket?._socket;
    if (typeof socket?.cork !== 'function') return flushNow();
    socket.cork();
    try {
      flushNow();
    } finally {
      socket.uncork();
    }
  };
  conn.flush = () => {
    if (scheduled) return;
    scheduled = true;
    process.nextTick(flushBatch);
  };
}
