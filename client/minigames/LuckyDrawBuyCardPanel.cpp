/*
 * Lets the player pick one card of a suit and take it with a free turn or a store purchase. A suit
 * tap rebuilds the rows, and a row tap comes back through SelectCard, which keeps the code that
 * both buttons need. Play Now with a free turn sends that code at once, while Buy goes through the
 * store and a delay before the same JoinLuckyDrawGameAPI call. The store pointer and its two flags
 * are static, so they outlive a single panel. Answers from the server set the turn state through
 * ShowTurns.
 */
#include "minigames/LuckyDrawBuyCardPanel.h"

#include "minigames/LuckyCardStore.h"
#include "minigames/LuckyDrawSelectCardRowObject.h"

#include "art/CardManager.h"
#include "core/Clock.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "ui/Navigator.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QMetaObject>
#include <QPointer>

namespace {

const QString kSelectCardFirst = QStringLiteral("You have to select the card first.");

// The one store of the run, shared by every take-a-card tab.
LuckyCardStore* s_store = nullptr;
// Set as soon as a start is asked for, before the store answers, so that a second panel does not
// start the same store again. s_storeReady turns true only with the answer.
bool s_storeStarted = false;
bool s_storeReady = false;

} // namespace

LuckyDrawBuyCardPanel::LuckyDrawBuyCardPanel(QObject* parent)
    : Panel(parent)
{
    btnCardSuitDiamond = MakeButton(QStringLiteral("btnCardSuitDiamond"));
    btnCardSuitClub = MakeButton(QStringLiteral("btnCardSuitClub"));
    btnCardSuitHeart = MakeButton(QStringLiteral("btnCardSuitHeart"));
    btnCardSuitSpade = MakeButton(QStringLiteral("btnCardSuitSpade"));
    imgCardSuitDiamondHighlight = MakeImage(QStringLiteral("imgCardSuitDiamondHighlight"));
    imgCardSuitClubHighlight = MakeImage(QStringLiteral("imgCardSuitClubHighlight"));
    imgCardSuitHeartHighlight = MakeImage(QStringLiteral("imgCardSuitHeartHighlight"));
    imgCardSuitSpadeHighlight = MakeImage(QStringLiteral("imgCardSuitSpadeHighlight"));
    btnBuyCard = MakeButton(QStringLiteral("btnBuyCard"));
    btnPlayNow = MakeButton(QStringLiteral("btnPlayNow"));
    txtGameDescription = MakeText(QStringLiteral("txtGameDescription"));
    txtBuyButtonSubLine = MakeText(QStringLiteral("txtBuyButtonSubLine"));
    txtPlayNowButtonSubLine = MakeText(QStringLiteral("txtPlayNowButtonSubLine"));
    buttonContainer = MakeNode(QStringLiteral("buttonContainer"));
    cardList = new RowList(this);

    btnCardSuitDiamond->setLabel(QStringLiteral("Diamonds"));
    btnCardSuitClub->setLabel(QStringLiteral("Clubs"));
    btnCardSuitHeart->setLabel(QStringLiteral("Hearts"));
    btnCardSuitSpade->setLabel(QStringLiteral("Spades"));
    btnBuyCard->setLabel(QStringLiteral("Buy"));
    btnPlayNow->setLabel(QStringLiteral("Play Now"));
    for (ImageWidget* highlight :
         {imgCardSuitDiamondHighlight, imgCardSuitClubHighlight, imgCardSuitHeartHighlight, imgCardSuitSpadeHighlight})
        highlight->setVisible(false);

    btnCardSuitDiamond->OnTap(this, &LuckyDrawBuyCardPanel::OnDiamondSuitButtonTap);
    btnCardSuitClub->OnTap(this, &LuckyDrawBuyCardPanel::OnClubSuitButtonTap);
    btnCardSuitHeart->OnTap(this, &LuckyDrawBuyCardPanel::OnHeartButtonTap);
    btnCardSuitSpade->OnTap(this, &LuckyDrawBuyCardPanel::OnSpadeButtonTap);
    btnBuyCard->OnTap(this, &LuckyDrawBuyCardPanel::OnBuyCardButtonTap);
    btnPlayNow->OnTap(this, &LuckyDrawBuyCardPanel::OnPlayNowButtonTap);

    // Comes last because a store that answers at once runs OnInitialized, which needs btnBuyCard
    // to exist and whose price must not be overwritten by the "Buy" label set above.
    InitializePurchasing();
}

LuckyDrawSelectCardRowObject* LuckyDrawBuyCardPanel::Card(int index) const
{
    return cardList->AtAs<LuckyDrawSelectCardRowObject>(index);
}

// --- The store ---------------------------------------------------------------------------------

