/*
 * Collects a reason, and for Other a written message, and sends them as a report on one player.
 * Opening stores the player's id, and each showing starts again from the first reason with an
 * empty message. Two popups share the panel, one visible at a time. Both report buttons lead to
 * the same send, which reads the toggles and the message field at that moment.
 */
#include "social/ReportUserPanel.h"

#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"

namespace {

// The longest message the input accepts, in characters.
constexpr int kReportMessageLength = 250;

} // namespace

ReportUserPanel::ReportUserPanel(QObject* parent)
    : Panel(parent)
{
    panelTogglePopup = MakeNode(QStringLiteral("panelTogglePopup"));
    panelOtherPopup = MakeNode(QStringLiteral("panelOtherPopup"));
    toggleAbusing = MakeToggle(QStringLiteral("toggleAbusing"));
    toggleInAppropriateProfilePicture = MakeToggle(QStringLiteral("toggleInAppropriateProfilePicture"));
    toggleOther = MakeToggle(QStringLiteral("toggleOther"));
    inputOtherReport = MakeInput(QStringLiteral("inputOtherReport"));
    btnNext = MakeButton(QStringLiteral("btnNext"));
    btnReport = MakeButton(QStringLiteral("btnReport"));
    btnBack = MakeButton(QStringLiteral("btnBack"));
    btnSendReport = MakeButton(QStringLiteral("btnSendReport"));
    btnClose = MakeButton(QStringLiteral("btnClose"));

    toggleAbusing->setLabel(QStringLiteral("Abusing"));
    toggleInAppropriateProfilePicture->setLabel(QStringLiteral("In Appropriate Profile Picture"));
    toggleOther->setLabel(QStringLiteral("Other"));
    inputOtherReport->setPlaceholder(QStringLiteral("Write your message"));
    inputOtherReport->setMaxLength(kReportMessageLength);
    btnNext->setLabel(QStringLiteral("Next"));
    btnReport->setLabel(QStringLiteral("Report"));
    btnBack->setLabel(QStringLiteral("Back"));
    btnSendReport->setLabel(QStringLiteral("Report"));

    // The reasons are one choice: the tapped one is on, the others off.
    for (ToggleWidget* toggle : {toggleAbusing, toggleInAppropriateProfilePicture, toggleOther})
        connect(toggle, &ToggleWidget::toggled, this, [this, toggle] { SelectReason(toggle); });
    btnNext->OnTap(this, &ReportUserPanel::OpenCustomMessagePanel);
    btnReport->OnTap(this, &ReportUserPanel::SendUserReport);
    btnBack->OnTap(this, &ReportUserPanel::ShowReasons);
    btnSendReport->OnTap(this, &ReportUserPanel::SendUserReport);
    btnClose->OnTap(this, &ReportUserPanel::CloseReportUser);
}

void ReportUserPanel::SelectReason(ToggleWidget* chosen)
{
    // Sets all three from the tapped one, so tapping the reason already on turns it back on and
    // the choice never becomes empty.
    for (ToggleWidget* toggle : {toggleAbusing, toggleInAppropriateProfilePicture, toggleOther})
        toggle->SetChecked(toggle == chosen);
    // Only Other has a message popup to go on to.
    btnNext->setInteractable(toggleOther->checked());
}

void ReportUserPanel::ShowReasons()
{
    // The two popups are switched together, here and in OpenCustomMessagePanel, so that they never
    // show at once. The typed message is kept when going back.
    panelTogglePopup->setVisible(true);
    panelOtherPopup->setVisible(false);
}

void ReportUserPanel::OpenReportUserPanel(const QString& reportedPlayerId)
{
    // Stored before opening; SendUserReport reads it later.
    playerId = reportedPlayerId;
    MyExtension::Open(this);
}

void ReportUserPanel::OnShown()
{
    ShowReasons();
    // Gives every showing a valid reason from the start and, through SelectReason, disables Next.
    SelectReason(toggleAbusing);
    inputOtherReport->SetText({});
}

void ReportUserPanel::OpenCustomMessagePanel()
{
    // The view can invoke this method directly, so the rule is checked here too and does not rest
    // on the disabled button alone.
    if (!toggleOther->checked())
        return;
    panelTogglePopup->setVisible(false);
    panelOtherPopup->setVisible(true);
}

QString ReportUserPanel::ReportType() const
{
    // These strings go to the server as the reason. They are written apart from the toggle labels,
    // so rewording a label does not change what is sent.
    if (toggleAbusing->checked())
        return QStringLiteral("Abusing");
    if (toggleInAppropriateProfilePicture->checked())
        return QStringLiteral("In Appropriate Profile Picture");
    if (toggleOther->checked())
        return QStringLiteral("Other");
    // Not reached while SelectReason keeps one toggle on.
    return {};
}

void ReportUserPanel::SendUserReport()
{
    // The message field is sent with whichever reason is chosen; it is empty if nothing was
    // written since the panel was shown.
    AwaitAnswer(this, APIManager::Instance()->social().ReportPlayer(playerId, ReportType(), inputOtherReport->text()),
                [this](const PlainEventResponse& reply) {
                    // The panel closes first, then the server's own message is displayed.
                    MyExtension::Close(this);
                    UIManager::Instance()->DisplayMessagePanel(reply.message);
                });
}

void ReportUserPanel::CloseReportUser()
{
    MyExtension::Close(this);
}
