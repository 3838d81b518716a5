// Player accounts: registration, the two logins, session tokens, one-time codes, recovery,
// balances, round statistics and the daily bonus. Passwords are scrypt hashes compared in
// constant time; tokens are random and stored only as hashes, one-time codes live in memory.
// Wrong passwords and wrong codes are throttled per account and per address, codes and new
// accounts are rationed per hour, and the password hashing is shared fairly between addresses.

import crypto from 'node:crypto';
import { promisify } from 'node:util';
import { FairQueue, Quota, Throttle, waitText } from './attempts.js';
import { RequestError } from './errors.js';
import { visibleText } from './validate.js';

const scrypt = promisify(crypto.scrypt);
const scryptParams = { N: 16384, r: 8, p: 1 };
const keyLength = 32;

async function hashPassword(password) {
  const salt = crypto.randomBytes(16);
  const key = await scrypt(password, salt, keyLength, scryptParams);
  return `scrypt$${scryptParams.N}$${scryptParams.r}$${scryptParams.p}$${salt.toString('base64')}$${key.toString('base64')}`;
}

// A hash of a random password, compared against when the user name is unknown, so that a wrong
// user name costs as much time as a wrong password.
const dummyHash = await hashPassword(crypto.randomBytes(16).toString('hex'));

async function verifyPassword(password, stored) {
  const parts = (stored || dummyHash).split('$');
  if (parts.length !== 6 || parts[0] !== 'scrypt') return false;
  const [, N, r, p, salt, expected] = parts;
  const expectedKey = Buffer.from(expected, 'base64');
  const key = await scrypt(password, Buffer.from(salt, 'base64'), expectedKey.length, {
    N: Number(N), r: Number(r), p: Number(p),
  });
  return crypto.timingSafeEqual(key, expectedKey) && Boolean(stored);
}

const sha256 = (text) => crypto.createHash('sha256').update(text).digest('hex');

// Compares two codes in time that depends on neither, whatever their lengths.
function sameCode(given, expected) {
  const digest = (text) => crypto.createHash('sha256').update(text).digest();
  return crypto.timingSafeEqual(digest(typeof given === 'string' ? given : ''), digest(expected));
}

function refuse(waitMs, what) {
  if (waitMs > 0) throw new RequestError(`${what} Please try again in ${waitText(waitMs)}.`);
}

const tooManyLogins = 'Too many login attempts.';
const tooManyCodes = 'Too many codes were requested.';
const tooManyWrongCodes = 'Too many wrong codes.';
const tooManySignups = 'Too many accounts were made from your network.';

export const BonusCycle = Object.freeze([
  { bonusDayNumber: 1, bonusChips: 1000, bonusDiamonds: 0, isSurprise: false },
  { bonusDayNumber: 2, bonusChips: 2000, bonusDiamonds: 0, isSurprise: false },
  { bonusDayNumber: 3, bonusChips: 3000, bonusDiamonds: 1, isSurprise: false },
  { bonusDayNumber: 4, bonusChips: 5000, bonusDiamonds: 0, isSurprise: false },
  { bonusDayNumber: 5, bonusChips: 7500, bonusDiamonds: 2, isSurprise: false },
  { bonusDayNumber: 6, bonusChips: 10000, bonusDiamonds: 0, isSurprise: false },
  { bonusDayNumber: 7, bonusChips: 25000, bonusDiamonds: 5, isSurprise: true },
]);

// Where a code was "sent", as the stand-in of the SMS and mail gateways shows it: a mobile number
// with all but its first and last two digits hidden, an e-mail address with all of its name but
// the first two characters hidden.
export function codeRecipient(contact) {
  const text = String(contact ?? '');
  const at = text.indexOf('@');
  if (at >= 0) {
    const name = text.slice(0, at);
    return `e-mail ${name.slice(0, 2)}${'x'.repeat(Math.max(0, name.length - 2))}${text.slice(at)}`;
  }
  if (text.length <= 4) return `mobile ${'x'.repeat(text.length)}`;
  return `mobile ${text.slice(0, 2)}${'x'.repeat(text.length - 4)}${text.slice(-2)}`;
}

const dayKey = (ms) => new Date(ms).toISOString().slice(0, 10);

