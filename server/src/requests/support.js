// Customer-care requests of the default namespace: the rating, messages and pictures sent to the
// support team, and the conversation so far.

import { SupportType } from '../support.js';
import { ok } from '../protocol.js';
import { visibleText } from '../validate.js';

const maxMessage = 2000;

export function supportHandlers({ support, pictures, log }) {
  return {
    Feedback: {
      fields: { playerId: 'string', rating: 'int', message: { kind: 'string', max: maxMessage } },
      async handle({ playerId, fail }, { rating, message }) {
        if (rating < 1 || rating > 5) return fail('Please choose from 1 to 5 stars.');
        const text = visibleText(message);
        if (!text) return fail('Please enter some text');
        await support.addFeedback(playerId, rating, text);
        log.info(`feedback player=${playerId} rating=${rating}`);
        return ok('', 'Thank you for your feedback.');
      },
    },

    AddSupport: {
      fields: {
        playerId: 'string', message: { kind: 'string', max: maxMessage },
        attachment: { kind: 'string', max: 4 * 1024 * 1024 },
      },
      async handle({ playerId, fail }, { message, attachment }) {
        const text = visibleText(message);
        if (!text && !attachment) return fail('Please enter a message.');
        const file = attachment ? await pictures.storeAttachment(playerId, attachment) : '';
        await support.add(playerId, SupportType.Request, text, file);
        log.info(`support request player=${playerId}${file ? ` attachment=${file}` : ''}`);
        return ok('', 'Your message has been sent to our support team.');
      },
    },

    GetSupportList: {
      fields: { playerId: 'string' },
      async handle({ playerId }) {
        return ok({ list: await support.list(playerId) });
      },
    },
  };
}