void LuckyDrawBuyCardPanel::SetStore(LuckyCardStore* store)
{
    // Only the pointer is kept, so the store has to outlive its use here. Clearing both flags
    // makes the next InitializePurchasing start the new store and keeps buying blocked until it is
    // ready.
    s_store = store;
    s_storeStarted = false;
    s_storeReady = false;
}

LuckyCardStore* LuckyDrawBuyCardPanel::Store()
{
    return s_store;
}

bool LuckyDrawBuyCardPanel::IsStoreReady()
{
    return s_store && s_storeReady;
}

// Called from the constructor and again on each showing: the second call picks up a store that was
// set after the panel was built, and returns early when the start was already made.
void LuckyDrawBuyCardPanel::InitializePurchasing()
{
    if (!s_store || s_storeStarted)
        return;
    s_storeStarted = true;
    // The store may answer after this panel is gone, so the callbacks hold a guarded pointer. The
    // ready flag is set before that check because it belongs to all tabs, not to the panel that
    // asked.
    const QPointer<LuckyDrawBuyCardPanel> self(this);
    s_store->Initialize(
        luckyCardGameProductId,
        [self](const QString& price) {
            s_storeReady = true;
            if (self)
                self->OnInitialized(price);
        },
        [self] {
            if (self)
                self->OnInitializeFailed();
        });
}

void LuckyDrawBuyCardPanel::OnInitialized(const QString& price)
{
    btnBuyCard->setLabel(price);
}

void LuckyDrawBuyCardPanel::OnInitializeFailed()
{
    s_storeReady = false;
}

// --- Showing -----------------------------------------------------------------------------------

void LuckyDrawBuyCardPanel::OnShown()
{
    InitializePurchasing();
    // Fills the list and drops any earlier choice without waiting for the server, whose answer
    // only brings the description and the turns.
    OnDiamondSuitButtonTap();
    AwaitAnswer(this, APIManager::Instance()->miniGames().LuckyDrawGame(),
                [this](const EventResponse<LuckyDrawGameResponse>& answer) {
                    const LuckyDrawGameResponse& game = answer.result;
                    txtGameDescription->SetText(QStringLiteral("Select your card and wait for the ") + game.time +
                                                QStringLiteral(" Lucky Card announcement.\nTake more cards to "
                                                               "increase your Winning Chances."));
                    ShowTurns(game.isFreeTurn, game.enableCardsSelection, game.gamePlayCount, game.maxGamePlayCount);
                });
}

// Used for both the opening answer and the join answer, so the free turn and the counter follow
// what the server last said. With 2 games played of 5 the sub line reads "Games : 2/5".
void LuckyDrawBuyCardPanel::ShowTurns(bool freeTurn, bool enableCardsSelection, qint32 gamePlayCount,
                                      qint32 maxGamePlayCount)
{
    isFreeTurn = freeTurn;
    buttonContainer->setVisible(enableCardsSelection);
    txtBuyButtonSubLine->SetText(QString());
    txtPlayNowButtonSubLine->SetText(QStringLiteral("Games : ") + QString::number(gamePlayCount) + QStringLiteral("/") +
                                     QString::number(maxGamePlayCount));
}

// --- Suits and cards ---------------------------------------------------------------------------

void LuckyDrawBuyCardPanel::OnDiamondSuitButtonTap()
{
    ChooseSuit(QLatin1Char('D'));
}
void LuckyDrawBuyCardPanel::OnClubSuitButtonTap()
{
    ChooseSuit(QLatin1Char('C'));
}
void LuckyDrawBuyCardPanel::OnHeartButtonTap()
{
    ChooseSuit(QLatin1Char('H'));
}
void LuckyDrawBuyCardPanel::OnSpadeButtonTap()
{
    ChooseSuit(QLatin1Char('S'));
}

void LuckyDrawBuyCardPanel::ChooseSuit(QChar suit)
{
    // The rows of the old suit are about to go, so a choice made there must not stay behind for
    // the Play Now or Buy button to use unseen.
    _selectedCard.clear();
    imgCardSuitDiamondHighlight->setVisible(suit == QLatin1Char('D'));
    imgCardSuitClubHighlight->setVisible(suit == QLatin1Char('C'));
    imgCardSuitHeartHighlight->setVisible(suit == QLatin1Char('H'));
    imgCardSuitSpadeHighlight->setVisible(suit == QLatin1Char('S'));
    cardList->Clear();
    // Ace first, then two to king; rank indexes run from two (0) to ace (12).
    constexpr int kAce = CardManager::kRankCount - 1;
    for (int i = 0; i < CardManager::kRankCount; ++i) {
        // With 13 ranks, i = 0 gives 12 (ace), i = 1 gives 0 (two) and i = 12 gives 11 (king), so
        // each rank appears once.
        const int rank = i == 0 ? kAce : i - 1;
        auto* card = new LuckyDrawSelectCardRowObject(this);
        // The code is the rank text followed by the suit letter. The row keeps it, and the same
        // string is later sent to the server as the chosen card.
        card->SetCardSprite(Utility::GetCardRank(rank) + suit);
        card->SetCardSelected(false);
        cardList->Append(card);
    }
}

