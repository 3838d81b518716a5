/*
 * Animates the chips and cards of a round and updates the chip totals in step with them. The
 * public methods for boot, deal, bet and pot each start a coroutine on the Clock with the table as
 * its owner; without a Clock nothing runs, and the totals stay unchanged too. The coroutines
 * create flying objects through the helpers below, which also schedule their removal. A flying
 * object can vanish during a wait, so it is held in a QPointer across one and checked before it is
 * moved. The totals do not depend on the flights: they are set even when no object could be made.
 */
#include "table/RoundFlow.h"

#include "table/GamePanel.h"
#include "table/TableLayout.h"
#include "table/TeenPattiPlayer.h"

#include "art/StockPictures.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "art/CardManager.h"
#include "services/SoundManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

using Constants::AnimationTiming;

namespace {

const QSizeF kChipSize{56, 56};
const QSizeF kEffectSize{190, 64};
const QString kSeatEffectTemplate = QStringLiteral("qrc:/Velmora/table/SeatEffectView.qml");

// Null while there is no UIManager, so callers check the result each time.
FlyingLayer* Layer()
{
    UIManager* ui = UIManager::Instance();
    return ui ? ui->flyingLayer() : nullptr;
}

// Takes the object off the layer after `time` seconds, unless it is gone by then.
void RemoveAfter(FlyingObject* object, double time)
{
    Clock* clock = Clock::Instance();
    if (!object || !clock)
        return;
    clock->After(time, object, [object] {
        // The layer is looked up again when the timer fires, as it may be gone by then.
        if (FlyingLayer* layer = Layer())
            layer->Destroy(object);
    });
}

// A flying object on the table's layer, removed after 2 s at the latest.
FlyingObject* SpawnOnTable(const QString& templateSource, const QPointF& at, GamePanel* table, const QString& name)
{
    FlyingLayer* layer = Layer();
    // An empty template source is how callers say that a template store or card manager is
    // missing; they get null and skip the visual part.
    if (!layer || templateSource.isEmpty())
        return nullptr;
    FlyingObject* object = layer->Spawn(templateSource, at, table, name);
    RemoveAfter(object, AnimationTiming::DestroyObjectDefaultTime);
    return object;
}

FlyingObject* SpawnChip(const QPointF& at, qint64 amount, GamePanel* table)
{
    const TemplateStore* templates = TemplateStore::Instance();
    FlyingObject* chip =
        SpawnOnTable(templates ? templates->betChipTemplate : QString(), at, table, QStringLiteral("betChip"));
    if (!chip)
        return nullptr;
    chip->setSize(kChipSize);
    chip->setPicture(StockPictures::ChipSprite(amount));
    chip->setLabel(Utility::GetGameNormalNumberString(amount));
    chip->node->setScale(1);
    return chip;
}

// The object must not be null. Without a Utility it stays where it is but is still removed.
void Move(FlyingObject* object, const QPointF& to, double time)
{
    if (Utility* utility = Utility::Instance())
        utility->MoveObject(object->node, to, time);
    // This adds a second timer to the one set at the spawn, and the earlier one wins: a chip goes
    // when its flight plus the margin is over, or at the spawn limit if that comes first.
    RemoveAfter(object, time + AnimationTiming::SafeTime);
}

void PlayChipsMove()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayChipsMoveAudio();
}

} // namespace

// As a child of the table, this object is deleted along with it, so m_table needs no guard.
RoundFlow::RoundFlow(GamePanel* table)
    : QObject(table)
    , m_table(table)
{ }

void RoundFlow::SeatEffect(TeenPattiPlayer* seat, bool timeout)
{
    // The effect does not move, so the timer set by SpawnOnTable is the one that removes it.
    FlyingObject* effect =
        SpawnOnTable(kSeatEffectTemplate, seat->CentrePlace(), m_table,
                     timeout ? QStringLiteral("timeoutAnimation") : QStringLiteral("packedAnimation"));
    if (!effect)
        return;
    effect->setSize(kEffectSize);
    effect->setLabel(timeout ? QStringLiteral("Time Out") : QStringLiteral("Packed"));
}

// --- Boot -------------------------------------------------------------------------------------

void RoundFlow::BootCollection(const BootAmountCollectResponse& record)
{
    if (Clock* clock = Clock::Instance())
        clock->Start(m_table, BootSequence(record));
}

// The record is taken by value because the coroutine outlives the caller's reference at its first
// wait.
Sequence RoundFlow::BootSequence(BootAmountCollectResponse record)
{
    const double time = AnimationTiming::ChipBootCollectionAnimationTime;
    // A seat pays one boot, however often the list names its player.
    QList<TeenPattiPlayer*> paid;
    for (const BootAmountCollectResponse::PlayerChips& entry : record.playerChip) {
        TeenPattiPlayer* seat = m_table->GetTeenPattiPlayerObject(entry.id);
        // An entry without a seat is skipped before the wait, so it does not delay the others.
        if (!seat || paid.contains(seat))
            continue;
        paid.append(seat);
        seat->SetPlayerChips(entry.chips);
        FlyingObject* chip = SpawnChip(seat->ChipsPlace(), entry.boot, m_table);
        const QPointer<FlyingObject> flying = chip;
        // Chips leave one after another. With three paying seats and a wait of s, they are made at
        // 0, s and 2s and start flying at s, 2s and 3s.
        co_await Wait(AnimationTiming::SafeTime);
        if (flying)
            Move(flying, TableLayout::Pot(), time);
    }
    // One sound serves the whole collection. The pot changes a single time, when the last chip is
    // due: at 3s plus the flight time for three seats.
    PlayChipsMove();
    co_await Wait(time);
    m_table->SetPotAmount(record.pot);
}

