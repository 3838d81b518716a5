// Settings of the game server. Every value can be overridden from the command line (main.js)
// or by the options given to createGameServer (tests).

export const defaults = Object.freeze({
  host: '127.0.0.1',
  port: 5141,
  dataDir: '',
  // A PostgreSQL database (postgres://user@host:port/name) to keep everything in instead of the
  // SQLite file of the data folder, which keeps the pictures and the store's key either way.
  postgres: '',
  // One process of a group (see cluster.js): the Redis server the group shares (redis://host:port,
  // needs postgres too), this process's name in the group (host name and process id without
  // one), how long a lease of a table or of the timed jobs lasts unless renewed (renewed three
  // times as often), and how long a request forwarded to another process may take.
  redis: '',
  nodeId: '',
  leaseMs: 3000,
  forwardTimeoutMs: 5000,
  test: false,
  // The table engine's steps run this many times faster (see tables.js); main.js takes it only
  // together with test.
  timeScale: 1,
  // Balance of a new account and the reward for confirming a mobile number.
  startingChips: 1_000_000,
  startingDiamonds: 10,
  verifyRewardChips: 10_000_000,
  // Pre-check: versions below minVersion must update; listed addresses are refused.
  minVersion: '0.0.0',
  storeLinkAndroid: 'https://play.google.com/store/apps/details?id=com.velmora.teenpatti',
  storeLinkIos: 'https://apps.apple.com/app/velmora-teen-patti/id0000000000',
  blockedAddresses: [],
  // The proxies whose X-Forwarded-For names the address a connection comes from (the HAProxy in
  // front of a group); every other peer is taken as the client itself.
  trustedProxies: [],
  // A disconnected player keeps the seat this long.
  graceSeconds: 60,
  otpSeconds: 300,
  otpAttempts: 5,
  // One-time codes (mobile verification and password recovery): codes handed out per account and
  // purpose and per address within an hour; after the allowed wrong codes of an account (across
  // all its codes) or of an address, entering codes waits otpLockoutSeconds, doubling with every
  // further wrong code up to otpMaxLockoutSeconds.
  otpCodesPerAccountPerHour: 5,
  otpCodesPerAddressPerHour: 20,
  otpFailuresPerAccount: 5,
  otpFailuresPerAddress: 20,
  otpLockoutSeconds: 300,
  otpMaxLockoutSeconds: 24 * 3600,
  // Password logins: after the allowed wrong passwords of a user name or of an address, each
  // further attempt waits loginDelaySeconds, doubling with every failure up to
  // loginMaxDelaySeconds. Failures of logins and codes are forgotten failureMemoryMinutes after
  // the last one. At most passwordChecksAtOnce password hashes run at once, shared fairly between
  // addresses. Accounts made per address within an hour (sign-ups and first Facebook logins).
  loginFailuresPerAccount: 5,
  loginFailuresPerAddress: 20,
  loginDelaySeconds: 2,
  loginMaxDelaySeconds: 15 * 60,
  failureMemoryMinutes: 60,
  passwordChecksAtOnce: 3,
  signupsPerAddressPerHour: 20,
  sessionDays: 30,
  // Largest uploaded picture (decoded PNG bytes), its largest width × height (read from the PNG
  // header before anything is decoded), and how many uploads are decoded at once (one worker
  // thread each).
  maxPictureBytes: 2 * 1024 * 1024,
  maxPicturePixels: 1024 * 1024,
  pictureWorkers: 2,
  // Flood limits of one connection, as token buckets ({ perSecond, burst }: `burst` at once,
  // refilled at `perSecond`). Requests past their bucket answer "fail"; a connection refused
  // more often than refusalRate allows is closed. byteRate counts the bytes of every message;
  // a single message over maxMessageBytes closes the connection at once.
  chatRate: { perSecond: 1, burst: 10 },
  moveRate: { perSecond: 5, burst: 20 },
  requestRate: { perSecond: 20, burst: 100 },
  byteRate: { perSecond: 1024 * 1024, burst: 4 * 1024 * 1024 },
  refusalRate: { perSecond: 2, burst: 50 },
  maxMessageBytes: 4 * 1024 * 1024,
  // Connections open at once from one address; more are refused at the handshake. A connection
  // closed past its refusals keeps its place for floodPenaltySeconds.
  maxConnectionsPerAddress: 32,
  floodPenaltySeconds: 30,
  // High-Low: the bounds of a bet, the guesses of one game (it deals one card more) and the
  // multiplier of a win.
  hiLowMinBet: 100,
  hiLowMaxBet: 100_000,
  hiLowGuesses: 5,
  hiLowMultiplier: 3,
  // Scratch card: the fee of a card in diamonds (the fifth card of every series of five is free)
  // and the prize table, drawn by weight; its largest amount is the prize announced.
  scratchFeeDiamonds: 1,
  scratchPrizes: [
    { amount: 0, weight: 40 },
    { amount: 1_000, weight: 25 },
    { amount: 2_500, weight: 15 },
    { amount: 5_000, weight: 10 },
    { amount: 10_000, weight: 6 },
    { amount: 25_000, weight: 3 },
    { amount: 100_000, weight: 1 },
  ],
  // Lucky draw: minutes between draws (draws fall on whole multiples of it), the prize of every
  // holder of the drawn card, and the free cards of one player per day (UTC).
  luckyDrawMinutes: 10,
  luckyDrawPrize: 250_000,
  luckyDrawFreeCardsPerDay: 3,
  // Weekly contest: the chips paid to the players in places 1, 2 and 3 of a week.
  weeklyContestPrizes: [1_000_000, 500_000, 250_000],
});

export function makeConfig(overrides = {}) {
  const config = { ...defaults };
  for (const [key, value] of Object.entries(overrides)) {
    if (value !== undefined && key in defaults) config[key] = value;
  }
  return config;
}
