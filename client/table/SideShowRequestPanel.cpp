/*
 * Shows a side-show request to the two players concerned and sends the asked player's answer.
 * OpenSideShowRequestPanel compares both ids with the own player's id to choose the text, the
 * buttons and whether to show at all. It also stores the ids, which Answer sends later, so it has
 * to run before a button is tapped.
 */
#include "table/SideShowRequestPanel.h"

#include "net/APIManager.h"
#include "state/UserManager.h"

#include <cmath>

SideShowRequestPanel::SideShowRequestPanel(QObject* parent)
    : Panel(parent)
{
    txtSideShowMessage = MakeText(QStringLiteral("txtSideShowMessage"));
    txtTimer = MakeText(QStringLiteral("txtTimer"));
    panelButtons = MakeNode(QStringLiteral("panelButtons"));
    btnAccept = MakeButton(QStringLiteral("btnAccept"));
    btnDenied = MakeButton(QStringLiteral("btnDenied"));
    btnAccept->setLabel(QStringLiteral("Accept"));
    btnDenied->setLabel(QStringLiteral("Denied"));
    btnAccept->OnTap(this, &SideShowRequestPanel::OnAcceptButtonTap);
    btnDenied->OnTap(this, &SideShowRequestPanel::OnDeniedButtonTap);
}

void SideShowRequestPanel::OpenSideShowRequestPanel(const QString& fromPlayerName, const QString& toPlayerName,
                                                    const QString& fromId, const QString& toId, double timer)
{
    fromPlayerId = fromId;
    toPlayerId = toId;
    const UserManager* user = UserManager::Instance();
    const QString own = user ? user->PlayerId() : QString();
    // The empty check matters when no user is known: an empty own id would otherwise match an
    // empty toId.
    const bool isAsked = !own.isEmpty() && toId == own;
    const bool isRequester = !own.isEmpty() && fromId == own;
    panelButtons->setVisible(isAsked);
    btnAccept->setVisible(isAsked);
    btnDenied->setVisible(isAsked);
    txtSideShowMessage->SetText(isAsked
                                    ? QStringLiteral("Side show request from ") + fromPlayerName
                                    : fromPlayerName + QStringLiteral(" has send sideshow request to ") + toPlayerName);
    // Whole numbers go through an integer because the default double format keeps six digits:
    // 1000000 would read 1e+06. A value of 7.5 stays 7.5.
    txtTimer->SetText(timer == std::floor(timer) ? QString::number(static_cast<qint64>(timer))
                                                 : QString::number(timer));
    // For other players the ids and text are still updated, but the panel is not shown.
    if (isAsked || isRequester)
        Show();
}

void SideShowRequestPanel::OnAcceptButtonTap()
{
    Answer(true);
}

void SideShowRequestPanel::OnDeniedButtonTap()
{
    Answer(false);
}

// Sends the answer only; the panel is not closed here.
void SideShowRequestPanel::Answer(bool accept)
{
    if (APIManager* api = APIManager::Instance())
        api->table().SideShowResponse(fromPlayerId, toPlayerId, accept);
}
