// Plain HTTP routes beside the Socket.IO endpoint: the start-up pre-check, the geolocation
// stand-in, uploaded pictures, the stand-ins of outside services ("/stand-in/...", always) and
// with --test the routes that steer the server for tests ("/test/...").

import fs from 'node:fs';

const maxFormBytes = 16 * 1024;

function send(res, status, body, type = 'application/json') {
  const data = typeof body === 'string' || Buffer.isBuffer(body) ? body : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': Buffer.byteLength(data), 'Cache-Control': 'no-store' });
  res.end(data);
}

const notFound = (res) => send(res, 404, { status: 'fail', message: 'Not found.' });

function readBody(req) {
  return new Promise((resolve, reject) => {
    const parts = [];
    let size = 0;
    req.on('data', (part) => {
      size += part.length;
      if (size > maxFormBytes) {
        reject(new Error('body too large'));
        req.destroy();
      } else {
        parts.push(part);
      }
    });
    req.on('end', () => resolve(Buffer.concat(parts).toString('utf8')));
    req.on('error', reject);
  });
}

export function callerAddress(address) {
  if (!address) return '';
  return address.startsWith('::ffff:') ? address.slice(7) : address;
}

// The address a request (an HTTP request, or the one that opened a connection) comes from: its
// peer's, or, when the peer is one of the trusted proxies (the HAProxy in front of a group), the
// address that proxy put last in X-Forwarded-For. Anyone else's X-Forwarded-For is ignored, as a
// client may write anything there.
export function clientAddress(req, trustedProxies = []) {
  const peer = callerAddress(req?.socket?.remoteAddress);
  if (!trustedProxies.includes(peer)) return peer;
  const header = req.headers?.['x-forwarded-for'];
  const forwarded = (Array.isArray(header) ? header.join(',') : header ?? '').split(',').map((entry) => entry.trim()).filter(Boolean);
  return forwarded.length ? callerAddress(forwarded.at(-1)) : peer;
}

// Compares dotted version texts number by number ("1.10" is newer than "1.9").
export function compareVersions(a, b) {
  const pa = String(a).split('.').map((part) => parseInt(part, 10) || 0);
  const pb = String(b).split('.').map((part) => parseInt(part, 10) || 0);
  for (let i = 0; i < Math.max(pa.length, pb.length); i++) {
    const d = (pa[i] || 0) - (pb[i] || 0);
    if (d) return Math.sign(d);
  }
  return 0;
}

export function preCheck(config, { ips, version }) {
  const result = { android: config.storeLinkAndroid, ios: config.storeLinkIos, type: '' };
  if (ips.some((ip) => ip && config.blockedAddresses.includes(ip))) {
    return { status: 'fail', message: 'Your access to Teen Patti has been blocked.', result: { ...result, type: 'blocked' } };
  }
  if (compareVersions(version, config.minVersion) < 0) {
    return {
      status: 'fail',
      message: 'A new version of Teen Patti is available. Please update to continue playing.',
      result: { ...result, type: 'update' },
    };
  }
  return { status: 'success', message: '', result };
}

// The request handler of the HTTP server. No request can end the process: a target that does
// not parse, an unreadable body or any other fault of a route answers 400.
// health() -> { status, body } answers GET /health.
export function createHttpHandler({ config, pictures, standInRoutes, testRoutes, health, log }) {
  async function serve(req, res) {
    const url = new URL(req.url, 'http://localhost');
    const caller = clientAddress(req, config.trustedProxies);
    if (url.pathname === '/precheck' && req.method === 'POST') {
      const form = new URLSearchParams(await readBody(req));
      const answer = preCheck(config, { ips: [...form.getAll('ip'), caller], version: form.get('version') || '' });
      log.info(`http precheck from=${caller} version=${form.get('version') || ''} -> ${answer.status}`);
      return send(res, 200, answer);
    }
    if (url.pathname === '/health' && req.method === 'GET') {
      const { status = 200, body } = health();
      return send(res, status, body);
    }
    if (url.pathname === '/json' && req.method === 'GET') {
      return send(res, 200, { ip: caller, city: 'Localhost', region: 'Local', latitude: 0, longitude: 0 });
    }
    const picture = /^\/profile\/(big\/)?([^/]+)$/.exec(url.pathname);
    if (picture && req.method === 'GET') {
      const file = pictures.fileOf(picture[2], Boolean(picture[1]));
      if (!file) return notFound(res);
      return send(res, 200, fs.readFileSync(file), 'image/png');
    }
    const key = `${req.method} ${url.pathname}`;
    const route = url.pathname.startsWith('/stand-in/') ? standInRoutes[key]
      : config.test && url.pathname.startsWith('/test/') ? testRoutes[key] : undefined;
    if (route) {
      const body = req.method === 'POST' ? await readBody(req) : '';
      const { status = 200, body: answer } = await route(url.searchParams, body);
      return send(res, status, answer);
    }
    return notFound(res);
  }

  return function handle(req, res) {
    serve(req, res).catch((error) => {
      log.info(`http error ${req.method} ${req.url}: ${error?.message ?? error}`);
      if (!res.headersSent) send(res, 400, { status: 'fail', message: 'Bad request.' });
      else res.destroy();
    });
  };
}
