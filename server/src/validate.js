// Checks of request payloads: the shape of every request (key types) and the account rules the
// client applies before it sends, repeated here since the server cannot trust the client.

export const InvalidRequest = 'Invalid request.';

const maxStringLength = 1024;

// Field kinds: 'string', 'int' (32-bit), 'long' (safe 64-bit), 'number', 'bool'. A field entry is
// a kind, or { kind, optional, max } for optional keys and longer strings.
function check(kind, value, max) {
  switch (kind) {
    case 'string':
      return typeof value === 'string' && value.length <= max;
    case 'int':
      return Number.isInteger(value) && value >= -2147483648 && value <= 2147483647;
    case 'long':
      return Number.isSafeInteger(value);
    case 'number':
      return typeof value === 'number' && Number.isFinite(value);
    case 'bool':
      return typeof value === 'boolean';
    default:
      return false;
  }
}

// Returns the payload as a plain object when it matches the fields, otherwise null. A payload
// sent as JSON text is accepted as well; keys that the fields do not name are dropped.
export function readPayload(raw, fields) {
  let payload = raw;
  if (typeof payload === 'string') {
    if (payload.length > 8 * 1024 * 1024) return null;
    try {
      payload = JSON.parse(payload);
    } catch {
      return null;
    }
  }
  if (payload === undefined || payload === null) payload = {};
  if (typeof payload !== 'object' || Array.isArray(payload)) return null;
  const out = {};
  for (const [key, field] of Object.entries(fields)) {
    const { kind, optional = false, max = maxStringLength } = typeof field === 'string' ? { kind: field } : field;
    if (!Object.prototype.hasOwnProperty.call(payload, key) || payload[key] === undefined) {
      if (optional) continue;
      return null;
    }
    if (!check(kind, payload[key], max)) return null;
    out[key] = payload[key];
  }
  return out;
}

export const Rules = Object.freeze({
  minPasswordLength: 6,
  maxPasswordLength: 128,
  mobileLength: 10,
  maxNameLength: 40,
  maxUsernameLength: 30,
});

const usernamePattern = /^[a-zA-Z0-9\-_]*$/;
const emailPattern = /^([\w.\-]+)@([\w\-]+)((\.(\w){2,3})+)$/;

// A whole number as the client reads one: digits with an optional minus sign, within 64 bits.
export function readsAsWholeNumber(text) {
  if (!/^-?\d+$/.test(text)) return false;
  const n = BigInt(text);
  return n >= -(2n ** 63n) && n < 2n ** 63n;
}

export function isValidEmail(text) {
  const at = text.indexOf('@');
  const dot = text.indexOf('.');
  if (at < 0 || dot < 0) return false;
  if (Math.abs(dot - at) === 1) return false;
  return emailPattern.test(text);
}

// The e-mail-or-mobile rule of sign-up and recovery; returns the message of the first broken
// rule, or '' when the text is acceptable.
export function checkEmailOrMobile(text) {
  if (text.length === 0) return 'Email/Mobile can not be empty';
  if (readsAsWholeNumber(text)) {
    return text.length === Rules.mobileLength ? '' : 'Mobile length must be 10 characters';
  }
  return isValidEmail(text) ? '' : 'Invalid email address';
}

export function checkPassword(password) {
  if (password.length < Rules.minPasswordLength) return 'Password length can not be less than 6 characters';
  if (password.length > Rules.maxPasswordLength) return 'Password can not be longer than 128 characters';
  return '';
}

export function checkRegistration({ name, username, emailMobile, password }) {
  if (name.trim().length === 0) return 'Name can not be empty';
  if (name.length > Rules.maxNameLength) return 'Name can not be longer than 40 characters';
  if (username.length === 0) return 'Username can not be empty';
  if (!usernamePattern.test(username)) return 'Username can only consist of alphabets, number, - and _';
  if (username.length > Rules.maxUsernameLength) return 'Username can not be longer than 30 characters';
  return checkEmailOrMobile(emailMobile) || checkPassword(password);
}

// Text that other players see (names, chat lines) loses the characters that are not text:
// control characters (C0, DEL, C1) and the bidirectional embeddings, overrides, isolates and
// marks that reorder what stands around them. Tabs and line breaks become spaces. Everything
// else stays as typed.
const notText = /[\u0000-\u0008\u000e-\u001f\u007f-\u0084\u0086-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;
const breaks = /\r\n|[\t\n\u000b\f\r\u0085\u2028\u2029]/g;
// Characters that show nothing: spaces, format characters (zero-width spaces and joiners, the
// byte order mark, the soft hyphen), variation selectors and the Hangul and Braille blanks.
const invisible = /^[\s\p{Cf}\u034f\u115f\u1160\u2800\u3164\ufe00-\ufe0f\uffa0]*$/u;

function cleanText(text) {
  return text.replace(notText, '').replace(breaks, ' ');
}

// A name or chat line as shown to others: cleaned and trimmed; '' when nothing visible is left.
export function visibleText(text) {
  const clean = cleanText(text).trim();
  return invisible.test(clean) ? '' : clean;
}

export function isMobileNumber(text) {
  return /^\d{10}$/.test(text);
}
