#pragma once

// How the other screens open the chip store on a tab without including it: the store panel
// implements this, and ChipStore::OpenChips / OpenDiamonds reach it through the registry.
class ChipStoreEntrance
{
public:
    virtual ~ChipStoreEntrance() = default;
    virtual void OpenChipsPanel() = 0;
    virtual void OpenDiamondPanel() = 0;
};

namespace ChipStore {

// Shows the chip store on its chips / diamonds tab; "Currently, this feature is not available."
// when the store is not part of this build.
void OpenChips();
void OpenDiamonds();

} // namespace ChipStore
