// The table screen of the real client against the local game server. Quick play seats the player at
// the bottom with the bots around; standing up and sitting at another place turns the table so
// that the player is at the bottom again; leaving returns to the lobby; a private seven-seat table
// is photographed mid-round.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { clientBinary } from '../../../scripts/lib/velmora.mjs';
import { backToLobby, confirm, logIn, register, screenshot, screenshotFile, settled, waitSettled } from './accounts.mjs';
import { startBoth, waitFor } from './flow.mjs';
import { readPng } from './png.mjs';

// A name no bot of the local server carries, so the own seat is told apart by its name.
const account = { name: 'Zoya', username: 'tabletester', password: 'secret123' };

const slotPath = 'PlayerPanel/transformPlayerPanel';
const seatName = 'TeenPattiPlayer/txtName';

// The name drawn in every slot ('' for an empty place).
async function seatNames(client, slotCount) {
  const names = [];
  for (let slot = 0; slot < slotCount; ++slot) {
    const state = await client.get(seatName, slot);
    names.push(state.visible ? state.text ?? '' : '');
  }
  return names;
}

const occupied = (names) => names.filter((name) => name !== '').length;

async function slotPosition(client, slot) {
  const node = await client.get(slotPath, slot);
  return { x: node.x ?? -1, y: node.y ?? -1 };
}

// The own player in slot 0 and nowhere else, with at least `others` players around.
async function ownAtBottom(client, slotCount, others) {
  const names = await seatNames(client, slotCount);
  return names[0] === account.name && names.filter((name) => name === account.name).length === 1
    && occupied(names) >= 1 + others;
}

// A round is under way: the own seat holds its cards and some seat's turn timer runs.
async function midRound(client, slotCount) {
  if (!(await client.get('TeenPattiPlayer/playerCard0', 0)).visible) return false;
  for (let slot = 0; slot < slotCount; ++slot) {
    if ((await client.get('TeenPattiPlayer/imgPlayerTurnTimer', slot)).visible) return true;
  }
  return false;
}

const visible = async (client, path, index = 0) => (await client.get(path, index)).visible === true;

