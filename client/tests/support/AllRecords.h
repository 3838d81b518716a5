#pragma once

// Every server record type, for the suites that run the same input through all of them.

#include "net/LobbyRecords.h"
#include "net/MiniGameRecords.h"
#include "net/SessionRecords.h"
#include "net/StoreRecords.h"
#include "net/TableRecords.h"

#include <tuple>

using AllRecords = std::tuple<
    PlayerInfoListResponse, GameStartWaitResponse, GameStartedResponse, GameResetResponse, PotLimitReachedResponse,
    PlayerSuspendedResponse, EnableSeenButtonResponse, BootAmountCollectResponse, PlayerDeckResponse,
    TurnPlayerResponse, CardSeenResponse, SeeCardEventResponse, PlayerLeftResponse, PlayerActionResponse, LowChips,
    GameFinishResponse, SideShowRequestResponse, SideShowActionNotificationResponse, SideShowPlayerPackResponse,
    SideShowWinnerResponse, SideShowWinnerCardsResponse, OpenCardsResponse, OpenOpponentCardsResponse,
    AllCardSeenResponse, PlayerCardsResponse, RevertChipsResponse, TipToDealerResponse, ChangeDealerResponse,
    GroupChatResponse, PrivateChatResponse, GiftSendResponse, GiftSendToAllResponse, OnPlayerChipsDiamondsUpdate,
    MessageBroadcast, JoinRoomResponse, LoginResponse, RegisterResponse, ForgotPasswordResponse, PlayerProfileResponse,
    GetPlayerProfileResponse, UpdateProfilePictureResponse, LobbyActionResponse, IpAPICallResponse,
    PreCheckAPICallResponse, NoLimitBootResponse, GetPrivateTableBootResponse, GetPlayOnDataResponse,
    GetPlayOnTableListResponse, BuddyListObject, GetBuddyListResponse, LeaderboardListResponse,
    WeeklyContestLeaderboardResponse, PlayerNotificationsListResponse, PlayerNotificationCounterResponse,
    GetPersonalMessageResponse, PersonalMessageClass, BuddyUseId, FacebbokFriendsListResponse, FBShareFeedResponse,
    HighLowGameResponse, JoinHighLowGameResponse, HighLowGameWinnerResponse, ScratchCardGameResponse,
    JoinScratchCardGameResponse, ScratchCardWinnerResponse, LuckyDrawGameResponse, LuckyDrawMyCardResponse,
    JoinLuckyDrawGameResponse, LuckyDrawWinnerResponse, InAppPurchaseResponse, GetSpecialOfferResult,
    GetDailyBonusResponse, AddDailyBonusResponse, History, AdminChatHistoryResponse>;
