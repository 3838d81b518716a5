#pragma once

#include "core/Singleton.h"

#include <QObject>
#include <QString>

// The templates of objects created at run time: QML components that the flying-object layer
// instantiates (a flying bet chip, the spinner shown on a loading picture, the flying chips of
// the mini games and bonuses, the scratch-card chips).
class TemplateStore : public QObject, public Singleton<TemplateStore>
{
    Q_OBJECT
public:
    explicit TemplateStore(QObject* parent = nullptr);

    QString betChipTemplate = QStringLiteral("qrc:/Velmora/ui/BetChipView.qml");
    QString pictureLoaderTemplate = QStringLiteral("qrc:/Velmora/ui/PictureLoaderView.qml");
    QString flyingChipsTemplate = QStringLiteral("qrc:/Velmora/ui/FlyingChipsView.qml");
    QString scratchChipsTemplate = QStringLiteral("qrc:/Velmora/ui/ScratchChipsView.qml");
};
