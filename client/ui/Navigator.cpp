/*
 * Turns the panel registry macro into a compile-time table and answers order, name and panel
 * lookups from it. The Navigator functions take a PanelId to the UIManager through Find. A null
 * result passes on to MyExtension, which ignores it, so callers need no check of their own.
 */
#include "ui/Navigator.h"

#include "core/Constants.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>

namespace {

// Below every real place, so the search in DisableAllPanelOrder, which starts at 0, never picks
// such a panel.
constexpr int kKept = -1;

struct Slot
{
    PanelId id;
    const char* fieldName;
    int hidingPlace;
};

constexpr std::array kSlots = {
#define VELMORA_PANEL_SLOT(name, hidingPlace) Slot{PanelId::name, #name, hidingPlace},
    VELMORA_PANEL_REGISTRY(VELMORA_PANEL_SLOT)
#undef VELMORA_PANEL_SLOT
};

// The hiding places are 0, 1, 2, ... without a gap or a place given twice.
constexpr bool HidingPlacesAreAnOrder()
{
    // Counts the hidden screens, then wants exactly one holder for each place below that count.
    // Places 0, 1, 3 give a count of 3, and place 2 has no holder, so the build stops.
    int hidden = 0;
    for (const Slot& slot : kSlots)
        hidden += slot.hidingPlace == kKept ? 0 : 1;
    for (int place = 0; place < hidden; ++place) {
        int holders = 0;
        for (const Slot& slot : kSlots)
            holders += slot.hidingPlace == place ? 1 : 0;
        if (holders != 1)
            return false;
    }
    return true;
}
static_assert(HidingPlacesAreAnOrder(), "every screen that DisableAllPanel hides needs a place of its own");

} // namespace

namespace PanelRegistry {

const QList<PanelId>& Order()
{
    static const QList<PanelId> order = [] {
        QList<PanelId> ids;
        for (const Slot& slot : kSlots)
            ids.append(slot.id);
        return ids;
    }();
    return order;
}

const QList<PanelId>& DisableAllPanelOrder()
{
    static const QList<PanelId> order = [] {
        QList<PanelId> ids;
        for (int place = 0;; ++place) {
            // The first place without a holder ends the list; the static_assert above ensures that
            // no screen comes after it.
            const auto slot = std::find_if(kSlots.begin(), kSlots.end(),
                                           [place](const Slot& candidate) { return candidate.hidingPlace == place; });
            if (slot == kSlots.end())
                return ids;
            ids.append(slot->id);
        }
    }();
    return order;
}

QString FieldName(PanelId id)
{
    // The id serves as index because the enum and the table expand the same list in the same
    // order.
    return QString::fromLatin1(kSlots.at(static_cast<size_t>(id)).fieldName);
}

std::optional<PanelId> FromFieldName(const QString& fieldName)
{
    for (const Slot& slot : kSlots) {
        if (fieldName == QLatin1String(slot.fieldName))
            return slot.id;
    }
    return std::nullopt;
}

} // namespace PanelRegistry

namespace Navigator {

Panel* Find(PanelId id)
{
    const UIManager* ui = UIManager::Instance();
    return ui ? ui->GetPanel(id) : nullptr;
}

void Open(PanelId id)
{
    MyExtension::Open(Find(id));
}

void Close(PanelId id)
{
    MyExtension::Close(Find(id));
}

bool IsOpen(PanelId id)
{
    return MyExtension::isOpen(Find(id));
}

bool OpenOrNotice(PanelId id)
{
    if (Panel* panel = Find(id)) {
        MyExtension::Open(panel);
        return true;
    }
    // Without a manager no notice appears, and the result is still false.
    if (UIManager* ui = UIManager::Instance())
        ui->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
    return false;
}

} // namespace Navigator
