// Uploaded profile pictures: checked, re-encoded at two sizes and stored under names the server
// makes up. Only those names are ever served.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { RequestError } from './errors.js';
import { decodePng, encodePng, fitWithin, PngError } from './png.js';

export const normalSide = 256;
export const bigSide = 768;
const namePattern = /^[0-9a-f]{32}\.png$/;
const base64Pattern = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

export class Pictures {
  constructor(dataDir, maxBytes) {
    this.normalDir = path.join(dataDir, 'profile');
    this.bigDir = path.join(this.normalDir, 'big');
    this.maxBytes = maxBytes;
    fs.mkdirSync(this.bigDir, { recursive: true });
  }

  // Takes standard Base64 with padding; returns the stored file's name.
  store(base64) {
    if (base64.length > Math.ceil(this.maxBytes / 3) * 4) throw new RequestError('The picture is larger than 2 MB.');
    if (base64.length === 0 || !base64Pattern.test(base64)) throw new RequestError('The picture could not be read.');
    let image;
    try {
      image = decodePng(Buffer.from(base64, 'base64'));
    } catch (error) {
      if (error instanceof PngError) throw new RequestError('Only PNG pictures can be uploaded.');
      throw error;
    }
    const name = `${crypto.randomBytes(16).toString('hex')}.png`;
    fs.writeFileSync(path.join(this.bigDir, name), encodePng(fitWithin(image, bigSide)));
    fs.writeFileSync(path.join(this.normalDir, name), encodePng(fitWithin(image, normalSide)));
    return name;
  }

  remove(name) {
    if (!namePattern.test(name)) return;
    fs.rmSync(path.join(this.normalDir, name), { force: true });
    fs.rmSync(path.join(this.bigDir, name), { force: true });
  }

  // The file of a picture link, or '' when the name is not one of ours.
  fileOf(name, big) {
    if (!namePattern.test(name)) return '';
    const file = path.join(big ? this.bigDir : this.normalDir, name);
    return fs.existsSync(file) ? file : '';
  }
}
