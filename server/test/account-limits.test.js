// Accounts against guessing and flooding: Facebook logins need the Facebook service's token,
// codes and passwords are throttled per account and per address, sign-ups are rationed, and a
// password reset ends the connections logged in before it. The attacker connects from another
// loopback address than the players it harms.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { io, Manager } from 'socket.io-client';
import { FairQueue, Throttle } from '../src/attempts.js';
import {
  connected, facebookUser, location, registration, request, signedIn, startServer, userLogin,
} from './support/server.js';

const attackerAddress = '127.0.0.2';
// These tests pipeline hundreds of requests on one connection; the per-connection request
// limits (limits.test.js) are set out of their way.
const pipelined = { requestRate: { perSecond: 10_000, burst: 10_000 } };

// A socket on the default namespace whose connection comes from `address`.
function from(env, address) {
  return io(`${env.url}/`, { transports: ['websocket'], forceNew: true, reconnection: false, localAddress: address });
}

const pending = [];
const closeLater = (socket) => {
  pending.push(socket);
  return socket;
};
after(() => pending.forEach((socket) => socket.disconnect()));

async function otpOf(env, playerId, purpose) {
  const res = await fetch(`${env.url}/test/otp?playerId=${playerId}&purpose=${purpose}`);
  return res.ok ? (await res.json()).code : '';
}

const messages = (answers) => answers.map((answer) => answer.message);
const count = (answers, message) => answers.filter((answer) => answer.message === message).length;
const startsWith = (answers, text) => answers.filter((answer) => answer.message.startsWith(text)).length;
const wrongGuess = (i) => String(100000 + i * 7919).slice(-6);

describe('Facebook logins', () => {
  let env;
  before(async () => {
    env = await startServer(pipelined);
  });
  after(() => env.close());

  const facebookLogin = (fbPlayerId, fbAccessToken) => ({
    deviceId: 'd', isFbLogin: true, name: 'Nila', emailMobile: 'nila@fb.com', fbPlayerId, platform: 'Linux',
    ...location, fcmToken: '', imeiNumber: '', ...(fbAccessToken === undefined ? {} : { fbAccessToken }),
  });

  const refused = [
    ['without a token', (nila) => facebookLogin(nila.id)],
    ['with an empty token', (nila) => facebookLogin(nila.id, '')],
    ['with a made-up token', (nila) => facebookLogin(nila.id, 'a'.repeat(48))],
    ['with the token of another Facebook user', (nila, other) => facebookLogin(nila.id, other.accessToken)],
    ['with a token after the Facebook logout', (nila, other, old) => facebookLogin(old.id, old.accessToken)],
  ];
  for (const [title, payload] of refused) {
    it(`refuses a Facebook login ${title}`, async () => {
      const nila = await facebookUser(env, 'Nila', 'nila@example.com');
      const other = await facebookUser(env, 'Other', 'other@example.com');
      const old = await facebookUser(env, 'Gone', 'gone@example.com');
      await fetch(`${env.url}/stand-in/facebook/logout?access_token=${old.accessToken}`, { method: 'POST' });
      const answer = await request(closeLater(env.connect('/')), 'LoginPlayer', payload(nila, other, old));
      assert.deepEqual([answer.status, answer.message], ['fail', 'Facebook login failed. Please try again.']);
    });
  }

  it('logs in with the token the Facebook service issued for that id, as the last key', async () => {
    const nila = await facebookUser(env, 'Nila', 'nila@example.com');
    const answer = await request(closeLater(env.connect('/')), 'LoginPlayer', facebookLogin(nila.id, nila.accessToken));
    assert.equal(answer.status, 'success');
    assert.equal(answer.result.name, 'Nila');
  });
});

