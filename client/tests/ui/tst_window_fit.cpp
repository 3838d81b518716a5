// How the design canvas lies in each window shape: scaled to fit whole and centred, the window's
// whole area and its safe area in canvas units, with the desktop's safe area (none) and with a
// phone's insets (the canvas keeps clear of the notch; the safe area is the window less them).
#include "ui/WindowFit.h"

#include "support/InsetSafeArea.h"

#include <QtTest>

class TstWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void fitsTheCanvas_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QMarginsF>("insets");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("origin");
        QTest::addColumn<QRectF>("windowArea");
        QTest::addColumn<QRectF>("safeArea");
        const QMarginsF none;
        QTest::newRow("16:9, the canvas itself") << QSizeF(1920, 1080) << none << 1.0 << QPointF(0, 0)
                                                 << QRectF(0, 0, 1920, 1080) << QRectF(0, 0, 1920, 1080);
        QTest::newRow("16:9, smaller") << QSizeF(1280, 720) << none << 2.0 / 3 << QPointF(0, 0)
                                       << QRectF(0, 0, 1920, 1080) << QRectF(0, 0, 1920, 1080);
        QTest::newRow("phone 20:9") << QSizeF(2400, 1080) << none << 1.0 << QPointF(240, 0)
                                    << QRectF(-240, 0, 2400, 1080) << QRectF(-240, 0, 2400, 1080);
        QTest::newRow("tablet 4:3") << QSizeF(1024, 768) << none << 1024.0 / 1920 << QPointF(0, 96)
                                    << QRectF(0, -180, 1920, 1440) << QRectF(0, -180, 1920, 1440);
        // A notch of 90 pixels on the left and a bar of 30 at the bottom: the safe area is the
        // window less them, the canvas centred in it.
        QTest::newRow("phone 20:9 with a notch")
            << QSizeF(2400, 1080) << QMarginsF(90, 0, 0, 30) << 1050.0 / 1080
            << QPointF(90 + (2310 - 1920 * 1050.0 / 1080) / 2, 0)
            << QRectF(-(90 + (2310 - 1920 * 1050.0 / 1080) / 2) * 1080 / 1050, 0, 2400 * 1080 / 1050.0,
                      1080 * 1080 / 1050.0)
            << QRectF(-(2310 - 1920 * 1050.0 / 1080) / 2 * 1080 / 1050, 0, 2310 * 1080 / 1050.0, 1080);
        // Insets inside the bars of a wide window leave the canvas where it was.
        QTest::newRow("phone 20:9, insets in the bars")
            << QSizeF(2400, 1080) << QMarginsF(100, 0, 100, 0) << 1.0 << QPointF(240, 0) << QRectF(-240, 0, 2400, 1080)
            << QRectF(-140, 0, 2200, 1080);
    }
    void fitsTheCanvas()
    {
        QFETCH(QSizeF, window);
        QFETCH(QMarginsF, insets);
        QFETCH(double, scale);
        QFETCH(QPointF, origin);
        QFETCH(QRectF, windowArea);
        QFETCH(QRectF, safeArea);
        WindowFit fit(QSizeF(1920, 1080));
        if (!insets.isNull())
            fit.SetSafeArea(std::make_unique<InsetSafeArea>(insets));
        else
            fit.SetSafeArea(std::make_unique<DesktopSafeArea>());
        QSignalSpy changed(&fit, &WindowFit::changed);
        fit.SetWindowSize(window);
        QCOMPARE(changed.count(), window == QSizeF(1920, 1080) ? 0 : 1);
        QCOMPARE(fit.Scale(), scale);
        QCOMPARE(fit.CanvasOrigin(), origin);
        const auto near = [](const QRectF& a, const QRectF& b) {
            return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6 && qAbs(a.width() - b.width()) < 1e-6 &&
                   qAbs(a.height() - b.height()) < 1e-6;
        };
        QVERIFY2(near(fit.WindowArea(), windowArea), qPrintable(QDebug::toString(fit.WindowArea())));
        QVERIFY2(near(fit.SafeAreaRect(), safeArea), qPrintable(QDebug::toString(fit.SafeAreaRect())));
        // The canvas always lies whole inside the safe area, and that inside the window.
        QVERIFY(fit.SafeAreaRect().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(QRectF(0, 0, 1920, 1080)));
        QVERIFY(fit.WindowArea().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(fit.SafeAreaRect()));
    }
};

QTEST_MAIN(TstWindowFit)
#include "tst_window_fit.moc"