// --- Deal -------------------------------------------------------------------------------------

void RoundFlow::Deal(const PlayerDeckResponse& record)
{
    // Each seat gets its three cards once, however often the list names its player: a list that
    // repeated one would otherwise keep cards flying for minutes.
    QList<TeenPattiPlayer*> seats;
    // Seats keep the order of their first mention, and players without a seat are dropped: a list
    // naming A, B, A deals to A, then B, six cards in all.
    for (const PlayerDeckResponse::Player& player : record.playerCards) {
        TeenPattiPlayer* seat = m_table->GetTeenPattiPlayerObject(player.playerId);
        if (seat && !seats.contains(seat))
            seats.append(seat);
    }
    if (Clock* clock = Clock::Instance())
        clock->Start(m_table, DealSequence(seats));
}

Sequence RoundFlow::DealSequence(QList<TeenPattiPlayer*> seats)
{
    const CardManager* cards = CardManager::Instance();
    // The card is the outer loop, so seats A and B receive A1, B1, A2, B2, A3, B3.
    for (int card = 0; card < 3; ++card) {
        for (TeenPattiPlayer* seat : std::as_const(seats)) {
            // cardPlaces is read with the same index further down, so it must be at least as long
            // as playerCards.
            if (card >= seat->playerCards.size())
                continue;
            seat->OpenCardContainer();
            FlyingObject* flying = SpawnOnTable(cards ? cards->cardTemplate : QString(), TableLayout::Deck(), m_table,
                                                QStringLiteral("card"));
            // The card turns and grows into its place in the seat while it flies there.
            NodeWidget* target = seat->cardPlaces.at(card);
            if (flying) {
                flying->setSize(TableLayout::CardSize());
                // cards cannot be null here: without a CardManager the template source is empty
                // and nothing was spawned.
                flying->setPicture(cards->cardBackSprite);
                if (Utility* utility = Utility::Instance())
                    utility->MoveCardObject(target, flying->node, target->position(),
                                            AnimationTiming::CardDistributionAnimationTime);
                RemoveAfter(flying, AnimationTiming::CardDistributionAnimationTime + AnimationTiming::SafeTime);
            }
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayCardMoveAudio();
            // The card is in its place when its flight ends, whatever happens to the flying one.
            ImageWidget* place = seat->playerCards.at(card);
            // The timer is tied to the seat's own image, so the card appears even if no flying
            // card was made.
            if (Clock* clock = Clock::Instance())
                clock->After(AnimationTiming::CardDistributionAnimationTime, place,
                             [place] { place->setVisible(true); });
            // Only the interval is awaited, not the flight, so the next card can leave while this
            // one is still in the air.
            co_await Wait(AnimationTiming::CardDistributionIntervalTime);
        }
    }
}

// --- Bets and winnings ------------------------------------------------------------------------

void RoundFlow::BetFlight(TeenPattiPlayer* seat, qint64 betAmount, qint64 playerChips, qint64 potAmount)
{
    if (Clock* clock = Clock::Instance())
        clock->Start(m_table, BetSequence(seat, betAmount, playerChips, potAmount));
}

Sequence RoundFlow::BetSequence(TeenPattiPlayer* seat, qint64 betAmount, qint64 playerChips, qint64 potAmount)
{
    const double time = AnimationTiming::ChipPlayerToPotTransferAnimationTime;
    // The amounts are final totals, not differences. For a bet of 50 with playerChips 950 and
    // potAmount 300, the seat shows 950 at once and the pot shows 300 after the flight.
    seat->SetPlayerChips(playerChips);
    const QPointer<FlyingObject> chip = SpawnChip(seat->ChipsPlace(), betAmount, m_table);
    co_await Wait(AnimationTiming::SafeTime);
    if (chip)
        Move(chip, TableLayout::Pot(), time);
    PlayChipsMove();
    co_await Wait(time);
    m_table->SetPotAmount(potAmount);
}

void RoundFlow::PotFlight(TeenPattiPlayer* seat, qint64 amount, qint64 playerChips)
{
    if (Clock* clock = Clock::Instance())
        clock->Start(m_table, PotSequence(seat, amount, playerChips));
}

Sequence RoundFlow::PotSequence(TeenPattiPlayer* seat, qint64 amount, qint64 playerChips)
{
    // The reverse order of a bet: the seat's total changes only when the chip is due to land. The
    // pot's own text is not touched here.
    const double time = AnimationTiming::ChipPotToPlayerTransferAnimationTime;
    const QPointer<FlyingObject> chip = SpawnChip(TableLayout::Pot(), amount, m_table);
    co_await Wait(AnimationTiming::SafeTime);
    if (chip)
        Move(chip, seat->ChipsPlace(), time);
    PlayChipsMove();
    co_await Wait(time);
    seat->SetPlayerChips(playerChips);
}
