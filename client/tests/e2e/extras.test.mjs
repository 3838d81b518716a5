// The table's extras at a table of bots, each step checked on screen and on the wire: tips to the
// dealer, a change of dealer, a chat line, a gift to a bot, the information and help panels and
// the screenshot share.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { test } from 'node:test';
import { linesWith, quickPlay, signUpAndLogIn, startBoth, waitFor } from './flow.mjs';

// The JSON payload of the first debug-log line from `from` on that logs a request sent
// (`[APIManager] Name  :`), its answer (`Response of Name  :`) or a pushed event
// (`[Event] Name  :`), among those whose payload passes `accept`.
async function waitWire(client, kind, name, { from, accept = () => true, seconds = 15 }) {
  const prefix = { request: `[APIManager] ${name}  : `, answer: `[APIManager] Response of ${name}  : `, event: `[Event] ${name}  : ` }[kind];
  return waitFor(`${kind} ${name}`, async () => {
    for (const line of await client.log(from)) {
      const at = line.indexOf(prefix);
      if (at < 0) continue;
      const payload = JSON.parse(line.slice(at + prefix.length));
      if (accept(payload)) return payload;
    }
    return null;
  }, { seconds, everyMs: 100 });
}

// An amount as the table writes it: commas up to 99,999, then lakhs ("1.28 L") and crores.
function chipText(value) {
  if (value <= 99_999) return value.toLocaleString('en-US');
  const digits = String(value);
  const cut = value <= 9_999_999 ? 5 : 7;
  const head = digits.slice(0, digits.length - cut);
  return `${head}.${digits.slice(head.length, head.length + 2)}${cut === 5 ? ' L' : ' Cr'}`.replace('.00', '');
}

// Checks a 24-bit PNG file chunk by chunk (signature, CRCs, IHDR first, IEND last) and inflates
// its pixels; gives its width and height.
function readPng(file) {
  const bytes = fs.readFileSync(file);
  assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10], 'the PNG signature');
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    assert.equal(bytes.readUInt32BE(at + 8 + length), zlib.crc32(bytes.subarray(at + 4, at + 8 + length)), `the CRC of ${type}`);
    chunks.push({ type, data });
    at += 12 + length;
  }
  assert.equal(chunks[0].type, 'IHDR', 'IHDR comes first');
  assert.equal(chunks.at(-1).type, 'IEND', 'IEND comes last');
  const ihdr = chunks[0].data;
  const width = ihdr.readUInt32BE(0);
  const height = ihdr.readUInt32BE(4);
  assert.deepEqual([ihdr[8], ihdr[9], ihdr[12]], [8, 2, 0], '24-bit colour without alpha, not interlaced');
  const data = zlib.inflateSync(Buffer.concat(chunks.filter((c) => c.type === 'IDAT').map((c) => c.data)));
  assert.equal(data.length, height * (1 + width * 3), 'every row of pixels is there');
  return { width, height, colours: colourCount(data, width, height) };
}

