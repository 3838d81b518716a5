/*
 * Gives stored keys, screen texts, routes, status words and event names one shared definition
 * each, so that code in different places uses the same string. Nothing here runs or checks
 * anything; the classes merely group static members that callers read by name. The inline statics
 * leave one object per string however many source files include the header, and QStringLiteral
 * builds its data at compile time. Some values bind more than the app: settings keys must match
 * what earlier runs stored, and routes, status words and event names must match the server.
 */
#pragma once

#include <QString>

// The fixed vocabulary of the app: stored-setting keys, stock texts, dialog button texts, the
// status words of acknowledgements, animation durations and every event name of the protocol.
namespace Constants {

// Keys of the settings store. The three sound switches ("SOUND", "NOTIFICATION_SOUND",
// "VIBRATION") belong to the sound manager.
class SettingsKeys
{
public:
    // The manual, FB and guest logins have separate flags, and nothing here keeps two of them from
    // being set together. Changing a key's text makes a value stored under the old text impossible
    // to find.
    static inline const QString IsManualLoggedIn = QStringLiteral("IsManualLoggedIn");
    static inline const QString Username = QStringLiteral("Username");
    // The key of the remembered password in the protected credential storage; the password is
    // never written to the settings store.
    static inline const QString Password = QStringLiteral("Password");
    static inline const QString IsFBLoggedIn = QStringLiteral("IsFBLoggedIn");
    static inline const QString IsGuestLoggedIn = QStringLiteral("IsGuestLoggedIn");
    static inline const QString Language = QStringLiteral("Language");
    // The paid purchases that the server has not credited yet (state/PendingPurchases).
    static inline const QString PendingPurchases = QStringLiteral("PendingPurchases");
};

// Texts for the user. The lengths in them are plain words, tied to no constant, so whoever changes
// a limit in a check has to change the sentence as well.
class Message
{
public:
    static inline const QString FeatureNotAvailable = QStringLiteral("Currently, this feature is not available.");
    // States a minimum of 6: a password of 5 characters falls under it, one of exactly 6 does not.
    static inline const QString PasswordInvalidLength =
        QStringLiteral("Password length can not be less than 6 characters");
    static inline const QString NameLengthCanNotBeNull = QStringLiteral("Name can not be empty");
    // Unlike the password text this names an exact length, so 5 and 7 characters are both outside
    // it.
    static inline const QString OTPInvalidLength = QStringLiteral("OTP length must be 6 characters");
    // The character rule below cannot stand in for this one: an empty name contains no forbidden
    // character and would pass that rule.
    static inline const QString UsernameLengthCanNotBeNull = QStringLiteral("Username can not be empty");
    // Promises letters, digits, hyphen and underscore: player_9 fits, while player 9 breaks it by
    // its space.
    static inline const QString UsernameSpecialCharacter =
        QStringLiteral("Username can only consist of alphabets, number, - and _");
    static inline const QString EmailMobileLengthCanNotBeNull = QStringLiteral("Email/Mobile can not be empty");
    static inline const QString MobileInvalidLength = QStringLiteral("Mobile length must be 10 characters");
    static inline const QString EmailInvalid = QStringLiteral("Invalid email address");
    static inline const QString PleaseWait = QStringLiteral("Please wait.");
    static inline const QString PleaseTryAgainLater = QStringLiteral("Please try again later.");
    static inline const QString PictureTooLarge =
        QStringLiteral("This picture is too large to upload. Please choose a smaller one.");
};

// The paths of the server's HTTP routes, below its base address.
class APIUrl
{
public:
    // The paths start with a slash, so with plain joining the base address must end without one;
    // otherwise the result has a double slash, as in //precheck.
    static inline const QString PreCheck = QStringLiteral("/precheck");
    static inline const QString Profile = QStringLiteral("/profile");
    static inline const QString ProfileBig = QStringLiteral("/profile/big");
};

// Default titles of the dialog buttons.
class Text
{
public:
    static inline const QString Yes = QStringLiteral("Yes");
    static inline const QString No = QStringLiteral("No");
    static inline const QString Ok = QStringLiteral("Ok");
};

// The `status` values of acknowledgements.
class Status
{
public:
    // QString comparison with == is case-sensitive, so Success or SUCCESS would not match this
    // word.
    static inline const QString Success = QStringLiteral("success");
    // An acknowledgement with no status matches neither word, so testing for fail and testing for
    // not success give different answers there.
    static inline const QString Fail = QStringLiteral("fail");
};

// Durations in seconds.
class AnimationTiming
{
public:
    // Clock counts whole microseconds, so half a second is 500000 of them. At its default step of
    // 16667 that is 30 frames when stepped by hand, the last one 10 microseconds shorter.
    static constexpr float ChipBootCollectionAnimationTime = 0.5f;
    static constexpr float ChipPlayerToPotTransferAnimationTime = 0.5f;
    static constexpr float ChipPlayerToDealerTransferAnimationTime = 0.5f;
    static constexpr float ChipPotToPlayerTransferAnimationTime = 0.5f;
    // 0.15f is not exactly 0.15 as a double, but the clock's rounding to microseconds removes the
    // difference and gives 150000.
    static constexpr float CardDistributionAnimationTime = 0.15f;
    // Equal to the animation time above, so with starts one interval apart each card lands as the
    // next one leaves, and 9 cards take 9 x 0.15 = 1.35 s. Changing just one of the two makes the
    // cards overlap or leaves gaps.
    static constexpr float CardDistributionIntervalTime = 0.15f;
    static constexpr float SafeTime = 0.05f;
    // The longest duration here, four times a chip move, so something removed after it outlasts
    // the other animations if they begin at the same moment.
    static constexpr float DestroyObjectDefaultTime = 2.0f;
};

// Event names, spelled exactly as the server expects them.
class Events
{
public:
    // Connection events of the root namespace socket.
    static inline const QString Connect = QStringLiteral("connect");
    // The connection events are lower case, unlike nearly all of the names below, and differ from
    // their constants' names in that.
    static inline const QString Connecting = QStringLiteral("connecting");
    static inline const QString Disconnect = QStringLiteral("disconnect");
    // Four names begin with reconnect, so a test by prefix would mix them up; compare the whole
    // string.
    static inline const QString Reconnect = QStringLiteral("reconnect");
    static inline const QString Reconnecting = QStringLiteral("reconnecting");
    static inline const QString ReconnectAttempt = QStringLiteral("reconnect_attempt");
    static inline const QString ReconnectFailed = QStringLiteral("reconnect_failed");
    static inline const QString Error = QStringLiteral("error");

