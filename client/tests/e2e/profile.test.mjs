// The profiles through the real client and the local game server: the own profile opens from
// the lobby with its fields; an avatar chosen in the picture chooser becomes the lobby's picture;
// a picture file opened in the file dialog and cut in the crop view is uploaded and served back
// by the server. At a table, a bot's seat opens its profile, from which the bot is reported (the
// server keeps the report for the administrator) and whose chat button opens the private chat
// with it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { confirm, logIn, register, screenshot, waitSettled } from './accounts.mjs';
import { messageText, quickPlay, signUpAndLogIn, startBoth, waitAnswer, waitFor } from './flow.mjs';
import { readPng } from './png.mjs';

const account = { name: 'Pia Profile', username: 'piaprofile', password: 'secret123' };

// A plain RGB PNG of that size and colour, written by hand.
function writePng(file, width, height, [r, g, b]) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array.from({ length: width }, () => [r, g, b]).flat())]);
  const pixels = zlib.deflateSync(Buffer.concat(Array.from({ length: height }, () => row)));
  fs.writeFileSync(file, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', pixels), chunk('IEND', Buffer.alloc(0)),
  ]));
}

test('own profile: fields, an avatar for the lobby, an uploaded picture served back', { timeout: 300_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const { work, server, client, passed } = await startBoth(t);
  await register(server, account);
  await logIn(client, account.username, account.password);

  await client.tap('LobbyPanel/btnPlayerProfile');
  await waitSettled(client, 'PlayerProfile');
  assert.equal((await client.get('PlayerProfile/txtName')).text, account.name);
  assert.match((await client.get('PlayerProfile/txtUserId')).text, /^User ID : \S+/);
  assert.match((await client.get('PlayerProfile/txtLevel')).text, /^LEVEL \d+$/);
  assert.equal((await client.get('PlayerProfile/btnEditProfilePicture')).visible, true);
  await screenshot(client, 'player-profile');

  // An avatar: the lobby's picture follows.
  await client.tap('PlayerProfile/btnEditProfilePicture');
  await waitSettled(client, 'ChoosePicturePanel');
  await client.tap('ProfilePictureRowObject/btnRow', 4);
  await confirm(client);
  await waitFor('the chooser to close', async () => !(await client.isShown('ChoosePicturePanel')));
  await waitFor('the lobby to show avatar 4',
    async () => (await client.get('LobbyPanel/imgProfilePicture')).picture === 'image://avatars/4');
  assert.equal((await client.get('PlayerProfile/imgProfilePicture')).picture, 'image://avatars/4');
  await client.tap('messagePopupPanel/btnOK').catch(() => {});

  // An upload from a file through the crop view.
  const file = path.join(work, 'portrait.png');
  writePng(file, 640, 480, [200, 60, 40]);
  await client.tap('PlayerProfile/btnEditProfilePicture');
  await waitSettled(client, 'ChoosePicturePanel');
  await client.tap('ChoosePicturePanel/btnGallery');
  await waitFor('the file dialog', async () => await client.isShown('PictureFileDialog'));
  await client.type('PictureFileDialog/inptPath', file);
  await client.tap('PictureFileDialog/btnChoose');
  await waitFor('the crop view', async () => (await client.get('ChoosePicturePanel/panelCropView')).visible);
  await screenshot(client, 'crop-view');
  const from = (await client.log()).length;
  await client.tap('ChoosePicturePanel/btnCropDone');
  await waitFor('the chooser to close after the upload', async () => !(await client.isShown('ChoosePicturePanel')),
    { seconds: 60 });

  const answer = (await client.log(from)).find((line) => /"profilePictureUrl":"[^"]+"/.test(line));
  assert.ok(answer, 'the upload answer names the stored picture');
  const stored = answer.match(/"profilePictureUrl":"([^"]+)"/)[1];
  const served = await fetch(`${server.url}/profile/big/${encodeURIComponent(stored)}`);
  assert.equal(served.status, 200);
  const copy = path.join(work, 'served.png');
  fs.writeFileSync(copy, Buffer.from(await served.arrayBuffer()));
  const png = readPng(copy);
  assert.ok(png.width > 0 && png.width === png.height, `a square picture is served (${png.width}x${png.height})`);
  await waitFor('the lobby to show the uploaded picture',
    async () => (await client.get('LobbyPanel/imgProfilePicture')).picture.startsWith('image://pictures/'));
  passed();
});

test("a bot's profile at the table: the report, the private chat", { timeout: 240_000 }, async (t) => {
  const { server, client, passed } = await startBoth(t);
  await signUpAndLogIn(client);
  await quickPlay(client);
  const slot = await client.botBesideOwnSeat();

  const profileFrom = (await client.log()).length;
  await client.tap('TeenPattiPlayer/btnTapOnPlayerProfile', slot);
  await waitSettled(client, 'OtherPlayerProfile');
  assert.ok((await client.get('OtherPlayerProfile/txtName')).text, 'the bot has a name');
  assert.match((await client.get('OtherPlayerProfile/txtLevel')).text, /^LEVEL \d+$/);
  assert.equal((await client.get('OtherPlayerProfile/btnPrivateChat')).visible, true, 'seated: the chat is offered');
  await screenshot(client, 'other-player-profile');

  // The report, for the first reason, which needs no message.
  const profileAnswer = await waitAnswer(client, 'GetPlayerProfile', { from: profileFrom, test: (r) => r.status === 'success' });
  const botId = profileAnswer.record.result.playerId;
  assert.ok(botId, 'the profile answer names the bot');
  await client.tap('OtherPlayerProfile/btnReportUser');
  await waitSettled(client, 'ReportUserPanel');
  assert.equal((await client.get('ReportUserPanel/toggleAbusing')).checked, true, 'the first reason is chosen');
  assert.equal((await client.get('ReportUserPanel/panelTogglePopup')).visible, true);
  await screenshot(client, 'report-user');
  const reportFrom = (await client.log()).length;
  await client.tap('ReportUserPanel/btnReport');
  const reported = await waitAnswer(client, 'ReportPlayer', { from: reportFrom });
  assert.equal(reported.record.status, 'success', reported.record.message);
  await client.waitShown('messagePopupPanel');
  assert.equal(await messageText(client), reported.record.message);
  assert.ok(!(await client.isShown('ReportUserPanel')), 'the report panel closes once answered');
  await screenshot(client, 'report-user-sent');
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel');
  server.command('reports 1');
  await waitFor('the report in the administrator\'s list', async () =>
    new RegExp(`^report #\\d+ .* on=${botId} .*reason="Abusing"`, 'm').test(server.logText()));
  assert.ok(await client.isShown('OtherPlayerProfile'), 'the profile stays open behind the report');

  await client.tap('OtherPlayerProfile/btnPrivateChat');
  await client.waitShown('ChatPanel');
  assert.ok(!(await client.isShown('OtherPlayerProfile')), 'the profile gives way to the chat');
  passed();
});
