/*
 * Opens the store panel on the wanted tab when the registry holds one, and otherwise leaves the
 * panel id to Navigator::OpenOrNotice.
 */
#include "ui/ChipStoreEntrance.h"

#include "ui/Navigator.h"

namespace {

ChipStoreEntrance* Store()
{
    // Also null when the panel found does not implement ChipStoreEntrance.
    return dynamic_cast<ChipStoreEntrance*>(Navigator::Find(PanelId::inAppPurchasePanel));
}

} // namespace

namespace ChipStore {

void OpenChips()
{
    if (ChipStoreEntrance* store = Store())
        store->OpenChipsPanel();
    else
        Navigator::OpenOrNotice(PanelId::inAppPurchasePanel);
}

void OpenDiamonds()
{
    if (ChipStoreEntrance* store = Store())
        store->OpenDiamondPanel();
    else
        Navigator::OpenOrNotice(PanelId::inAppPurchasePanel);
}

} // namespace ChipStore