    // Requests.
    static inline const QString RegisterPlayer = QStringLiteral("RegisterPlayer");
    static inline const QString LoginPlayer = QStringLiteral("LoginPlayer");
    // The constant and the value differ: SendOtp is what travels. Search logs or server code for
    // the value, not for SentOTP.
    static inline const QString SentOTP = QStringLiteral("SendOtp");
    static inline const QString VerifyOTP = QStringLiteral("OtpVerify");
    static inline const QString UpdateProfilePicture = QStringLiteral("UpdateProfilePicture");
    static inline const QString JoinRoom = QStringLiteral("JoinRoom");
    static inline const QString SeeCard = QStringLiteral("SeeCard");
    static inline const QString StandUp = QStringLiteral("StandUp");
    static inline const QString StandUpInNextRound = QStringLiteral("StandUpInNextRound");
    static inline const QString LeaveTable = QStringLiteral("LeaveTable");
    static inline const QString ResubscribeRoom = QStringLiteral("ResubscribeRoom");
    static inline const QString PlayerAction = QStringLiteral("PlayerAction");
    // The value is spelled SideShowResponce and must stay so, because an event is matched by its
    // exact text.
    static inline const QString SideShowResponse = QStringLiteral("SideShowResponce");
    static inline const QString TipToDealer = QStringLiteral("TipToDealer");
    static inline const QString PlayerProfile = QStringLiteral("PlayerProfile");
    static inline const QString ReportPlayer = QStringLiteral("ReportPlayer");
    static inline const QString GetDailyBonus = QStringLiteral("GetDailyBonus");
    static inline const QString AddDailyBonus = QStringLiteral("AddDailyBonus");
    static inline const QString GetPersonalMessage = QStringLiteral("GetPersonalMessage");
    static inline const QString SendPersonalMessage = QStringLiteral("SendPersonalMessage");
    static inline const QString RemoveNotification = QStringLiteral("RemoveNotification");
    static inline const QString Feedback = QStringLiteral("Feedback");
    static inline const QString GetSpecialOffers = QStringLiteral("GetSpecialOffers");
    // In this and the two names after it, the value says HiLow where the constant says HighLow.
    static inline const QString HighLowGame = QStringLiteral("HiLowGame");
    static inline const QString JoinHighLowGame = QStringLiteral("JoinHiLowGame");
    static inline const QString HighLowGameWinner = QStringLiteral("HiLowGameWinner");
    static inline const QString ScratchCardGame = QStringLiteral("ScratchCardGame");
    static inline const QString JoinScratchCardGame = QStringLiteral("JoinScratchCardGame");
    static inline const QString ScratchCardWinner = QStringLiteral("ScratchCardWinner");
    static inline const QString LuckyDrawGame = QStringLiteral("LuckyDrawGame");
    static inline const QString LuckyDrawMyCards = QStringLiteral("LuckyDrawMyCards");
    static inline const QString JoinLuckyDrawGame = QStringLiteral("JoinLuckyDrawGame");
    static inline const QString LuckyDrawWinner = QStringLiteral("LuckyDrawWinner");
    static inline const QString SendGroupChat = QStringLiteral("SendGroupChat");
    static inline const QString SendPrivateChat = QStringLiteral("SendPrivateChat");
    static inline const QString PlayerDefaultAction = QStringLiteral("PlayerDefaultAction");
    // Not the same event as PlayerProfile above, though both are requests; swapping them still
    // compiles, as both are QString.
    static inline const QString GetPlayerProfile = QStringLiteral("GetPlayerProfile");
    static inline const QString LogOut = QStringLiteral("LogOut");
    static inline const QString ChangeDealer = QStringLiteral("ChangeDealer");
    static inline const QString ForgotPassword = QStringLiteral("ForgotPassword");
    static inline const QString AddSupport = QStringLiteral("AddSupport");
    static inline const QString GetSupportList = QStringLiteral("GetSupportList");
    static inline const QString RecoverAccount = QStringLiteral("RecoverAccount");
    static inline const QString LobbyAction = QStringLiteral("LobbyAction");
    static inline const QString GetNoLimitBoot = QStringLiteral("GetNoLimitBoot");
    static inline const QString GetPrivateTableBoot = QStringLiteral("GetPrivateTableBoot");
    static inline const QString CreatePrivateRoom = QStringLiteral("CreatePrivateRoom");
    static inline const QString GetPlayOnData = QStringLiteral("GetPlayOnData");
    static inline const QString GetPlayOnTableList = QStringLiteral("GetPlayOnTableList");
    static inline const QString UpdatePlayerSocket = QStringLiteral("UpdatePlayerSocket");
    static inline const QString GetLeaderboardList = QStringLiteral("GetLeaderboardList");
    // The w of weekly is lower case in the value, unlike in the constant.
    static inline const QString GetWeeklyContestList = QStringLiteral("GetweeklyContestList");
    static inline const QString GiftSend = QStringLiteral("GiftSend");
    static inline const QString GiftSendToAll = QStringLiteral("GiftSendToAll");
    static inline const QString InAppPurchase = QStringLiteral("InAppPurchase");
    static inline const QString ReconnectGame = QStringLiteral("ReconnectGame");
    static inline const QString ReconnectCommon = QStringLiteral("ReconnectCommon");
    static inline const QString ManualJoinRoom = QStringLiteral("ManualJoinRoom");
    static inline const QString SearchBuddy = QStringLiteral("SearchBuddy");
    static inline const QString BuddyAction = QStringLiteral("BuddyAction");
    static inline const QString InviteBuddy = QStringLiteral("InviteBuddy");
    static inline const QString GamePlayInvitation = QStringLiteral("GamePlayInvitation");
    static inline const QString FbBuddy = QStringLiteral("FbBuddy");
    static inline const QString GetLiveCounter = QStringLiteral("GetLiveCounter");
    static inline const QString GetPlayerNotifications = QStringLiteral("GetPlayerNotifications");
    static inline const QString PlayerNotificationsAction = QStringLiteral("PlayerNotificationsAction");
    static inline const QString GetBuddiesList = QStringLiteral("GetBuddiesList");
    static inline const QString SendChips = QStringLiteral("SendChips");
    // The one request whose value starts with a lower-case letter.
    static inline const QString Version = QStringLiteral("version");

