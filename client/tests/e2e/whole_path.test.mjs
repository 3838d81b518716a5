// A newcomer's whole path, asserted step by step: first start, language, sign-up, login, quick
// play, a round against bots with the own cards seen and a chaal, a chat line, back to the lobby.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { linesWith, seeCardsButton, noLoader, quickPlay, signUpAndLogIn, startBoth, waitFor } from './flow.mjs';

test('first start to a round at a table and back to the lobby', { timeout: 600_000 }, async (t) => {
  const { client, passed } = await startBoth(t);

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

  let chaals = 0;
  await waitFor('the round to finish', async () => {
    if ((await linesWith(client, /OnGameFinished/, from)).length > 0) return true;
    const chaal = await client.get('BetPanel/btnChaal');
    if (chaal.ok && chaal.visible && chaal.enabled) {
      await client.tap('BetPanel/btnChaal');
      chaals += 1;
      await client.waitLog(/PlayerAction/, { from, seconds: 10 });
    }
    return false;
  }, { seconds: 300, everyMs: 300 });
  const actions = await linesWith(client, /PlayerAction {2}:/, from);
  assert.equal(actions.length >= chaals, true, 'every chaal went out as "PlayerAction"');

  // A chat line reaches the table.
  await client.tapWhenReady('GamePanel/btnChat');
  await client.waitShown('ChatPanel');
  await client.type('ChatPanel/inputChat', 'Good game!');
  const chatFrom = (await client.log()).length;
  await client.invoke('ChatPanel', 'SendChat');
  await client.waitLog(/SendChat|GroupChat/, { from: chatFrom, seconds: 10 });

  // Back to the lobby.
  await client.tapWhenReady('GamePanel/btnBackToLobby');
  await waitFor('the lobby or a question', async () => (await client.isShown('LobbyPanel')) || client.isShown('messagePopupPanel'));
  if (await client.isShown('messagePopupPanel')) await client.tap('messagePopupPanel/btnPositiveAction');
  await client.waitShown('LobbyPanel');
  await noLoader(client);
  assert.ok(!(await client.isShown('GamePanel')), 'the table is gone');
  passed();
});
