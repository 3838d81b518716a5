// The worker thread of picture uploads (run by the pool of pictures.js): decodes one PNG and
// encodes it anew at each of the sizes asked for. Message in: { data (the PNG bytes),
// sides: [longest side, ...] }; answer: { pictures: [PNG bytes, ...] } in the order of sides,
// or { unreadable: true } for a file that is not a PNG the server can read.

import { parentPort } from 'node:worker_threads';
import { decodePng, encodePng, fitWithin, PngError } from './png.js';

parentPort.on('message', ({ data, sides }) => {
  let image;
  try {
    image = decodePng(Buffer.from(data.buffer, data.byteOffset, data.byteLength));
  } catch (error) {
    if (!(error instanceof PngError)) throw error;
    parentPort.postMessage({ unreadable: true });
    return;
  }
  parentPort.postMessage({ pictures: sides.map((side) => encodePng(fitWithin(image, side))) });
});
