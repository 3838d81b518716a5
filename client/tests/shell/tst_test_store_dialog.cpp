// The desktop test store's payment dialog: what each button answers, and a dialog asked again
// while open.
#include "shell/TestStorePaymentDialog.h"

#include <QtTest>

using Choice = TestStorePaymentDialog::Choice;

// Each test makes its own dialog and gathers the answers in lists, so it can check how many came
// as well as which ones.
class TstTestStoreDialog : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        // The failure switch changes only what Pay answers: with it on, Pay gives Fail, while
        // Cancel still gives Cancel. The expected choice is carried as an int and turned back into
        // a Choice for the comparison.
        QTest::addColumn<bool>("failSwitch");
        QTest::addColumn<bool>("pay");
        QTest::addColumn<int>("choice");
        QTest::newRow("pay") << false << true << int(Choice::Pay);
        QTest::newRow("pay with the failure switch on") << true << true << int(Choice::Fail);
        QTest::newRow("cancel") << false << false << int(Choice::Cancel);
        QTest::newRow("cancel with the failure switch on") << true << false << int(Choice::Cancel);
    }
    void answers()
    {
        QFETCH(bool, failSwitch);
        QFETCH(bool, pay);
        QFETCH(int, choice);
        TestStorePaymentDialog dialog;
        QList<Choice> heard;
        dialog.Ask(QStringLiteral("2,00,000 chips"), QStringLiteral("₹250.00"), [&](Choice c) { heard.append(c); });
        QVERIFY(dialog.IsShown());
        QCOMPARE(dialog.txtProduct->text(), QStringLiteral("2,00,000 chips"));
        QCOMPARE(dialog.txtPrice->text(), QStringLiteral("₹250.00"));
        // The switch must start off, because a single tap is what turns it on for the rows that
        // need it.
        QVERIFY(!dialog.toggleFailPayment->checked());
        if (failSwitch)
            dialog.toggleFailPayment->tap();
        (pay ? dialog.btnPay : dialog.btnCancel)->tap();
        QCOMPARE(heard, QList<Choice>{Choice(choice)});
        QVERIFY(!dialog.IsShown());
        // Only one answer per payment.
        dialog.btnPay->tap();
        // The dialog is closed by now, and a further tap on Pay must not reach the callback.
        QCOMPARE(heard.size(), 1);
    }

    void askedAgainCancelsTheEarlierPayment()
    {
        TestStorePaymentDialog dialog;
        QList<Choice> first;
        QList<Choice> second;
        dialog.Ask(QStringLiteral("a"), QStringLiteral("₹80.00"), [&](Choice c) { first.append(c); });
        // Turned on for the first payment only. The second Ask must answer that payment with
        // Cancel, not Fail, and put the switch back off, or the tap on Pay below would answer
        // Fail.
        dialog.toggleFailPayment->tap();
        dialog.Ask(QStringLiteral("b"), QStringLiteral("₹250.00"), [&](Choice c) { second.append(c); });
        QCOMPARE(first, QList<Choice>{Choice::Cancel});
        QVERIFY(dialog.IsShown());
        QVERIFY(!dialog.toggleFailPayment->checked());
        dialog.btnPay->tap();
        QCOMPARE(second, QList<Choice>{Choice::Pay});
    }
};

QTEST_MAIN(TstTestStoreDialog)
#include "tst_test_store_dialog.moc"
