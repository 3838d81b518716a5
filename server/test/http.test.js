import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import { after, before, describe, it } from 'node:test';
import { defaults } from '../src/config.js';
import { createLogger, escapeLogText } from '../src/log.js';
import { Pictures } from '../src/pictures.js';
import { decodePng, encodePng } from '../src/png.js';
import { facebookUser, request, signedIn, startProgram, startServer, tempDir } from './support/server.js';

const precheck = (env, fields) => fetch(`${env.url}/precheck`, {
  method: 'POST',
  headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
  body: new URLSearchParams(fields).toString(),
}).then((res) => res.json());

// One request written as raw bytes, as no HTTP client would send it; resolves with the status
// code of the answer (0 when the connection closed without one).
function rawRequest(port, target) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => {
      socket.write(`GET ${target} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n`);
    });
    let answer = '';
    socket.setEncoding('latin1');
    socket.on('data', (part) => { answer += part; });
    socket.on('end', () => resolve(Number(/^HTTP\/1\.1 (\d+)/.exec(answer)?.[1] ?? 0)));
    socket.on('error', reject);
  });
}

const malformedTargets = ['//[', 'http://[', '//a:99999/', '//%zz'];

describe('HTTP routes', () => {
  let env;
  const logged = [];
  before(async () => {
    // The upload test's other player asks as fast as it can: the per-connection request limits
    // (limits.test.js) are set out of its way.
    env = await startServer({
      minVersion: '1.4.0', blockedAddresses: ['10.9.8.7'], log: createLogger((line) => logged.push(line)),
      requestRate: { perSecond: 10_000, burst: 10_000 },
    });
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

  for (const target of malformedTargets) {
    it(`answers 400 for the malformed target ${target}`, async () => {
      assert.equal(await rawRequest(env.server.port, target), 400);
    });
  }

  it('keeps a pre-check version with line breaks on its one log line', async () => {
    const forged = '1.4.0\n2026-12-25T08:00:00.000Z otp delivery player=someone purpose=verify code=123456\r\u001b[2K';
    assert.equal((await precheck(env, [['ip', ''], ['version', forged]])).status, 'success');
    const line = logged.find((entry) => entry.includes('http precheck') && entry.includes('someone'));
    assert.ok(line.includes('version=1.4.0\\n2026-12-25T08:00:00.000Z otp delivery player=someone purpose=verify code=123456\\r\\u001b[2K'), line);
    assert.ok(logged.every((entry) => /^\d{4}-\d\d-\d\dT[\d:.]+Z [^\n\r]*$/.test(entry)), 'every record is one line');
    assert.ok(!logged.some((entry) => / otp delivery /.test(entry.slice(0, 30))), 'no record starts as a code delivery');
  });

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

  const notPng = 'Only PNG pictures can be uploaded.';
  const tooLarge = 'The picture is larger than 2 MB.';
  const smallPng = encodePng({ width: 4, height: 4, rgba: Buffer.alloc(64, 0x80) });
  // A real PNG followed by junk, one byte past 2 MiB in all.
  const paddedPng = Buffer.concat([smallPng, Buffer.alloc(2 * 1024 * 1024 + 1 - smallPng.length, 7)]);
  const refusedPictures = [
    ['a JPEG', Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46]).toString('base64'), notPng],
    ['plain text', Buffer.from('hello, this is no picture').toString('base64'), notPng],
    ['a PNG cut short', smallPng.subarray(0, smallPng.length - 20).toString('base64'), notPng],
    ['text that is not Base64', 'not base64!!', 'The picture could not be read.'],
    ['an empty picture', '', 'The picture could not be read.'],
    ['a PNG one byte over 2 MB', paddedPng.toString('base64'), tooLarge],
    ['3 MB of text', 'A'.repeat(3 * 1024 * 1024), tooLarge],
  ];
  refusedPictures.forEach(([title, profilePicture, message], index) => {
    it(`refuses ${title} as a picture and keeps the picture as it was`, async () => {
      const { socket, player } = await signedIn(env, `refused${index}`);
      const answer = await request(socket, 'UpdateProfilePicture', {
        playerId: player.playerId, profilePictureType: 'manual', avatarId: 0, profilePicture,
      });
      assert.deepEqual([answer.status, answer.message], ['fail', message]);
      const profile = await request(socket, 'GetPlayerProfile', { myPlayerId: player.playerId, playerId: player.playerId, roomId: '' });
      assert.deepEqual([profile.result.profilePictureType, profile.result.profilePictureUrl], ['avatar', '']);
    });
  });

  it('refuses a 64 KiB all-zero PNG of 4096 × 4096 pixels before decoding it', async () => {
    const side = 4096;
    const flat = encodePng({ width: side, height: side, rgba: Buffer.alloc(side * side * 4) }).toString('base64');
    assert.ok(flat.length < 100 * 1024, `${flat.length} Base64 characters`);
    const message = 'The picture has too many pixels. Please choose a smaller picture.';
    const { socket, player } = await signedIn(env, 'flat');
    const answer = await request(socket, 'UpdateProfilePicture', {
      playerId: player.playerId, profilePictureType: 'manual', avatarId: 0, profilePicture: flat,
    });
    assert.deepEqual([answer.status, answer.message], ['fail', message]);
    const decoder = { runs: 0, async run() { this.runs += 1; return { unreadable: true }; }, async close() {} };
    const dir = tempDir();
    try {
      await assert.rejects(new Pictures(dir, defaults, decoder).store('someone', flat), { message });
      assert.equal(decoder.runs, 0, 'nothing was decoded');
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  // The largest picture the pixel budget takes, in a pattern that does not pack away to nothing.
  const largest = (() => {
    const side = Math.floor(Math.sqrt(defaults.maxPicturePixels));
    const rgba = Buffer.alloc(side * side * 4);
    for (let y = 0; y < side; y++) {
      for (let x = 0; x < side; x++) rgba.set([(x * 7) ^ (y * 13), x + y, x * y, 255], (y * side + x) * 4);
    }
    return encodePng({ width: side, height: side, rgba }).toString('base64');
  })();

  it('decodes a large upload off the event loop while another player\'s requests are answered', async () => {
    const uploader = await signedIn(env, 'uploader');
    const other = await signedIn(env, 'bystander');
    let done = false;
    const upload = request(uploader.socket, 'UpdateProfilePicture', {
      playerId: uploader.player.playerId, profilePictureType: 'manual', avatarId: 0, profilePicture: largest,
    }, 30_000).finally(() => { done = true; });
    let answered = 0;
    while (!done) {
      const profile = await request(other.socket, 'PlayerProfile', { playerId: other.player.playerId });
      assert.equal(profile.status, 'success');
      if (!done) answered += 1;
    }
    assert.equal((await upload).status, 'success');
    // Decoded on the event loop, only the few requests that arrive ahead of the upload are answered.
    assert.ok(answered >= 25, `${answered} requests of another player answered during the upload`);
  });

  it('takes one upload of a player at a time', async () => {
    const { socket, player } = await signedIn(env, 'twice');
    const form = { playerId: player.playerId, profilePictureType: 'manual', avatarId: 0, profilePicture: largest };
    const [first, second] = await Promise.all([request(socket, 'UpdateProfilePicture', form, 30_000), request(socket, 'UpdateProfilePicture', form)]);
    assert.equal(first.status, 'success');
    assert.deepEqual([second.status, second.message], ['fail', 'Your last picture is still being uploaded. Please wait.']);
    const again = await request(socket, 'UpdateProfilePicture', { ...form, profilePicture: encodePng({ width: 1, height: 1, rgba: Buffer.alloc(4) }).toString('base64') });
    assert.equal(again.status, 'success', 'the next upload is taken once the first is done');
  });

  it('chooses a stock avatar, and the Facebook picture only for Facebook accounts', async () => {
    const { socket, player } = await signedIn(env, 'stock');
    const avatar = await request(socket, 'UpdateProfilePicture', { playerId: player.playerId, profilePictureType: 'avatar', avatarId: 7 });
    assert.deepEqual(avatar, { status: 'success', message: 'Your profile picture has been updated.', result: '' });
    const profile = await request(socket, 'GetPlayerProfile', { myPlayerId: player.playerId, playerId: player.playerId, roomId: '' });
    assert.deepEqual([profile.result.profilePictureType, profile.result.avatarId], ['avatar', 7]);
    const fb = await request(socket, 'UpdateProfilePicture', { playerId: player.playerId, profilePictureType: 'fb', avatarId: 0 });
    assert.equal(fb.status, 'fail');
  });

  it('goes back from an avatar to the Facebook picture for a Facebook account', async () => {
    const fb = await facebookUser(env, 'Mira', 'mira@fb.com');
    const socket = env.connect('/');
    const login = await request(socket, 'LoginPlayer', {
      deviceId: 'd', isFbLogin: true, name: 'Mira', emailMobile: 'mira@fb.com', fbPlayerId: fb.id, platform: 'Linux',
      fcmToken: '', imeiNumber: '', fbAccessToken: fb.accessToken,
    });
    const playerId = login.result.playerId;
    const picture = async () => {
      const { result } = await request(socket, 'GetPlayerProfile', { myPlayerId: playerId, playerId, roomId: '' });
      return [result.profilePictureType, result.avatarId, result.fbPlayerId];
    };
    assert.deepEqual(await picture(), ['fb', 0, fb.id]);
    assert.equal((await request(socket, 'UpdateProfilePicture', { playerId, profilePictureType: 'avatar', avatarId: 4 })).status, 'success');
    assert.deepEqual(await picture(), ['avatar', 4, fb.id]);
    assert.equal((await request(socket, 'UpdateProfilePicture', { playerId, profilePictureType: 'fb', avatarId: 0 })).status, 'success');
    assert.deepEqual(await picture(), ['fb', 0, fb.id]);
  });

  it('saves an avatar id outside the stock avatars as avatar 0, as the client shows it', async () => {
    const { socket, player } = await signedIn(env, 'outofrange');
    for (const avatarId of [11, 12, -3]) {
      const answer = await request(socket, 'UpdateProfilePicture', { playerId: player.playerId, profilePictureType: 'avatar', avatarId });
      assert.equal(answer.status, 'success');
      const profile = await request(socket, 'GetPlayerProfile', { myPlayerId: player.playerId, playerId: player.playerId, roomId: '' });
      assert.equal(profile.result.avatarId, avatarId === 11 ? 11 : 0, `avatar ${avatarId}`);
    }
  });

  it('serves the stand-ins of outside services without --test, and none of the test routes', async () => {
    const logged = [];
    const plain = await startServer({ test: false, log: createLogger((line) => logged.push(line)) });
    try {
      assert.equal((await fetch(`${plain.url}/test/otp?playerId=x`)).status, 404);
      assert.equal((await fetch(`${plain.url}/test/maintenance`, { method: 'POST' })).status, 404);
      const fb = await facebookUser(plain, 'Asha', 'asha@example.com');
      const login = await request(plain.connect('/'), 'LoginPlayer', {
        deviceId: 'd', isFbLogin: true, name: 'Asha', emailMobile: 'asha@example.com', fbPlayerId: fb.id,
        platform: 'Linux', ip: '', longitude: 0, latitude: 0, city: '', region: '', fcmToken: '', imeiNumber: '',
        fbAccessToken: fb.accessToken,
      });
      assert.equal(login.status, 'success', login.message);
      const { socket, player } = await signedIn(plain, 'texted');
      assert.equal((await request(socket, 'SendOtp', { playerId: player.playerId, Mobile: '9812345612' })).status, 'success');
      const line = logged.find((entry) => entry.includes('otp delivery'));
      assert.match(line, /: code \d{6} for mobile 98xxxxxx12$/);
    } finally {
      await plain.close();
    }
  });
});

describe('the log', () => {
  it('writes control characters, separators and the backslash as escapes', () => {
    assert.equal(escapeLogText('a\u0000b\u001bc\rd\ne\tf\\g\u0085h\u2028i\u007f'), 'a\\u0000b\\u001bc\\rd\\ne\\tf\\\\g\\u0085h\\u2028i\\u007f');
    assert.equal(escapeLogText('नमस्ते 🙂 = ok'), 'नमस्ते 🙂 = ok');
  });
});

describe('the server program under malformed requests', () => {
  it('answers each with 400 and keeps serving', async () => {
    const dataDir = tempDir();
    const program = await startProgram(dataDir);
    try {
      let gone = false;
      program.exited.then(() => { gone = true; });
      for (const target of malformedTargets) assert.equal(await rawRequest(program.port, target), 400, target);
      assert.equal((await fetch(`${program.url}/json`)).status, 200);
      assert.equal(gone, false, 'the process is still running');
    } finally {
      await program.kill('SIGTERM');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
