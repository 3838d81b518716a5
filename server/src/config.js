// Settings of the game server. Every value can be overridden from the command line (main.js)
// or by the options given to createGameServer (tests).

export const defaults = Object.freeze({
  host: '127.0.0.1',
  port: 5141,
  dataDir: '',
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
  // A disconnected player keeps the seat this long.
  graceSeconds: 60,
  otpSeconds: 300,
  otpAttempts: 5,
  sessionDays: 30,
  // Largest uploaded picture (decoded PNG bytes).
  maxPictureBytes: 2 * 1024 * 1024,
});

export function makeConfig(overrides = {}) {
  const config = { ...defaults };
  for (const [key, value] of Object.entries(overrides)) {
    if (value !== undefined && key in defaults) config[key] = value;
  }
  return config;
}
