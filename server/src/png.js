// Just enough PNG to take an uploaded picture apart and write it anew: 8-bit greyscale, grey with
// alpha, RGB, RGBA and palette images without interlacing are decoded to RGBA; the output is a
// fresh RGBA PNG holding only the pixels, at the size asked for.

import zlib from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const maxSide = 4096;

export class PngError extends Error {}

const crcTable = (() => {
  const table = new Int32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c;
  }
  return table;
})();

function crc32(buffers) {
  let c = -1;
  for (const buffer of buffers) {
    for (let i = 0; i < buffer.length; i++) c = crcTable[(c ^ buffer[i]) & 0xff] ^ (c >>> 8);
  }
  return (c ^ -1) >>> 0;
}

const channelsOf = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

function checkSignature(data) {
  if (data.length < 8 || !data.subarray(0, 8).equals(signature)) throw new PngError('not a PNG file');
}

// The width and height the header names, read without decoding anything; throws PngError when
// the data does not start as a PNG file (signature, then the header chunk).
export function pngSize(data) {
  checkSignature(data);
  if (data.length < 33 || data.readUInt32BE(8) !== 13 || data.toString('latin1', 12, 16) !== 'IHDR') {
    throw new PngError('header missing');
  }
  return { width: data.readUInt32BE(16), height: data.readUInt32BE(20) };
}

// Returns { width, height, rgba } or throws PngError.
export function decodePng(data) {
  checkSignature(data);
  let offset = 8;
  let header = null;
  let palette = null;
  let transparency = null;
  const idat = [];
  let ended = false;
  while (offset + 12 <= data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString('latin1', offset + 4, offset + 8);
    if (offset + 12 + length > data.length) throw new PngError('truncated chunk');
    const body = data.subarray(offset + 8, offset + 8 + length);
    const crc = data.readUInt32BE(offset + 8 + length);
    if (crc32([data.subarray(offset + 4, offset + 8), body]) !== crc) throw new PngError('bad chunk checksum');
    offset += 12 + length;
    if (type === 'IHDR') {
      if (length !== 13 || header) throw new PngError('bad header');
      header = {
        width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9],
        compression: body[10], filter: body[11], interlace: body[12],
      };
    } else if (!header) {
      throw new PngError('header missing');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'tRNS') {
      transparency = body;
    } else if (type === 'IDAT') {
      idat.push(body);
    } else if (type === 'IEND') {
      ended = true;
      break;
    }
  }
  if (!header || !ended || idat.length === 0) throw new PngError('incomplete file');
  const { width, height, depth, colour } = header;
  if (!width || !height || width > maxSide || height > maxSide) throw new PngError('unsupported size');
  if (depth !== 8 || !(colour in channelsOf) || header.compression || header.filter || header.interlace) {
    throw new PngError('unsupported pixel format');
  }
  if (colour === 3 && (!palette || palette.length % 3)) throw new PngError('palette missing');
  const channels = channelsOf[colour];
  const stride = width * channels;
  let raw;
  try {
    raw = zlib.inflateSync(Buffer.concat(idat), { maxOutputLength: (stride + 1) * height + 1 });
  } catch {
    throw new PngError('bad image data');
  }
  if (raw.length !== (stride + 1) * height) throw new PngError('bad image data');

  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : null;
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = prev ? prev[x] : 0;
      const c = prev && x >= channels ? prev[x - channels] : 0;
      let value;
      switch (filter) {
        case 0: value = line[x]; break;
        case 1: value = line[x] + a; break;
        case 2: value = line[x] + b; break;
        case 3: value = line[x] + ((a + b) >> 1); break;
        case 4: value = line[x] + paeth(a, b, c); break;
        default: throw new PngError('bad filter');
      }
      out[x] = value & 0xff;
    }
  }

  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const s = i * channels;
    const d = i * 4;
    switch (colour) {
      case 0:
        rgba[d] = rgba[d + 1] = rgba[d + 2] = pixels[s];
        rgba[d + 3] = 255;
        break;
      case 4:
        rgba[d] = rgba[d + 1] = rgba[d + 2] = pixels[s];
        rgba[d + 3] = pixels[s + 1];
        break;
      case 2:
        pixels.copy(rgba, d, s, s + 3);
        rgba[d + 3] = 255;
        break;
      case 6:
        pixels.copy(rgba, d, s, s + 4);
        break;
      case 3: {
        const index = pixels[s];
        if (index * 3 + 2 >= palette.length) throw new PngError('bad palette index');
        palette.copy(rgba, d, index * 3, index * 3 + 3);
        rgba[d + 3] = transparency && index < transparency.length ? transparency[index] : 255;
        break;
      }
    }
  }
  return { width, height, rgba };
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, 'latin1');
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32([head.subarray(4), body]), 0);
  return Buffer.concat([head, body, tail]);
}

export function encodePng({ width, height, rgba }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 6;
  const stride = width * 4;
  const raw = Buffer.alloc((stride + 1) * height);
  for (let y = 0; y < height; y++) rgba.copy(raw, y * (stride + 1) + 1, y * stride, (y + 1) * stride);
  return Buffer.concat([
    signature, chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Box-filtered copy whose longer side is at most maxSide pixels (never enlarged).
export function fitWithin(image, maxSize) {
  const scale = Math.min(1, maxSize / Math.max(image.width, image.height));
  const width = Math.max(1, Math.round(image.width * scale));
  const height = Math.max(1, Math.round(image.height * scale));
  if (width === image.width && height === image.height) return image;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    const y0 = Math.floor((y * image.height) / height);
    const y1 = Math.max(y0 + 1, Math.floor(((y + 1) * image.height) / height));
    for (let x = 0; x < width; x++) {
      const x0 = Math.floor((x * image.width) / width);
      const x1 = Math.max(x0 + 1, Math.floor(((x + 1) * image.width) / width));
      const sum = [0, 0, 0, 0];
      for (let sy = y0; sy < y1; sy++) {
        for (let sx = x0; sx < x1; sx++) {
          const s = (sy * image.width + sx) * 4;
          for (let k = 0; k < 4; k++) sum[k] += image.rgba[s + k];
        }
      }
      const count = (y1 - y0) * (x1 - x0);
      const d = (y * width + x) * 4;
      for (let k = 0; k < 4; k++) rgba[d + k] = Math.round(sum[k] / count);
    }
  }
  return { width, height, rgba };
}
