/*
 * Lists running tables and keeps the list in step with three filters. GetPlayOnData asks which
 * classes are open, presets the toggles and shows the panel. After that the tabs, the toggles and
 * the refresh button all end in OnRefreshButtonTap, which empties the list, sends a new request
 * and lets FillList add the rows. The game type is kept in gameTypeName, set by the tab handlers,
 * while class and mode are read from the toggles again at each refresh.
 */
#include "lobby/PlayOnTablePanel.h"

#include "lobby/PlayOnTableGameRowButton.h"

#include "core/Constants.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"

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
    // Paints the Normal tab as chosen before any data is loaded, so the tabs never appear
    // unpainted.
    PaintTabs(false);

    m_classGroup = new ToggleGroup(
        this, {toggleUserTypeNewbie, toggleUserTypeJunior, toggleUserTypeAmateur, toggleUserTypeSenior});
    m_modeGroup = new ToggleGroup(this, {toggleModeNormal, toggleModeBlind});
    // switchedOn comes from a player's tap only. Presets made through Select are silent and so
    // start no list request.
    connect(m_classGroup, &ToggleGroup::switchedOn, this, &PlayOnTablePanel::OnToggleClick);
    connect(m_modeGroup, &ToggleGroup::switchedOn, this, &PlayOnTablePanel::OnToggleClick);

    btnNormal->OnTap(this, &PlayOnTablePanel::TapOnNormalGameButton);
    btnHukum->OnTap(this, &PlayOnTablePanel::TapOnHukumGameButton);
    btnRefresh->OnTap(this, &PlayOnTablePanel::OnRefreshButtonTap);
    btnClosePanel->OnTap(this, &PlayOnTablePanel::ClosePanel);
}

void PlayOnTablePanel::GetPlayOnData()
{
    AwaitAnswer(this, APIManager::Instance()->lobby().GetPlayOnData(),
                [this](const EventResponse<GetPlayOnDataResponse>& answer) {
                    const GetPlayOnDataResponse::BootChoice& choice = answer.result.bootChoice;
                    const QList<std::pair<ToggleWidget*, bool>> classes = {{toggleUserTypeNewbie, choice.newbie},
                                                                           {toggleUserTypeJunior, choice.junior},
                                                                           {toggleUserTypeAmateur, choice.amature},
                                                                           {toggleUserTypeSenior, choice.senior}};
                    m_classGroup->ClearAll();
                    m_modeGroup->ClearAll();
                    // A closed class is hidden, not greyed out, but its toggle stays a member of
                    // the group.
                    for (const auto& [toggle, allowed] : classes)
                        toggle->setVisible(allowed);
                    // The first open class of the lower three, else senior (even when senior is not open).
                    ToggleWidget* first = toggleUserTypeSenior;
                    // With newbie closed and junior and amateur open, the loop passes index 0 and
                    // stops at index 1, so junior is preselected.
                    for (int i = 0; i < 3; ++i) {
                        if (classes.at(i).second) {
                            first = classes.at(i).first;
                            break;
                        }
                    }
                    m_classGroup->Select(first);
                    m_modeGroup->Select(toggleModeNormal);
                    gameTypeName = QStringLiteral("normal");
                    // The panel has to be shown before the tap below: OnRefreshButtonTap returns
                    // at once while IsShown() is false, and the first list would not be requested.
                    Show();
                    TapOnNormalGameButton();
                });
}

// Also called as the last step of GetPlayOnData, not just by the button. The game type has to be
// set before the refresh, which puts it into the request.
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

// Puts both tabs back to the normal colours first and then paints the chosen one, so exactly one
// tab stands out whatever was chosen before.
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
    // ToggleGroup has already switched the others off when this runs, so the refresh reads a
    // settled choice.
    if (toggle->checked())
        OnRefreshButtonTap();
}

void PlayOnTablePanel::OnRefreshButtonTap()
{
    // A hidden panel neither raises the loader nor sends a request.
    if (!IsShown())
        return;
    // The fallback when no class toggle is on; the loop below replaces it with the name of the
    // first one that is.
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
    // Mode has two values only, so anything but a checked Normal toggle counts as blind.
    gameMode = toggleModeNormal->checked() ? QStringLiteral("normal") : QStringLiteral("blind");
    // Emptied before the request, so rows of the old filters do not stand under the new ones
    // during the wait, and because FillList only appends.
    listPlayOnTableGameButton->Clear();

    // The list of the latest choice only: the answer of an earlier one is dropped.
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    m_listAnswer.Abandon();
    m_listAnswer = APIManager::Instance()->lobby().GetPlayOnTableList(gameTypeName, userType, gameMode);
    m_listAnswer.OnAnswer(this, [this](const EventResponse<GetPlayOnTableListResponse>& answer) {
        UIManager::Instance()->HideLoader();
        FillList(answer.result);
    });
}

// Adds one row per table without clearing, so the caller must have emptied the list. An answer
// with no tables leaves it empty.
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
