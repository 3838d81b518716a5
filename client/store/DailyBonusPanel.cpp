/*
 * Carries a due bonus from the server's answer to the closing of the panel. SetData fills the
 * tiles, keeps today's amounts in _chips and _diamonds and opens the panel. A claim waits for the
 * server's totals; OnClaimed then starts the chip flight, which starts the diamond flight, which
 * closes the panel. Both flights read the amounts SetData kept, so the bonus has to be set before
 * a claim.
 */
#include "store/DailyBonusPanel.h"

#include "store/DailyBonusDayObject.h"

#include "art/StockPictures.h"
#include "core/Clock.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

namespace {

// Canvas places of the animation: today's amount on the panel, the lobby's chip and diamond
// balances in its top bar.
constexpr QPointF kMainChip{960, 744};
constexpr QPointF kChipBalance{738, 85};
constexpr QPointF kDiamondBalance{1168, 85};
constexpr QSizeF kChipSize{70, 70};
constexpr QSizeF kDiamondSize{80, 80};

} // namespace

DailyBonusPanel::DailyBonusPanel(QObject* parent)
    : Panel(parent)
{
    dailyBonusList = new RowList(this);
    // The tiles are made once and refilled by SetData, so Day() has a tile for the indexes 0 to 6
    // from here on.
    for (int i = 0; i < kDays; ++i)
        dailyBonusList->Append(new DailyBonusDayObject());
    textChips = MakeText(QStringLiteral("textChips"));
    btnClaim = MakeButton(QStringLiteral("btnClaim"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    transformMainChip = MakeNode(QStringLiteral("transformMainChip"));
    transformEndChipAnimation = MakeNode(QStringLiteral("transformEndChipAnimation"));
    transformEndDiamondAnimation = MakeNode(QStringLiteral("transformEndDiamondAnimation"));
    transformMainChip->setPosition(kMainChip);
    transformEndChipAnimation->setPosition(kChipBalance);
    transformEndDiamondAnimation->setPosition(kDiamondBalance);

    btnClaim->setLabel(QStringLiteral("Claim"));
    btnClaim->OnTap(this, &DailyBonusPanel::OnClaimButtonTap);
    btnClose->OnTap(this, &DailyBonusPanel::ClosePanle);
}

DailyBonusDayObject* DailyBonusPanel::Day(int index) const
{
    return dailyBonusList->AtAs<DailyBonusDayObject>(index);
}

void DailyBonusPanel::SetChips(qint64 value)
{
    _chips = value;
    textChips->SetText(Utility::GetGameNormalNumberString(value));
}

void DailyBonusPanel::SetData(GetDailyBonusResponse bonus)
{
    // Today's number becomes today's place in the cycle, counted from 1.
    for (int i = 0; i < bonus.dayList.size(); ++i) {
        if (bonus.dayList[i].bonusDayNumber == bonus.bonusDayNumber) {
            bonus.bonusDayNumber = i + 1;
            // The number compared with was just overwritten, so going on could match a later day
            // against the position. With days 8 to 14 and today 10, the match at index 2 gives 3.
            break;
        }
    }
    // A shorter list leaves the remaining tiles as they were, and entries past the seventh are
    // ignored.
    for (int i = 0; i < kDays && i < bonus.dayList.size(); ++i) {
        DailyBonusDayObject* day = Day(i);
        const GetDailyBonusResponse::DayObject& entry = bonus.dayList[i];
        day->SetDayNumber(entry.bonusDayNumber);
        day->SetChips(entry.bonusChips);
        day->SetDiamond(entry.bonusDiamonds);
    }
    // Without a match this is still the number the server sent, hence the bounds below. With 3,
    // tiles 0 and 1 are dimmed, 3 to 6 cleared and tile 2 marked; with 9, all seven are dimmed and
    // none is marked.
    const int today = bonus.bonusDayNumber;
    for (int i = 0; i <= today - 2 && i < kDays; ++i)
        Day(i)->SetBlurImage(true);
    if (today <= kDays) {
        for (int i = qMax(today, 0); i < kDays; ++i)
            Day(i)->SetBlurImage(false);
    }
    if (today >= 1 && today <= kDays)
        Day(today - 1)->SetAnimation(true);

    SetChips(bonus.bonusChips);
    _diamonds = bonus.bonusDiamonds;
    // The amounts above are read before bonus is moved from, and data is in place before the panel
    // opens.
    data = std::move(bonus);
    MyExtension::Open(this);
}

void DailyBonusPanel::OnShown()
{
    // OnClaimed hides the buttons and may hide the amount, so each showing has to bring them back.
    btnClaim->setVisible(true);
    btnClose->setVisible(true);
    textChips->setVisible(true);
}

void DailyBonusPanel::OnHidden()
{
    DestroyPieces();
}

void DailyBonusPanel::ClosePanle()
{
    MyExtension::Close(this);
}

void DailyBonusPanel::OnClaimButtonTap()
{
    AwaitAnswer(this, APIManager::Instance()->store().AddDailyBonus(),
                [this](const EventResponse<AddDailyBonusResponse>& answer) { OnClaimed(answer.result); });
}

void DailyBonusPanel::OnClaimed(const AddDailyBonusResponse& totals)
{
    btnClaim->setVisible(false);
    btnClose->setVisible(false);
    // A surprise's amount stays hidden until its chips fly. This has to come before the start of
    // ChipsAnimation, which shows the text again.
    textChips->setVisible(!data.isSurprise);
    Clock::Instance()->Start(this, ChipsAnimation());
    UserManager* user = UserManager::Instance();
    // The balances take the server's totals; the amounts kept in the panel only drive the
    // animation.
    user->SetChips(totals.chips);
    user->SetDiamonds(totals.diamond);
}

Sequence DailyBonusPanel::ChipsAnimation()
{
    if (_chips > 0) {
        // The amount shows when its chips start flying, a surprise's too.
        textChips->setVisible(true);
        FlyingLayer* layer = UIManager::Instance()->flyingLayer();
        const QString chipTemplate = TemplateStore::Instance()->betChipTemplate;
        // The chips leave one by one: 30 waits of 0.05 make 1.5, and the settling wait of 0.9
        // brings it to 2.4. The last chip starts at about 1.45 and flies for 0.5, so it has landed
        // before the pieces are destroyed.
        for (int i = 0; i < kChipPieces; ++i) {
            FlyingObject* chip =
                layer->Spawn(chipTemplate, transformMainChip->position(), this, QStringLiteral("dailyBonusChip"));
            chip->setPicture(QStringLiteral("image://chips/1000"));
            chip->setSize(kChipSize);
            Utility::Instance()->MoveObject(chip->node, transformEndChipAnimation->position(), kChipFlight);
            m_pieces.append(chip);
            co_await Wait(kChipInterval);
        }
        co_await Wait(kChipSettle);
        DestroyPieces();
    }
    // Started without chips too, because the diamond step is the one that closes the panel.
    Clock::Instance()->Start(this, DiamondAnimation());
}

Sequence DailyBonusPanel::DiamondAnimation()
{
    if (_diamonds > 0) {
        FlyingObject* diamond = UIManager::Instance()->flyingLayer()->Spawn(TemplateStore::Instance()->betChipTemplate,
                                                                            transformMainChip->position(), this,
                                                                            QStringLiteral("dailyBonusDiamond"));
        diamond->setPicture(StockPictures::spriteDiamond);
        diamond->setLabel(QString::number(_diamonds));
        diamond->setSize(kDiamondSize);
        Utility::Instance()->MoveObject(diamond->node, transformEndDiamondAnimation->position(), kDiamondFlight);
        m_pieces.append(diamond);
        // The wait equals the flight time, so the diamond goes when it arrives.
        co_await Wait(kDiamondFlight);
        DestroyPieces();
    }
    MyExtension::Close(this);
}

void DailyBonusPanel::DestroyPieces()
{
    // Emptied first, so that Pieces() never lists a piece the layer has destroyed. The layer finds
    // the pieces by the owner given to Spawn, and a second call, from OnHidden after a flight, has
    // nothing left to remove.
    m_pieces.clear();
    if (UIManager* ui = UIManager::Instance())
        ui->flyingLayer()->DestroyAll(this);
}
