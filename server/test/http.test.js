import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { decodePng, encodePng } from '../src/png.js';
import { request, signedIn, startServer } from './support/server.js';

const precheck = (env, fields) => fetch(`${env.url}/precheck`, {
  method: 'POST',
  headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
  body: new URLSearchParams(fields).toString(),
}).then((res) => res.json());

describe('HTTP routes', () => {
  let env;
  before(async () => {
    env = await startServer({ minVersion: '1.4.0', blockedAddresses: ['10.9.8.7'] });
  });
  after(() => env.close());

  const checks = [
    ['a current version', [['ip', '1.2.3.4'], ['ip', '1.2.3.4'], ['version', '1.4.0']], 'success', ''],
    ['a newer version compared by number', [['ip', ''], ['ip', ''], ['version', '1.10']], 'success', ''],
    ['an old version', [['ip', '1.2.3.4'], ['ip', '1.2.3.4'], ['version', '1.3.9']], 'fail', 'update'],
    ['a blocked address', [['ip', '10.9.8.7'], ['ip', '10.9.8.7'], ['version', '2.0']], 'fail', 'blocked'],
  ];
  for (const [title, fields, status, type] of checks) {
    it(`pre-check answers ${status} ${type} for ${title}`, async () => {
      const answer = await precheck(env, fields);
      assert.equal(answer.status, status);
      assert.equal(answer.result.type, type);
      assert.equal(typeof answer.result.android, 'string');
      if (status === 'fail') assert.notEqual(answer.message, '');
    });
  }

  it('answers the geolocation stand-in with the caller address', async () => {
    const answer = await (await fetch(`${env.url}/json`)).json();
    assert.deepEqual(answer, { ip: '127.0.0.1', city: 'Localhost', region: 'Local', latitude: 0, longitude: 0 });
  });

  for (const path of ['/profile/unknown.png', '/profile/big/0123456789abcdef0123456789abcdef.png', '/profile/..%2Fvelmora.sqlite',
    '/profile/big/../../velmora.sqlite', '/nothing']) {
    it(`answers 404 for ${path}`, async () => {
      assert.equal((await fetch(`${env.url}${path}`)).status, 404);
    });
  }

  it('stores an uploaded PNG at two sizes under a name of its own', async () => {
    const { socket, player } = await signedIn(env, 'painter');
    const width = 1000;
    const height = 500;
    const rgba = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; i++) rgba.writeUInt32BE(i % width < 500 ? 0xff0000ff : 0x0000ffff, i * 4);
    const answer = await request(socket, 'UpdateProfilePicture', {
      playerId: player.playerId, profilePictureType: 'manual', avatarId: 0,
      profilePicture: encodePng({ width, height, rgba }).toString('base64'),
    });
    assert.equal(answer.status, 'success');
    assert.equal(answer.result.profilePictureType, 'manual');
    assert.match(answer.result.profilePictureUrl, /^[0-9a-f]{32}\.png$/);
    const sizes = [];
    for (const path of ['/profile/', '/profile/big/']) {
      const res = await fetch(`${env.url}${path}${answer.result.profilePictureUrl}`);
      assert.equal(res.status, 200);
      assert.equal(res.headers.get('content-type'), 'image/png');
      const image = decodePng(Buffer.from(await res.arrayBuffer()));
      sizes.push([image.width, image.height]);
      assert.deepEqual([...image.rgba.subarray(0, 4)], [255, 0, 0, 255]);
    }
    assert.deepEqual(sizes, [[256, 128], [768, 384]]);
    const login = await request(env.connect('/'), 'LoginPlayer', {
      deviceId: 'd', isFbLogin: false, username: 'painter', password: 'secret123', platform: 'Linux', imeiNumber: '',
    });
    assert.equal(login.result.profilePictureUrl, answer.result.profilePictureUrl);
  });

  const refusedPictures = [
    ['a JPEG', Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46]).toString('base64')],
    ['text that is not Base64', 'not base64!!'],
    ['more than 2 MB', 'A'.repeat(3 * 1024 * 1024)],
  ];
  for (const [title, profilePicture] of refusedPictures) {
    it(`refuses ${title} as a picture`, async () => {
      const { socket, player } = await signedIn(env, `refused${refusedPictures.findIndex((r) => r[0] === title)}`);
      const answer = await request(socket, 'UpdateProfilePicture', {
        playerId: player.playerId, profilePictureType: 'manual', avatarId: 0, profilePicture,
      });
      assert.equal(answer.status, 'fail');
    });
  }

  it('chooses a stock avatar, and the Facebook picture only for Facebook accounts', async () => {
    const { socket, player } = await signedIn(env, 'stock');
    const avatar = await request(socket, 'UpdateProfilePicture', { playerId: player.playerId, profilePictureType: 'avatar', avatarId: 7 });
    assert.deepEqual(avatar, { status: 'success', message: 'Your profile picture has been updated.', result: '' });
    const profile = await request(socket, 'GetPlayerProfile', { myPlayerId: player.playerId, playerId: player.playerId, roomId: '' });
    assert.deepEqual([profile.result.profilePictureType, profile.result.avatarId], ['avatar', 7]);
    const fb = await request(socket, 'UpdateProfilePicture', { playerId: player.playerId, profilePictureType: 'fb', avatarId: 0 });
    assert.equal(fb.status, 'fail');
  });

  it('keeps the test routes away from a server without --test', async () => {
    const plain = await startServer({ test: false });
    try {
      assert.equal((await fetch(`${plain.url}/test/otp?playerId=x`)).status, 404);
    } finally {
      await plain.close();
    }
  });
});
