// The store's rewards in the real client against the local game server: the daily bonus claimed
// at the first showing of the lobby, the Facebook share's reward reported to the server, a
// rating of three stars with a comment, and a customer-care message and picture, answered by the
// server's admin command. Pictures of every panel are taken on the way.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { logIn, register, screenshot, waitSettled } from './accounts.mjs';
import { answersOf, chipText, requestsOf, startBoth, waitAnswer, waitFor, waitRequest } from './flow.mjs';

const account = { name: 'Reward Tester', username: 'rewardtester', password: 'secret123' };

test('claims the daily bonus, rates the game and talks to customer care', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const { server, client, passed } = await startBoth(t);
  await register(server, account);
  await logIn(client, account.username, account.password, { dailyBonus: 'leave' });

  // A new account's first day: the bonus opens by itself over the lobby.
  await waitSettled(client, 'DailyBonusPanel');
  assert.equal((await client.get('DailyBonusDayObject/txtDay', 0)).text, 'Day 1');
  assert.equal((await client.get('DailyBonusDayObject/txtDay', 6)).text, 'Day 7');
  assert.equal((await client.get('DailyBonusDayObject/imgIconAnimation', 0)).visible, true, 'today is marked');
  assert.equal((await client.get('DailyBonusDayObject/imgBlurPanel', 0)).visible, false, 'nothing is claimed yet');
  const before = (await answersOf(client, 'LoginPlayer')).at(-1).record.result.chips;
  const picture = await screenshot(client, 'daily-bonus');
  const from = (await client.log()).length;
  await client.tap('DailyBonusPanel/btnClaim');
  const claimed = await waitAnswer(client, 'AddDailyBonus', { from });
  assert.equal(claimed.record.status, 'success');
  assert.equal(claimed.record.result.chips, before + 1000, 'the first day brings 1,000 chips');
  await screenshot(client, 'daily-bonus-claim');
  await client.waitHidden('DailyBonusPanel', 10);
  await waitFor('the new balance in the lobby', async () =>
    (await client.get('LobbyPanel/txtChipsValue')).text === chipText(before + 1000));

  // Free chips: both pages.
  await client.tap('LobbyPanel/btnFreeChips');
  await waitSettled(client, 'FreeChipsPanel');
  await screenshot(client, 'free-chips');
  await client.tap('FreeChipsPanel/btnEarnChips');
  await screenshot(client, 'earn-chips');

  // The share through the Facebook stand-in (a test user logs in first): its post id claims the
  // reward, reported 5 seconds later with an empty receipt; the server's answer is shown.
  await client.tap('FreeChipsPanel/btnFreeChips');
  const shared = (await client.log()).length;
  await client.tap('FreeChipsPanel/btnShareOnFacebook');
  await waitSettled(client, 'FacebookLoginDialog');
  await client.type('FacebookLoginDialog/inptName', 'Reward Tester');
  await client.type('FacebookLoginDialog/inptEmail', 'reward.tester@example.com');
  await client.tap('FacebookLoginDialog/btnLogin');
  await client.waitLog(/^callback\.RawResult: \{"postId":"\d+_\d+"/, { from: shared });
  const reward = await waitRequest(client, 'InAppPurchase', { from: shared, seconds: 15 });
  assert.deepEqual(reward.record, {
    playerId: reward.record.playerId, chips: 10000, diamonds: 0, isPurchaseType: 'chips', purchaseReceipt: '',
  });
  const rewarded = await waitAnswer(client, 'InAppPurchase', { from: shared });
  await waitFor('the server\'s message', async () => (await client.get('messagePopupPanel/txtMessage')).visible);
  assert.equal((await client.get('messagePopupPanel/txtMessage')).text, rewarded.record.message);
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel');
  await client.tap('FreeChipsPanel/btnClose');
  await client.waitHidden('FreeChipsPanel');

  // Three stars and a comment.
  await client.tap('LobbyPanel/btnLikeButton');
  await waitSettled(client, 'RateUsPanel');
  assert.equal((await client.get('RateUsPanel/inputMessage')).visible, false, 'five stars ask for no comment');
  await client.tap('RateUsPanel/btnStar', 2);
  assert.equal((await client.get('RateUsPanel/imgStar', 2)).visible, true);
  assert.equal((await client.get('RateUsPanel/imgStar', 3)).visible, false);
  await client.type('RateUsPanel/inputMessage', 'More private tables, please');
  await screenshot(client, 'rate-us');
  const rated = (await client.log()).length;
  await client.tap('RateUsPanel/btnSubmit');
  const feedback = await waitAnswer(client, 'Feedback', { from: rated });
  assert.equal(feedback.record.status, 'success', feedback.record.message);
  const [sent] = await requestsOf(client, 'Feedback', rated);
  assert.deepEqual([sent.record.rating, sent.record.message], [3, 'More private tables, please']);
  await client.waitHidden('RateUsPanel');

  // Customer care from the settings: a message, the team's answer by the admin command.
  await client.tap('LobbyPanel/btnSetting');
  await waitSettled(client, 'SettingPanel');
  await client.tap('SettingPanel/btnCustomerCare');
  await waitSettled(client, 'CustomerCarePanel');
  await waitAnswer(client, 'GetSupportList');
  await client.type('CustomerCarePanel/inputChat', 'My chips did not arrive');
  await client.tap('CustomerCarePanel/btnSend');
  await waitFor('the own line', async () =>
    (await client.get('CustomerCarePanel/txtChatHistory')).text === '\nYou : My chips did not arrive');
  const [{ record: { playerId } }] = await requestsOf(client, 'GetSupportList');
  server.command(`reply ${playerId} We have credited your chips`);
  await waitFor('the admin line', async () =>
    (await client.get('CustomerCarePanel/txtChatHistory')).text
      === '\nYou : My chips did not arrive\nAdmin : We have credited your chips');
  await screenshot(client, 'customer-care');

  // The conversation is kept: shown again, it is reloaded from the server.
  await client.tap('CustomerCarePanel/btnClose');
  await client.waitHidden('CustomerCarePanel');
  await client.tap('SettingPanel/btnCustomerCare');
  await waitFor('the reloaded conversation', async () =>
    (await client.get('CustomerCarePanel/txtChatHistory')).text
      === '\nYou : My chips did not arrive\nAdmin : We have credited your chips');

  // The picture button opens the desktop's file dialog; cancelling it sends nothing.
  await client.tap('CustomerCarePanel/btnAttachment');
  await waitSettled(client, 'PictureFileDialog');
  await screenshot(client, 'image-picker');
  await client.tap('PictureFileDialog/btnCancel');
  await client.waitHidden('PictureFileDialog');
  assert.equal((await client.get('CustomerCarePanel/panelTempImage')).visible, false);

  // A picture (the window's own picture from above) chosen by its path, previewed and sent: the
  // server keeps it re-encoded.
  await client.tap('CustomerCarePanel/btnAttachment');
  await waitSettled(client, 'PictureFileDialog');
  await client.type('PictureFileDialog/inptPath', picture);
  await client.tap('PictureFileDialog/btnChoose');
  await client.waitHidden('PictureFileDialog');
  await waitFor('the preview', async () => (await client.get('CustomerCarePanel/panelTempImage')).visible);
  await screenshot(client, 'attachment');
  const attached = (await client.log()).length;
  await client.tap('CustomerCarePanel/btnSendAttachment');
  const stored = await waitAnswer(client, 'AddSupport', { from: attached });
  assert.equal(stored.record.status, 'success', stored.record.message);
  await waitFor('the attachment line', async () =>
    (await client.get('CustomerCarePanel/txtChatHistory')).text.endsWith('\nYou : Attachment sent!'));
  assert.equal(fs.readdirSync(path.join(server.data, 'support')).length, 1, 'the server keeps the picture');
  passed();
});
