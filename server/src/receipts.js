// Receipts of the test store: a receipt is the product id and a transaction id signed with the
// server's store key (HMAC-SHA256), "<payload in base64url>.<signature in base64url>". The key
// is made at random the first time a data folder is used and kept in it (readable by the owner
// only); no key is built into the program. Every module that credits a purchase (the chip store,
// the mini games) checks its receipt with verifyReceipt.

import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const keyFile = 'store-key';
const keyBytes = 32;
const maxReceiptLength = 2048;

// The store key of the data folder, made on first use.
export function loadStoreKey(dataDir) {
  const file = path.join(dataDir, keyFile);
  try {
    const key = Buffer.from(fs.readFileSync(file, 'utf8').trim(), 'base64');
    if (key.length === keyBytes) return key;
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
  }
  fs.mkdirSync(dataDir, { recursive: true });
  const key = crypto.randomBytes(keyBytes);
  fs.writeFileSync(file, `${key.toString('base64')}\n`, { mode: 0o600 });
  return key;
}

const sign = (key, payload) => crypto.createHmac('sha256', key).update(payload).digest();

// A new receipt for one purchase of the product.
export function issueReceipt(key, productId, purchasedAt = Date.now()) {
  const transactionId = `VT-${crypto.randomUUID()}`;
  const payload = Buffer.from(JSON.stringify({ productId, transactionId, purchasedAt })).toString('base64url');
  return { transactionId, receipt: `${payload}.${sign(key, payload).toString('base64url')}` };
}

// { productId, transactionId } of a receipt that this key signed, or null for anything else
// (forged, altered, cut short, not a receipt at all).
export function verifyReceipt(key, receipt) {
  if (typeof receipt !== 'string' || receipt.length > maxReceiptLength) return null;
  const parts = receipt.split('.');
  if (parts.length !== 2 || !/^[A-Za-z0-9_-]+$/.test(parts[0]) || !/^[A-Za-z0-9_-]+$/.test(parts[1])) return null;
  const expected = sign(key, parts[0]);
  const given = Buffer.from(parts[1], 'base64url');
  if (given.length !== expected.length || !crypto.timingSafeEqual(given, expected)) return null;
  let body;
  try {
    body = JSON.parse(Buffer.from(parts[0], 'base64url').toString('utf8'));
  } catch {
    return null;
  }
  if (!body || typeof body.productId !== 'string' || typeof body.transactionId !== 'string') return null;
  return { productId: body.productId, transactionId: body.transactionId };
}
