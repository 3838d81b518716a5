#pragma once

#include "net/StoreRecords.h"

#include <QList>

// The packs the app sells, configured with the app: the chip store's chips and diamonds tabs
// and the flash sale's pack. The game server's product list holds the same ids and amounts, and
// credits what it lists.
namespace InAppPurchaseCatalogue {

QList<InAppPurchaseProduct> ChipPacks();
QList<InAppPurchaseProduct> DiamondPacks();
InAppPurchaseProduct FlashSaleOffer();

} // namespace InAppPurchaseCatalogue
