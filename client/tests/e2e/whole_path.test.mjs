// A newcomer's whole path, asserted step by step: first start, language, sign-up, login, quick
// play, a round against bots with the own cards seen and a chaal, a chat line, back to the lobby.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FAST, linesWith, seeCardsButton, noLoader, quickPlay, signUpAndLogIn, startBoth, waitFor } from './flow.mjs';

// The pot's amount as a number ("1,200" or "2.5 L").
async function potAmount(client) {
  const text = (await client.get('GamePanel/txtPotAmount')).text.replace(/,/g, '');
  const found = /([\d.]+)\s*(L|Cr|K)?/.exec(text);
  if (!found) return 0;
  return Number(found[1]) * ({ K: 1e3, L: 1e5, Cr: 1e7 }[found[2]] ?? 1);
}

test('first start to a round at a table and back to the lobby', { timeout: 600_000 }, async (t) => {
  const { client, passed } = await startBoth(t, { timeScale: FAST });

  await client.waitShown('LoadingPanel');
  const account = await signUpAndLogIn(client);
  const loginLines = await linesWith(client, /LoginPlayer/);
  assert.ok(loginLines.length > 0, '"LoginPlayer" is sent');
  assert.ok(loginLines.every((line) => !line.includes(account.password)), 'the password never reaches the debug log');

  await quickPlay(client);
  assert.ok([5, 7].includes(await client.count('PlayerPanel/btnSitHere')), 'the table has five or seven seats');

  // The round: boots, the deal, the own turn.
  const from = (await client.log()).length;
  await client.waitLog(/OnPlayerDeck/, { from, seconds: 90 });
  await client.tapWhenReady(await seeCardsButton(client), { seconds: 20 });
  await client.waitLog(/SeeMyCard|SeeCard/, { from, seconds: 10 });

  // Play until the own chaal has gone out and a round has ended after it.
  let chaalAt = -1;
  await waitFor('an own chaal and the end of its round', async () => {
    if (chaalAt >= 0 && (await linesWith(client, /OnGameFinished/, chaalAt)).length > 0) return true;
    const chaal = await client.get('BetPanel/btnChaal');
    if (chaalAt < 0 && chaal.ok && chaal.visible && chaal.enabled) {
      const pot = await potAmount(client);
      chaalAt = (await client.log()).length;
      await client.tap('BetPanel/btnChaal');
      const sent = await client.waitLog(/PlayerAction {2}:/, { from: chaalAt, seconds: 10 });
      assert.match(sent, /"action":"chaal"/, 'the chaal goes out as "PlayerAction"');
      await waitFor('the chaal to reach the pot', async () => (await potAmount(client)) > pot, { seconds: 15 });
    }
    return false;
  }, { seconds: 400, everyMs: 300 });

  // A chat line reaches the table.
  await client.tapWhenReady('GamePanel/btnChat');
  await client.waitShown('ChatPanel');
  await client.type('ChatPanel/inputChat', 'Good game!');
  await client.tapWhenReady('ChatPanel/btnSendChat');
  await client.waitHidden('ChatPanel', 10);
  await waitFor('the line at the own seat', async () => (await client.get('TeenPattiPlayer/txtChatMessage', 0)).text.includes('Good game!'), { seconds: 15 });
  assert.match((await client.get('ChatPanel/txtChatHistory')).text, /Good game!/, 'the chat history keeps the line');
  assert.equal((await client.get('ChatPanel/inputChat')).text, '', 'the input is emptied once sent');

  // Back to the lobby.
  await client.tapWhenReady('GamePanel/btnBackToLobby');
  await waitFor('the lobby or a question', async () => (await client.isShown('LobbyPanel')) || client.isShown('messagePopupPanel'));
  if (await client.isShown('messagePopupPanel')) await client.tap('messagePopupPanel/btnPositiveAction');
  await client.waitShown('LobbyPanel');
  await noLoader(client);
  assert.ok(!(await client.isShown('GamePanel')), 'the table is gone');
  passed();
});
