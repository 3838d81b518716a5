#pragma once

#include "ui/Panel.h"

// Reports a player for one of three reasons ("Abusing", "In Appropriate Profile Picture",
// "Other"), with a message written in a second popup that the Other reason opens.
class ReportUserPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(NodeWidget* panelTogglePopup MEMBER panelTogglePopup CONSTANT)
    Q_PROPERTY(NodeWidget* panelOtherPopup MEMBER panelOtherPopup CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleAbusing MEMBER toggleAbusing CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleInAppropriateProfilePicture MEMBER toggleInAppropriateProfilePicture CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleOther MEMBER toggleOther CONSTANT)
    Q_PROPERTY(InputWidget* inputOtherReport MEMBER inputOtherReport CONSTANT)
    Q_PROPERTY(ButtonWidget* btnNext MEMBER btnNext CONSTANT)
    Q_PROPERTY(ButtonWidget* btnReport MEMBER btnReport CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBack MEMBER btnBack CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendReport MEMBER btnSendReport CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    explicit ReportUserPanel(QObject* parent = nullptr);

    // The reported player; kept until the next report opens the panel.
    QString playerId;

    NodeWidget* panelTogglePopup;
    NodeWidget* panelOtherPopup;
    ToggleWidget* toggleAbusing;
    ToggleWidget* toggleInAppropriateProfilePicture;
    ToggleWidget* toggleOther;
    InputWidget* inputOtherReport;
    // The reason popup's buttons: on to the message (Other only), or report at once.
    ButtonWidget* btnNext;
    ButtonWidget* btnReport;
    // The message popup's buttons: back to the reasons, or report.
    ButtonWidget* btnBack;
    ButtonWidget* btnSendReport;
    ButtonWidget* btnClose;

    void OpenReportUserPanel(const QString& reportedPlayerId);
    Q_INVOKABLE void OpenCustomMessagePanel();
    Q_INVOKABLE void SendUserReport();
    Q_INVOKABLE void CloseReportUser();

    // The reason of the first toggle that is on, in their order; empty when none is.
    QString ReportType() const;

protected:
    void OnShown() override;

private:
    void SelectReason(ToggleWidget* chosen);
    void ShowReasons();
};
