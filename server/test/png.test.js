import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import { describe, it } from 'node:test';
import { decodePng, encodePng, fitWithin, PngError, pngSize } from '../src/png.js';

// Writes a PNG of any supported colour type, each row with the given filter, so decoding is
// checked against filters the server's own encoder never writes.
function crc32(buf) {
  let c = -1;
  for (const b of buf) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  }
  return (c ^ -1) >>> 0;
}
function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])));
  return Buffer.concat([head, body, crc]);
}
function paeth(a, b, c) {
  const p = a + b - c;
  const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
function makePng({ width, height, colour, channels, pixels, filters, palette, trns, interlace = 0 }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = colour;
  header[12] = interlace;
  const stride = width * channels;
  const raw = [];
  for (let y = 0; y < height; y++) {
    const f = filters[y % filters.length];
    raw.push(f);
    for (let x = 0; x < stride; x++) {
      const v = pixels[y * stride + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][f];
      raw.push((v - predictor) & 0xff);
    }
  }
  const parts = [Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header)];
  if (palette) parts.push(chunk('PLTE', Buffer.from(palette)));
  if (trns) parts.push(chunk('tRNS', Buffer.from(trns)));
  parts.push(chunk('IDAT', zlib.deflateSync(Buffer.from(raw))), chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat(parts);
}

const W = 5;
const H = 4;
const sample = (channels) => Array.from({ length: W * H * channels }, (_, i) => (i * 37 + 11) & 0xff);

describe('PNG decoding', () => {
  const cases = [
    ['greyscale', 0, 1, (p, i) => [p[i], p[i], p[i], 255]],
    ['grey with alpha', 4, 2, (p, i) => [p[2 * i], p[2 * i], p[2 * i], p[2 * i + 1]]],
    ['RGB', 2, 3, (p, i) => [p[3 * i], p[3 * i + 1], p[3 * i + 2], 255]],
    ['RGBA', 6, 4, (p, i) => p.slice(4 * i, 4 * i + 4)],
  ];
  for (const [title, colour, channels, expect] of cases) {
    it(`reads ${title} rows under every filter`, () => {
      const pixels = sample(channels);
      const image = decodePng(makePng({ width: W, height: H, colour, channels, pixels, filters: [1, 2, 3, 4] }));
      assert.deepEqual([image.width, image.height], [W, H]);
      const want = [];
      for (let i = 0; i < W * H; i++) want.push(...expect(pixels, i));
      assert.deepEqual([...image.rgba], want);
    });
  }

  it('reads a palette image with transparency', () => {
    const palette = [255, 0, 0, 0, 255, 0, 0, 0, 255];
    const pixels = Array.from({ length: W * H }, (_, i) => i % 3);
    const image = decodePng(makePng({ width: W, height: H, colour: 3, channels: 1, pixels, filters: [0], palette, trns: [128] }));
    assert.deepEqual([...image.rgba.subarray(0, 12)], [255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255]);
  });

  const broken = [
    ['no PNG signature', () => Buffer.from('GIF89a not a png')],
    ['a damaged checksum', () => {
      const png = encodePng({ width: 2, height: 2, rgba: Buffer.alloc(16, 7) });
      png[20] ^= 0xff;
      return png;
    }],
    ['a cut-off file', () => encodePng({ width: 2, height: 2, rgba: Buffer.alloc(16, 7) }).subarray(0, 40)],
    ['interlacing', () => makePng({ width: W, height: H, colour: 0, channels: 1, pixels: sample(1), filters: [0], interlace: 1 })],
    ['a palette index outside the palette', () => makePng({ width: 1, height: 1, colour: 3, channels: 1, pixels: [9], filters: [0], palette: [1, 2, 3] })],
    ['a huge declared size', () => makePng({ width: 5000, height: 1, colour: 0, channels: 1, pixels: new Array(5000).fill(0), filters: [0] })],
    ['a second header naming another size', () => {
      const png = makePng({ width: 1, height: 1, colour: 0, channels: 1, pixels: [0], filters: [0] });
      const header = Buffer.alloc(13);
      header.writeUInt32BE(4096, 0);
      header.writeUInt32BE(4096, 4);
      header[8] = 8;
      return Buffer.concat([png.subarray(0, 33), chunk('IHDR', header), png.subarray(33)]);
    }],
  ];
  for (const [title, make] of broken) {
    it(`refuses ${title}`, () => assert.throws(() => decodePng(make()), PngError));
  }

  it('reads the size from the header alone', () => {
    const png = makePng({ width: W, height: H, colour: 0, channels: 1, pixels: sample(1), filters: [0] });
    assert.deepEqual(pngSize(png.subarray(0, 33)), { width: W, height: H });
    assert.throws(() => pngSize(Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16])), PngError);
    assert.throws(() => pngSize(png.subarray(0, 20)), PngError);
  });

  it('writes a file that reads back the same, and scales the longer side down', () => {
    const rgba = Buffer.from(Array.from({ length: 8 * 6 * 4 }, (_, i) => (i * 53) & 0xff));
    const image = { width: 8, height: 6, rgba };
    assert.deepEqual(decodePng(encodePng(image)), image);
    const small = fitWithin({ width: 8, height: 4, rgba: Buffer.alloc(8 * 4 * 4, 200) }, 4);
    assert.deepEqual([small.width, small.height, small.rgba[0]], [4, 2, 200]);
    assert.equal(fitWithin(image, 100), image, 'never enlarged');
  });
});