describe('one-time codes against guessing', () => {
  // Each flow asks for a code for the victim and guesses it, from the attacker's address.
  const flows = [
    {
      title: 'recovery codes ("ForgotPassword", "RecoverAccount")',
      purpose: 'recover',
      async setup(env) {
        const { player } = await signedIn(env, 'victim');
        return { socket: closeLater(from(env, attackerAddress)), playerId: player.playerId };
      },
      ask: (socket) => request(socket, 'ForgotPassword', { deviceId: 'd', emailMobile: 'victim@mail.com', ip: '' }),
      guess: (socket, playerId, otp) => request(socket, 'RecoverAccount', {
        deviceId: 'd', playerId, otp, password: 'taken-over', ip: '',
      }),
    },
    {
      title: 'mobile codes ("SendOtp", "OtpVerify")',
      purpose: 'verify',
      async setup(env) {
        const socket = closeLater(from(env, attackerAddress));
        await request(socket, 'RegisterPlayer', registration('claimer'));
        const login = await request(socket, 'LoginPlayer', userLogin('claimer'));
        return { socket, playerId: login.result.playerId };
      },
      ask: (socket, playerId) => request(socket, 'SendOtp', { playerId, Mobile: '9000000077' }),
      guess: (socket, playerId, otp) => request(socket, 'OtpVerify', { playerId, otp }),
    },
  ];

  for (const flow of flows) {
    it(`stops pipelined guessing of ${flow.title} with a lockout across codes`, async () => {
      let clock = Date.now();
      const env = await startServer({ ...pipelined, now: () => clock });
      try {
        const { config } = env.server.accounts;
        const { socket, playerId } = await flow.setup(env);
        assert.equal((await flow.ask(socket, playerId)).status, 'success');
        // Every sixth request asks for a new code, which must not give new tries.
        const sent = Array.from({ length: 300 }, (_, i) => (i % 6 === 0
          ? flow.ask(socket, playerId).then((answer) => ({ kind: 'ask', answer }))
          : flow.guess(socket, playerId, wrongGuess(i)).then((answer) => ({ kind: 'guess', answer }))));
        const answers = await Promise.all(sent);
        const guesses = answers.filter((a) => a.kind === 'guess').map((a) => a.answer);
        const asks = answers.filter((a) => a.kind === 'ask').map((a) => a.answer);

        assert.equal(count(guesses, 'Invalid OTP.'), config.otpFailuresPerAccount);
        assert.equal(startsWith(guesses, 'Too many wrong codes. Please try again in '), guesses.length - config.otpFailuresPerAccount);
        assert.equal(count(asks, 'Too many codes were requested. Please try again in 60 minutes.'),
          asks.length + 1 - config.otpCodesPerAccountPerHour);

        // Locked out, the right code does not work either.
        const right = await otpOf(env, playerId, flow.purpose);
        assert.match(right, /^\d{6}$/);
        const locked = await flow.guess(socket, playerId, right);
        assert.deepEqual([locked.status, locked.message], ['fail', 'Too many wrong codes. Please try again in 5 minutes.']);

        // An hour later the account gets codes again, and the right one works.
        clock += 61 * 60 * 1000;
        assert.equal((await flow.ask(socket, playerId)).status, 'success');
        const fresh = await otpOf(env, playerId, flow.purpose);
        assert.equal((await flow.guess(socket, playerId, fresh)).status, 'success');
      } finally {
        await env.close();
      }
    });
  }

  it('counts code requests per address, known contacts or not', async () => {
    const env = await startServer({ ...pipelined, otpCodesPerAddressPerHour: 4 });
    try {
      await signedIn(env, 'known');
      const attacker = closeLater(from(env, attackerAddress));
      const contacts = ['known@mail.com', 'nobody1@mail.com', 'nobody2@mail.com', 'known@mail.com', 'known@mail.com', 'nobody3@mail.com'];
      const answers = [];
      for (const emailMobile of contacts) answers.push(await request(attacker, 'ForgotPassword', { deviceId: 'd', emailMobile, ip: '' }));
      assert.deepEqual(messages(answers).slice(4), Array(2).fill('Too many codes were requested. Please try again in 60 minutes.'));
      const elsewhere = await request(closeLater(env.connect('/')), 'ForgotPassword', { deviceId: 'd', emailMobile: 'known@mail.com', ip: '' });
      assert.equal(elsewhere.status, 'success');
    } finally {
      await env.close();
    }
  });

  it('answers guesses for an unknown player id as for a real one, lockout included', async () => {
    const env = await startServer(pipelined);
    try {
      const { player } = await signedIn(env, 'real');
      const guessFor = async (playerId, address) => {
        const socket = closeLater(from(env, address));
        const answers = [];
        for (let i = 0; i < 7; i++) {
          answers.push(await request(socket, 'RecoverAccount', { deviceId: 'd', playerId, otp: wrongGuess(i), password: 'newpass1', ip: '' }));
        }
        return messages(answers);
      };
      await request(closeLater(env.connect('/')), 'ForgotPassword', { deviceId: 'd', emailMobile: 'real@mail.com', ip: '' });
      const real = await guessFor(player.playerId, '127.0.0.3');
      const unknown = await guessFor('0123456789abcdef01234567', '127.0.0.4');
      assert.deepEqual(unknown, real);
      assert.equal(real.at(-1), 'Too many wrong codes. Please try again in 5 minutes.');
    } finally {
      await env.close();
    }
  });
});

