import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { decodePng, encodePng } from '../src/png.js';
import { nextPush, request, signedIn, startProgram, startServer, tempDir } from './support/server.js';

// A PNG of the given size in a pattern.
function patternPng(width, height) {
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) rgba.set([(x * 7) ^ (y * 13), x + y, x * y, 255], (y * width + x) * 4);
  }
  return encodePng({ width, height, rgba });
}

describe('customer care', () => {
  let env;
  before(async () => { env = await startServer(); });
  after(() => env.close());

  it('keeps the conversation in order: messages, pictures and the team\'s replies, pushed to the player', async () => {
    const { socket, player } = await signedIn(env, 'chatty');
    const id = player.playerId;
    assert.deepEqual(await request(socket, 'GetSupportList', { playerId: id }),
      { status: 'success', message: '', result: { list: [] } });
    const sent = await request(socket, 'AddSupport', { playerId: id, message: 'My chips are gone', attachment: '' });
    assert.equal(sent.status, 'success');
    const picture = patternPng(1280, 720).toString('base64');
    assert.equal((await request(socket, 'AddSupport', { playerId: id, message: '', attachment: picture }, 30_000)).status, 'success');

    const pushed = nextPush(socket, 'OnSuppotReplay');
    assert.equal(await env.server.admin.reply(id, 'We have looked into it.'), true);
    assert.deepEqual({ ...(await pushed), createdAt: '' }, { attachment: '', message: 'We have looked into it.', type: 'reply', createdAt: '' });
    const empty = nextPush(socket, 'OnSuppotReplay');
    await env.server.admin.reply(id, '');
    assert.equal((await empty).message, '');

    const { result } = await request(socket, 'GetSupportList', { playerId: id });
    assert.deepEqual(result.list.map(({ type, message }) => [type, message]), [
      ['request', 'My chips are gone'], ['request', ''], ['reply', 'We have looked into it.'], ['reply', ''],
    ]);
    assert.ok(result.list.every((entry) => !Number.isNaN(Date.parse(entry.createdAt))));
    // The picture is kept re-encoded by the server, fitted within 1024 pixels.
    const stored = path.join(env.dataDir, 'support', result.list[1].attachment);
    const image = decodePng(fs.readFileSync(stored));
    assert.deepEqual([image.width, image.height], [1024, 576]);
    assert.equal(await env.server.admin.reply('no-such-player', 'hello'), false);
  });

  const refused = [
    ['a picture over 2 MB decoded', () => Buffer.alloc(2 * 1024 * 1024 + 3 * 1024, 1).toString('base64'), 'The picture is larger than 2 MB.'],
    ['a file that is not a picture', () => Buffer.from('GIF89a not really a picture at all').toString('base64'), 'Only PNG pictures can be uploaded.'],
    ['text that is not Base64', () => '***not base64***', 'The picture could not be read.'],
    ['a PNG whose pixels are cut off', () => patternPng(40, 40).subarray(0, 200).toString('base64'), 'Only PNG pictures can be uploaded.'],
  ];
  for (const [title, make, message] of refused) {
    it(`refuses ${title} and stores nothing`, async () => {
      const { socket, player } = await signedIn(env, `refused${refused.findIndex((r) => r[0] === title)}`);
      const answer = await request(socket, 'AddSupport', { playerId: player.playerId, message: '', attachment: make() }, 30_000);
      assert.deepEqual([answer.status, answer.message], ['fail', message]);
      assert.deepEqual((await request(socket, 'GetSupportList', { playerId: player.playerId })).result.list, []);
    });
  }

  it('refuses an empty message without a picture', async () => {
    const { socket, player } = await signedIn(env, 'silent');
    const answer = await request(socket, 'AddSupport', { playerId: player.playerId, message: '  ', attachment: '' });
    assert.deepEqual([answer.status, answer.message], ['fail', 'Please enter a message.']);
  });

  it('stores a rating with its comment, and refuses one outside 1 to 5 stars or without a comment', async () => {
    const { socket, player } = await signedIn(env, 'rater');
    const id = player.playerId;
    assert.deepEqual(await request(socket, 'Feedback', { playerId: id, rating: 3, message: 'More tables, please' }),
      { status: 'success', message: 'Thank you for your feedback.', result: '' });
    for (const [rating, message] of [[0, 'too low'], [6, 'too high'], [4, '   ']]) {
      assert.equal((await request(socket, 'Feedback', { playerId: id, rating, message })).status, 'fail', `${rating} ${message}`);
    }
    assert.deepEqual(await env.server.support.feedbackOf(id), [{ rating: 3, message: 'More tables, please' }]);
  });
});

describe('the admin reply command', () => {
  it('replies to a player from the server\'s standard input', async () => {
    const dataDir = tempDir();
    const program = await startProgram(dataDir, ['--test']);
    try {
      const { socket, player } = await signedIn(program, 'asker');
      const pushed = nextPush(socket, 'OnSuppotReplay');
      program.command(`reply ${player.playerId} Your chips are back:  10,000`);
      assert.equal((await pushed).message, 'Your chips are back:  10,000');
      program.command('reply nobody hello');
      const { result } = await request(socket, 'GetSupportList', { playerId: player.playerId });
      assert.deepEqual(result.list.map((entry) => entry.message), ['Your chips are back:  10,000']);
    } finally {
      await program.kill('SIGTERM');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });
});