// How many colours a 24-bit picture's filtered rows hold once unfiltered.
function colourCount(data, width, height) {
  const stride = width * 3;
  const colours = new Set();
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y += 1) {
    const filter = data[y * (stride + 1)];
    const row = Buffer.from(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i += 1) {
      const a = i >= 3 ? row[i - 3] : 0;
      const b = previous[i];
      const c = i >= 3 ? previous[i - 3] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      row[i] = (row[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
    for (let i = 0; i < stride; i += 3) colours.add((row[i] << 16) | (row[i + 1] << 8) | row[i + 2]);
    previous = row;
  }
  return colours.size;
}

// Pushed round messages that set a seat's chips.
const roundChips = /\[Event\] (OnPlayerInfoList|OnBootAmountCollect|OnPlayerAction|OnGameFinished|OnRevertChips|OnPlayerChipsDiamondsUpdate) /;

// Waits for the own seat to show `chips`, the balance that `event` (logged from line `from` on)
// announced. A round's message after it that sets the chips again (the next boot, say) makes the
// check moot.
async function ownChipsShow(client, chips, event, from) {
  await waitFor(`the own chips after ${event}`, async () => {
    if ((await client.get('TeenPattiPlayer/txtPlayerChips', 0)).text === chipText(chips)) return true;
    const lines = await client.log(from);
    const at = lines.findIndex((line) => line.includes(`[Event] ${event}  : `));
    return at >= 0 && lines.slice(at + 1).some((line) => roundChips.test(line));
  }, { seconds: 5 });
}

// Seat slots of the table in use whose seat shows a player.
async function seatedSlots(client) {
  const slots = [];
  const count = await client.count('PlayerPanel/btnSitHere');
  for (let slot = 0; slot < count; slot += 1) {
    const name = await client.get('TeenPattiPlayer/txtName', slot);
    if (name.ok && name.visible && name.text) slots.push(slot);
  }
  return slots;
}

test('the table extras: tips, dealer, chat, gift, information, help and the screenshot share', { timeout: 240_000 }, async (t) => {
  const { client, passed } = await startBoth(t);
  const { name: ownName } = await signUpAndLogIn(client);
  const joinFrom = (await client.log()).length;
  await quickPlay(client);
  const join = await waitWire(client, 'answer', 'JoinRoom', { from: joinFrom, accept: (p) => p.status === 'success' });

  // Seated with at least one bot beside the own seat at the bottom.
  const seats = await waitFor('the own seat and a bot', async () => {
    const slots = await seatedSlots(client);
    return slots.includes(0) && slots.length >= 2 ? slots : null;
  }, { seconds: 30 });
  const cut = (name, length) => ([...name].length > length ? `${[...name].slice(0, length).join('')}..` : name);
  // The own seat, drawn larger, shows a name whole up to 16 characters; the chat history cuts it at 8.
  const shortName = cut(ownName, 8);
  assert.equal((await client.get('TeenPattiPlayer/txtName', 0)).text, cut(ownName, 16), 'the own seat at the bottom');
  let ownId = '';
  // Each step is a case of its own; the logs stay when any of them fails.
  let failed = false;
  const step = (name, body) => t.test(name, async () => {
    try {
      await body();
    } catch (error) {
      failed = true;
      throw error;
    }
  });

  await step('a tip from the table and one of 4,000 from the dealer panel', async () => {
    let from = (await client.log()).length;
    await client.tapWhenReady('GamePanel/btnTip');
    const sent = await waitWire(client, 'request', 'TipToDealer', { from });
    assert.equal(sent.roomId, join.result.roomId, 'the tip goes to this table');
    assert.ok(!('tip' in sent), 'the table\'s tip leaves the amount to the server');
    ownId = sent.playerId;
    assert.equal((await waitWire(client, 'answer', 'TipToDealer', { from })).status, 'success');
    const tip = await waitWire(client, 'event', 'OnTipToDealer', { from, accept: (p) => p.playerId === ownId });
    assert.ok(tip.tipAmount > 0, 'the server chooses the amount');
    await waitFor('the dealer\'s thanks', async () => {
      const line = await client.get('GamePanel/txtDealerMessage');
      return line.visible && line.text === `${ownName}, thanks for the tip!`;
    });
    await ownChipsShow(client, tip.playerChips, 'OnTipToDealer', from);

    await client.tapWhenReady('GamePanel/btnDealer');
    await client.waitShown('ChangeDealerPanel');
    assert.equal((await client.get('ChangeDealerPanel/txtCurrentTipValue')).text, '1,000', 'the panel starts at the lowest tip');
    assert.equal((await client.get('ChangeDealerPanel/btnMinusTipValue')).visible, false, 'no halving below 1,000');
    await client.tapWhenReady('ChangeDealerPanel/btnPlusTipValue');
    await client.tapWhenReady('ChangeDealerPanel/btnPlusTipValue');
    assert.equal((await client.get('ChangeDealerPanel/txtCurrentTipValue')).text, '4,000');
    from = (await client.log()).length;
    await client.tapWhenReady('ChangeDealerPanel/btnTip');
    assert.equal((await waitWire(client, 'request', 'TipToDealer', { from })).tip, 4000, 'the chosen amount goes out');
    const chosen = await waitWire(client, 'event', 'OnTipToDealer', { from, accept: (p) => p.playerId === ownId });
    assert.equal(chosen.tipAmount, 4000);
    assert.equal((await waitWire(client, 'answer', 'TipToDealer', { from })).status, 'success');
    await client.waitHidden('ChangeDealerPanel', 10);
  });

  await step('a change of dealer, asked first, reaches the table', async () => {
    await client.tapWhenReady('GamePanel/btnDealer');
    await client.waitShown('ChangeDealerPanel');
    const rows = await waitFor('the gallery\'s rows', async () => {
      const count = await client.count('DealerRowObject/btnSetAsCurrentDealer');
      return count >= 2 ? count : 0;
    }, { seconds: 5 });
    const before = (await client.get('GamePanel/imgDealer')).picture;
    // The last row: a woman, since the gallery lists the men first, and one with a price.
    const row = rows - 1;
    const name = (await client.get('DealerRowObject/txtDealerName', row)).text;
    const picture = (await client.get('DealerRowObject/imgDealer', row)).picture;
    assert.notEqual(picture, before, 'the chosen dealer is not the current one');
    assert.notEqual((await client.get('DealerRowObject/txtDealerPrice', row)).text, 'FREE');

    let from = (await client.log()).length;
    await client.tapWhenReady('DealerRowObject/btnSetAsCurrentDealer', { index: row });
    await client.waitShown('messagePopupPanel');
    assert.equal((await client.get('messagePopupPanel/txtMessage')).text, 'Change the dealer?');
    assert.equal((await client.get('messagePopupPanel/btnPositiveAction')).text, 'Yes');
    assert.equal((await client.get('messagePopupPanel/btnNegativeAction')).text, 'No');
    await client.tap('messagePopupPanel/btnNegativeAction');
    await client.waitHidden('messagePopupPanel');
    assert.ok(await client.isShown('ChangeDealerPanel'), '"No" keeps the gallery open');
    assert.equal((await linesWith(client, /\[APIManager\] ChangeDealer {2}:/, from)).length, 0, '"No" sends nothing');

    from = (await client.log()).length;
    await client.tapWhenReady('DealerRowObject/btnSetAsCurrentDealer', { index: row });
    await client.waitShown('messagePopupPanel');
    await client.tap('messagePopupPanel/btnPositiveAction');
    await client.waitHidden('ChangeDealerPanel', 10);
    const sent = await waitWire(client, 'request', 'ChangeDealer', { from });
    assert.equal(sent.dealerPic, rows - 1, 'the last row is the last dealer id');
    const changed = await waitWire(client, 'event', 'OnChangeDealer', { from, accept: (p) => p.playerId === ownId });
    assert.equal(changed.dealerPic, sent.dealerPic);
    assert.equal(changed.dealerAmount, sent.dealerAmount, 'the row\'s price is paid');
    const seen = await waitFor('the own name in the action line', async () => {
      const line = await client.get('GamePanel/txtPlayerActionNotification');
      return line.visible && line.text === `${ownName} has just changed the dealer.`;
    }, { seconds: 10, everyMs: 50 });
    assert.ok(seen);
    assert.equal((await client.get('GamePanel/imgDealer')).picture, picture, 'the table shows the new dealer');
    await ownChipsShow(client, changed.playerChips, 'OnChangeDealer', from);

    await client.tapWhenReady('GamePanel/btnDealer');
    await client.waitShown('ChangeDealerPanel');
    assert.equal((await client.get('ChangeDealerPanel/txtCurrentDealerName')).text, name, 'the panel names the new dealer');
    assert.equal((await client.get('ChangeDealerPanel/imgCurrentDealerImage')).picture, picture);
    await client.tapWhenReady('ChangeDealerPanel/btnClosePanel');
    await client.waitHidden('ChangeDealerPanel');
  });

  await step('a chat line is echoed into the history and a bubble over the own seat', async () => {
    const line = `Nice table <b>${process.pid}</b>`;
    const from = (await client.log()).length;
    await client.tapWhenReady('GamePanel/btnChat');
    await client.waitShown('ChatPanel');
    await client.type('ChatPanel/inputChat', line);
    await client.tapWhenReady('ChatPanel/btnSendChat');
    const sent = await waitWire(client, 'request', 'SendGroupChat', { from });
    assert.equal(sent.message, line);
    await waitWire(client, 'event', 'OnGroupChat', { from, accept: (p) => p.playerId === ownId && p.message === line });
    await client.waitHidden('ChatPanel', 10);
    await waitFor('the bubble over the own seat', async () => {
      const bubble = await client.get('TeenPattiPlayer/chatBubble', 0);
      return bubble.visible && (await client.get('TeenPattiPlayer/txtChatMessage', 0)).text === line;
    }, { seconds: 10 });
    assert.ok((await client.get('ChatPanel/txtChatHistory')).text.includes(`${shortName} : ${line}`), 'the history keeps the line as typed');
  });

  await step('a gift to a bot is sent, announced and set on its seat', async () => {
    const slot = seats.find((s) => s !== 0);
    await client.tapWhenReady('TeenPattiPlayer/btnOpenGiftPanel', { index: slot });
    await client.waitShown('GiftStorePanel');
    const selected = (await client.get('GiftStorePanel/imgSelectedGift')).picture;
    assert.ok(selected, 'the first gift of the animals is chosen');
    await waitFor('the mark on its row', async () => (await client.get('GiftRowObject/imgSelection', 0)).visible, { seconds: 5 });
    const one = (await client.get('GiftStorePanel/txtGiftPriceForOne')).text;
    const table = (await client.get('GiftStorePanel/txtGiftPriceForTable')).text;
    const price = Number(one.replace(/,/g, ''));
    const shown = (await seatedSlots(client)).length;
    assert.equal(table, chipText(price * shown), 'the table price counts every seated player');

    const from = (await client.log()).length;
    await client.tapWhenReady('GiftStorePanel/btnSendGiftToOnePlayer');
    await client.waitHidden('GiftStorePanel', 10);
    const sent = await waitWire(client, 'request', 'GiftSend', { from });
    assert.equal(sent.fromPlayerId, ownId);
    assert.notEqual(sent.toPlayerId, ownId, 'the gift goes to the bot');
    assert.equal(sent.giftAmount, price);
    const gift = await waitWire(client, 'event', 'OnGiftSend', { from, accept: (p) => p.toPlayerId === sent.toPlayerId });
    assert.equal(gift.giftId, sent.giftId);
    assert.equal(gift.fromPlayerId, ownId);
    await waitFor('the gift on the bot\'s seat', async () => (await client.get('TeenPattiPlayer/imgGift', slot)).picture === selected, { seconds: 10 });
    await ownChipsShow(client, gift.fromPlayerChips, 'OnGiftSend', from);
  });

  await step('the information panel shows the table; it and the menu lead to the rules', async () => {
    const r = join.result;
    await client.tapWhenReady('GamePanel/btnInfo');
    await client.waitShown('TableInfoPanel');
    const text = async (name) => client.get(`TableInfoPanel/${name}`);
    assert.equal((await text('txtBootAmount')).text, chipText(r.bootAmount));
    assert.equal((await text('txtChaalLimit')).text, r.chaalLimit === 0 ? 'No Limit' : chipText(r.chaalLimit));
    assert.equal((await text('txtPotLimit')).text, r.potLimit === 0 ? 'No Limit' : chipText(r.potLimit));
    // Words shown with every first letter in upper case ("slow" as "Slow").
    const titled = (words) => words.split(' ').map((w) => w.charAt(0).toUpperCase() + w.slice(1)).join(' ').trim();
    for (const [name, value] of [['txtTableSpeed', r.tableSpeed], ['txtTableType', r.tableType], ['txtTypeOfTableString', r.typeOfTable]]) {
      const row = await text(name);
      assert.deepEqual([row.visible, row.text], [true, titled(value)], name);
    }
    assert.equal((await text('txtNoOfPlayer')).visible, false, 'no player count at a public table');

    await client.tapWhenReady('TableInfoPanel/btnTableHelp');
    await client.waitShown('TableHelpPanel');
    assert.ok(!(await client.isShown('TableInfoPanel')), 'the rules take the information panel\'s place');
    await waitFor('six hand rankings', async () => (await client.count('HandRankRowObject/txtHandName')) === 6, { seconds: 5 });
    assert.equal((await client.get('HandRankRowObject/txtHandName', 0)).visible, true);
    assert.ok((await client.get('TableHelpPanel/txtRules')).text.length > 100, 'the rules are written out');
    await client.tapWhenReady('TableHelpPanel/btnClose');
    await client.waitHidden('TableHelpPanel');

    await client.tapWhenReady('GamePanel/btnMenu');
    await client.waitShown('MenuPanel');
    await client.tapWhenReady('MenuPanel/btnTableHelp');
    await client.waitShown('TableHelpPanel');
    assert.ok(!(await client.isShown('MenuPanel')), 'the rules take the menu\'s place');
    await client.tapWhenReady('TableHelpPanel/btnClose');
    await client.waitHidden('TableHelpPanel');
  });

  await step('the screenshot share writes Velmora.png over an earlier file', async () => {
    const cache = path.join(client.configDir, 'cache');
    const file = path.join(cache, 'Velmora.png');
    fs.mkdirSync(cache, { recursive: true });
    fs.writeFileSync(file, 'an earlier file');
    const window = await client.screenshot(path.join(client.configDir, 'window.png'));

    await client.tapWhenReady('GamePanel/btnCamera');
    await waitFor('the share notice', async () => {
      if (!(await client.isShown('popupAutoHideNotificationPanel'))) return false;
      return (await client.get('popupAutoHideNotificationPanel/txtMessage')).text === `Picture copied. Saved at ${file}`;
    }, { seconds: 10 });
    const png = readPng(file);
    assert.deepEqual([png.width, png.height], [window.width, window.height], 'a picture of the whole window');
    assert.ok(png.colours > 100, `the table drawn, not a blank picture (${png.colours} colours)`);
    assert.deepEqual(fs.readdirSync(cache).filter((name) => name.endsWith('.png')), ['Velmora.png'], 'one picture in the cache');
  });
  if (!failed) passed();
});