describe('password logins and sign-ups against floods', () => {
  let clock;
  let env;
  before(async () => {
    clock = Date.now();
    env = await startServer({ ...pipelined, now: () => clock, signupsPerAddressPerHour: 3 });
    for (const name of ['owner', 'bystander']) {
      assert.equal((await request(closeLater(env.connect('/')), 'RegisterPlayer', registration(name))).status, 'success');
    }
  });
  after(() => env.close());

  it('checks a few of 400 pipelined wrong passwords and throttles the rest, while another account logs in', async () => {
    const { config } = env.server.accounts;
    const attacker = closeLater(from(env, attackerAddress));
    await connected(attacker);
    const flood = Array.from({ length: 400 }, (_, i) => request(attacker, 'LoginPlayer', userLogin('owner', `guess-${i}`)));
    const bystander = request(closeLater(env.connect('/')), 'LoginPlayer', userLogin('bystander'));
    const answers = await Promise.all(flood);
    assert.equal((await bystander).status, 'success');
    assert.equal(count(answers, 'Invalid username or password.'), config.loginFailuresPerAccount);
    assert.equal(startsWith(answers, 'Too many login attempts. Please try again in '), 400 - config.loginFailuresPerAccount);

    // The user name waits, from any address, even with the right password; then it logs in.
    const owner = closeLater(env.connect('/'));
    const waiting = await request(owner, 'LoginPlayer', userLogin('OWNER'));
    assert.deepEqual([waiting.status, waiting.message], ['fail', 'Too many login attempts. Please try again in 2 seconds.']);
    clock += 2000;
    assert.equal((await request(owner, 'LoginPlayer', userLogin('owner'))).status, 'success');
  });

  it('throttles an address guessing many user names, and not the others', async () => {
    const { config } = env.server.accounts;
    const attacker = closeLater(from(env, '127.0.0.5'));
    const answers = await Promise.all(Array.from({ length: 400 }, (_, i) => request(attacker, 'LoginPlayer', userLogin(`name${i}`, 'password1'))));
    const checked = count(answers, 'Invalid username or password.');
    // Checks already running when the allowance ran out still answer.
    assert.ok(checked >= config.loginFailuresPerAddress && checked < config.loginFailuresPerAddress + config.passwordChecksAtOnce, `${checked}`);
    assert.equal(startsWith(answers, 'Too many login attempts. Please try again in '), 400 - checked);
    assert.equal((await request(closeLater(env.connect('/')), 'LoginPlayer', userLogin('bystander'))).status, 'success');
  });

  it('refuses sign-ups past the limit of the address, Facebook ones included', async () => {
    const attacker = closeLater(from(env, '127.0.0.6'));
    const answers = await Promise.all(Array.from({ length: 10 }, (_, i) => request(attacker, 'RegisterPlayer', registration(`flood${i}`))));
    assert.equal(count(answers, 'Registration successful. Please log in.'), 3);
    assert.equal(count(answers, 'Too many accounts were made from your network. Please try again in 60 minutes.'), 7);
    const fb = await facebookUser(env, 'Flood', 'flood@example.com');
    const fbLogin = await request(attacker, 'LoginPlayer', {
      deviceId: 'd', isFbLogin: true, name: 'Flood', emailMobile: '', fbPlayerId: fb.id, platform: 'Linux', ...location,
      fcmToken: '', imeiNumber: '', fbAccessToken: fb.accessToken,
    });
    assert.equal(fbLogin.message, 'Too many accounts were made from your network. Please try again in 60 minutes.');
    assert.equal((await request(closeLater(env.connect('/')), 'RegisterPlayer', registration('elsewhere'))).status, 'success');
    clock += 60 * 60 * 1000 + 1;
    assert.equal((await request(attacker, 'RegisterPlayer', registration('next-hour'))).status, 'success');
  });
});

