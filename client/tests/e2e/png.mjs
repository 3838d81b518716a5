// Reads a PNG file the way a picture loader would before drawing it: the signature, every chunk's
// CRC, the header, the compressed pixel data inflated to exactly the scanlines the header promises,
// each with a known filter. Gives { width, height }; throws on a file that would not load.
import fs from 'node:fs';
import zlib from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

// The sub-images of a picture: the whole one, or the seven passes of an interlaced one.
function passes(width, height, interlaced) {
  if (!interlaced) return [[width, height]];
  const adam7 = [[0, 0, 8, 8], [4, 0, 8, 8], [0, 4, 4, 8], [2, 0, 4, 4], [0, 2, 2, 4], [1, 0, 2, 2], [0, 1, 1, 2]];
  return adam7.map(([x, y, dx, dy]) => [Math.ceil((width - x) / dx), Math.ceil((height - y) / dy)]);
}

export function readPng(file) {
  const data = fs.readFileSync(file);
  if (data.length < signature.length || !data.subarray(0, signature.length).equals(signature)) {
    throw new Error(`${file}: not a PNG file`);
  }
  let header = null;
  let ended = false;
  const compressed = [];
  for (let at = signature.length; !ended;) {
    if (at + 12 > data.length) throw new Error(`${file}: cut off before its end chunk`);
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    if (at + 12 + length > data.length) throw new Error(`${file}: chunk ${type} cut off`);
    const body = data.subarray(at + 8, at + 8 + length);
    if (crc32(data.subarray(at + 4, at + 8 + length)) !== data.readUInt32BE(at + 8 + length)) {
      throw new Error(`${file}: chunk ${type} fails its CRC`);
    }
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlaced: body[12] === 1,
      };
    } else if (type === 'IDAT') {
      compressed.push(body);
    } else if (type === 'IEND') {
      ended = true;
    }
    at += 12 + length;
  }
  if (!header || header.width === 0 || header.height === 0) throw new Error(`${file}: no picture size`);
  if (!(header.colour in channels)) throw new Error(`${file}: unknown colour type ${header.colour}`);
  const pixels = zlib.inflateSync(Buffer.concat(compressed));
  const bitsPerPixel = channels[header.colour] * header.depth;
  let at = 0;
  for (const [width, height] of passes(header.width, header.height, header.interlaced)) {
    if (width === 0 || height === 0) continue;
    const rowBytes = Math.ceil((width * bitsPerPixel) / 8);
    for (let row = 0; row < height; ++row, at += 1 + rowBytes) {
      if (at + 1 + rowBytes > pixels.length) throw new Error(`${file}: pixel data ends at row ${row}`);
      if (pixels[at] > 4) throw new Error(`${file}: unknown filter ${pixels[at]} at row ${row}`);
    }
  }
  if (at !== pixels.length) throw new Error(`${file}: ${pixels.length - at} bytes of pixel data too many`);
  return { width: header.width, height: header.height };
}