void LuckyDrawBuyCardPanel::DeSelectAllCards()
{
    for (int i = 0; i < cardList->count(); ++i)
        Card(i)->SetCardSelected(false);
}

// Clearing every row before marking one keeps at most one card tinted, and _selectedCard always
// matches it. The card must not be null.
void LuckyDrawBuyCardPanel::SelectCard(LuckyDrawSelectCardRowObject* card)
{
    DeSelectAllCards();
    card->SetCardSelected(true);
    _selectedCard = card->CardString();
}

// --- Taking a card -----------------------------------------------------------------------------

void LuckyDrawBuyCardPanel::OnPlayNowButtonTap()
{
    UIManager* ui = UIManager::Instance();
    // Checked before the free turn, so a card has to be chosen even when the tap ends up at a
    // quick-play table.
    if (_selectedCard.isEmpty()) {
        ui->DisplayMessagePanel(kSelectCardFirst);
        return;
    }
    if (isFreeTurn) {
        JoinLuckyDrawGameAPI(_selectedCard);
        return;
    }
    // No free turn left: a quick-play table, entered as the lobby's quick-play button does.
    if (Panel* lobby = Navigator::Find(PanelId::lobbyPanel))
        QMetaObject::invokeMethod(lobby, "OnQuickPlayButtonTap");
    // Closes the whole lucky draw rather than this tab alone, whether or not a lobby panel was
    // found.
    Navigator::Close(PanelId::luckyDrawGame);
}

void LuckyDrawBuyCardPanel::OnBuyCardButtonTap()
{
    if (_selectedCard.isEmpty()) {
        UIManager::Instance()->DisplayMessagePanel(kSelectCardFirst);
        return;
    }
    // IsStoreReady is false without a store, so it has to stay first: it protects the CanBuy call
    // from a null pointer. When buying is not possible the tap does nothing.
    if (!IsStoreReady() || !s_store->CanBuy(luckyCardGameProductId))
        return;
    const QPointer<LuckyDrawBuyCardPanel> self(this);
    // The choice can change while the store's dialogs are open, so the purchase carries its own
    // copy and the card paid for is the one that is taken.
    const QString card = _selectedCard;
    s_store->Buy(
        luckyCardGameProductId, card,
        [self, card](const QString& purchaseId, const QString& receipt) {
            if (self)
                self->ProcessPurchase(purchaseId, receipt, card);
        },
        [self] {
            if (self)
                self->OnPurchaseFailed();
        });
}

void LuckyDrawBuyCardPanel::ProcessPurchase(const QString& purchaseId, const QString& receipt, const QString& card)
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    // The loader stays up through the wait. The card comes from the purchase, not from
    // _selectedCard, which may be different or empty by now.
    Clock::Instance()->After(kTakeCardAfterPurchase, this,
                             [this, purchaseId, receipt, card] { JoinLuckyDrawGameAPI(card, purchaseId, receipt); });
}

void LuckyDrawBuyCardPanel::OnPurchaseFailed()
{ }

// A free turn leaves purchaseId and receipt empty; a purchase passes both, the receipt going to
// the server and the id staying here for the store.
void LuckyDrawBuyCardPanel::JoinLuckyDrawGameAPI(const QString& card, const QString& purchaseId, const QString& receipt)
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    APIManager::Instance()
        ->miniGames()
        .JoinLuckyDrawGame(card, receipt)
        .OnAnswer(this, [this, purchaseId](const EventResponse<JoinLuckyDrawGameResponse>& answer) {
            UIManager* ui = UIManager::Instance();
            ui->HideLoader();
            if (answer.IsSuccess()) {
                // Only an accepted card completes its purchase, so a refused one stays pending
                // with the store. An empty id means a free turn with nothing to complete, and the
                // store is checked again because SetStore may have changed it since the request.
                if (!purchaseId.isEmpty() && s_store)
                    s_store->Complete(purchaseId);
                const JoinLuckyDrawGameResponse& join = answer.result;
                ShowTurns(join.isFreeTurn, join.enableCardsSelection, join.gamePlayCount, join.maxGamePlayCount);
                DeSelectAllCards();
                _selectedCard.clear();
            }
            // Shown for success and refusal alike. After a refusal the choice is kept, so the
            // player can try the same card again.
            ui->DisplayMessagePanel(answer.message);
        });
}
