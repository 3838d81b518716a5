// The stored list of pending purchases: what is kept reads back whole (texts that need escaping,
// amounts past 32 bits), a list kept in the earlier stored form (keys in another order) still
// reads, text that is not the list reads as no purchases rather than failing, and a list kept
// parsed follows what another writer stores under it.
#include "core/Constants.h"
#include "state/PendingPurchases.h"
#include "state/SettingsStore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Constants::SettingsKeys;

// A PendingPurchases object is a view of one text value in the SettingsStore. The tests therefore
// create such objects freely, often as temporaries, and use a second one on the same settings to
// see what the first has really stored.
class TstPendingPurchasesStore : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir->path());
    }
    void cleanup()
    {
        // The settings are released first, while the directory that holds their file still exists.
        m_settings.reset();
        m_dir.reset();
    }

    void keptPurchasesReadBackAfterARestart()
    {
        // The receipt holds a quote, a backslash and a character outside Latin-1, and the chips
        // exceed 32 bits; each would come back changed if the stored text were not escaped or the
        // number were narrowed.
        const PendingPurchase first{QStringLiteral("p1"),    QStringLiteral("chips_5"),
                                    QStringLiteral("t1"),    QStringLiteral("rec\"ei\\pt/1 ✓"),
                                    5'000'000'000LL,         12,
                                    QStringLiteral("chips"), QString()};
        // Covers what the first purchase lacks: a line break in the receipt, zero amounts and a
        // filled card.
        const PendingPurchase second{QStringLiteral("p2"),
                                     QStringLiteral("card_1"),
                                     QStringLiteral("t2"),
                                     QStringLiteral("receipt-2\n"),
                                     0,
                                     0,
                                     QStringLiteral("luckyCard"),
                                     QStringLiteral("QH")};
        // Two separate temporaries write one after the other, so the second has to read the stored
        // list and add to it rather than start a new one.
        PendingPurchases(*m_settings).Keep(first);
        PendingPurchases(*m_settings).Keep(second);

        // A new SettingsStore on the same directory acts as the restart: nothing is left in
        // memory, so the list must come from what was written there.
        m_settings = std::make_unique<SettingsStore>(m_dir->path());
        const PendingPurchases pending(*m_settings);
        // The list keeps the order in which purchases were added. Of() selects by player id, so
        // "p2" yields only the second one.
        QCOMPARE(pending.All(), (QList<PendingPurchase>{first, second}));
        QCOMPARE(pending.Of(QStringLiteral("p2")), QList<PendingPurchase>{second});
        QVERIFY(pending.Contains(first.receipt));
    }

    void storedTextIsRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("count");
        // Here the keys are in alphabetical order and the amounts are strings, so "700" has to
        // come back as the number 700.
        QTest::newRow("earlier form")
            << QStringLiteral(R"([{"card":"","chips":"700","diamonds":"3","playerId":"p1","productId":"chips_1",)"
                              R"("purchaseType":"chips","receipt":"r1","transactionId":"t1"}])")
            << 1;
        QTest::newRow("not JSON") << QStringLiteral("[{\"receipt\":") << 0;
        QTest::newRow("not a list") << QStringLiteral(R"({"receipt":"r1"})") << 0;
        // Four elements, each dropped for its own reason: an empty receipt, a number, a bare
        // string, and an object with no receipt. One bad element must not stop the reading of the
        // rest.
        QTest::newRow("no receipt, wrong elements") << QStringLiteral(R"([{"receipt":""},7,"r",{"chips":"1"}])") << 0;
    }
    void storedTextIsRead()
    {
        QFETCH(QString, stored);
        QFETCH(int, count);
        // Writes the text directly, past Keep(), which is the only way to put text there that
        // Keep() would not produce.
        m_settings->SetString(SettingsKeys::PendingPurchases, stored);
        const QList<PendingPurchase> all = PendingPurchases(*m_settings).All();
        QCOMPARE(all.size(), count);
        if (count == 1) {
            QCOMPARE(all.front().receipt, QStringLiteral("r1"));
            QCOMPARE(all.front().chips, 700);
            QCOMPARE(all.front().diamonds, 3);
            QCOMPARE(all.front().transactionId, QStringLiteral("t1"));
        }
    }

    // One object, pending, lives through the whole test while others change the stored text behind
    // it. Each of its answers must reflect the text as it is now, not the list it parsed earlier.
    void keptListFollowsOtherWriters()
    {
        const PendingPurchase first{QStringLiteral("p1"),
                                    QStringLiteral("chips_1"),
                                    QStringLiteral("t1"),
                                    QStringLiteral("r1"),
                                    700,
                                    0,
                                    QStringLiteral("chips"),
                                    QString()};
        // Differs from the first purchase only in its receipt, so Contains() and Remove() must
        // tell purchases apart by that field.
        PendingPurchase second = first;
        second.receipt = QStringLiteral("r2");
        PendingPurchases pending(*m_settings);
        pending.Keep(first);
        QCOMPARE(pending.All(), QList<PendingPurchase>{first});

        // Another object adds a purchase; pending has already parsed a list of one and must now
        // report two.
        PendingPurchases(*m_settings).Keep(second);
        QCOMPARE(pending.All(), (QList<PendingPurchase>{first, second}));
        QVERIFY(pending.Remove(first.receipt));
        QCOMPARE(PendingPurchases(*m_settings).All(), QList<PendingPurchase>{second});

        // Unreadable text counts as an empty list, so Contains() finds nothing and Remove()
        // returns false.
        m_settings->SetString(SettingsKeys::PendingPurchases, QStringLiteral("not a list"));
        QVERIFY(!pending.Contains(second.receipt));
        QVERIFY(!PendingPurchases(*m_settings).Remove(second.receipt));
        m_settings->DeleteKey(SettingsKeys::PendingPurchases);
        // With the key gone, Keep() must start from an empty list. If pending still used its
        // earlier one, purchases from before would reappear next to this one.
        pending.Keep(second);
        QCOMPARE(PendingPurchases(*m_settings).All(), QList<PendingPurchase>{second});
    }

private:
    // Declared before the settings so that it is destroyed after them.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_settings;
};

QTEST_MAIN(TstPendingPurchasesStore)
#include "tst_pending_purchases_store.moc"
