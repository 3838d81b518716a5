// Account requests of the default namespace: socket registration, sign-up, the two logins,
// one-time codes, recovery, logout and profiles.

import { RequestError } from '../errors.js';
import { clientAddress } from '../http.js';
import {
  botProfileResponse, getPlayerProfileResponse, loginResponse, playerProfileResponse, registerResponse,
} from '../records.js';
import { checkEmailOrMobile, checkPassword, checkRegistration, isMobileNumber, visibleText } from '../validate.js';
import { ok } from '../protocol.js';
import { AVATAR_COUNT } from '../game/bots.js';

// The client shows avatar 0 for an id outside its stock avatars and keeps that id after the
// change; the server stores the same, so every player sees the avatar shown to its owner.
const stockAvatar = (avatarId) => (avatarId >= 0 && avatarId < AVATAR_COUNT ? avatarId : 0);

const location = {
  ip: { kind: 'string', optional: true }, longitude: { kind: 'number', optional: true },
  latitude: { kind: 'number', optional: true }, city: { kind: 'string', optional: true },
  region: { kind: 'string', optional: true },
};
const visitOf = (p) => ({ deviceId: p.deviceId || '', ip: p.ip || '', city: p.city || '', region: p.region || '' });

// What a connection replaced by a login elsewhere is told.
export const NewLogin = 'Your account has been logged in on another device.';

