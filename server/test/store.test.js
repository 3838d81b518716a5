import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { productOf } from '../src/products.js';
import { loadStoreKey, verifyReceipt } from '../src/receipts.js';
import { miniGamePlayer, request, signedIn, startProgram, startServer, tempDir, until } from './support/server.js';

async function buy(env, productId) {
  const answer = await fetch(`${env.url}/stand-in/store/purchase`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams({ productId }),
  });
  assert.equal(answer.status, 200);
  return answer.json();
}

const purchase = (socket, playerId, purchaseReceipt, { chips = 0, diamonds = 0, isPurchaseType = 'chips' } = {}) =>
  request(socket, 'InAppPurchase', { playerId, chips, diamonds, isPurchaseType, purchaseReceipt });

describe('store', () => {
  it('credits the amounts of the receipt\'s product once per receipt', async () => {
    const env = await startServer({ startingChips: 1000, startingDiamonds: 0 });
    try {
      const { socket, player } = await signedIn(env, 'buyer');
      const chipsPack = productOf('com.velmora.chips.silver');
      const { receipt } = await buy(env, chipsPack.productId);
      // The request names other amounts: the product's are credited.
      const first = await purchase(socket, player.playerId, receipt, { chips: 99_999_999, diamonds: 500 });
      assert.equal(first.status, 'success');
      assert.deepEqual(first.result, { playerId: player.playerId, chips: 1000 + chipsPack.chips, diamonds: 0 });
      const again = await purchase(socket, player.playerId, receipt);
      assert.equal(again.status, 'success');
      assert.deepEqual(again.result, first.result);
      assert.match(again.message, /already been credited/);

      const combo = productOf('com.velmora.offer.combo');
      const second = await purchase(socket, player.playerId, (await buy(env, combo.productId)).receipt, { isPurchaseType: 'diamonds' });
      assert.deepEqual(second.result, { playerId: player.playerId, chips: 1000 + chipsPack.chips + combo.chips, diamonds: combo.diamonds });
    } finally {
      await env.close();
    }
  });

  it('refuses forged, altered and foreign receipts, and products the chip store does not sell', async () => {
    const env = await startServer({ startingChips: 1000 });
    const other = await startServer();
    try {
      const { socket, player } = await signedIn(env, 'forger');
      const { receipt } = await buy(env, 'com.velmora.chips.starter');
      const [payload, signature] = receipt.split('.');
      const body = JSON.parse(Buffer.from(payload, 'base64url').toString());
      const richer = Buffer.from(JSON.stringify({ ...body, productId: 'com.velmora.chips.royal' })).toString('base64url');
      const cases = [
        ['altered product', `${richer}.${signature}`],
        ['cut signature', `${payload}.${signature.slice(0, -2)}`],
        ['no signature', payload],
        ['made up', 'eyJwcm9kdWN0SWQiOiJ4In0.AAAA'],
        ['another server\'s receipt', (await buy(other, 'com.velmora.chips.starter')).receipt],
        ['lucky card', (await buy(env, 'com.velmora.luckycardgame')).receipt],
      ];
      for (const [name, forged] of cases) {
        const answer = await purchase(socket, player.playerId, forged);
        assert.equal(answer.status, 'fail', name);
        assert.equal(answer.message, 'This purchase could not be verified.', name);
      }
      assert.equal(await env.server.accounts.chips(player.playerId), 1000);
    } finally {
      await env.close();
      await other.close();
    }
  });

  it('keeps one signing key per data folder, made at the first start', async () => {
    const dir = tempDir();
    try {
      const key = loadStoreKey(dir);
      assert.equal(fs.statSync(path.join(dir, 'store-key')).mode & 0o777, 0o600);
      assert.deepEqual(loadStoreKey(dir), key);
      assert.notDeepEqual(loadStoreKey(tempDir()), key);
      const env = await startServer({ dataDir: dir });
      try {
        const { receipt, transactionId } = await buy(env, 'com.velmora.luckycardgame');
        assert.deepEqual(verifyReceipt(key, receipt), { productId: 'com.velmora.luckycardgame', transactionId });
      } finally {
        await env.close();
      }
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  it('grants the share reward once a day', async () => {
    let clock = Date.UTC(2026, 0, 1, 23);
    const env = await startServer({ now: () => clock, startingChips: 0 });
    try {
      const { socket, player } = await signedIn(env, 'sharer');
      const first = await purchase(socket, player.playerId, '', { chips: 10_000_000 });
      assert.equal(first.status, 'success');
      assert.equal(first.result.chips, 10_000);
      const again = await purchase(socket, player.playerId, '');
      assert.equal(again.status, 'fail');
      assert.match(again.message, /already collected your free chips/);
      clock += 2 * 3600 * 1000;
      const nextDay = await purchase(socket, player.playerId, '');
      assert.equal(nextDay.result.chips, 20_000);
    } finally {
      await env.close();
    }
  });

  it('lists the special offers and the flash sale the admin sets', async () => {
    const env = await startServer();
    try {
      const { socket, player } = await signedIn(env, 'offers');
      const listed = await request(socket, 'GetSpecialOffers', { playerId: player.playerId });
      assert.equal(listed.status, 'success');
      assert.ok(listed.result.specialOffers.length > 0);
      await env.server.admin.offers(['com.velmora.offer.combo']);
      const combo = (await request(socket, 'GetSpecialOffers', { playerId: player.playerId })).result.specialOffers;
      assert.deepEqual(combo.map((offer) => [offer.inAppPurchaseAndroidId, offer.oldChips, offer.oldDiamonds, offer.isSpecialOffer]),
        [['com.velmora.offer.combo', 400000, 20, true]]);
      await assert.rejects(env.server.admin.offers(['com.velmora.chips.starter']), /not special-offer/);
      await env.server.admin.offers([]);
      assert.deepEqual((await request(socket, 'GetSpecialOffers', { playerId: player.playerId })).result.specialOffers, []);

      assert.equal((await request(socket, 'PlayerProfile', { playerId: player.playerId })).result.flashpopup, 'false');
      await env.server.admin.flashSale(true);
      assert.equal((await request(socket, 'PlayerProfile', { playerId: player.playerId })).result.flashpopup, 'true');
    } finally {
      await env.close();
    }
  });

  it('takes the special offers and the flash sale from the admin\'s commands, and keeps them', async () => {
    const dataDir = tempDir();
    let program = await startProgram(dataDir, ['--test']);
    try {
      const { socket, player } = await signedIn(program, 'admin-offers');
      program.command('offers com.velmora.offer.diamonds com.velmora.offer.chips');
      program.command('offers com.velmora.chips.starter');
      program.command('flashsale on');
      await until(() => program.log.some((line) => line.includes('admin flash sale on')), 'the flash sale');
      assert.ok(program.log.some((line) => line.startsWith('offers: not special-offer products: com.velmora.chips.starter')));
      const offers = (await request(socket, 'GetSpecialOffers', { playerId: player.playerId })).result.specialOffers;
      assert.deepEqual(offers.map((offer) => offer.inAppPurchaseAndroidId), ['com.velmora.offer.diamonds', 'com.velmora.offer.chips']);
      await program.kill('SIGTERM');
      program = await startProgram(dataDir, ['--test']);
      const again = await signedIn(program, 'admin-offers-2');
      assert.equal((await request(again.socket, 'PlayerProfile', { playerId: again.player.playerId })).result.flashpopup, 'true');
      const kept = (await request(again.socket, 'GetSpecialOffers', { playerId: again.player.playerId })).result.specialOffers;
      assert.equal(kept.length, 2);
    } finally {
      await program.kill('SIGTERM');
      fs.rmSync(dataDir, { recursive: true, force: true });
    }
  });

  it('lets the lucky draw take a bought card against a receipt of the test store, once', async () => {
    const env = await startServer();
    try {
      const p = await miniGamePlayer(env, 'lucky-buyer');
      const { receipt } = await buy(env, 'com.velmora.luckycardgame');
      const join = (card, purchaseReceipt) => request(p.lucky, 'JoinLuckyDrawGame', { playerId: p.id, card, purchaseReceipt });
      assert.equal((await join('AS', receipt)).status, 'success');
      assert.equal((await join('KD', receipt)).status, 'fail', 'a receipt buys one card');
      assert.equal((await join('QH', (await buy(env, 'com.velmora.chips.starter')).receipt)).status, 'fail', 'a chips receipt');
    } finally {
      await env.close();
    }
  });
});
