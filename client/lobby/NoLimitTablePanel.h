#pragma once

#include "net/APIManager.h"
#include "ui/Panel.h"

class NoLimitTablePanel;

// One boot of the no-limit panel; tapping it joins a no-limit table of that boot.
class NoLimitBootButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their list")
    Q_PROPERTY(ButtonWidget* btnBoot MEMBER btnBoot CONSTANT)
    Q_PROPERTY(QString chipPicture READ ChipPicture CONSTANT)
public:
    NoLimitBootButton(NoLimitTablePanel* panel, qint64 boot);

    // The chip drawn beside the boot.
    QString ChipPicture() const;

    ButtonWidget* btnBoot;
    const qint64 boot;

    Q_INVOKABLE void OnBootButtonTap();

private:
    NoLimitTablePanel* m_panel;
};

// The no-limit tables: a button per boot amount, loaded the first time the panel is shown and
// kept for the rest of the run.
class NoLimitTablePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(RowList* transformButtonContainer MEMBER transformButtonContainer CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
public:
    explicit NoLimitTablePanel(QObject* parent = nullptr);

    RowList* transformButtonContainer;
    ButtonWidget* btnClosePanel;
    // The boot of the last button tapped.
    qint64 selectedBootAmount = 0;

    // A boot button: joins a no-limit table of that boot.
    void JoinTable(qint64 boot);
    Q_INVOKABLE void ClosePanel();

protected:
    void OnShown() override;

private:
    bool m_bootsRequested = false;
};
