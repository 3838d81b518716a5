/*
 * Loads the boot amounts, turns each into a button, and joins a table for the one tapped. A tap
 * travels from the row's button to the panel's JoinTable, which hands the request to TableJoin.
 */
#include "lobby/NoLimitTablePanel.h"

#include "lobby/TableJoin.h"

#include "art/StockPictures.h"
#include "core/Constants.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

NoLimitBootButton::NoLimitBootButton(NoLimitTablePanel* panel, qint64 boot)
    : boot(boot)
    , m_panel(panel)
{
    btnBoot = new ButtonWidget(this, QStringLiteral("btnBoot"));
    btnBoot->setLabel(Utility::GetGameNormalNumberString(boot));
    btnBoot->OnTap(this, &NoLimitBootButton::OnBootButtonTap);
}

QString NoLimitBootButton::ChipPicture() const
{
    return StockPictures::ChipSprite(boot);
}

void NoLimitBootButton::OnBootButtonTap()
{
    m_panel->JoinTable(boot);
}

NoLimitTablePanel::NoLimitTablePanel(QObject* parent)
    : Panel(parent)
{
    transformButtonContainer = new RowList(this);
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    btnClosePanel->OnTap(this, &NoLimitTablePanel::ClosePanel);
}

void NoLimitTablePanel::OnShown()
{
    if (m_bootsRequested)
        return;
    // Set before the request is sent, so hiding and showing the panel while the answer is pending
    // cannot append the buttons twice.
    m_bootsRequested = true;
    AwaitAnswer(this, APIManager::Instance()->lobby().GetNoLimitBoot(),
                [this](const EventResponse<NoLimitBootResponse>& answer) {
                    for (qint64 boot : answer.result.boot)
                        transformButtonContainer->Append(new NoLimitBootButton(this, boot));
                });
}

void NoLimitTablePanel::JoinTable(qint64 boot)
{
    selectedBootAmount = boot;
    // The boot is captured by value, so the request does not depend on this call's parameter or on
    // a later change of selectedBootAmount.
    TableJoin::Enter(
        this, QStringLiteral("no_limit"), [boot] { return APIManager::Instance()->table().JoinRoom(boot); },
        [] { TableJoin::ShowTable(PanelId::noLimitTablePanel); });
}

void NoLimitTablePanel::ClosePanel()
{
    MyExtension::Close(this);
}
