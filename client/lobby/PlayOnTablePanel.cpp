#include "lobby/PlayOnTablePanel.h"

#include "lobby/PlayOnTableGameRowButton.h"

#include "core/Constants.h"
#include "ui/UIManager.h"

#include <QPointer>

PlayOnTablePanel::PlayOnTablePanel(QObject* parent)
    : Panel(parent)
{
    toggleUserTypeNewbie = MakeToggle(QStringLiteral("toggleUserTypeNewbie"));
    toggleUserTypeJunior = MakeToggle(QStringLiteral("toggleUserTypeJunior"));
    toggleUserTypeAmateur = MakeToggle(QStringLiteral("toggleUserTypeAmateur"));
    toggleUserTypeSenior = MakeToggle(QStringLiteral("toggleUserTypeSenior"));
    toggleModeNormal = MakeToggle(QStringLiteral("toggleModeNormal"));
    toggleModeBlind = MakeToggle(QStringLiteral("toggleModeBlind"));
    toggleUserTypeNewbie->setLabel(QStringLiteral("Newbie"));
    toggleUserTypeJunior->setLabel(QStringLiteral("Junior"));
    toggleUserTypeAmateur->setLabel(QStringLiteral("Amateur"));
    toggleUserTypeSenior->setLabel(QStringLiteral("Senior"));
    toggleModeNormal->setLabel(QStringLiteral("Normal"));
    toggleModeBlind->setLabel(QStringLiteral("Blind"));
    btnNormal = MakeButton(QStringLiteral("btnNormal"));
    btnHukum = MakeButton(QStringLiteral("btnHukum"));
    imgNormal = MakeImage(QStringLiteral("imgNormal"));
    imgHukum = MakeImage(QStringLiteral("imgHukum"));
    txtNormal = MakeText(QStringLiteral("txtNormal"));
    txtHukum = MakeText(QStringLiteral("txtHukum"));
    txtNormal->SetText(QStringLiteral("Normal"));
    txtHukum->SetText(QStringLiteral("Hukum"));
    btnRefresh = MakeButton(QStringLiteral("btnRefresh"));
    btnRefresh->setLabel(QStringLiteral("Refresh"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    listPlayOnTableGameButton = new RowList(this);
    PaintTabs(false);

    m_classGroup = new ToggleGroup(
        this, {toggleUserTypeNewbie, toggleUserTypeJunior, toggleUserTypeAmateur, toggleUserTypeSenior});
    m_modeGroup = new ToggleGroup(this, {toggleModeNormal, toggleModeBlind});
    connect(m_classGroup, &ToggleGroup::switchedOn, this, &PlayOnTablePanel::OnToggleClick);
    connect(m_modeGroup, &ToggleGroup::switchedOn, this, &PlayOnTablePanel::OnToggleClick);

    btnNormal->OnTap(this, &PlayOnTablePanel::TapOnNormalGameButton);
    btnHukum->OnTap(this, &PlayOnTablePanel::TapOnHukumGameButton);
    btnRefresh->OnTap(this, &PlayOnTablePanel::OnRefreshButtonTap);
    btnClosePanel->OnTap(this, &PlayOnTablePanel::ClosePanel);
}

void PlayOnTablePanel::GetPlayOnData()
{
    UIManager* ui = UIManager::Instance();
    ui->DisplayLoader(Constants::Message::PleaseWait);
    QPointer<PlayOnTablePanel> self(this);
    APIManager::Instance()->GetPlayOnData([self](const EventResponse<GetPlayOnDataResponse>& answer) {
        UIManager* ui = UIManager::Instance();
        if (!self || !ui)
            return;
        ui->HideLoader();
        if (!answer.IsSuccess()) {
            ui->DisplayMessagePanel(answer.message);
            return;
        }
        const GetPlayOnDataResponse::BootChoice& choice = answer.result.bootChoice;
        const QList<std::pair<ToggleWidget*, bool>> classes = {{self->toggleUserTypeNewbie, choice.newbie},
                                                               {self->toggleUserTypeJunior, choice.junior},
                                                               {self->toggleUserTypeAmateur, choice.amature},
                                                               {self->toggleUserTypeSenior, choice.senior}};
        self->m_classGroup->ClearAll();
        self->m_modeGroup->ClearAll();
        for (const auto& [toggle, allowed] : classes)
            toggle->setVisible(allowed);
        // The first open class of the lower three, else senior (even when senior is not open).
        ToggleWidget* first = self->toggleUserTypeSenior;
        for (int i = 0; i < 3; ++i) {
            if (classes.at(i).second) {
                first = classes.at(i).first;
                break;
            }
        }
        self->m_classGroup->Select(first);
        self->m_modeGroup->Select(self->toggleModeNormal);
        self->gameTypeName = QStringLiteral("normal");
        self->Show();
        self->TapOnNormalGameButton();
    });
}

void PlayOnTablePanel::TapOnNormalGameButton()
{
    gameTypeName = QStringLiteral("normal");
    PaintTabs(false);
    OnRefreshButtonTap();
}

void PlayOnTablePanel::TapOnHukumGameButton()
{
    gameTypeName = QStringLiteral("hukum");
    PaintTabs(true);
    OnRefreshButtonTap();
}

void PlayOnTablePanel::PaintTabs(bool hukumChosen)
{
    imgNormal->setColor(colorButtonNormal);
    imgHukum->setColor(colorButtonNormal);
    txtNormal->setColor(colorTextNormal);
    txtHukum->setColor(colorTextNormal);
    (hukumChosen ? imgHukum : imgNormal)->setColor(colorButtonSelected);
    (hukumChosen ? txtHukum : txtNormal)->setColor(colorTextSelected);
}

void PlayOnTablePanel::OnToggleClick(ToggleWidget* toggle)
{
    if (toggle->checked())
        OnRefreshButtonTap();
}

void PlayOnTablePanel::OnRefreshButtonTap()
{
    if (!IsShown())
        return;
    userType = QStringLiteral("junior");
    const QList<std::pair<ToggleWidget*, QString>> classes = {{toggleUserTypeNewbie, QStringLiteral("newbie")},
                                                              {toggleUserTypeJunior, QStringLiteral("junior")},
                                                              {toggleUserTypeAmateur, QStringLiteral("amateur")},
                                                              {toggleUserTypeSenior, QStringLiteral("senior")}};
    for (const auto& [toggle, name] : classes) {
        if (toggle->checked()) {
            userType = name;
            break;
        }
    }
    gameMode = toggleModeNormal->checked() ? QStringLiteral("normal") : QStringLiteral("blind");
    listPlayOnTableGameButton->Clear();

    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    const quint64 request = ++m_listRequest;
    QPointer<PlayOnTablePanel> self(this);
    APIManager::Instance()->GetPlayOnTableList(
        gameTypeName, userType, gameMode, [self, request](const EventResponse<GetPlayOnTableListResponse>& answer) {
            if (!self || request != self->m_listRequest)
                return;
            UIManager::Instance()->HideLoader();
            self->FillList(answer.result);
        });
}

void PlayOnTablePanel::FillList(const GetPlayOnTableListResponse& list)
{
    for (const TableList& table : list.tableList) {
        auto* row = new PlayOnTableGameRowButton(this);
        row->SetData(table);
        listPlayOnTableGameButton->Append(row);
    }
}

void PlayOnTablePanel::ClosePanel()
{
    MyExtension::Close(this);
}
