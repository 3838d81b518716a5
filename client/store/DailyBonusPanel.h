#pragma once

#include "core/Sequence.h"
#include "net/StoreRecords.h"
#include "ui/Panel.h"

#include <QList>
#include <QPointF>

class DailyBonusDayObject;
class FlyingObject;

// The daily bonus: the seven days of the cycle (claimed days dimmed, today marked), today's
// amount and Claim, which collects it ("AddDailyBonus") and flies the chips and the diamonds to
// the balances before the panel closes itself. Opened only by a bonus that is due (the lobby's
// "GetDailyBonus" answer through SetData).
class DailyBonusPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(RowList* dailyBonusList MEMBER dailyBonusList CONSTANT)
    Q_PROPERTY(TextWidget* textChips MEMBER textChips CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClaim MEMBER btnClaim CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(NodeWidget* transformMainChip MEMBER transformMainChip CONSTANT)
    Q_PROPERTY(NodeWidget* transformEndChipAnimation MEMBER transformEndChipAnimation CONSTANT)
    Q_PROPERTY(NodeWidget* transformEndDiamondAnimation MEMBER transformEndDiamondAnimation CONSTANT)
public:
    static constexpr int kDays = 7;
    static constexpr int kChipPieces = 30;
    static constexpr double kChipInterval = 0.05;
    static constexpr double kChipFlight = 0.5;
    static constexpr double kChipSettle = 0.9;
    static constexpr double kDiamondFlight = 0.8;

    explicit DailyBonusPanel(QObject* parent = nullptr);

    // The seven day tiles (DailyBonusDayObject), in order.
    RowList* dailyBonusList;
    GetDailyBonusResponse data;
    TextWidget* textChips;
    ButtonWidget* btnClaim;
    ButtonWidget* btnClose;
    // Where the chips start (today's amount) and where chips and diamonds fly to (the balances).
    NodeWidget* transformMainChip;
    NodeWidget* transformEndChipAnimation;
    NodeWidget* transformEndDiamondAnimation;

    DailyBonusDayObject* Day(int index) const;

    qint64 Chips() const { return _chips; }
    void SetChips(qint64 value);
    qint64 Diamonds() const { return _diamonds; }

    // Fills the tiles from a due bonus and shows the panel.
    void SetData(GetDailyBonusResponse bonus);
    Q_INVOKABLE void OnClaimButtonTap();
    Q_INVOKABLE void ClosePanle();

    // The pieces in flight (chips, then the diamond), for the view and the tests.
    const QList<FlyingObject*>& Pieces() const { return m_pieces; }

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void OnClaimed(const AddDailyBonusResponse& totals);
    Sequence ChipsAnimation();
    Sequence DiamondAnimation();
    void DestroyPieces();

    qint64 _chips = 0;
    qint64 _diamonds = 0;
    QList<FlyingObject*> m_pieces;
};