test('the table screen', { timeout: 600_000 }, async (t) => {
  assert.ok(fs.existsSync(clientBinary()), clientBinary());
  const { server, client, passed } = await startBoth(t);
  await register(server, account);
  await logIn(client, account.username, account.password);

  let slots = 0;
  let done = 0;

  await t.test('quick play seats the own player at the bottom', async () => {
    await client.tap('LobbyPanel/btnQuickPlay');
    await waitSettled(client, 'GamePanel');
    assert.ok(!(await client.isShown('LobbyPanel')), 'the lobby hides when the table shows');
    slots = await client.count(slotPath);
    assert.ok(slots === 5 || slots === 7, `${slots} slots`);

    // The bots join the person within a few seconds.
    await waitFor('the own player at the bottom with two others', () => ownAtBottom(client, slots, 2));
    assert.notEqual((await client.get('TeenPattiPlayer/txtPlayerChips', 0)).text ?? '', '', 'the own chips are shown');
    assert.ok((await client.get('GamePanel/txtTableNumber')).text?.startsWith('Table #'), 'the table number is shown');
    // Seated: the stand-up, chat and tip buttons, and invitations on the empty places.
    assert.ok(await visible(client, 'GamePanel/btnStandUp'), 'stand-up is offered');
    assert.ok(await visible(client, 'GamePanel/btnChat'), 'chat is offered');
    assert.ok(await visible(client, 'GamePanel/btnTip'), 'tips are offered');
    const names = await seatNames(client, slots);
    for (let slot = 1; slot < slots; ++slot) {
      if (names[slot] !== '') continue;
      assert.ok(await visible(client, 'PlayerPanel/btnInvite', slot), `empty slot ${slot} invites`);
      assert.ok(!(await visible(client, 'PlayerPanel/btnSitHere', slot)), `empty slot ${slot} offers no seat`);
    }

    // Slot 0 is the lowest place (at seven seats the places beside it stand level with it); the
    // others stand on both sides.
    const own = await slotPosition(client, 0);
    let left = 0;
    let right = 0;
    for (let slot = 1; slot < slots; ++slot) {
      const other = await slotPosition(client, slot);
      assert.ok(other.y <= own.y, `slot ${slot} at y ${other.y}, own at ${own.y}`);
      left += other.x < own.x;
      right += other.x > own.x;
    }
    assert.ok(left > 0 && right > 0, `${left} slots on the left, ${right} on the right`);
    ++done;
  });

  await t.test('standing up and sitting at another place', async () => {
    assert.ok(slots > 0, 'a table was joined');
    // Stand up while a round runs: a table that has no person left between rounds sends its bots
    // away, and the bots are what shows the table turning.
    await waitFor('the own cards', () => visible(client, 'TeenPattiPlayer/playerCard0', 0));
    await client.tap('GamePanel/btnStandUp');
    await confirm(client);
    await waitFor('the own seat to empty', async () => !(await visible(client, seatName, 0)) && !(await client.isShown('loader')));
    assert.ok(!(await visible(client, 'GamePanel/btnChat')), 'no chat while watching');
    assert.ok(!(await visible(client, 'GamePanel/btnTip')), 'no tips while watching');
    // A second tap on stand-up asks nothing.
    await client.tap('GamePanel/btnStandUp');
    assert.ok(!(await client.isShown('messagePopupPanel')), 'no question when already standing');

    // Watching: every empty place offers its seat, and the others keep their places.
    const before = await seatNames(client, slots);
    assert.equal(before.filter((name) => name === account.name).length, 0, before.join(','));
    assert.ok(occupied(before) >= 2, before.join(','));
    let chosen = -1;
    for (let slot = 0; slot < slots; ++slot) {
      if (before[slot] !== '') continue;
      assert.ok(await visible(client, 'PlayerPanel/btnSitHere', slot), `empty slot ${slot} offers its seat`);
      assert.ok(!(await visible(client, 'PlayerPanel/btnInvite', slot)), `empty slot ${slot} invites nobody`);
      if (slot > 0 && chosen < 0) chosen = slot;
    }
    assert.ok(chosen > 0, before.join(','));

    // Sitting at another place: the own player is drawn at the bottom again and the table turns
    // with it, each other player moving back by the chosen slot.
    await client.tap('PlayerPanel/btnSitHere', chosen);
    await waitFor('the own player at the bottom again', async () =>
      (await ownAtBottom(client, slots, occupied(before))) && !(await client.isShown('loader')));
    const after = await seatNames(client, slots);
    for (let slot = 0; slot < slots; ++slot) {
      if (before[slot] === '') continue;
      const turned = (slot - chosen + slots) % slots;
      assert.equal(after[turned], before[slot], `before ${before.join(',')}, after ${after.join(',')}, sat at slot ${chosen}`);
    }
    assert.ok(await visible(client, 'GamePanel/btnChat'), 'chat is offered again');
    assert.ok(await visible(client, 'GamePanel/btnTip'), 'tips are offered again');
    ++done;
  });

  await t.test('leaving returns to the lobby', async () => {
    assert.ok(await client.isShown('GamePanel'), 'at the table');
    await backToLobby(client);
    assert.ok(!(await client.isShown('GamePanel')), 'the table is gone');
    const log = await client.log();
    assert.ok(log.some((line) => line.includes('Response of LeaveTable') && line.includes('success')), 'the table is left');
    ++done;
  });

  await t.test('a seven-seat table mid-round', async () => {
    assert.ok(await settled(client, 'LobbyPanel'), 'in the lobby');
    await client.tap('LobbyPanel/btnCreatePrivateTable');
    await waitSettled(client, 'CreatePrivateTable');
    await client.tap('CreatePrivateTable/toggleNoOfPlayer7');
    assert.equal((await client.get('CreatePrivateTable/toggleNoOfPlayer7')).checked, true, '7 seats chosen');
    await client.tap('CreatePrivateTable/btnCreateTable');
    await waitSettled(client, 'GamePanel');
    assert.equal(await client.count(slotPath), 7);

    await waitFor('a round with the own player at the bottom', async () =>
      (await ownAtBottom(client, 7, 2)) && midRound(client, 7));
    fs.rmSync(screenshotFile('table7'), { force: true });
    const file = await screenshot(client, 'table7');
    const picture = readPng(file);
    assert.ok(picture.width > picture.height, `${picture.width} x ${picture.height}`);

    await backToLobby(client);
    ++done;
  });

  if (done === 4) passed();
});
