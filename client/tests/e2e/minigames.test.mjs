// The three mini games of the real client against the local game server: High-Low played to a
// loss and, with the server's test route dealing a known sequence, to a win; a scratch card
// scratched with pointer strokes through the window and its amount credited; a free lucky card
// and one bought through the desktop test store taken, the draw made by the test route and its
// winner shown.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { logIn, register, screenshot, waitSettled } from './accounts.mjs';
import { answersOf, noLoader, requestsOf, startBoth, waitAnswer, waitFor } from './flow.mjs';

const account = { name: 'Mini Gamer', username: 'minigamer', password: 'secret123' };

async function openGame(client, button, panel) {
  await client.tapWhenReady('LobbyPanel/btnMiniGame');
  await client.tapWhenReady(`MiniGamesPanel/${button}`);
  await waitSettled(client, panel);
  await noLoader(client);
}

async function closeMessage(client) {
  await client.waitShown('messagePopupPanel');
  const text = (await client.get('messagePopupPanel/txtMessage')).text;
  await client.tap('messagePopupPanel/btnOK');
  await client.waitHidden('messagePopupPanel');
  return text;
}

// Places a bet on a sequence the server deals as given; gives the balance after the bet.
async function betOn(client, server, cards, bet) {
  await server.http('POST', `/test/hilow?cards=${cards.join(',')}`);
  const from = (await client.log()).length;
  await client.type('HighLowGame/inputBetAmount', String(bet));
  await client.tapWhenReady('HighLowGame/btnSubmit');
  const join = await waitAnswer(client, 'JoinHiLowGame', { from });
  assert.equal(join.record.status, 'success', join.record.message);
  assert.deepEqual(join.record.result.cards, cards);
  await noLoader(client);
  return join.record.result.chips;
}

async function guessable(client, button) {
  await waitFor(`${button} usable`, async () => (await client.get(`HighLowGame/${button}`)).enabled, { seconds: 10 });
}

