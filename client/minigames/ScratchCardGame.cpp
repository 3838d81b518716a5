#include "minigames/ScratchCardGame.h"

#include "minigames/MiniGameChips.h"
#include "minigames/ScratchCardRowObject.h"

#include "core/Clock.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

namespace {

constexpr double kRestartDelay = 2.0;
constexpr double kWinMessageDelay = 2.0;
constexpr int kFlyingChips = 30;
constexpr double kChipsCleanup = 0.9;
// Card centres on the canvas, left to right.
constexpr double kCardCentresX[ScratchCardGame::kCardCount] = {560, 960, 1360};
constexpr double kCardCentreY = 570;

} // namespace

ScratchCardGame::ScratchCardGame(QObject* parent)
    : Panel(parent)
{
    txtChipsValue = MakeText(QStringLiteral("txtChipsValue"));
    txtDiamondValue = MakeText(QStringLiteral("txtDiamondValue"));
    txtPrize = MakeText(QStringLiteral("txtPrize"));
    txtGameFeeInDiamonds = MakeText(QStringLiteral("txtGameFeeInDiamonds"));
    txtButtonPlayText = MakeText(QStringLiteral("txtButtonPlayText"));
    txtPlaySubTitle = MakeText(QStringLiteral("txtPlaySubTitle"));
    imgDiamondOnPlayButton = MakeImage(QStringLiteral("imgDiamondOnPlayButton"));
    panelButtonAndSubTitle = MakeNode(QStringLiteral("panelButtonAndSubTitle"));
    btnPlay = MakeButton(QStringLiteral("btnPlay"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    scratchCardList = new RowList(this);

    imgDiamondOnPlayButton->setPicture(QStringLiteral("image://badges/diamond"));
    txtPlaySubTitle->SetText(QStringLiteral("Pay for a turn, then scratch one card"));
    panelButtonAndSubTitle->setVisible(false);
    for (int i = 0; i < kCardCount; ++i)
        scratchCardList->Append(new ScratchCardRowObject(this, QPointF(kCardCentresX[i], kCardCentreY)));

    btnPlay->OnTap(this, &ScratchCardGame::OnPlayButtonTap);
    btnClose->OnTap(this, &ScratchCardGame::ClosePanel);
    if (UserManager* user = UserManager::Instance()) {
        connect(user, &UserManager::chipsChanged, this, &ScratchCardGame::SetChips);
        connect(user, &UserManager::diamondsChanged, this, &ScratchCardGame::SetDiamonds);
    }
}

ScratchCardRowObject* ScratchCardGame::Card(int index) const
{
    return scratchCardList->AtAs<ScratchCardRowObject>(index);
}

void ScratchCardGame::SetChips(qint64 value)
{
    txtChipsValue->SetText(Utility::GetGameNormalNumberString(value));
}

void ScratchCardGame::SetDiamonds(qint32 value)
{
    txtDiamondValue->SetText(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
}

void ScratchCardGame::SetPrize(qint64 value)
{
    _prize = value;
    txtPrize->SetText(QStringLiteral("Scratch to win up to ") + Utility::GetGameNormalNumberString(value) +
                      QStringLiteral(" chips"));
}

void ScratchCardGame::SetGameFeeInDiamond(qint32 value)
{
    _gameFeeInDiamond = value;
    const bool free = value <= 0;
    txtButtonPlayText->SetText(free ? QStringLiteral("Play For Free") : QStringLiteral("Play For"));
    txtGameFeeInDiamonds->SetText(free ? QString() : QString::number(value));
    txtGameFeeInDiamonds->setVisible(!free);
    imgDiamondOnPlayButton->setVisible(!free);
}

// --- Showing and the terms ---------------------------------------------------------------------

void ScratchCardGame::OnShown()
{
    if (const UserManager* user = UserManager::Instance()) {
        SetChips(user->Chips());
        SetDiamonds(user->Diamonds());
    }
    Clock::Instance()->Stop(m_restart);
    m_restart = 0;
    ResetCards();
    ScratchCardGameEvent();
}

void ScratchCardGame::OnHidden()
{
    if (UIManager* ui = UIManager::Instance())
        ui->flyingLayer()->DestroyAll(this);
}

void ScratchCardGame::ResetCards()
{
    for (int i = 0; i < scratchCardList->count(); ++i) {
        ScratchCardRowObject* card = Card(i);
        card->SetIsTouchAvailable(false);
        card->SetIsCardEnable(true);
    }
}

void ScratchCardGame::ScratchCardGameEvent()
{
    AwaitAnswer(this, APIManager::Instance()->miniGames().ScratchCardGame(_scratchCardCount),
                [this](const EventResponse<ScratchCardGameResponse>& answer) {
                    panelButtonAndSubTitle->setVisible(true);
                    SetPrize(answer.result.prize);
                    SetGameFeeInDiamond(answer.result.daimondsforGamePlay);
                });
}

void ScratchCardGame::ClosePanel()
{
    MyExtension::Close(this);
}

// --- A turn ------------------------------------------------------------------------------------

void ScratchCardGame::OnPlayButtonTap()
{
    AwaitAnswer(this, APIManager::Instance()->miniGames().JoinScratchCardGame(_gameFeeInDiamond),
                [this](const EventResponse<JoinScratchCardGameResponse>& answer) {
                    if (UserManager* user = UserManager::Instance())
                        user->SetDiamonds(answer.result.diamond);
                    _hiddenChips = answer.result.amount;
                    panelButtonAndSubTitle->setVisible(false);
                    for (int i = 0; i < scratchCardList->count(); ++i) {
                        ScratchCardRowObject* card = Card(i);
                        if (!card->IsCardEnable() || !card->IsCovered())
                            continue;
                        card->SetChips(_hiddenChips);
                        card->SetIsTouchAvailable(true);
                    }
                });
}

void ScratchCardGame::LockAllCards()
{
    for (int i = 0; i < scratchCardList->count(); ++i)
        Card(i)->SetIsTouchAvailable(false);
}

void ScratchCardGame::ReportScratchedCard(ScratchCardRowObject* card)
{
    const qint64 amount = card->Chips();
    const QPointF from = card->position;
    APIManager::Instance()
        ->miniGames()
        .ScratchCardWinner(_gameFeeInDiamond, _scratchCardCount, amount)
        .OnAnswer(this, [this, amount, from](const EventResponse<ScratchCardWinnerResponse>& answer) {
            if (!answer.IsSuccess()) {
                if (amount != 0) {
                    if (UIManager* ui = UIManager::Instance())
                        ui->DisplayMessagePanel(answer.message);
                    return;
                }
                RestartGame();
                return;
            }
            if (UserManager* user = UserManager::Instance())
                user->SetChips(answer.result.chips);
            RestartGame();
            // Nothing is won under "Better luck next time": no chips fly and no win is announced.
            if (amount == 0)
                return;
            // No chips fly over the lobby when the game was closed meanwhile.
            if (IsShown())
                Clock::Instance()->Start(this, ChipsAnimation(from));
            WaitAndDisplayWinMessage(amount);
        });
}

void ScratchCardGame::RestartGame()
{
    if (_scratchCardCount >= kSeriesLength)
        _scratchCardCount = 0;
    // A game closed meanwhile starts over when it is shown again.
    m_restart = Clock::Instance()->After(kRestartDelay, this, [this] {
        m_restart = 0;
        if (!IsShown())
            return;
        ResetCards();
        ScratchCardGameEvent();
    });
}

void ScratchCardGame::WaitAndDisplayWinMessage(qint64 winChips)
{
    winningChipsValue = winChips;
    Clock::Instance()->After(kWinMessageDelay, this, [this] {
        if (UIManager* ui = UIManager::Instance())
            ui->DisplayMessagePanel(QStringLiteral("You win ") + Utility::GetGameNormalNumberString(winningChipsValue) +
                                    QStringLiteral(" chips!"));
    });
}

Sequence ScratchCardGame::ChipsAnimation(QPointF from)
{
    FlyingLayer* layer = UIManager::Instance()->flyingLayer();
    const QString chipTemplate = TemplateStore::Instance()->scratchChipsTemplate;
    QList<QPointer<FlyingObject>> chips;
    for (int i = 0; i < kFlyingChips; ++i) {
        if (i > 0)
            co_await Wait(MiniGameChips::kInterval);
        FlyingObject* chip = layer->Spawn(chipTemplate, from, this, QStringLiteral("scratchChip"));
        chip->setSize({56, 56});
        Utility::Instance()->MoveObject(chip->node, from, chipIconPosition, MiniGameChips::kFlightTime);
        chips.append(chip);
    }
    co_await Wait(kChipsCleanup);
    for (const QPointer<FlyingObject>& chip : chips) {
        if (chip)
            layer->Destroy(chip);
    }
}
