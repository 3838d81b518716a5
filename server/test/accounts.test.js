import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { facebookUser, registration, request, signedIn, startServer, userLogin } from './support/server.js';
import { codeRecipient } from '../src/accounts.js';

async function otpOf(env, playerId, purpose) {
  const res = await fetch(`${env.url}/test/otp?playerId=${playerId}&purpose=${purpose}`);
  return res.ok ? (await res.json()).code : '';
}

describe('accounts', () => {
  let env;
  before(async () => {
    env = await startServer({ startingChips: 50_000, startingDiamonds: 3 });
  });
  after(() => env.close());

  it('registers a new user with the starting balance, without logging in', async () => {
    const socket = env.connect('/');
    const answer = await request(socket, 'RegisterPlayer', registration('meera'));
    assert.equal(answer.status, 'success');
    assert.equal(answer.result.username, 'meera');
    assert.equal(answer.result.name, 'Player meera');
    assert.equal(answer.result.chips, 50_000);
    assert.equal(answer.result.diamonds, 3);
    assert.equal(typeof answer.result.playerId, 'string');
    assert.equal('sessionToken' in answer.result, false);
    const profile = await request(socket, 'PlayerProfile', { playerId: answer.result.playerId });
    assert.equal(profile.status, 'fail', 'registration does not bind the connection');
  });

  const refused = [
    ['empty name', { name: '' }, 'Name can not be empty'],
    ['name of zero-width characters only', { name: '\u200b\u200c\u200d\u2060\ufeff' }, 'Name can not be empty'],
    ['name of control and direction characters only', { name: '\u0000\u001b\r\n\u202e\u2066' }, 'Name can not be empty'],
    ['name longer than 40 characters', { name: 'n'.repeat(41) }, 'Name can not be longer than 40 characters'],
    ['empty user name', { username: '' }, 'Username can not be empty'],
    ['user name with a space', { username: 'raj kumar' }, 'Username can only consist of alphabets, number, - and _'],
    ['empty contact', { emailMobile: '' }, 'Email/Mobile can not be empty'],
    ['nine-digit mobile', { emailMobile: '987654321' }, 'Mobile length must be 10 characters'],
    ['mobile with country code', { emailMobile: '+919876543210' }, 'Invalid email address'],
    ['dot right after @', { emailMobile: 'raj@.mail.com' }, 'Invalid email address'],
    ['four-letter last group', { emailMobile: 'raj@mail.info' }, 'Invalid email address'],
    ['short password', { password: '12345' }, 'Password length can not be less than 6 characters'],
    ['unknown referral code', { referralCode: 'nobody' }, 'Enter valid referral code'],
  ];
  for (const [title, change, message] of refused) {
    it(`refuses a registration with ${title}`, async () => {
      const socket = env.connect('/');
      const answer = await request(socket, 'RegisterPlayer', registration(`user${refused.findIndex((r) => r[0] === title)}`, change));
      assert.deepEqual([answer.status, answer.message], ['fail', message]);
    });
  }

  const cleaned = [
    ['NUL and ESC', 'Ra\u0000j\u001b[31m', 'Raj[31m'],
    ['line breaks', 'Raj\r\nKumar\nSingh', 'Raj Kumar Singh'],
    ['a right-to-left override', '\u202eRaj\u202c', 'Raj'],
    ['isolates and direction marks', '\u2066Raj\u2069\u200f', 'Raj'],
    ['nothing but what shows', 'क्\u200dष Raj 🙂', 'क्\u200dष Raj 🙂'],
    ['40 characters among control characters', `${'n'.repeat(40)}\u0000\u0000`, 'n'.repeat(40)],
  ];
  for (const [title, name, stored] of cleaned) {
    it(`keeps a name with ${title} as ${JSON.stringify(stored)}`, async () => {
      const username = `clean${cleaned.findIndex((c) => c[0] === title)}`;
      const answer = await request(env.connect('/'), 'RegisterPlayer', registration(username, { name }));
      assert.equal(answer.status, 'success', answer.message);
      assert.equal(answer.result.name, stored);
      assert.equal((await env.server.accounts.get(answer.result.playerId)).name, stored);
    });
  }

  it('names a Facebook account whose name shows nothing "Player"', async () => {
    const player = await env.server.accounts.loginByFacebook({
      fbPlayerId: '20002', name: '\u202e\u200b\u0000', emailMobile: '', deviceId: 'd', ip: '', city: '', region: '',
    });
    assert.equal(player.name, 'Player');
  });

  it('accepts a ten-digit mobile and an address with two short groups', async () => {
    const socket = env.connect('/');
    assert.equal((await request(socket, 'RegisterPlayer', registration('mob1', { emailMobile: '9876543210' }))).status, 'success');
    assert.equal((await request(socket, 'RegisterPlayer', registration('mail1', { emailMobile: 'raj@mail.co.in' }))).status, 'success');
  });

  it('refuses a duplicate user name in any letter case, and a used contact', async () => {
    const socket = env.connect('/');
    assert.equal((await request(socket, 'RegisterPlayer', registration('arjun'))).status, 'success');
    const again = await request(socket, 'RegisterPlayer', registration('ARJUN', { emailMobile: 'other@mail.com' }));
    assert.deepEqual([again.status, again.message], ['fail', 'This username is already taken.']);
    const contact = await request(socket, 'RegisterPlayer', registration('arjun2', { emailMobile: 'arjun@mail.com' }));
    assert.equal(contact.status, 'fail');
  });

  it('logs in with the right password only, with the same answer for an unknown user', async () => {
    const socket = env.connect('/');
    await request(socket, 'RegisterPlayer', registration('kiran'));
    const wrong = await request(socket, 'LoginPlayer', userLogin('kiran', 'wrong-pass'));
    const unknown = await request(socket, 'LoginPlayer', userLogin('nobody-here'));
    assert.deepEqual([wrong.status, wrong.message], ['fail', 'Invalid username or password.']);
    assert.deepEqual([unknown.status, unknown.message], ['fail', 'Invalid username or password.']);
    const good = await request(socket, 'LoginPlayer', userLogin('kiran'));
    assert.equal(good.status, 'success');
    assert.equal(good.result.username, 'kiran');
    assert.deepEqual(good.result.room, { roomId: '', namespaceString: '' });
    assert.match(good.result.sessionToken, /^[A-Za-z0-9_-]{43}$/, '256 random bits');
    const profile = await request(socket, 'PlayerProfile', { playerId: good.result.playerId });
    assert.equal(profile.status, 'success');
    assert.deepEqual(profile.result, {
      chips: 50_000, diamonds: 3, xpLevel: 1, xpLevelProgress: 0, username: 'kiran', isVerify: 'false',
      fbPlayerId: '', flashpopup: 'false',
    });
  });

  it('creates a Facebook account on first login and finds it again', async () => {
    const facebook = await facebookUser(env, 'Asha FB', 'asha@fb.com');
    const fb = { deviceId: 'd', isFbLogin: true, name: 'Asha FB', emailMobile: 'asha@fb.com', fbPlayerId: facebook.id,
      platform: 'Linux', ip: '', longitude: 0, latitude: 0, city: '', region: '', fcmToken: '', imeiNumber: '',
      fbAccessToken: facebook.accessToken };
    const first = await request(env.connect('/'), 'LoginPlayer', fb);
    assert.equal(first.status, 'success');
    assert.equal(first.result.name, 'Asha FB');
    assert.equal(first.result.profilePictureType, 'fb');
    const second = await request(env.connect('/'), 'LoginPlayer', fb);
    assert.equal(second.result.playerId, first.result.playerId);
  });

  it('tells the older connection when the account logs in elsewhere', async () => {
    const { socket: first } = await signedIn(env, 'twice');
    const told = new Promise((resolve) => first.once('OnNewLogin', resolve));
    const second = env.connect('/');
    assert.equal((await request(second, 'LoginPlayer', userLogin('twice'))).status, 'success');
    await told;
    const { player } = await signedIn(env, 'other-one');
    assert.equal((await request(first, 'PlayerProfile', { playerId: player.playerId })).status, 'fail');
  });

  it('verifies a mobile number with the code of the log, once, and rewards it', async () => {
    const { socket, player } = await signedIn(env, 'verifier');
    const badNumber = await request(socket, 'SendOtp', { playerId: player.playerId, Mobile: '12345' });
    assert.equal(badNumber.status, 'fail');
    const sent = await request(socket, 'SendOtp', { playerId: player.playerId, Mobile: '9000000001' });
    assert.equal(sent.status, 'success');
    assert.equal(sent.result.isVerify, 'false');
    const code = await otpOf(env, player.playerId, 'verify');
    assert.match(code, /^\d{6}$/);
    const wrongCode = code === '000000' ? '111111' : '000000';
    assert.equal((await request(socket, 'OtpVerify', { playerId: player.playerId, otp: wrongCode })).status, 'fail');
    const verified = await request(socket, 'OtpVerify', { playerId: player.playerId, otp: code });
    assert.equal(verified.status, 'success');
    assert.equal(verified.result.isVerify, 'true');
    assert.equal(verified.result.chips, 50_000 + env.server.accounts.config.verifyRewardChips);
    assert.equal((await request(socket, 'OtpVerify', { playerId: player.playerId, otp: code })).status, 'fail', 'a code works once');
  });

  it('gives up a code after five wrong attempts and when it has expired', async () => {
    let clock = Date.now();
    const timed = await startServer({ now: () => clock });
    try {
      const { socket, player } = await signedIn(timed, 'patient');
      await request(socket, 'SendOtp', { playerId: player.playerId, Mobile: '9000000002' });
      const code = await otpOf(timed, player.playerId, 'verify');
      const wrong = code === '000000' ? '111111' : '000000';
      for (let i = 0; i < 5; i++) await request(socket, 'OtpVerify', { playerId: player.playerId, otp: wrong });
      assert.equal((await request(socket, 'OtpVerify', { playerId: player.playerId, otp: code })).status, 'fail');

      await request(socket, 'SendOtp', { playerId: player.playerId, Mobile: '9000000002' });
      const late = await otpOf(timed, player.playerId, 'verify');
      clock += 5 * 60 * 1000 + 1;
      const expired = await request(socket, 'OtpVerify', { playerId: player.playerId, otp: late });
      assert.deepEqual([expired.status, expired.message], ['fail', 'The OTP has expired. Please request a new one.']);
    } finally {
      await timed.close();
    }
  });

  it('recovers a password with the code, which ends the old sessions', async () => {
    const { player, token } = await signedIn(env, 'forgetful');
    const socket = env.connect('/');
    const unknown = await request(socket, 'ForgotPassword', { deviceId: 'd', emailMobile: 'nobody@mail.com', ip: '' });
    assert.equal(unknown.status, 'fail');
    const forgot = await request(socket, 'ForgotPassword', { deviceId: 'd', emailMobile: 'forgetful@mail.com', ip: '' });
    assert.equal(forgot.status, 'success');
    assert.equal(forgot.result.playerId, player.playerId);
    const code = await otpOf(env, player.playerId, 'recover');
    const short = await request(socket, 'RecoverAccount', { deviceId: 'd', playerId: player.playerId, otp: code, password: '123', ip: '' });
    assert.equal(short.status, 'fail');
    const done = await request(socket, 'RecoverAccount', { deviceId: 'd', playerId: player.playerId, otp: code, password: 'newpass99', ip: '' });
    assert.equal(done.status, 'success');
    assert.equal((await request(socket, 'LoginPlayer', userLogin('forgetful'))).status, 'fail');
    assert.equal((await request(socket, 'LoginPlayer', userLogin('forgetful', 'newpass99'))).status, 'success');
    assert.equal(await env.server.accounts.tokenOwner(token), '', 'old tokens are revoked');
  });

  it('shows statistics and pictures of another player by id', async () => {
    const { socket, player } = await signedIn(env, 'viewer');
    const { player: other } = await signedIn(env, 'viewed');
    const answer = await request(socket, 'GetPlayerProfile', { myPlayerId: player.playerId, playerId: other.playerId, roomId: '' });
    assert.equal(answer.status, 'success');
    assert.equal(answer.result.playerId, other.playerId);
    assert.equal(answer.result.username, 'viewed');
    assert.deepEqual(answer.result.bestHand, []);
    assert.equal(answer.result.gamePlayed, 0);
    assert.equal(answer.result.addBuddy, true);
    const missing = await request(socket, 'GetPlayerProfile', { myPlayerId: player.playerId, playerId: 'nope', roomId: '' });
    assert.equal(missing.status, 'fail');
  });

  it('logs out: the connection is no longer bound and the token is void', async () => {
    const { socket, player, token } = await signedIn(env, 'leaver');
    assert.equal((await request(socket, 'LogOut', { playerId: player.playerId })).status, 'success');
    assert.equal((await request(socket, 'PlayerProfile', { playerId: player.playerId })).status, 'fail');
    assert.equal(await env.server.accounts.tokenOwner(token), '');
  });
});

describe('the stand-in of the SMS and mail gateways', () => {
  it('names where a code went with the recipient masked', () => {
    for (const [contact, shown] of [
      ['9812345612', 'mobile 98xxxxxx12'],
      ['12345', 'mobile 12x45'],
      ['1234', 'mobile xxxx'],
      ['asha@example.com', 'e-mail asxx@example.com'],
      ['a@b.in', 'e-mail a@b.in'],
    ]) {
      assert.equal(codeRecipient(contact), shown, contact);
    }
  });
});