test('plays the three mini games', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  // The lucky draw is made by the test route alone: with the usual draw every ten minutes, one
  // falling due between two of the case's cards would start a new draw under it.
  const { server, client, passed } = await startBoth(t, { args: ['--lucky-draw-minutes', '525600'] });
  await register(server, account);
  await logIn(client, account.username, account.password);
  await noLoader(client);

  // --- High-Low to a loss, then to a win on a known deal.
  await openGame(client, 'btnMiniGameHighLow', 'HighLowGame');
  assert.equal((await client.get('HighLowGame/txtGuessAndWinMessage')).text, 'Guess 5 times and\nwin 3x chips!');
  let from = (await client.log()).length;
  const afterLostBet = await betOn(client, server, ['KH', '3S', '9D'], 1000);
  await guessable(client, 'btnUp');
  await client.tap('HighLowGame/btnUp');
  await waitFor('the loss', async () => (await client.get('HighLowGame/txtGameResult')).text === 'You Lost!');
  await screenshot(client, 'minigames-highlow-lost');
  await waitFor('the result box to close', async () => !(await client.get('HighLowGame/txtGameResult')).visible,
    { seconds: 5 });
  assert.equal((await requestsOf(client, 'HiLowGameWinner', from)).length, 0, 'a loss claims nothing');

  from = (await client.log()).length;
  const afterWonBet = await betOn(client, server, ['5H', '9S', '2D'], 2000);
  assert.equal(afterWonBet, afterLostBet - 2000, 'the join takes the bet');
  await guessable(client, 'btnUp');
  await client.tap('HighLowGame/btnUp');
  await screenshot(client, 'minigames-highlow-playing');
  await guessable(client, 'btnDown');
  await client.tap('HighLowGame/btnDown');
  const won = await waitAnswer(client, 'HiLowGameWinner', { from });
  assert.equal(won.record.status, 'success', won.record.message);
  assert.equal(won.record.result.winChips, 6000);
  assert.equal(won.record.result.chips, afterWonBet + 6000, 'the balance goes up by bet times the multiplier');
  await waitFor('the win', async () => (await client.get('HighLowGame/txtGameResult')).text === 'You Win 6,000!');
  await screenshot(client, 'minigames-highlow-won');
  await client.tapWhenReady('HighLowGame/btnClose');
  await client.waitHidden('HighLowGame');

  // --- A scratch card scratched with strokes through the window.
  await openGame(client, 'btnMiniGameScratchCard', 'ScratchCardGame');
  await waitFor('the play button', async () => (await client.get('ScratchCardGame/btnPlay')).visible);
  from = (await client.log()).length;
  await client.tap('ScratchCardGame/btnPlay');
  const joined = await waitAnswer(client, 'JoinScratchCardGame', { from });
  assert.equal(joined.record.status, 'success', joined.record.message);
  await noLoader(client);
  const amount = joined.record.result.amount;
  await client.stroke('ScratchCardRowObject/spriteRendererCard',
    [[0.12, 0.3], [0.5, 0.32], [0.88, 0.36], [0.5, 0.45], [0.14, 0.55], [0.86, 0.62]], 1);
  assert.ok((await client.get('ScratchCardRowObject/spriteRendererCard', 1)).visible, 'a stroke does not uncover at once');
  await screenshot(client, 'minigames-scratch-stroked');
  const credited = await waitAnswer(client, 'ScratchCardWinner', { from, seconds: 10 });
  assert.equal(credited.record.status, 'success', credited.record.message);
  const scratchRequest = (await requestsOf(client, 'ScratchCardWinner', from))[0].record;
  assert.equal(scratchRequest.amount, amount);
  assert.equal(credited.record.result.chips, won.record.result.chips + amount, 'the amount under the card is credited');
  assert.equal((await client.get('ScratchCardRowObject/spriteRendererCard', 1)).visible, false, 'the card is uncovered');
  await screenshot(client, 'minigames-scratch-uncovered');
  if (amount > 0) assert.equal(await closeMessage(client), `You win ${amount.toLocaleString('en-US')} chips!`);
  await waitFor('the next terms', async () => (await client.get('ScratchCardGame/btnPlay')).visible, { seconds: 10 });
  await client.tapWhenReady('ScratchCardGame/btnClose');
  await client.waitHidden('ScratchCardGame');

  // --- A free lucky card, the draw, the winners.
  await openGame(client, 'btnMiniGameLuckyDraw', 'LuckyDrawGame');
  assert.ok((await client.get('LuckyDrawMyCardsPanel/txtYouDontHaveCardLable')).visible, 'no cards yet');
  from = (await client.log()).length;
  await client.tap('LuckyDrawGame/btnBuyCards');
  const game = await waitAnswer(client, 'LuckyDrawGame', { from });
  assert.equal(game.record.result.isFreeTurn, true);
  await noLoader(client);
  assert.equal((await client.get('LuckyDrawBuyCardPanel/txtPlayNowButtonSubLine')).text, 'Games : 0/3');
  await client.tap('LuckyDrawSelectCardRowObject/btnCard', 0);
  await screenshot(client, 'minigames-lucky-chosen');
  await client.tap('LuckyDrawBuyCardPanel/btnPlayNow');
  const taken = await waitAnswer(client, 'JoinLuckyDrawGame', { from });
  assert.equal(taken.record.status, 'success', taken.record.message);
  assert.deepEqual(taken.record.result.yourCards, ['AD']);
  await closeMessage(client);
  assert.equal((await client.get('LuckyDrawBuyCardPanel/txtPlayNowButtonSubLine')).text, 'Games : 1/3');

  // A second card bought through the desktop test store, taken once the server has the receipt.
  await waitFor('the test store\'s price', async () => /^₹/.test((await client.get('LuckyDrawBuyCardPanel/btnBuyCard')).text ?? ''));
  await client.tap('LuckyDrawSelectCardRowObject/btnCard', 1);
  from = (await client.log()).length;
  await client.tap('LuckyDrawBuyCardPanel/btnBuyCard');
  await client.waitShown('TestStorePaymentDialog');
  await client.tap('TestStorePaymentDialog/btnPay');
  const bought = await waitAnswer(client, 'JoinLuckyDrawGame', { from, seconds: 30 });
  assert.equal(bought.record.status, 'success', bought.record.message);
  assert.deepEqual([...bought.record.result.yourCards].sort(), ['2D', 'AD']);
  await closeMessage(client);
  await client.waitLog(/settled: transaction /);

  const draw = await server.http('POST', '/test/luckydraw?card=AD');
  assert.equal(draw.card, 'AD');
  from = (await client.log()).length;
  await client.tap('LuckyDrawGame/btnWinner');
  const winners = await waitAnswer(client, 'LuckyDrawWinner', { from });
  assert.equal(winners.record.result.card, 'AD');
  await noLoader(client);
  await waitFor('the winner row', async () => (await client.count('LuckyDrawWinnerRowObject/txtPlayerName')) === 1);
  assert.equal((await client.get('LuckyDrawWinnerRowObject/txtPlayerName')).text, account.name);
  assert.equal((await client.get('LuckyDrawWinnerRowObject/txtRank')).text, '#1');
  assert.equal((await client.get('LuckyDrawWinnerRowObject/txtWinningChips')).text, '2.50 L');
  assert.match((await client.get('LuckyDrawWinnerPanel/imgWinnerCard')).picture, /AD$/);
  assert.equal((await client.get('LuckyDrawWinnerPanel/txtDataNotFound')).visible, false);
  await screenshot(client, 'minigames-lucky-winners');
  const profiles = await answersOf(client, 'PlayerProfile', from);
  if (profiles.length > 0) assert.ok(profiles.at(-1).record.result.chips >= credited.record.result.chips + 250_000);
  passed();
});