describe('a password reset and a logout end the sessions', () => {
  let env;
  before(async () => {
    env = await startServer(pipelined);
  });
  after(() => env.close());

  async function loggedIn(username) {
    const manager = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
    const main = env.connect('/', { manager });
    await request(main, 'RegisterPlayer', registration(username));
    const login = await request(main, 'LoginPlayer', userLogin(username));
    const game = env.connect('/teenpatti', { manager });
    await connected(game);
    return { main, game, id: login.result.playerId, token: login.result.sessionToken };
  }

  it('disconnects a connection logged in before "RecoverAccount"', async () => {
    const old = await loggedIn('reset-me');
    const gone = Promise.all([old.main, old.game].map((socket) => new Promise((resolve) => socket.once('disconnect', resolve))));
    const other = closeLater(env.connect('/'));
    await request(other, 'ForgotPassword', { deviceId: 'd', emailMobile: 'reset-me@mail.com', ip: '' });
    const otp = await otpOf(env, old.id, 'recover');
    assert.equal((await request(other, 'RecoverAccount', { deviceId: 'd', playerId: old.id, otp, password: 'fresh-pass', ip: '' })).status, 'success');
    await gone;
    const back = closeLater(env.connect('/', { auth: { token: old.token } }));
    assert.equal((await request(back, 'UpdatePlayerSocket', { playerId: old.id })).status, 'fail');
    assert.equal((await request(other, 'PlayerProfile', { playerId: old.id })).status, 'fail');
  });

  it('keeps the connection that logs out open for the next login, acting for nobody', async () => {
    const self = await loggedIn('leaves');
    assert.equal((await request(self.main, 'LogOut', { playerId: self.id })).status, 'success');
    assert.equal((await request(self.game, 'JoinRoom', { playerId: self.id })).status, 'fail');
    assert.equal(self.main.connected, true);
    assert.equal((await request(self.main, 'LoginPlayer', userLogin('leaves'))).status, 'success');
  });
});

describe('attempt limits', () => {
  it('doubles the wait with every failure past the allowance and forgets failures later', () => {
    let now = 0;
    const throttle = new Throttle({ free: 3, baseMs: 1000, maxMs: 5000, forgetMs: 60_000, now: () => now });
    const waits = [];
    for (let i = 0; i < 7; i++) {
      throttle.fail('k');
      waits.push(throttle.waitMs('k'));
    }
    assert.deepEqual(waits, [0, 0, 1000, 2000, 4000, 5000, 5000]);
    now += 5000 + 60_001;
    assert.equal(throttle.waitMs('k'), 0);
    throttle.fail('k');
    assert.equal(throttle.waitMs('k'), 0, 'the failures before were forgotten');
  });

  it('counts attempts in flight against the allowance, and a success forgives', () => {
    const throttle = new Throttle({ free: 2, baseMs: 1000, maxMs: 5000, forgetMs: 60_000, inFlight: true, now: () => 0 });
    throttle.begin('k');
    assert.equal(throttle.waitMs('k'), 0);
    throttle.begin('k');
    assert.equal(throttle.waitMs('k'), 1000);
    throttle.end('k', true);
    throttle.end('k', false);
    throttle.clear('k');
    throttle.fail('k');
    assert.equal(throttle.waitMs('k'), 0);
  });

  it('gives each waiting key a turn before a key with many tasks runs again', async () => {
    const queue = new FairQueue(1);
    const started = [];
    const task = (name) => () => {
      started.push(name);
      return new Promise((resolve) => setImmediate(resolve));
    };
    const runs = ['a1', 'a2', 'a3', 'a4'].map((name) => queue.run('a', task(name)));
    runs.push(queue.run('b', task('b1')));
    await Promise.all(runs);
    assert.deepEqual(started, ['a1', 'b1', 'a2', 'a3', 'a4']);
  });
});
