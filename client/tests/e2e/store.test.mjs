// The chip store of the real client against the local game server and the desktop test store:
// a chip pack bought (the balance rises in the lobby and stays after a restart), a cancelled and
// a declined payment that change nothing, and a purchase whose report is lost to a server stopped
// in the 5-second wait, credited once the server is back. The special offers and the flash sale
// are pictured.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { Client, clientBinary } from '../../../scripts/lib/velmora.mjs';
import { logIn, register, screenshot, settled, waitSettled } from './accounts.mjs';
import { chipText, messageText, startBoth, waitFor } from './flow.mjs';

const account = { name: 'Store Tester', username: 'storetester', password: 'secret123' };
// A new account's chips with the first day's bonus, which logging in claims.
const startingChips = 1_000_000 + 1_000;
const starterPack = { id: 'com.velmora.chips.starter', chips: 50_000 };

async function lobbyChips(client) {
  return (await client.get('LobbyPanel/txtChipsValue')).text;
}

async function openChipStore(client) {
  await client.tap('LobbyPanel/btnChipStore');
  await waitSettled(client, 'InAppPurchasePanel');
  // The store's own prices replace the configured ones once it has answered.
  await waitFor('the test store\'s prices', async () =>
    /^₹\d+\.00$/.test((await client.get('InAppPurchaseItemRowObject/txtPrice', 0)).text ?? ''));
}

async function startPayment(client) {
  await client.tap('InAppPurchaseItemRowObject/btnBuy', 0);
  await client.waitShown('TestStorePaymentDialog');
}

async function dismissMessage(client, expected) {
  await waitFor('the server\'s message', async () => (await client.isShown('messagePopupPanel')) && !(await client.isShown('loader')), { seconds: 60 });
  assert.equal(await messageText(client), expected);
  await client.tap('messagePopupPanel/btnOK');
}

test('buys chips through the test store, and loses no purchase', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const { work, server, client, passed } = await startBoth(t);
  await register(server, account);
  await logIn(client, account.username, account.password);
  await waitFor('the chips in the lobby', async () => (await lobbyChips(client)) === chipText(startingChips));

  // A paid chip pack.
  await openChipStore(client);
  await screenshot(client, 'store-chips');
  await startPayment(client);
  assert.equal((await client.get('TestStorePaymentDialog/txtPrice')).text, '₹80.00');
  await screenshot(client, 'store-payment');
  await client.tap('TestStorePaymentDialog/btnPay');
  await client.waitShown('loader');
  await dismissMessage(client, 'Thank you! Your purchase was successful.');
  let expected = startingChips + starterPack.chips;
  await client.tap('InAppPurchasePanel/btnClosePanel');
  await waitFor('the new balance in the lobby', async () => (await lobbyChips(client)) === chipText(expected));

  // A cancelled and a declined payment: nothing is sent, nothing changes.
  await openChipStore(client);
  const from = (await client.log()).length;
  await startPayment(client);
  await client.tap('TestStorePaymentDialog/btnCancel');
  await client.waitLog(/OnPurchaseFailed: FAIL\. Product: 'com\.velmora\.chips\.starter', PurchaseFailureReason: UserCancelled/, { from });
  await startPayment(client);
  await client.tap('TestStorePaymentDialog/toggleFailPayment');
  await client.tap('TestStorePaymentDialog/btnPay');
  await client.waitLog(/PurchaseFailureReason: PaymentDeclined/, { from });
  assert.ok(!(await client.isShown('loader')), 'no loader for a payment that was not made');
  assert.ok(!(await client.log(from)).some((line) => line.includes('] InAppPurchase ')), 'no "InAppPurchase" sent');

  // The server stops during the 5-second wait: the report is lost, the purchase stays pending
  // and is credited once the server is back.
  await startPayment(client);
  await client.tap('TestStorePaymentDialog/btnPay');
  await client.waitLog(/kept pending: com\.velmora\.chips\.starter/, { from });
  await server.stop();
  await client.waitLog(/\] InAppPurchase {2}:/, { from, seconds: 20 });
  await server.start();
  await dismissMessage(client, 'Thank you! Your purchase was successful.');
  expected += starterPack.chips;
  const credited = server.logText().split('\n').filter((line) => /purchase player=.* transaction=\S+ credited$/.test(line));
  assert.equal(credited.length, 2, credited.join('\n'));
  await client.tap('InAppPurchasePanel/btnClosePanel');
  await waitFor('the balance after the server came back', async () => (await lobbyChips(client)) === chipText(expected), { seconds: 60 });

  // The diamonds tab, the offers and the flash sale, pictured.
  await openChipStore(client);
  await client.tap('InAppPurchasePanel/btnDiamondIAP');
  await waitFor('the diamond packs with the store\'s prices', async () =>
    (await client.get('InAppPurchaseItemRowObject/txtTitle', 0)).text === '20 Diamonds'
    && /\.00$/.test((await client.get('InAppPurchaseItemRowObject/txtPrice', 0)).text ?? ''));
  await screenshot(client, 'store-diamonds');
  await client.tap('InAppPurchasePanel/btnClosePanel');

  await client.tap('LobbyPanel/btnSpecialOffer');
  await waitSettled(client, 'InAppPurchaseSpecialOfferPanel');
  await waitFor('the special offers', async () => (await client.count('InAppPurchaseItemRowObject/txtOldQuantity')) > 0);
  await screenshot(client, 'store-offers');
  await client.tap('InAppPurchaseSpecialOfferPanel/btnClosePanel');
  await client.tap('LobbyPanel/btnFlashSale');
  await waitSettled(client, 'FlashSalePanel');
  await waitFor('the flash sale\'s store price', async () => /\.00$/.test((await client.get('InAppPurchaseItemRowObject/txtPrice')).text ?? ''));
  await screenshot(client, 'store-flashsale');
  await client.tap('FlashSalePanel/btnClosePanel');

  // After a restart the lobby shows the credited balance.
  await client.quit();
  const again = new Client({ binary: clientBinary(), server, configDir: path.join(work, 'client') });
  t.after(() => again.quit().catch(() => {}));
  await again.start();
  await waitFor('the lobby or the login', async () =>
    (await settled(again, 'LobbyPanel')) || (await settled(again, 'LoginPanel')) || settled(again, 'LanguageSelectionPanel'), { seconds: 60 });
  if (!(await again.isShown('LobbyPanel'))) await logIn(again, account.username, account.password);
  await waitFor('the balance after the restart', async () => (await lobbyChips(again)) === chipText(expected));
  passed();
});
