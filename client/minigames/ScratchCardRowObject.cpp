#include "minigames/ScratchCardRowObject.h"

#include "minigames/ScratchCardGame.h"

#include "core/Clock.h"
#include "ui/Utility.h"

#include <QLineF>

#include <cmath>

namespace {

constexpr double kUncoverDelay = 1.5;
// Marks along a fast stroke lie this far apart, so that the stroke leaves one unbroken trail.
constexpr double kMarkSpacing = 12;

} // namespace

ScratchCardRowObject::ScratchCardRowObject(ScratchCardGame* panel, const QPointF& position)
    : QObject(panel)
    , position(position)
    , m_panel(panel)
{
    txtChips = new TextWidget(this, QStringLiteral("txtChips"));
    txtBetterLuck = new TextWidget(this, QStringLiteral("txtBetterLuck"));
    imgChipsIcon = new ImageWidget(this, QStringLiteral("imgChipsIcon"));
    imgCard = new ImageWidget(this, QStringLiteral("imgCard"));
    spriteRendererCard = new ImageWidget(this, QStringLiteral("spriteRendererCard"));
    imgChipsIcon->setPicture(QStringLiteral("image://chips/100000"));
    imgCard->setPicture(QStringLiteral("image://badges/diamond"));
    SetChips(0);
}

void ScratchCardRowObject::SetChips(qint64 value)
{
    _chips = value;
    if (value != 0) {
        txtChips->SetText(Utility::GetGameNormalNumberString(value));
        txtBetterLuck->SetText(QString());
        imgChipsIcon->setVisible(true);
    } else {
        txtBetterLuck->SetText(QStringLiteral("Better luck\nnext time"));
        txtChips->SetText(QString());
        imgChipsIcon->setVisible(false);
    }
}

void ScratchCardRowObject::SetIsCardEnable(bool value)
{
    _isCardEnable = value;
    imgCard->setVisible(value);
    spriteRendererCard->setVisible(value);
    ClearMarks();
}

QVariantList ScratchCardRowObject::marks() const
{
    QVariantList list;
    list.reserve(maskList.size());
    for (const QPointF& mark : maskList)
        list.append(mark);
    return list;
}

bool ScratchCardRowObject::Inside(const QPointF& point)
{
    const QSizeF size = cardSize();
    return point.x() >= 0 && point.y() >= 0 && point.x() <= size.width() && point.y() <= size.height();
}

// --- Strokes -----------------------------------------------------------------------------------

void ScratchCardRowObject::OnBeginDrag(const QPointF& point)
{
    if (!_isTouchAvailable)
        return;
    isAllow = true;
    m_moved = false;
    PlaceMark(point);
    Clock::Instance()->After(kUncoverDelay, m_panel, [this] { OnScratchCardTap(); });
}

void ScratchCardRowObject::OnDrag(const QPointF& point)
{
    if (!isAllow)
        return;
    if (!Inside(point)) {
        OnPointerExit();
        return;
    }
    m_moved = true;
    // Fill the way from the last mark, so that a quick stroke leaves no gaps.
    if (!maskList.isEmpty()) {
        const QPointF from = maskList.last();
        const double length = QLineF(from, point).length();
        const int steps = static_cast<int>(std::floor(length / kMarkSpacing));
        for (int i = 1; i < steps; ++i)
            maskList.append(from + (point - from) * (i * kMarkSpacing / length));
    }
    PlaceMark(point);
}

void ScratchCardRowObject::OnPointerExit()
{
    isAllow = false;
}

void ScratchCardRowObject::OnPointerUp()
{
    const bool tapped = isAllow && !m_moved;
    isAllow = false;
    if (tapped)
        OnScratchCardTap();
}

void ScratchCardRowObject::PlaceMark(const QPointF& point)
{
    if (!Inside(point))
        return;
    maskList.append(point);
    emit marksChanged();
}

void ScratchCardRowObject::ClearMarks()
{
    isAllow = false;
    if (maskList.isEmpty())
        return;
    maskList.clear();
    emit marksChanged();
}

// --- Uncovering --------------------------------------------------------------------------------

void ScratchCardRowObject::OnScratchCardTap()
{
    if (!_isTouchAvailable)
        return;
    m_panel->SetScratchCardCount(m_panel->ScratchCardCount() + 1);
    m_panel->LockAllCards();
    imgCard->setVisible(false);
    spriteRendererCard->setVisible(false);
    ClearMarks();
    m_panel->ReportScratchedCard(this);
}