export function accountHandlers({ accounts, identity, tables, pictures, config, log, facebook, social, store }) {
  // The address the limits count against: the connection's own (or the one a trusted proxy in
  // front vouches for), never the `ip` a request names.
  const addressOf = (socket) => clientAddress(socket.request, config.trustedProxies);
  const profileOf = async (playerId) => playerProfileResponse(await accounts.get(playerId), { flashSale: await store.flashSale() });

  // Binds a reconnected connection when its handshake carries this player's session token.
  const register = {
    fields: { playerId: 'string' },
    async handle({ socket, playerId: bound, fail }, { playerId }) {
      if (!playerId) return ok();
      if (bound === playerId) return ok();
      if (await accounts.tokenOwner(socket.handshake.auth?.token) !== playerId) {
        return fail('Your session has expired. Please log in again.');
      }
      identity.bind(socket.conn, playerId);
      log.info(`session resumed player=${playerId} conn=${socket.conn.id}`);
      return ok();
    },
  };

  async function startSession(socket, player) {
    const previous = identity.bind(socket.conn, player.id, { login: true });
    if (previous) {
      for (const old of identity.socketsOfConn(previous, '/')) {
        old.emit('OnNewLogin', { message: NewLogin });
      }
    }
    const token = await accounts.issueToken(player.id);
    log.info(`login player=${player.id} conn=${socket.conn.id}`);
    return loginResponse(await accounts.get(player.id), await tables.seatAnywhere(player.id), token);
  }

  return {
    UpdatePlayerSocket: register,
    ReconnectCommon: register,

    RegisterPlayer: {
      fields: {
        deviceId: 'string', name: 'string', username: 'string', emailMobile: 'string',
        password: { kind: 'string', max: 4096 }, referralCode: 'string', ...location,
      },
      async handle({ socket, fail }, p) {
        const form = { ...p, name: visibleText(p.name) };
        const fault = checkRegistration(form);
        if (fault) return fail(fault);
        const player = await accounts.register({ ...form, ...visitOf(p) }, addressOf(socket));
        log.info(`register player=${player.id}`);
        return ok(registerResponse(player), 'Registration successful. Please log in.');
      },
    },

    LoginPlayer: {
      fields: {
        deviceId: 'string', isFbLogin: 'bool', username: { kind: 'string', optional: true },
        password: { kind: 'string', optional: true, max: 4096 }, name: { kind: 'string', optional: true },
        emailMobile: { kind: 'string', optional: true }, fbPlayerId: { kind: 'string', optional: true, max: 64 },
        platform: { kind: 'string', optional: true }, ...location, fcmToken: { kind: 'string', optional: true, max: 4096 },
        imeiNumber: { kind: 'string', optional: true }, fbAccessToken: { kind: 'string', optional: true, max: 512 },
      },
      async handle({ socket, fail }, p) {
        let player;
        if (p.isFbLogin) {
          // Only the Facebook service's own access token for this id proves who is logging in.
          if (!p.fbPlayerId || facebook.userOf(p.fbAccessToken) !== p.fbPlayerId) {
            return fail('Facebook login failed. Please try again.');
          }
          player = await accounts.loginByFacebook(
            { ...p, name: (p.name || '').slice(0, 40), emailMobile: p.emailMobile || '', ...visitOf(p) }, addressOf(socket));
        } else {
          if (!p.username) return fail('Username can not be empty');
          player = await accounts.loginByUsername(p.username, p.password || '', addressOf(socket));
        }
        await accounts.recordVisit(player.id, visitOf(p));
        return ok(await startSession(socket, player), 'Login successful.');
      },
    },

    SendOtp: {
      fields: { playerId: 'string', Mobile: 'string' },
      async handle({ socket, playerId, fail }, { Mobile }) {
        if (!isMobileNumber(Mobile)) return fail('Please enter a valid 10 digit mobile number.');
        await accounts.sendVerifyOtp(playerId, Mobile, addressOf(socket));
        return ok(await profileOf(playerId), 'OTP sent to your mobile number.');
      },
    },

    OtpVerify: {
      fields: { playerId: 'string', otp: 'string' },
      async handle({ socket, playerId }, { otp }) {
        await accounts.verifyMobile(playerId, otp, addressOf(socket));
        return ok(await profileOf(playerId), 'Your mobile number is verified.');
      },
    },

    ForgotPassword: {
      fields: { deviceId: 'string', emailMobile: 'string', ip: 'string' },
      async handle({ socket, fail }, { emailMobile }) {
        const fault = checkEmailOrMobile(emailMobile);
        if (fault) return fail(fault);
        const player = await accounts.startRecovery(emailMobile, addressOf(socket));
        log.info(`recovery started player=${player.id}`);
        return ok({ playerId: player.id }, 'An OTP has been sent to your registered email or mobile number.');
      },
    },

    RecoverAccount: {
      fields: { deviceId: 'string', playerId: 'string', otp: 'string', password: { kind: 'string', max: 4096 }, ip: 'string' },
      async handle({ socket, fail }, { playerId, otp, password }) {
        const fault = checkPassword(password);
        if (fault) return fail(fault);
        await accounts.recover(playerId, otp, password, addressOf(socket));
        // Connections logged in before the reset stop speaking for the account.
        identity.endPlayer(playerId, socket.conn);
        log.info(`password reset player=${playerId}`);
        return ok('', 'Your password has been changed. Please log in with the new password.');
      },
    },

    LogOut: {
      fields: { playerId: 'string' },
      async handle({ socket, playerId }) {
        await accounts.revokeAllTokens(playerId);
        identity.endPlayer(playerId, socket.conn);
        log.info(`logout player=${playerId}`);
        return ok('', 'You have been logged out.');
      },
    },

    PlayerProfile: {
      fields: { playerId: 'string' },
      async handle({ playerId }) {
        return ok(await profileOf(playerId));
      },
    },

    GetPlayerProfile: {
      fields: { myPlayerId: 'string', playerId: 'string', roomId: { kind: 'string', optional: true } },
      async handle({ playerId: self, fail }, { playerId }) {
        const player = await accounts.get(playerId);
        const bot = player ? null : await tables.botCard(playerId, self);
        if (bot) return ok(botProfileResponse(bot.profile, bot.chips, bot.blocked));
        if (!player) return fail('This player could not be found.');
        return ok(getPlayerProfileResponse(player, await social.profileOffers(self, playerId)));
      },
    },

    UpdateProfilePicture: {
      fields: {
        playerId: 'string', profilePictureType: 'string', avatarId: 'int',
        profilePicture: { kind: 'string', optional: true, max: 4 * 1024 * 1024 },
      },
      async handle({ playerId, fail }, { profilePictureType: type, avatarId, profilePicture }) {
        if (type === 'manual') {
          if (profilePicture === undefined) return fail('Please choose a picture to upload.');
          const file = await pictures.store(playerId, profilePicture);
          const previous = (await accounts.get(playerId)).picture_file;
          if (previous) pictures.remove(previous);
          await accounts.setPicture(playerId, 'manual', file, 0);
          log.info(`picture uploaded player=${playerId} file=${file}`);
          return ok({ profilePictureType: 'manual', profilePictureUrl: file, avatarId: 0 }, 'Your profile picture has been updated.');
        }
        const player = await accounts.get(playerId);
        if (type === 'fb') {
          if (!player.fb_id) return fail('Log in with Facebook to use your Facebook picture.');
          await accounts.setPicture(playerId, 'fb', player.picture_file, stockAvatar(avatarId));
        } else if (type === 'avatar') {
          await accounts.setPicture(playerId, 'avatar', player.picture_file, stockAvatar(avatarId));
        } else {
          throw new RequestError('Please choose a valid picture.');
        }
        return ok('', 'Your profile picture has been updated.');
      },
    },
  };
}