export class Accounts {
  constructor(storage, config, { now = () => Date.now(), log }) {
    this.config = config;
    this.now = now;
    this.log = log;
    this.otps = new Map(); // `${purpose}:${playerId}` -> { code, mobile, expires, attempts }
    const hour = 3600 * 1000;
    const forgetMs = config.failureMemoryMinutes * 60 * 1000;
    const login = { baseMs: config.loginDelaySeconds * 1000, maxMs: config.loginMaxDelaySeconds * 1000, forgetMs, now };
    const otp = { baseMs: config.otpLockoutSeconds * 1000, maxMs: config.otpMaxLockoutSeconds * 1000, forgetMs, now };
    this.limits = {
      loginByName: new Throttle({ ...login, free: config.loginFailuresPerAccount, inFlight: true }),
      loginByAddress: new Throttle({ ...login, free: config.loginFailuresPerAddress }),
      otpByAccount: new Throttle({ ...otp, free: config.otpFailuresPerAccount }),
      otpByAddress: new Throttle({ ...otp, free: config.otpFailuresPerAddress }),
      codesByAccount: new Quota({ limit: config.otpCodesPerAccountPerHour, windowMs: hour, now }),
      codesByAddress: new Quota({ limit: config.otpCodesPerAddressPerHour, windowMs: hour, now }),
      signups: new Quota({ limit: config.signupsPerAddressPerHour, windowMs: hour, now }),
    };
    this.passwords = new FairQueue(config.passwordChecksAtOnce);
    this.balanceListeners = [];
    this.profileListeners = [];
    this.codeSteps = Promise.resolve();
    this.storage = storage;
    this.q = {
      byId: 'SELECT * FROM players WHERE id = ?',
      byUsername: 'SELECT * FROM players WHERE username = ?',
      byFb: 'SELECT * FROM players WHERE fb_id = ?',
      byEmailMobile: 'SELECT * FROM players WHERE email_mobile = ? OR (mobile = ? AND is_verified = 1)',
      byUserIdOrName: 'SELECT id FROM players WHERE user_id = ? OR username = ?',
      insert: `INSERT INTO players (id, user_id, username, name, email_mobile, password_hash, fb_id,
        referred_by, device_id, ip, city, region, chips, diamonds, picture_type, created_at)
        VALUES (@id, @user_id, @username, @name, @email_mobile, @password_hash, @fb_id, @referred_by,
        @device_id, @ip, @city, @region, @chips, @diamonds, @picture_type, @created_at)`,
      seen: 'UPDATE players SET device_id = ?, ip = ?, city = ?, region = ? WHERE id = ?',
      setPassword: 'UPDATE players SET password_hash = ? WHERE id = ?',
      verify: 'UPDATE players SET mobile = ?, is_verified = 1, chips = chips + ? WHERE id = ?',
      mobileTaken: 'SELECT id FROM players WHERE mobile = ? AND is_verified = 1 AND id <> ?',
      debit: 'UPDATE players SET chips = chips - @amount WHERE id = @id AND chips >= @amount',
      debitDiamonds: 'UPDATE players SET diamonds = diamonds - @amount WHERE id = @id AND diamonds >= @amount',
      credit: 'UPDATE players SET chips = chips + @chips, diamonds = diamonds + @diamonds WHERE id = @id',
      insertSession: 'INSERT INTO sessions (token_hash, player_id, expires_at) VALUES (?, ?, ?)',
      session: 'SELECT player_id, expires_at FROM sessions WHERE token_hash = ?',
      dropSessions: 'DELETE FROM sessions WHERE player_id = ?',
      dropExpired: 'DELETE FROM sessions WHERE expires_at <= ?',
      picture: 'UPDATE players SET picture_type = ?, picture_file = ?, avatar_id = ? WHERE id = ?',
      round: `UPDATE players SET games_played = games_played + 1, games_won = games_won + @won,
        biggest_chips_won = CASE WHEN biggest_chips_won > @chipsWon THEN biggest_chips_won ELSE @chipsWon END,
        highest_chips = CASE WHEN highest_chips > chips THEN highest_chips ELSE chips END WHERE id = @id`,
      bestHand: 'UPDATE players SET best_hand = ? WHERE id = ?',
      bonus: `UPDATE players SET bonus_day = @day, bonus_date = @date, chips = chips + @chips,
        diamonds = diamonds + @diamonds WHERE id = @id AND bonus_date <> @date`,
    };
  }

  onBalanceChange(listener) {
    this.balanceListeners.push(listener);
  }

  notifyBalance(playerId) {
    for (const listener of this.balanceListeners) listener(playerId);
  }

  // listener(playerId) learns of a new name or picture of the player.
  onProfileChange(listener) {
    this.profileListeners.push(listener);
  }

  // tx: the transaction to read in (see storage/index.js), the storage itself without one.
  async get(playerId, tx = this.storage) {
    return typeof playerId === 'string' && playerId ? tx.get(this.q.byId, [playerId]) : undefined;
  }

