#!/usr/bin/env node
// Checks the include directions of the client's layers: every `#include "..."` of a file under
// client/ (tests aside) must name a header by its layer path ("core/Clock.h") and may only reach
// the layers that the file's own layer builds on. Prints each offending file and line and exits
// non-zero when there is one. docs/ARCHITECTURE.md explains the layers.
//
//   node scripts/check-includes.mjs [client folder]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const clientDir = path.resolve(process.argv[2] || path.join(here, '..', 'client'));

const screens = ['startup', 'lobby', 'table', 'settings', 'minigames', 'social', 'store'];
const below = ['core', 'net', 'platform', 'state', 'game', 'art', 'ui', 'services'];

// What each layer may include besides itself.
export const allowed = {
  core: [],
  net: ['core'],
  platform: ['core'],
  state: ['core', 'net', 'platform'],
  game: ['core', 'net', 'state'],
  art: ['core'],
  ui: ['core', 'platform', 'state', 'game', 'art'],
  services: ['core', 'net', 'platform', 'state', 'game', 'art', 'ui'],
  ...Object.fromEntries(screens.map((screen) => [screen, below])),
  shell: [...below, ...screens],
  automation: [...below, ...screens, 'shell'],
  '.': [...below, ...screens, 'shell', 'automation'],
};

function layerOf(relative) {
  const parts = relative.split('/');
  return parts.length === 1 ? '.' : parts[0];
}

function* sources(dir, relative = '') {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const rel = relative ? `${relative}/${entry.name}` : entry.name;
    if (entry.isDirectory()) {
      if (rel !== 'tests' && rel !== 'assets') yield* sources(path.join(dir, entry.name), rel);
    } else if (/\.(h|cpp)$/.test(entry.name)) {
      yield rel;
    }
  }
}

export function check(root) {
  const problems = [];
  for (const file of sources(root)) {
    const layer = layerOf(file);
    const rules = allowed[layer];
    const lines = fs.readFileSync(path.join(root, file), 'utf8').split('\n');
    lines.forEach((line, index) => {
      const match = /^\s*#\s*include\s+"([^"]+)"/.exec(line);
      if (!match) return;
      const target = match[1];
      const where = `client/${file}:${index + 1}`;
      if (!rules) {
        problems.push(`${where}: ${layer}/ is not a layer of the client`);
        return;
      }
      if (!target.includes('/')) {
        problems.push(`${where}: "${target}" must be included by its layer path`);
        return;
      }
      if (!fs.existsSync(path.join(root, target))) {
        problems.push(`${where}: "${target}" is not a header of the client`);
        return;
      }
      const to = layerOf(target);
      if (to !== layer && !rules.includes(to)) {
        problems.push(`${where}: ${layer === '.' ? 'the app' : layer + '/'} may not include ${to}/ ("${target}")`);
      }
    });
  }
  return problems;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const problems = check(clientDir);
  for (const problem of problems) console.error(problem);
  if (problems.length) {
    console.error(`${problems.length} include(s) against the layers (docs/ARCHITECTURE.md)`);
    process.exit(1);
  }
}
