// The chip store drawn offscreen: a price as the platform's store writes it is drawn as typed,
// whatever characters it holds.
#include "StoreFixture.h"

#include "art/AppFonts.h"

#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

class TstStoreView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }

    void priceWithMarkupDrawnAsTyped()
    {
        StoreFixture f;
        f.OpenReadyChipStore();
        InAppPurchaseItemRowObject* row = f.Row(f.store->IAPObjectList, 0);
        const QString hostile = QStringLiteral("<b>₹</b><img src=\"a.png\">80 &amp;");
        row->SetPrice(hostile);

        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!w.Shoot(QStringLiteral("store-price-markup")).isNull());

        QList<QQuickItem*> drawn;
        for (QQuickItem* item : ViewChecks::FindItems(w.canvas, row->txtPrice->path())) {
            if (item->inherits("QQuickText") && item->property("text").toString() == hostile)
                drawn.append(item);
        }
        QCOMPARE(drawn.size(), 1);
        // Drawn as wide as the same characters escaped into styled text.
        const qreal width = drawn.first()->property("contentWidth").toDouble();
        drawn.first()->setProperty("textFormat", kStyledText);
        drawn.first()->setProperty("text", hostile.toHtmlEscaped());
        QCOMPARE(qRound(width), qRound(drawn.first()->property("contentWidth").toDouble()));
    }

private:
    // Text.StyledText.
    static constexpr int kStyledText = 4;
};

QTEST_MAIN(TstStoreView)
#include "tst_store_view.moc"
