// The social lists drawn offscreen while they are rebuilt: rows taken away under their drawn
// delegates leave no errors behind.
#include "SocialFixture.h"

#include "art/AppFonts.h"
#include "social/BuddyRowObject.h"

#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QRegularExpression>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

class TstSocialView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError|ReferenceError"))); }

    void buddyListRebuiltUnderItsRows()
    {
        SocialFixture f;
        Navigator::Open(PanelId::buddiesPanel);
        QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"),
                          SocialFixture::Buddies(Json::array({SocialFixture::Buddy("p2", "normal", "online"),
                                                              SocialFixture::Buddy("p3", "normal", "offline"),
                                                              SocialFixture::Buddy("p4", "normal", "online")}))));
        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!w.Shoot(QStringLiteral("social-buddies")).isNull());
        QCOMPARE(ViewChecks::FindItems(w.canvas, f.buddies->buddyList->AtAs<BuddyRowObject>(0)->objRow->path()).size(),
                 3);

        // Another tab's list, then the first again with one player fewer.
        f.buddies->btnBlockBuddies->tap();
        QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"),
                          SocialFixture::Buddies(Json::array({SocialFixture::Buddy("p5", "block", "offline")}))));
        RemovedRowsGone();
        QVERIFY(!w.Shoot(QStringLiteral("social-buddies-blocked")).isNull());
        f.buddies->btnBuddies->tap();
        QVERIFY(f.Succeed(QStringLiteral("GetBuddiesList"),
                          SocialFixture::Buddies(Json::array({SocialFixture::Buddy("p2", "normal", "online"),
                                                              SocialFixture::Buddy("p3", "normal", "offline")}))));
        RemovedRowsGone();
        QVERIFY(!w.Shoot(QStringLiteral("social-buddies-again")).isNull());
        QCOMPARE(ViewChecks::FindItems(w.canvas, f.buddies->buddyList->AtAs<BuddyRowObject>(0)->objRow->path()).size(),
                 2);
    }

private:
    // The removed rows are deleted before the list is laid out again, as when an answer comes
    // between two frames of the app.
    static void RemovedRowsGone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

QTEST_MAIN(TstSocialView)
#include "tst_social_view.moc"
