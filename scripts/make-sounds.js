#!/usr/bin/env node
// Synthesises the game's sound effects into client/assets/sounds/ as small mono 16-bit WAV files.
// Every clip is made from sine partials and filtered noise with a fixed seed, so running the
// script again writes the same bytes.  Usage: node scripts/make-sounds.js [output folder]
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const RATE = 22050;
const outDir = process.argv[2] || path.join(__dirname, '..', 'client', 'assets', 'sounds');

let seed = 0x2545f491;
function noise() {
  seed ^= seed << 13; seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5; seed >>>= 0;
  return (seed / 0xffffffff) * 2 - 1;
}

function buffer(seconds) { return new Float64Array(Math.round(seconds * RATE)); }

// A decaying sine partial starting at `at` seconds.
function tone(buf, { at = 0, freq, length, gain = 0.5, decay = 8, attack = 0.004, glide = 0 }) {
  const start = Math.round(at * RATE);
  const n = Math.round(length * RATE);
  let phase = 0;
  for (let i = 0; i < n && start + i < buf.length; i++) {
    const t = i / RATE;
    const env = Math.min(1, t / attack) * Math.exp(-decay * t);
    phase += 2 * Math.PI * (freq + glide * t) / RATE;
    buf[start + i] += gain * env * Math.sin(phase);
  }
}

// A burst of noise through a one-pole low-pass and high-pass pair (a rough band-pass).
function burst(buf, { at = 0, length, gain = 0.5, decay = 30, low = 4000, high = 800, lowEnd = low }) {
  const start = Math.round(at * RATE);
  const n = Math.round(length * RATE);
  let lp = 0; let hpIn = 0; let hpOut = 0;
  for (let i = 0; i < n && start + i < buf.length; i++) {
    const t = i / RATE;
    const cutoff = low + (lowEnd - low) * (i / n);
    const a = 1 - Math.exp(-2 * Math.PI * cutoff / RATE);
    lp += a * (noise() - lp);
    const rc = 1 / (2 * Math.PI * high);
    const b = rc / (rc + 1 / RATE);
    hpOut = b * (hpOut + lp - hpIn);
    hpIn = lp;
    const env = Math.min(1, t / 0.002) * Math.exp(-decay * t);
    buf[start + i] += gain * env * hpOut * 3;
  }
}

function writeWav(name, buf) {
  let peak = 0;
  for (const v of buf) peak = Math.max(peak, Math.abs(v));
  const scale = peak > 0 ? 0.89 / peak : 0;
  const fadeOut = Math.round(0.01 * RATE);
  const data = Buffer.alloc(buf.length * 2);
  for (let i = 0; i < buf.length; i++) {
    const tail = Math.min(1, (buf.length - 1 - i) / fadeOut);
    data.writeInt16LE(Math.round(buf[i] * scale * tail * 32767), i * 2);
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0); header.writeUInt32LE(36 + data.length, 4); header.write('WAVE', 8);
  header.write('fmt ', 12); header.writeUInt32LE(16, 16); header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22); header.writeUInt32LE(RATE, 24); header.writeUInt32LE(RATE * 2, 28);
  header.writeUInt16LE(2, 32); header.writeUInt16LE(16, 34);
  header.write('data', 36); header.writeUInt32LE(data.length, 40);
  fs.writeFileSync(path.join(outDir, name), Buffer.concat([header, data]));
}

const clips = {
  // Chips sliding and clicking onto a pile.
  'chips_move.wav': () => {
    const b = buffer(0.42);
    [0, 0.045, 0.085, 0.14, 0.2, 0.27].forEach((at, k) => {
      burst(b, { at, length: 0.06, gain: 0.7 - k * 0.07, decay: 90, low: 7000, high: 1800 });
      tone(b, { at, freq: 3100 + 430 * (k % 3), length: 0.08, gain: 0.16, decay: 60 });
    });
    return b;
  },
  // Cards pushed away face down: a soft falling swish.
  'pack.wav': () => {
    const b = buffer(0.36);
    burst(b, { length: 0.36, gain: 0.8, decay: 9, low: 3500, lowEnd: 500, high: 250 });
    tone(b, { freq: 220, glide: -300, length: 0.25, gain: 0.12, decay: 14 });
    return b;
  },
  // The own turn: a bright two-note chime.
  'turn_notification.wav': () => {
    const b = buffer(0.6);
    for (const [at, f] of [[0, 1318.5], [0.13, 1760]]) {
      tone(b, { at, freq: f, length: 0.47, gain: 0.5, decay: 7 });
      tone(b, { at, freq: f * 2, length: 0.3, gain: 0.12, decay: 12 });
      tone(b, { at, freq: f * 3.01, length: 0.2, gain: 0.05, decay: 18 });
    }
    return b;
  },
  // A card turned face up: a crisp flick.
  'open_card.wav': () => {
    const b = buffer(0.16);
    burst(b, { length: 0.05, gain: 0.9, decay: 70, low: 6000, high: 1200 });
    burst(b, { at: 0.05, length: 0.1, gain: 0.45, decay: 45, low: 2500, high: 400 });
    return b;
  },
  // The round's result: a rising major arpeggio with a bell-like ring.
  'winner.wav': () => {
    const b = buffer(1.1);
    [523.25, 659.25, 783.99, 1046.5].forEach((f, k) => {
      const at = k * 0.1;
      tone(b, { at, freq: f, length: 1.1 - at, gain: 0.42, decay: 3.2 });
      tone(b, { at, freq: f * 2, length: 0.6, gain: 0.1, decay: 6 });
      tone(b, { at, freq: f * 2.76, length: 0.3, gain: 0.04, decay: 10 });
    });
    burst(b, { at: 0.3, length: 0.5, gain: 0.06, decay: 6, low: 9000, high: 5000 });
    return b;
  },
  // A card dealt across the felt.
  'card_move.wav': () => {
    const b = buffer(0.17);
    burst(b, { length: 0.17, gain: 0.9, decay: 22, low: 1800, lowEnd: 6500, high: 700 });
    return b;
  },
  // A new notification: a soft ding.
  'general_notification.wav': () => {
    const b = buffer(0.55);
    tone(b, { freq: 987.77, length: 0.55, gain: 0.5, decay: 6 });
    tone(b, { freq: 1975.5, length: 0.35, gain: 0.15, decay: 10 });
    tone(b, { at: 0.09, freq: 1479.98, length: 0.46, gain: 0.3, decay: 7 });
    return b;
  },
};

fs.mkdirSync(outDir, { recursive: true });
for (const [name, make] of Object.entries(clips)) writeWav(name, make());
