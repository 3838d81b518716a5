#pragma once

#include "ui/Panel.h"

#include <QList>
#include <QString>

#include <optional>

// The panel registry, in its order, as one list: each panel's field name and its place in the
// order in which DisableAllPanel hides the screens (kKept: a panel it leaves alone). The
// registry order is also the panels' stacking order: the mobile verification, opened from the
// lobby's free-chips mark and from the free-chips panel, stands above both; the two profiles,
// opened from the lobby and from the seats, stand above the table and its pop-ups. PanelId, the
// registry order, the hiding order and the field names all come from here.
#define VELMORA_PANEL_REGISTRY(X)                                                                                      \
    X(chooseServer, kKept)                                                                                             \
    X(loadingPanel, 0)                                                                                                 \
    X(languageSelectionPanel, 1)                                                                                       \
    X(loginPanel, 2)                                                                                                   \
    X(signupPanel, 5)                                                                                                  \
    X(manualLoginPanel, 6)                                                                                             \
    X(lobbyPanel, 8)                                                                                                   \
    X(freeChipsPanel, 11)                                                                                              \
    X(otpVerificationPanel, 7)                                                                                         \
    X(noLimitTablePanel, 13)                                                                                           \
    X(createPrivateTable, 14)                                                                                          \
    X(playOnTablePanel, 15)                                                                                            \
    X(playHukumPanel, 16)                                                                                              \
    X(gamePanel, 12)                                                                                                   \
    X(changeDealerPanel, kKept)                                                                                        \
    X(chatPanel, kKept)                                                                                                \
    X(tableInfoPanel, kKept)                                                                                           \
    X(gameSettingPanel, kKept)                                                                                         \
    X(menuPanel, kKept)                                                                                                \
    X(playerProfile, 9)                                                                                                \
    X(otherPlayerProfile, 10)                                                                                          \
    X(settingPanel, 17)                                                                                                \
    X(buddiesPanel, 18)                                                                                                \
    X(inviteBuddiesPanel, 19)                                                                                          \
    X(leaderboardPanel, 20)                                                                                            \
    X(tableHelpPanel, 21)                                                                                              \
    X(forgotPasswordPanel, 3)                                                                                          \
    X(recoverAccountPanel, 4)                                                                                          \
    X(choosePicturePanel, 22)                                                                                          \
    X(giftStorePanel, 23)                                                                                              \
    X(inAppPurchasePanel, 24)                                                                                          \
    X(notificationPanel, 25)                                                                                           \
    X(dailyBonusPanel, 26)                                                                                             \
    X(reportUserPanel, 27)                                                                                             \
    X(sendChipsPanel, 28)                                                                                              \
    X(inAppPurchaseSpecialOfferPanel, 29)                                                                              \
    X(personalChatPanel, 30)                                                                                           \
    X(customerCarePanel, 31)                                                                                           \
    X(rateUsPanel, 32)                                                                                                 \
    X(highLowGame, 33)                                                                                                 \
    X(scratchCardGame, 34)                                                                                             \
    X(luckyDrawGame, 35)                                                                                               \
    X(flashSalePanel, kKept)                                                                                           \
    X(popupAutoHideNotificationPanel, kKept)

// A panel of the registry, named after its field.
enum class PanelId {
#define VELMORA_PANEL_ID(name, hidingPlace) name,
    VELMORA_PANEL_REGISTRY(VELMORA_PANEL_ID)
#undef VELMORA_PANEL_ID
};

namespace PanelRegistry {

// Every panel of the registry, in its order.
const QList<PanelId>& Order();
// The screens DisableAllPanel hides, in the order it hides them.
const QList<PanelId>& DisableAllPanelOrder();
// The field name ("lobbyPanel"), and the panel of a field name.
QString FieldName(PanelId id);
std::optional<PanelId> FromFieldName(const QString& fieldName);

} // namespace PanelRegistry

// How a screen reaches another panel: by its id, through the panel manager's registry. A panel
// that is not registered (not part of this build) is never found, and opening or closing it does
// nothing.
namespace Navigator {

Panel* Find(PanelId id);
// The panel, when it is of class T.
template <typename T>
T* Find(PanelId id)
{
    return qobject_cast<T*>(Find(id));
}
void Open(PanelId id);
void Close(PanelId id);
bool IsOpen(PanelId id);
// Shows the panel and returns true; when it is not part of this build, shows "Currently, this
// feature is not available." and returns false.
bool OpenOrNotice(PanelId id);

} // namespace Navigator
