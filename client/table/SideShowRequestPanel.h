#pragma once

#include "ui/Panel.h"

#include <QtQml/qqmlregistration.h>

// The side-show request as the two players concerned see it: the asked player with the accept
// and deny buttons, the requester without them. The panel stays until the answer, a turn without
// a side show or the reset closes it; `IsSideShow` tells the turn handler that the action line for
// this side show is written already.
class SideShowRequestPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtSideShowMessage MEMBER txtSideShowMessage CONSTANT)
    Q_PROPERTY(TextWidget* txtTimer MEMBER txtTimer CONSTANT)
    Q_PROPERTY(NodeWidget* panelButtons MEMBER panelButtons CONSTANT)
    Q_PROPERTY(ButtonWidget* btnAccept MEMBER btnAccept CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDenied MEMBER btnDenied CONSTANT)
public:
    explicit SideShowRequestPanel(QObject* parent = nullptr);

    TextWidget* txtSideShowMessage;
    TextWidget* txtTimer;
    NodeWidget* panelButtons;
    ButtonWidget* btnAccept;
    ButtonWidget* btnDenied;

    QString FromPlayerId() const { return fromPlayerId; }
    QString ToPlayerId() const { return toPlayerId; }
    bool IsSideShow() const { return _isSideShow; }
    void SetIsSideShow(bool value) { _isSideShow = value; }

    void OpenSideShowRequestPanel(const QString& fromPlayerName, const QString& toPlayerName,
                                  const QString& fromPlayerId, const QString& toPlayerId, double timer);

    Q_INVOKABLE void OnAcceptButtonTap();
    Q_INVOKABLE void OnDeniedButtonTap();

private:
    void Answer(bool accept);

    QString fromPlayerId;
    QString toPlayerId;
    bool _isSideShow = false;
};
