import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { Manager } from 'socket.io-client';
import { catalogue, NotAvailable } from '../src/catalogue.js';
import { Namespaces } from '../src/lobby.js';
import { request, signedIn, startServer, userLogin } from './support/server.js';

function assertEnvelope(answer, event) {
  assert.equal(typeof answer, 'object', event);
  assert.ok(['success', 'fail'].includes(answer.status), `${event}: status ${answer.status}`);
  assert.equal(typeof answer.message, 'string', `${event}: message`);
  assert.ok('result' in answer, `${event}: result`);
  if (answer.status === 'fail') assert.notEqual(answer.message, '', `${event}: a failure says why`);
}

describe('request envelope', () => {
  let env;
  let me;
  before(async () => {
    env = await startServer();
    me = await signedIn(env, 'tester');
  });
  after(() => env.close());

  const built = new Set([
    ...Object.keys(catalogue.game), ...Object.keys(catalogue.hi_low), ...Object.keys(catalogue.scratch_card),
    ...Object.keys(catalogue.lucky_draw),
    'UpdatePlayerSocket', 'ReconnectCommon', 'RegisterPlayer', 'LoginPlayer', 'SendOtp', 'OtpVerify', 'ForgotPassword',
    'RecoverAccount', 'LogOut', 'PlayerProfile', 'GetPlayerProfile', 'UpdateProfilePicture', 'LobbyAction',
    'GetNoLimitBoot', 'GetPrivateTableBoot', 'GetPlayOnData', 'GetPlayOnTableList', 'GetLiveCounter', 'GetDailyBonus',
    'AddDailyBonus', 'SearchBuddy', 'BuddyAction', 'InviteBuddy', 'GamePlayInvitation', 'FbBuddy',
    'GetPlayerNotifications', 'PlayerNotificationsAction', 'RemoveNotification', 'GetBuddiesList', 'GetPersonalMessage',
    'SendPersonalMessage', 'SendChips', 'ReportPlayer', 'GetLeaderboardList', 'GetweeklyContestList',
    'Feedback', 'AddSupport', 'GetSupportList',
    'InAppPurchase', 'GetSpecialOffers',
  ]);
  const namespaceOf = { main: '/', game: `/${Namespaces.quick_play}`, hi_low: '/hi_low', scratch_card: '/scratch_card', lucky_draw: '/lucky_draw' };

  it('answers every request of the catalogue with a well-formed envelope', async () => {
    const user = await signedIn(env, 'catalogue');
    const shared = new Manager(env.url, { transports: ['websocket'], reconnection: false, autoConnect: false });
    const main = env.connect('/', { manager: shared, auth: { token: user.token } });
    assert.equal((await request(main, 'UpdatePlayerSocket', { playerId: user.player.playerId })).status, 'success');
    for (const [kind, events] of Object.entries(catalogue)) {
      const socket = kind === 'main' ? main : env.connect(namespaceOf[kind], { manager: shared });
      for (const event of Object.keys(events)) {
        if (event === 'LogOut') continue;
        const answer = await request(socket, event, { playerId: user.player.playerId, roomId: '' });
        assertEnvelope(answer, event);
        if (!built.has(event)) assert.deepEqual(answer, { status: 'fail', message: NotAvailable, result: events[event] ? '' : {} }, event);
      }
    }
    shared.engine?.close();
  });

  const malformed = [
    ['a number where text belongs', 'LoginPlayer', { ...userLogin('tester'), username: 42 }],
    ['a missing key', 'RegisterPlayer', { name: 'x' }],
    ['text that is not JSON', 'PlayerProfile', '{"playerId":'],
    ['an array', 'PlayerProfile', ['x']],
    ['no payload at all', 'GetPlayerProfile', undefined],
    ['a huge string', 'RegisterPlayer', { deviceId: 'd', name: 'n'.repeat(200_000), username: 'u', emailMobile: 'a@b.com',
      password: 'secret1', referralCode: '', ip: '', longitude: 0, latitude: 0, city: '', region: '' }],
    ['a fraction where a whole number belongs', 'UpdateProfilePicture', { playerId: 'p', profilePictureType: 'avatar', avatarId: 1.5 }],
    ['a boolean as text', 'LoginPlayer', { ...userLogin('tester'), isFbLogin: 'false' }],
  ];
  for (const [title, event, payload] of malformed) {
    it(`answers "fail" to ${title}`, async () => {
      const answer = await request(me.socket, event, payload);
      assertEnvelope(answer, event);
      assert.equal(answer.status, 'fail');
    });
  }

  it('ignores unknown events and keeps serving', async () => {
    me.socket.emit('NoSuchEvent', { playerId: me.player.playerId });
    const answer = await request(me.socket, 'PlayerProfile', { playerId: me.player.playerId });
    assert.equal(answer.status, 'success');
  });

  it('accepts a payload sent as JSON text', async () => {
    const answer = await request(me.socket, 'PlayerProfile', JSON.stringify({ playerId: me.player.playerId }));
    assert.equal(answer.status, 'success');
  });
});
