// The include check of the client's layers on small trees of its own: what it accepts, and each
// kind of include it refuses, named by file and line.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { check } from '../check-includes.mjs';

function tree(files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-includes-'));
  for (const [file, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    fs.writeFileSync(path.join(root, file), text);
  }
  return root;
}

const headers = {
  'core/Clock.h': '#pragma once\n',
  'net/APIManager.h': '#pragma once\n#include "core/Clock.h"\n',
  'state/UserManager.h': '#pragma once\n#include "net/APIManager.h"\n',
  'ui/Panel.h': '#pragma once\n#include "core/Clock.h"\n',
  'lobby/LobbyPanel.h': '#pragma once\n#include "ui/Panel.h"\n',
  'table/GamePanel.h': '#pragma once\n#include "ui/Panel.h"\n',
  'shell/AppRoot.cpp': '#include "lobby/LobbyPanel.h"\n#include "table/GamePanel.h"\n',
  'main.cpp': '#include "shell/AppRoot.h"\n',
  'shell/AppRoot.h': '#pragma once\n',
  'tests/lobby/tst_lobby.cpp': '#include "LobbyFixture.h"\n#include "table/GamePanel.h"\n',
};

test('a tree whose includes go downward passes', () => {
  assert.deepEqual(check(tree(headers)), []);
});

test('each wrong include is named with its file and line', () => {
  const cases = [
    ['net/Requests.cpp', '#include "core/Clock.h"\n#include "lobby/LobbyPanel.h"\n',
      'client/net/Requests.cpp:2: net/ may not include lobby/ ("lobby/LobbyPanel.h")'],
    ['ui/Button.cpp', '#include "net/APIManager.h"\n',
      'client/ui/Button.cpp:1: ui/ may not include net/ ("net/APIManager.h")'],
    ['lobby/TableJoin.cpp', '\n\n#include "table/GamePanel.h"\n',
      'client/lobby/TableJoin.cpp:3: lobby/ may not include table/ ("table/GamePanel.h")'],
    ['core/Log.cpp', '#include "state/UserManager.h"\n',
      'client/core/Log.cpp:1: core/ may not include state/ ("state/UserManager.h")'],
    ['table/Seat.cpp', '#include "shell/AppRoot.h"\n',
      'client/table/Seat.cpp:1: table/ may not include shell/ ("shell/AppRoot.h")'],
    ['lobby/Row.cpp', '#include "LobbyPanel.h"\n',
      'client/lobby/Row.cpp:1: "LobbyPanel.h" must be included by its layer path'],
    ['ui/Row.cpp', '#include "ui/Gone.h"\n', 'client/ui/Row.cpp:1: "ui/Gone.h" is not a header of the client'],
    ['misc/Thing.cpp', '#include "core/Clock.h"\n', 'client/misc/Thing.cpp:1: misc/ is not a layer of the client'],
  ];
  for (const [file, text, problem] of cases) {
    assert.deepEqual(check(tree({ ...headers, [file]: text })), [problem], file);
  }
});
