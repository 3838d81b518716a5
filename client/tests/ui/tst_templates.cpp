// The object templates drawn on the flying-object layer: each template of TemplateStore and the
// card template of CardManager loads, draws at its node's place and follows the node as it moves.
// The run writes the picture to <build>/art/templates.png.
#include "TestPaths.h"

#include "art/GameArt.h"
#include "art/StockPictures.h"
#include "art/CardManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Links the statically built Velmora plugin into this executable and registers it, so that `import
// Velmora` in the scene below can resolve.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// Must stay equal to the `color` of the Window in the scene below, since Drawn counts every pixel
// that is not exactly this colour.
const QColor kBackground(0x06, 0x3A, 0x1F);

// How many pixels of the square around `centre` differ from the background.
int Drawn(const QImage& shot, const QPointF& centre, int half)
{
    int drawn = 0;
    for (int y = int(centre.y()) - half; y < int(centre.y()) + half; ++y) {
        for (int x = int(centre.x()) - half; x < int(centre.x()) + half; ++x) {
            // Pixels outside the picture are skipped, so an empty grab counts as 0 and merely
            // keeps a waiting check polling.
            if (shot.rect().contains(x, y) && shot.pixelColor(x, y) != kBackground)
                ++drawn;
        }
    }
    return drawn;
}

} // namespace

class TstTemplates : public QObject
{
    Q_OBJECT
private slots:
    void templatesDraw();
};

void TstTemplates::templatesDraw()
{
    CardManager cards;
    TemplateStore templates;
    FlyingLayer layer;
    QObject owner;

    struct Case
    {
        QString source;
        QPointF at;
        QString picture;
        QString label;
        QSizeF size;
    };
    // The card template comes twice, once without a picture and once with a face. The places lie
    // far enough apart that the 32 pixel squares checked below do not meet.
    const QList<Case> cases = {
        {templates.betChipTemplate, {100, 100}, StockPictures::ChipSprite(50000), QStringLiteral("50,000"), {64, 64}},
        {templates.flyingChipsTemplate, {260, 100}, {}, {}, {72, 72}},
        {templates.scratchChipsTemplate, {400, 100}, StockPictures::ChipSprite(2500000), {}, {56, 56}},
        {templates.pictureLoaderTemplate, {520, 100}, {}, {}, {48, 48}},
        {cards.cardTemplate, {640, 110}, {}, {}, {100, 140}},
        {cards.cardTemplate, {760, 110}, QStringLiteral("image://cards/AJ"), {}, {100, 140}},
    };
    QList<FlyingObject*> objects;
    // The objects are spawned before the view exists, so the view has to draw what the layer
    // already holds as well as later changes.
    for (const Case& c : cases) {
        FlyingObject* object = layer.Spawn(c.source, c.at, &owner, QStringLiteral("sample"));
        object->setPicture(c.picture);
        object->setLabel(c.label);
        object->setSize(c.size);
        objects << object;
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    GameArt::RegisterImageProviders(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Velmora
        Window {
            id: window
            required property FlyingLayer flyingLayer
            width: 860; height: 220; visible: true; color: "#063A1F"
            FlyingLayerView { flyingLayer: window.flyingLayer }
        })",
                      QUrl());
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    // `flyingLayer` is a required property, so it must be given at creation. Declared after the
    // engine and the layer, the window is destroyed before both.
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{"flyingLayer", QVariant::fromValue(&layer)}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QImage shot;
    // The comma expression grabs a fresh picture on each poll, and the last one stays in `shot`
    // for the checks that follow. More than 1000 of the 80 x 80 = 6400 pixels around the last card
    // must be drawn.
    QTRY_VERIFY_WITH_TIMEOUT((shot = window->grabWindow(), Drawn(shot, cases.last().at, 40) > 1000), 10000);
    // With a half of 16 the square has 1024 pixels, so about a fifth of it must be drawn. These
    // checks read the one grabbed picture and do not wait again.
    for (const Case& c : cases)
        QVERIFY2(Drawn(shot, c.at, 16) > 200, qPrintable(c.source));
    QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
    shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/templates.png"));

    // The drawing follows its node.
    objects.first()->node->setPosition(QPointF(100, 190));
    // The old square covers y 84 to 115 and the new one 174 to 205, so a count of 0 here means the
    // drawing has left its old place and was not just copied.
    QTRY_VERIFY_WITH_TIMEOUT((shot = window->grabWindow(), Drawn(shot, QPointF(100, 100), 16) == 0), 10000);
    QVERIFY(Drawn(shot, QPointF(100, 190), 16) > 200);
}

QTEST_MAIN(TstTemplates)
#include "tst_templates.moc"
