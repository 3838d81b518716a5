// The Facebook test service of the practice server: the desktop client's
// Facebook stand-in logs test users in here and asks it the Graph questions the game asks
// Facebook. A test user is known by its e-mail address; every other test user counts as a
// friend. Users and access tokens live as long as the server runs. A Facebook login of the game
// presents one of these access tokens, which shows whose Facebook id it is.

import crypto from 'node:crypto';

const maxText = 100;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

const fail = (status, message) => ({ status, body: { error: { message } } });

export function createFacebookService({ log } = {}) {
  const usersByEmail = new Map();
  const usersById = new Map();
  const tokens = new Map();
  let posts = 0;
  let requests = 0;

  function login(body) {
    const form = new URLSearchParams(body);
    const name = (form.get('name') || '').trim();
    const email = (form.get('email') || '').trim().toLowerCase();
    if (!name || name.length > maxText) return fail(400, 'A test user needs a name.');
    if (!emailPattern.test(email) || email.length > maxText) return fail(400, 'A test user needs an e-mail address.');
    let user = usersByEmail.get(email);
    if (!user) {
      let id;
      do id = String(10 ** 14 + crypto.randomInt(10 ** 14)); while (usersById.has(id));
      user = { id, name, email };
      usersByEmail.set(email, user);
      usersById.set(user.id, user);
    }
    user.name = name;
    const accessToken = crypto.randomBytes(24).toString('hex');
    tokens.set(accessToken, user.id);
    log?.info(`facebook test login user=${user.id}`);
    return { body: { accessToken, id: user.id } };
  }

  function me(user, fields) {
    const answer = {};
    for (const field of fields) {
      if (field === 'id' || field === 'name' || field === 'email') answer[field] = user[field];
    }
    return answer;
  }

  function friends(user, limit) {
    const data = [...usersById.values()]
      .filter((other) => other.id !== user.id)
      .slice(0, limit)
      .map((other) => ({ name: other.name, id: other.id }));
    return { data, summary: { total_count: usersById.size - 1 } };
  }

  function graph(query) {
    const user = usersById.get(tokens.get(query.get('access_token') || ''));
    if (!user) return fail(401, 'Invalid OAuth access token.');
    const target = new URL(query.get('path') || '', 'http://graph.local');
    const limit = Math.min(Math.max(parseInt(target.searchParams.get('limit'), 10) || 25, 1), 100);
    if (target.pathname === '/me') {
      const fields = (target.searchParams.get('fields') || 'id,name').split(',').map((field) => field.trim());
      return { body: me(user, fields) };
    }
    if (target.pathname === '/me/friends') return { body: friends(user, limit) };
    return fail(400, 'Unknown path.');
  }

  // A share on the user's feed; its answer is the raw result a share reports ("postId").
  function feed(query, body) {
    const user = usersById.get(tokens.get(query.get('access_token') || ''));
    if (!user) return fail(401, 'Invalid OAuth access token.');
    const form = new URLSearchParams(body);
    const link = form.get('link') || '';
    if (!/^https?:\/\//.test(link) || link.length > 2048) return fail(400, 'A share needs a web link.');
    posts += 1;
    const postId = `${user.id}_${posts}`;
    log?.info(`facebook test share user=${user.id} post=${postId}`);
    return { body: { postId, callback_id: String(posts) } };
  }

  // An app request to the user's friends (every other test user, up to max_recipients).
  function appRequest(query, body) {
    const user = usersById.get(tokens.get(query.get('access_token') || ''));
    if (!user) return fail(401, 'Invalid OAuth access token.');
    const form = new URLSearchParams(body);
    const max = Math.min(Math.max(parseInt(form.get('max_recipients'), 10) || 50, 1), 50);
    const to = friends(user, max).data.map((friend) => friend.id);
    requests += 1;
    log?.info(`facebook test app request user=${user.id} recipients=${to.length}`);
    return { body: { request: String(10 ** 14 + requests), to } };
  }

  function logout(query) {
    tokens.delete(query.get('access_token') || '');
    return { body: { success: true } };
  }

  return {
    // The Facebook id an access token was issued for, or '' for a token this service never gave.
    userOf(accessToken) {
      return (typeof accessToken === 'string' && tokens.get(accessToken)) || '';
    },
    // Whether Facebook counts the two users as friends: any two test users are.
    areFriends(id, otherId) {
      return id !== otherId && usersById.has(id) && usersById.has(otherId);
    },
    routes: {
      'POST /stand-in/facebook/login': (query, body) => login(body),
      'GET /stand-in/facebook/graph': (query) => graph(query),
      'POST /stand-in/facebook/logout': (query) => logout(query),
      'POST /stand-in/facebook/feed': (query, body) => feed(query, body),
      'POST /stand-in/facebook/apprequests': (query, body) => appRequest(query, body),
    },
  };
}
