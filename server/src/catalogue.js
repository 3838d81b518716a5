// Every request the client makes, by namespace, and whether its answer carries a record or the
// plain text result. Requests that no module handles yet answer that the feature is not available;
// events outside this list are ignored.

export const NotAvailable = 'Currently, this feature is not available.';

const plain = true;
const record = false;

export const catalogue = {
  main: {
    UpdatePlayerSocket: plain, ReconnectCommon: plain, RegisterPlayer: record, LoginPlayer: record,
    SendOtp: record, OtpVerify: record, ForgotPassword: record, RecoverAccount: plain, LogOut: plain,
    PlayerProfile: record, GetPlayerProfile: record, UpdateProfilePicture: record,
    LobbyAction: record, GetNoLimitBoot: record, GetPrivateTableBoot: record, GetPlayOnData: record,
    GetPlayOnTableList: record,
    SearchBuddy: record, BuddyAction: plain, InviteBuddy: plain, GamePlayInvitation: plain, FbBuddy: plain,
    GetLiveCounter: record, GetPlayerNotifications: record, PlayerNotificationsAction: record,
    RemoveNotification: record, GetBuddiesList: record, SendChips: plain, GetPersonalMessage: record,
    SendPersonalMessage: plain, ReportPlayer: plain, GetLeaderboardList: record, GetweeklyContestList: record,
    InAppPurchase: record, GetSpecialOffers: record, GetDailyBonus: record, AddDailyBonus: record,
    Feedback: plain, AddSupport: plain, GetSupportList: record,
  },
  game: {
    JoinRoom: record, CreatePrivateRoom: record, ReconnectGame: record, ResubscribeRoom: plain,
    ManualJoinRoom: plain, LeaveTable: plain, StandUp: plain, StandUpInNextRound: plain, SeeCard: record,
    PlayerAction: plain, SideShowResponce: plain, PlayerDefaultAction: plain, TipToDealer: plain,
    ChangeDealer: plain, GiftSend: plain, GiftSendToAll: plain, SendGroupChat: plain, SendPrivateChat: plain,
  },
  hi_low: { HiLowGame: record, JoinHiLowGame: record, HiLowGameWinner: record },
  scratch_card: { ScratchCardGame: record, JoinScratchCardGame: record, ScratchCardWinner: record },
  lucky_draw: { LuckyDrawGame: record, LuckyDrawMyCards: record, JoinLuckyDrawGame: record, LuckyDrawWinner: record },
};

// The keys that name the sender in a request; a request may only name the player bound to its
// connection there. Requests not listed use the default keys.
export const defaultOwnKeys = ['playerId', 'fromPlayerId', 'myPlayerId', 'fromInvite'];
export const ownKeysOf = {
  GetPlayerProfile: ['myPlayerId'],
  ReportPlayer: ['myPlayerId'],
  SideShowResponce: ['formPlayerId'],
  RecoverAccount: [],
  ForgotPassword: [],
};

// Requests that a connection may make before a player is bound to it.
export const openRequests = new Set([
  'UpdatePlayerSocket', 'ReconnectCommon', 'RegisterPlayer', 'LoginPlayer', 'ForgotPassword', 'RecoverAccount',
]);
