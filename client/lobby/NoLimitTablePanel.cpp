#include "lobby/NoLimitTablePanel.h"

#include "lobby/TableJoin.h"

#include "art/StockPictures.h"
#include "core/Constants.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QPointer>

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
    m_bootsRequested = true;
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    QPointer<NoLimitTablePanel> self(this);
    APIManager::Instance()->GetNoLimitBoot([self](const EventResponse<NoLimitBootResponse>& answer) {
        UIManager* ui = UIManager::Instance();
        if (!self || !ui)
            return;
        ui->HideLoader();
        if (!answer.IsSuccess()) {
            ui->DisplayMessagePanel(answer.message);
            return;
        }
        for (qint64 boot : answer.result.boot)
            self->transformButtonContainer->Append(new NoLimitBootButton(self, boot));
    });
}

void NoLimitTablePanel::JoinTable(qint64 boot)
{
    selectedBootAmount = boot;
    TableJoin::Enter(
        this, QStringLiteral("no_limit"),
        [boot](Reply<JoinRoomResponse> onAnswer) { APIManager::Instance()->JoinRoom(boot, std::move(onAnswer)); },
        [] { TableJoin::ShowTable(QStringLiteral("noLimitTablePanel")); });
}

void NoLimitTablePanel::ClosePanel()
{
    MyExtension::Close(this);
}
