// Uploaded profile pictures: checked, re-encoded at two sizes and stored under names the server
// makes up. Only those names are ever served. The size named by the PNG header is checked
// against the pixel budget before anything is decoded; decoding and encoding run in worker
// threads, so an upload never holds up other players' requests; each player uploads one
// picture at a time.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { RequestError } from './errors.js';
import { pngSize, PngError } from './png.js';
import { WorkerPool } from './worker-pool.js';

export const normalSide = 256;
export const bigSide = 768;
// Pictures sent to customer care keep up to this many pixels on their longer side.
export const attachmentSide = 1024;
const namePattern = /^[0-9a-f]{32}\.png$/;
const notPng = 'Only PNG pictures can be uploaded.';
const tooLarge = 'The picture is larger than 2 MB.';

export class Pictures {
  // settings: maxPictureBytes, maxPicturePixels and pictureWorkers of config.js; decoder: what
  // runs the decoding ({ run(input) -> Promise }), by default a pool of picture workers.
  constructor(dataDir, settings, decoder = new WorkerPool(new URL('./picture-worker.js', import.meta.url), settings.pictureWorkers)) {
    this.normalDir = path.join(dataDir, 'profile');
    this.bigDir = path.join(this.normalDir, 'big');
    this.supportDir = path.join(dataDir, 'support');
    this.maxBytes = settings.maxPictureBytes;
    this.maxPixels = settings.maxPicturePixels;
    this.decoder = decoder;
    this.uploading = new Set();
    fs.mkdirSync(this.bigDir, { recursive: true });
    fs.mkdirSync(this.supportDir, { recursive: true });
  }

  // Takes standard Base64 with padding, uploaded by the player `owner`; resolves to the stored
  // file's name.
  async store(owner, base64) {
    return this.#oneAtATime(owner, async () => {
      const [big, normal] = await this.#reencode(base64, [bigSide, normalSide]);
      const name = `${crypto.randomBytes(16).toString('hex')}.png`;
      await fs.promises.writeFile(path.join(this.bigDir, name), big);
      await fs.promises.writeFile(path.join(this.normalDir, name), normal);
      return name;
    });
  }

  // A picture sent to customer care, checked and re-encoded as profile pictures are; resolves to
  // the stored file's name (under support/, never served).
  async storeAttachment(owner, base64) {
    return this.#oneAtATime(owner, async () => {
      const [picture] = await this.#reencode(base64, [attachmentSide]);
      const name = `${crypto.randomBytes(16).toString('hex')}.png`;
      await fs.promises.writeFile(path.join(this.supportDir, name), picture);
      return name;
    });
  }

  async #oneAtATime(owner, work) {
    if (this.uploading.has(owner)) throw new RequestError('Your last picture is still being uploaded. Please wait.');
    this.uploading.add(owner);
    try {
      return await work();
    } finally {
      this.uploading.delete(owner);
    }
  }

  // The picture, checked and decoded, encoded afresh as PNG fitted within each side. The text is
  // measured before it is decoded, the bytes after: Base64 of maxBytes + 1 or + 2 bytes is no
  // longer than that of maxBytes.
  async #reencode(base64, sides) {
    if (base64.length > Math.ceil(this.maxBytes / 3) * 4) throw new RequestError(tooLarge);
    const data = Buffer.from(base64, 'base64');
    if (data.length > this.maxBytes) throw new RequestError(tooLarge);
    // Standard Base64 with padding is the one text that encodes its bytes back to itself; the
    // round trip takes milliseconds where a pattern over megabytes of text takes a tenth of a second.
    if (base64.length === 0 || data.toString('base64') !== base64) throw new RequestError('The picture could not be read.');
    let size;
    try {
      size = pngSize(data);
    } catch (error) {
      if (error instanceof PngError) throw new RequestError(notPng);
      throw error;
    }
    if (size.width * size.height > this.maxPixels) {
      throw new RequestError('The picture has too many pixels. Please choose a smaller picture.');
    }
    const answer = await this.decoder.run({ data, sides });
    if (answer.unreadable) throw new RequestError(notPng);
    return answer.pictures;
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

  close() {
    return this.decoder.close();
  }
}
