#pragma once

#include "ui/Widgets.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A screen or pop-up of the window. A subclass (LobbyPanel, GamePanel, ...) owns the panel's
// behaviour and the state of its widgets, and overrides OnShown / OnHidden with what the panel
// does each time it is shown or hidden. Its QML view (<Panel>View.qml) binds to that state and
// forwards taps; it decides nothing. Shown panels stack by `z`: the panel manager gives panels
// their place in its registry and puts dialogs in front whenever they are shown.
class Panel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(int z READ z NOTIFY zChanged)
    Q_PROPERTY(QString className READ ClassName CONSTANT)
public:
    explicit Panel(QObject* parent = nullptr);

    bool IsShown() const { return m_shown; }
    // Shows the panel and runs OnShown; nothing when it is shown already.
    void Show();
    // Hides the panel, ends its timed sequences and runs OnHidden; nothing when it is hidden.
    void Hide();

    int z() const { return m_z; }
    void SetZ(int z);
    // In front of the loader and every dialog the UIManager stacks: the shell's own dialogs that
    // stand in for the phone's (the Facebook log-in, the store's payment, the file chooser).
    static constexpr int kFrontmostZ = 1000000;

    // The name of the panel in the automation's "panels" list and the first part of its widget
    // paths: its class, unless it is one of the app's dialog instances, which go by their field
    // names.
    QString ClassName() const;

    // The back key went down / was released while this panel is shown.
    virtual void OnBackKeyPressed() { }
    virtual void OnBackKeyReleased() { }

signals:
    void shownChanged();
    void zChanged();
    void aboutToShow();

protected:
    virtual void OnShown() { }
    virtual void OnHidden() { }

    // Widget states named "<ThisClass>/<name>", owned by the panel.
    TextWidget* MakeText(const QString& name) { return new TextWidget(this, name, PathPrefix()); }
    ButtonWidget* MakeButton(const QString& name) { return new ButtonWidget(this, name, PathPrefix()); }
    ImageWidget* MakeImage(const QString& name) { return new ImageWidget(this, name, PathPrefix()); }
    ToggleWidget* MakeToggle(const QString& name) { return new ToggleWidget(this, name, PathPrefix()); }
    InputWidget* MakeInput(const QString& name) { return new InputWidget(this, name, PathPrefix()); }
    SliderWidget* MakeSlider(const QString& name) { return new SliderWidget(this, name, PathPrefix()); }
    NodeWidget* MakeNode(const QString& name) { return new NodeWidget(this, name, PathPrefix()); }

    // The first part of this panel's widget paths; the class name unless a subclass says other.
    virtual QString PathPrefix() const { return {}; }

private:
    bool m_shown = false;
    int m_z = 0;
};

// Showing and hiding panels; each does nothing when the panel does not exist.
namespace MyExtension {
void Open(Panel* panel);
void Close(Panel* panel);
bool isOpen(const Panel* panel);
} // namespace MyExtension