    // Pushed on the game namespace.
    static inline const QString OnPlayerInfoList = QStringLiteral("OnPlayerInfoList");
    static inline const QString OnGameStartWait = QStringLiteral("OnGameStartWait");
    static inline const QString OnGameStarted = QStringLiteral("OnGameStarted");
    static inline const QString OnBootAmountCollect = QStringLiteral("OnBootAmountCollect");
    static inline const QString OnPlayerDeck = QStringLiteral("OnPlayerDeck");
    static inline const QString OnJoinPlayerDeck = QStringLiteral("OnJoinPlayerDeck");
    static inline const QString OnTurnPlayer = QStringLiteral("OnTurnPlayer");
    static inline const QString OnCardSeen = QStringLiteral("OnCardSeen");
    static inline const QString OnPlayerLeft = QStringLiteral("OnPlayerLeft");
    static inline const QString OnGameReset = QStringLiteral("OnGameReset");
    // The prefix On keeps a push apart from the request of the same name: PlayerAction is sent,
    // OnPlayerAction is received.
    static inline const QString OnPlayerAction = QStringLiteral("OnPlayerAction");
    // Here the On is in the constant alone: the value is LowChipsAction, the one pushed name
    // without it.
    static inline const QString OnLowChipsAction = QStringLiteral("LowChipsAction");
    static inline const QString OnGameFinished = QStringLiteral("OnGameFinished");
    // The value differs from the constant in three places: a lower-case is, Loss for Lose, and an
    // extra Player before Update.
    static inline const QString OnPlayerIsWinLoseUpdate = QStringLiteral("OnPlayerisWinLossPlayerUpdate");
    static inline const QString OnSideShowRequest = QStringLiteral("OnSideShowRequest");
    static inline const QString OnTipToDealer = QStringLiteral("OnTipToDealer");
    static inline const QString OnRevertChips = QStringLiteral("OnRevertChips");
    static inline const QString OnOpenCards = QStringLiteral("OnOpenCards");
    static inline const QString OnOpenOpponentCards = QStringLiteral("OnOpenOpponentCards");
    static inline const QString OnSideShowPlayerPack = QStringLiteral("OnSideShowPlayerPack");
    static inline const QString OnSideShowWinnerCards = QStringLiteral("OnSideShowWinnerCards");
    static inline const QString OnPotLimitReached = QStringLiteral("OnPotLimitReached");
    static inline const QString OnAllCardSeen = QStringLiteral("OnAllCardSeen");
    static inline const QString OnSideShowActionNotification = QStringLiteral("OnSideShowActionNotification");
    // A prefix of OnSideShowWinnerCards, which is another event, so telling the two apart needs a
    // comparison of the full name.
    static inline const QString OnSideShowWinner = QStringLiteral("OnSideShowWinner");
    static inline const QString OnGroupChat = QStringLiteral("OnGroupChat");
    static inline const QString OnPrivateChat = QStringLiteral("OnPrivateChat");
    static inline const QString OnChangeDealer = QStringLiteral("OnChangeDealer");
    static inline const QString OnPlayerSuspended = QStringLiteral("OnPlayerSuspended");
    static inline const QString OnGiftSend = QStringLiteral("OnGiftSend");
    static inline const QString OnGiftSendToAll = QStringLiteral("OnGiftSendToAll");
    static inline const QString OnEnableSeenButton = QStringLiteral("OnEnableSeenButton");
    static inline const QString OnPlayerCards = QStringLiteral("OnPlayerCards");
    // Pushed on the game namespace and on the default namespace.
    static inline const QString OnPlayerChipsDiamondsUpdate = QStringLiteral("OnPlayerChipsDiamondsUpdate");

    // Pushed on the default namespace to the whole session.
    static inline const QString OnNewLogin = QStringLiteral("OnNewLogin");
    static inline const QString OnMessage = QStringLiteral("OnMessage");
    static inline const QString OnNotification = QStringLiteral("OnNotification");
    static inline const QString OnMaintenance = QStringLiteral("OnMaintenance");

    // Pushed on the default namespace to single screens.
    static inline const QString OnPersonalMessage = QStringLiteral("OnPersonalMessage");
    // Constant and value have the same spelling here, SuppotReplay; changing the value alone would
    // leave the push without a listener.
    static inline const QString OnSuppotReplay = QStringLiteral("OnSuppotReplay");
};

} // namespace Constants