  async #newIdentity() {
    const id = crypto.randomBytes(12).toString('hex');
    // A short public number, shown to players and used as a referral code.
    let userId;
    do {
      userId = String(crypto.randomInt(10_000_000, 100_000_000));
    } while (await this.storage.get(this.q.byUserIdOrName, [userId, null]));
    return { id, userId };
  }

  // address: where the request came from (the connection's, not what the request says).
  async register({ name, username, emailMobile, password, referralCode, deviceId, ip, city, region }, address) {
    if (await this.storage.get(this.q.byUsername, [username])) throw new RequestError('This username is already taken.');
    const contact = emailMobile.toLowerCase();
    if (await this.storage.get(this.q.byEmailMobile, [contact, contact])) {
      throw new RequestError('An account with this email or mobile number already exists.');
    }
    let referredBy = null;
    if (referralCode) {
      const referrer = await this.storage.get(this.q.byUserIdOrName, [referralCode, referralCode]);
      if (!referrer) throw new RequestError('Enter valid referral code');
      referredBy = referrer.id;
    }
    refuse(this.limits.signups.take(address), tooManySignups);
    try {
      const passwordHash = await this.passwords.run(address, () => hashPassword(password));
      const { id, userId } = await this.#newIdentity();
      await this.storage.run(this.q.insert, {
        id, user_id: userId, username, name: name.trim(), email_mobile: contact, password_hash: passwordHash,
        fb_id: null, referred_by: referredBy, device_id: deviceId, ip, city, region,
        chips: this.config.startingChips, diamonds: this.config.startingDiamonds, picture_type: 'avatar',
        created_at: this.now(),
      });
      return this.get(id);
    } catch (error) {
      this.limits.signups.giveBack(address);
      // Two registrations of one name racing through the scrypt wait: the unique index decides.
      if (error.uniqueViolation) throw new RequestError('This username is already taken.');
      throw error;
    }
  }

  // The throttles apply to a user name whether or not an account has it, so that their answers
  // tell nothing about which names exist.
  async loginByUsername(username, password, address) {
    const name = username.toLowerCase();
    const { loginByName, loginByAddress } = this.limits;
    refuse(Math.max(loginByName.waitMs(name), loginByAddress.waitMs(address)), tooManyLogins);
    loginByName.begin(name);
    let outcome = 'refused';
    try {
      return await this.passwords.run(address, async () => {
        // Failures of the same address may have come in while this attempt waited its turn.
        refuse(loginByAddress.waitMs(address), tooManyLogins);
        outcome = 'failed';
        const player = await this.storage.get(this.q.byUsername, [username]);
        const ok = await verifyPassword(password, player?.password_hash);
        // A password changed while the hash was computed: the old one no longer logs in.
        if (!ok || !player || (await this.get(player.id))?.password_hash !== player.password_hash) {
          throw new RequestError('Invalid username or password.');
        }
        outcome = 'ok';
        return player;
      });
    } finally {
      loginByName.end(name, outcome === 'failed');
      if (outcome === 'failed') loginByAddress.fail(address);
      if (outcome === 'ok') loginByName.clear(name);
    }
  }

  // fbPlayerId has been checked against the Facebook service already.
  async loginByFacebook({ fbPlayerId, name, emailMobile, deviceId, ip, city, region }, address) {
    const existing = await this.storage.get(this.q.byFb, [fbPlayerId]);
    if (existing) return existing;
    refuse(this.limits.signups.take(address), tooManySignups);
    const { id, userId } = await this.#newIdentity();
    const contact = emailMobile ? emailMobile.toLowerCase() : null;
    const contactFree = contact && !(await this.storage.get(this.q.byEmailMobile, [contact, contact]));
    await this.storage.run(this.q.insert, {
      id, user_id: userId, username: null, name: visibleText(name) || 'Player', email_mobile: contactFree ? contact : null,
      password_hash: null, fb_id: fbPlayerId, referred_by: null, device_id: deviceId, ip, city, region,
      chips: this.config.startingChips, diamonds: this.config.startingDiamonds, picture_type: 'fb',
      created_at: this.now(),
    });
    return this.get(id);
  }

  async recordVisit(playerId, { deviceId, ip, city, region }) {
    await this.storage.run(this.q.seen, [deviceId, ip, city, region, playerId]);
  }

  // Session tokens: 256 random bits, handed out once, stored as SHA-256 hashes.
  async issueToken(playerId) {
    const token = crypto.randomBytes(32).toString('base64url');
    const expires = this.now() + this.config.sessionDays * 24 * 3600 * 1000;
    await this.storage.run(this.q.dropExpired, [this.now()]);
    await this.storage.run(this.q.insertSession, [sha256(token), playerId, expires]);
    return token;
  }

  // The player a token belongs to, or '' when it is unknown or expired.
  async tokenOwner(token) {
    if (typeof token !== 'string' || token.length === 0 || token.length > 200) return '';
    const row = await this.storage.get(this.q.session, [sha256(token)]);
    if (!row || row.expires_at <= this.now()) return '';
    return row.player_id;
  }

  async revokeAllTokens(playerId) {
    await this.storage.run(this.q.dropSessions, [playerId]);
  }

  // One-time codes, 6 digits, valid for otpSeconds, a few attempts each, a few codes an hour. The
  // code goes to the server's log, the stand-in for an SMS gateway, with the recipient masked.
  issueOtp(purpose, playerId, contact) {
    refuse(this.limits.codesByAccount.take(`${purpose}:${playerId}`), tooManyCodes);
    const code = String(crypto.randomInt(0, 1_000_000)).padStart(6, '0');
    this.otps.set(`${purpose}:${playerId}`, {
      code, mobile: contact, expires: this.now() + this.config.otpSeconds * 1000, attempts: 0,
    });
    this.log.info(`otp delivery player=${playerId} purpose=${purpose}: code ${code} for ${codeRecipient(contact)}`);
    return code;
  }

  // The pending code, for the test-only route.
  pendingOtp(purpose, playerId) {
    const entry = this.otps.get(`${purpose}:${playerId}`);
    return entry && entry.expires > this.now() ? entry.code : '';
  }

  // The steps of the one-time codes (a request for a code, a check of one) run one at a time in
  // the order they were asked for: a guess never overtakes the code request sent before it
  // while either waits for the storage.
  #codeStep(fn) {
    const result = this.codeSteps.then(fn);
    this.codeSteps = result.catch(() => {});
    return result;
  }

  // Every code request of an address counts, whether or not it ends in a code.
  #codeRequest(address) {
    refuse(this.limits.codesByAddress.take(address), tooManyCodes);
  }

  #refuseLockedOut(key, address) {
    const { otpByAccount, otpByAddress } = this.limits;
    refuse(Math.max(otpByAccount.waitMs(key), otpByAddress.waitMs(address)), tooManyWrongCodes);
  }

  // A wrong code counts against the account, across all its codes, and against the address.
  #wrongCode(key, address) {
    this.limits.otpByAccount.fail(key);
    this.limits.otpByAddress.fail(address);
    throw new RequestError('Invalid OTP.');
  }

  // Consumes the code when it matches; returns the stored entry or throws.
  checkOtp(purpose, playerId, code, address) {
    const key = `${purpose}:${playerId}`;
    this.#refuseLockedOut(key, address);
    const entry = this.otps.get(key);
    if (!entry || entry.expires <= this.now()) {
      this.otps.delete(key);
      throw new RequestError('The OTP has expired. Please request a new one.');
    }
    if (!sameCode(code, entry.code)) {
      entry.attempts += 1;
      if (entry.attempts >= this.config.otpAttempts) this.otps.delete(key);
      this.#wrongCode(key, address);
    }
    this.otps.delete(key);
    this.limits.otpByAccount.clear(key);
    return entry;
  }

  sendVerifyOtp(playerId, mobile, address) {
    return this.#codeStep(async () => {
      this.#codeRequest(address);
      if (await this.storage.get(this.q.mobileTaken, [mobile, playerId])) {
        throw new RequestError('This mobile number is already verified with another account.');
      }
      this.issueOtp('verify', playerId, mobile);
    });
  }

  verifyMobile(playerId, code, address) {
    return this.#codeStep(() => this.#verifyMobileNow(playerId, code, address));
  }

  async #verifyMobileNow(playerId, code, address) {
    const player = await this.get(playerId);
    const entry = this.checkOtp('verify', playerId, code, address);
    if (await this.storage.get(this.q.mobileTaken, [entry.mobile, playerId])) {
      throw new RequestError('This mobile number is already verified with another account.');
    }
    const reward = player.is_verified ? 0 : this.config.verifyRewardChips;
    await this.storage.run(this.q.verify, [entry.mobile, reward, playerId]);
    if (reward) this.notifyBalance(playerId);
  }

  startRecovery(emailMobile, address) {
    return this.#codeStep(() => this.#startRecoveryNow(emailMobile, address));
  }

  async #startRecoveryNow(emailMobile, address) {
    this.#codeRequest(address);
    const contact = emailMobile.toLowerCase();
    const player = await this.storage.get(this.q.byEmailMobile, [contact, contact]);
    if (!player || !player.password_hash) {
      throw new RequestError('No account found with this email or mobile number.');
    }
    this.issueOtp('recover', player.id, contact);
    return player;
  }

  // An unknown player id answers as a wrong code does, lockout included.
  async recover(playerId, code, password, address) {
    await this.#codeStep(async () => {
      if (!(await this.get(playerId))) {
        const key = `recover:${playerId}`;
        this.#refuseLockedOut(key, address);
        this.#wrongCode(key, address);
      }
      this.checkOtp('recover', playerId, code, address);
    });
    const hash = await this.passwords.run(address, () => hashPassword(password));
    await this.storage.transaction(async (tx) => {
      await tx.run(this.q.setPassword, [hash, playerId]);
      await tx.run(this.q.dropSessions, [playerId]);
    });
  }

  // Forgets expired codes and limits that have run out.
  sweep() {
    for (const [key, entry] of this.otps) if (entry.expires <= this.now()) this.otps.delete(key);
    for (const limit of Object.values(this.limits)) limit.sweep();
  }

  // The balance methods take the transaction their change belongs to (the storage itself for
  // a change of its own); each change is one statement that cannot take a balance below zero.
  async chips(playerId, tx = this.storage) {
    return (await this.get(playerId, tx))?.chips ?? 0;
  }

  async debit(playerId, amount, tx = this.storage) {
    if (!Number.isSafeInteger(amount) || amount < 0) return false;
    if (amount === 0) return Boolean(await this.get(playerId, tx));
    const ok = (await tx.run(this.q.debit, { id: playerId, amount })).changes === 1;
    if (ok) this.notifyBalance(playerId);
    return ok;
  }

  async debitDiamonds(playerId, amount, tx = this.storage) {
    if (!Number.isSafeInteger(amount) || amount < 0) return false;
    if (amount === 0) return Boolean(await this.get(playerId, tx));
    const ok = (await tx.run(this.q.debitDiamonds, { id: playerId, amount })).changes === 1;
    if (ok) this.notifyBalance(playerId);
    return ok;
  }

  async credit(playerId, chips, diamonds = 0, tx = this.storage) {
    if (!Number.isSafeInteger(chips) || !Number.isSafeInteger(diamonds) || chips < 0 || diamonds < 0) return false;
    const ok = (await tx.run(this.q.credit, { id: playerId, chips, diamonds })).changes === 1;
    if (ok && (chips || diamonds)) this.notifyBalance(playerId);
    return ok;
  }

  async setPicture(playerId, type, file, avatarId) {
    await this.storage.run(this.q.picture, [type, file, avatarId, playerId]);
    for (const listener of this.profileListeners) listener(playerId);
  }

  // One finished round of one person, once its pot is paid: played, won, the biggest pot won
  // and the most chips held at the end of a round.
  async recordRound({ playerId, won, chipsWon }) {
    await this.storage.run(this.q.round, { id: playerId, won: won ? 1 : 0, chipsWon: Math.max(0, chipsWon || 0) });
  }

  async bestHand(playerId) {
    return JSON.parse((await this.get(playerId))?.best_hand ?? '[]');
  }

  async setBestHand(playerId, cards) {
    await this.storage.run(this.q.bestHand, [JSON.stringify(cards), playerId]);
  }

  // The day of the bonus cycle due now, or 0 when today's bonus was already claimed.
  dueBonusDay(player) {
    const today = dayKey(this.now());
    if (player.bonus_date === today) return 0;
    const yesterday = dayKey(this.now() - 24 * 3600 * 1000);
    if (player.bonus_date === yesterday && player.bonus_day < BonusCycle.length) return player.bonus_day + 1;
    return 1;
  }

  async claimBonus(playerId) {
    const player = await this.get(playerId);
    const day = this.dueBonusDay(player);
    if (!day) throw new RequestError("You have already collected today's bonus.");
    const entry = BonusCycle[day - 1];
    const { changes: changed } = await this.storage.run(this.q.bonus, {
      id: playerId, day, date: dayKey(this.now()), chips: entry.bonusChips, diamonds: entry.bonusDiamonds,
    });
    if (!changed) throw new RequestError("You have already collected today's bonus.");
    this.notifyBalance(playerId);
    return this.get(playerId);
  }
}

export function levelOf(player) {
  const level = 1 + Math.floor(player.games_played / 10);
  const progress = (player.games_played % 10) * 10;
  return { level, progress };
}
