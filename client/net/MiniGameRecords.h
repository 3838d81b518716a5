#pragma once

#include "net/JsonRecord.h"

// Acknowledgement results of the three mini games (High-Low, Scratch Card, Lucky Draw).

struct HighLowGameResponse
{
    qint64 minBet = 0;
    qint64 maxBet = 0;
    qint32 cardSelectCount = 0;
    qint32 reward = 0;
};
VELMORA_RECORD(HighLowGameResponse, minBet, maxBet, cardSelectCount, reward)

struct JoinHighLowGameResponse
{
    qint64 BetAmount = 0;
    qint64 chips = 0;
    QStringList cards;
};
VELMORA_RECORD(JoinHighLowGameResponse, BetAmount, chips, cards)

struct HighLowGameWinnerResponse
{
    qint64 BetAmount = 0;
    qint64 winChips = 0;
    qint64 chips = 0;
};
VELMORA_RECORD(HighLowGameWinnerResponse, BetAmount, winChips, chips)

struct ScratchCardGameResponse
{
    qint64 prize = 0;
    // The macro line repeats this exact spelling; the two must stay identical.
    qint32 daimondsforGamePlay = 0;
};
VELMORA_RECORD(ScratchCardGameResponse, prize, daimondsforGamePlay)

struct JoinScratchCardGameResponse
{
    qint32 diamond = 0;
    qint64 amount = 0;
};
VELMORA_RECORD(JoinScratchCardGameResponse, diamond, amount)

struct ScratchCardWinnerResponse
{
    qint64 chips = 0;
};
VELMORA_RECORD(ScratchCardWinnerResponse, chips)

struct LuckyDrawGameResponse
{
    QString time;
    qint64 prize = 0;
    qint32 nx = 0;
    bool isFreeTurn = false;
    bool enableCardsSelection = true;
    qint32 gamePlayCount = 0;
    qint32 maxGamePlayCount = 100;
};
VELMORA_RECORD(LuckyDrawGameResponse, time, prize, nx, isFreeTurn, enableCardsSelection, gamePlayCount,
               maxGamePlayCount)

struct LuckyDrawMyCardResponse
{
    QString time;
    qint64 prize = 0;
    qint32 nx = 0;
    QStringList yourCards;
};
VELMORA_RECORD(LuckyDrawMyCardResponse, time, prize, nx, yourCards)

struct JoinLuckyDrawGameResponse
{
    QString time;
    qint64 prize = 0;
    qint32 nx = 0;
    bool isFreeTurn = false;
    // Sits between the flags here and in the macro list; keep both in the same order so they are
    // easy to compare.
    QStringList yourCards;
    bool enableCardsSelection = true;
    qint32 gamePlayCount = 0;
    qint32 maxGamePlayCount = 100;
};
VELMORA_RECORD(JoinLuckyDrawGameResponse, time, prize, nx, isFreeTurn, yourCards, enableCardsSelection, gamePlayCount,
               maxGamePlayCount)

struct LuckyDrawWinnerPlayer
{
    QString playerId;
    QString playerName;
    qint64 prize = 0;
    QString fbPlayerId;
    QString profilePictureType;
    QString profilePictureUrl;
    qint32 avatarId = 0;
};
VELMORA_RECORD(LuckyDrawWinnerPlayer, playerId, playerName, prize, fbPlayerId, profilePictureType, profilePictureUrl,
               avatarId)

struct LuckyDrawWinnerResponse
{
    QString card;
    QList<LuckyDrawWinnerPlayer> winners;
};
VELMORA_RECORD(LuckyDrawWinnerResponse, card, winners)
