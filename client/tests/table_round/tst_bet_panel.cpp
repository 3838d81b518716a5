// The bet panel and the pre-bet panel: the range cases, plus and minus in both modes, acting with
// the buttons locked until the answer, the reset on hide, the pre-bet states and the short and
// long taps.
#include "RoundFixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// What the amount and the two buttons show after one step.
struct Step
{
    char tap; // '+', '-' or 0 for the state after SetMinMaxChaalValue
    qint64 amount;
    // Whether the button is visible, which is separate from the lock that interactable() reports
    // for the action buttons.
    bool minus;
    bool plus;
    // True in the rows below exactly when the amount is above the minimum, so tapping back down to
    // the minimum clears it.
    bool raised;
};

} // namespace

// QTest columns and QFETCH carry values as meta types, so the vector has to be declared as one, at
// global scope and after Step is complete.
Q_DECLARE_METATYPE(std::vector<Step>)

class TstBetPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no row sees the range,
    // toggles or sent requests of the one before. The two panel pointers are plain observers that
    // are set anew each time.
    void init()
    {
        f = std::make_unique<RoundFixture>();
        f->game->Show();
        bet = new BetPanel(f->game);
        pre = new PreBetPanel(f->game);
    }
    void cleanup() { f.reset(); }

    void plusAndMinusFollowTheRange_data()
    {
        QTest::addColumn<qint64>("minChaal");
        QTest::addColumn<qint64>("maxChaal");
        QTest::addColumn<bool>("noLimit");
        QTest::addColumn<std::vector<Step>>("steps");

        // Each plus doubles the amount, 100, 200, 400, 800, and the button disappears once the
        // maximum is reached. Each minus halves it again until 100, where minus disappears.
        QTest::newRow("doubling 100..800")
            << qint64(100) << qint64(800) << true
            << std::vector<Step>{{0, 100, false, true, false},  {'+', 200, true, true, true},
                                 {'+', 400, true, true, true},  {'+', 800, true, false, true},
                                 {'-', 400, true, true, true},  {'-', 200, true, true, true},
                                 {'-', 100, false, true, false}};
        // Without doubling there are just two amounts, the minimum and its double, so one tap on
        // plus already reaches the end of the range.
        QTest::newRow("two-step with a maximum")
            << qint64(50) << qint64(100) << false
            << std::vector<Step>{
                   {0, 50, false, true, false}, {'+', 100, true, false, true}, {'-', 50, false, true, false}};
        // A maximum of 0 leaves nothing to raise to, so neither button is shown and the amount
        // stays at 50.
        QTest::newRow("two-step without a maximum")
            << qint64(50) << qint64(0) << false << std::vector<Step>{{0, 50, false, false, false}};
        // Plus is offered because 100 is still below 150, and the tap gives the full double of 200
        // rather than stopping at 150. From there only minus remains.
        QTest::newRow("doubling, maximum below twice the minimum")
            << qint64(100) << qint64(150) << true
            << std::vector<Step>{
                   {0, 100, false, true, false}, {'+', 200, true, false, true}, {'-', 100, false, true, false}};
    }
    // Sets the range once and then plays the steps on the same panel, so each step starts from the
    // amount the previous one left and their order matters.
    void plusAndMinusFollowTheRange()
    {
        QFETCH(qint64, minChaal);
        QFETCH(qint64, maxChaal);
        QFETCH(bool, noLimit);
        QFETCH(std::vector<Step>, steps);
        bet->Show();
        bet->SetMinMaxChaalValue(minChaal, maxChaal, noLimit);
        int i = 0;
        for (const Step& step : steps) {
            if (step.tap == '+')
                bet->btnPlusChaal->tap();
            else if (step.tap == '-')
                bet->btnMinusChaal->tap();
            // Numbers the step for the failure message; step 0 is the state before the first tap.
            const QByteArray at = "step " + QByteArray::number(i++);
            QVERIFY2(bet->ChaalAmount() == step.amount, at);
            QVERIFY2(bet->txtChaalValue->text() == Utility::GetGameNormalNumberString(step.amount), at);
            QVERIFY2(bet->btnMinusChaal->visible() == step.minus, at);
            QVERIFY2(bet->btnPlusChaal->visible() == step.plus, at);
            QVERIFY2(bet->IsRaised() == step.raised, at);
        }
    }

    // The raise itself carries over to a new range, not the amount. After raising to 200 in
    // 100..200, the range 200..400 puts the player at 400; keeping the old amount would have left
    // them on the new minimum with the raise lost.
    void rangeChangeAfterARaiseTakesTheNewMaximum()
    {
        bet->Show();
        bet->SetMinMaxChaalValue(100, 200, false);
        bet->btnPlusChaal->tap();
        bet->SetMinMaxChaalValue(200, 400, false);
        QCOMPARE(bet->ChaalAmount(), 400);
        QVERIFY(bet->btnMinusChaal->visible());
        QVERIFY(!bet->btnPlusChaal->visible());
        QVERIFY(bet->IsRaised());
    }

    void actionsSendTheirRequestWithButtonsLocked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("amountKey");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("hasRaised");

        // The range is 100..800 in doubling mode and the player has raised once to 200.
        QTest::newRow("chaal") << "btnChaal"
                               << "chaal"
                               << "chaalAmount" << qint64(200) << true;
        // The blind button sends the same action name and amount key as the chaal button, so these
        // payload fields do not tell the two apart.
        QTest::newRow("blind") << "btnBlind"
                               << "chaal"
                               << "chaalAmount" << qint64(200) << true;
        // The empty key makes the test skip the amount check, as there is no amount to compare for
        // a pack.
        QTest::newRow("pack") << "btnPack"
                              << "pack"
                              << "" << qint64(0) << false;
        // Side show and show send the minimum of 100 and hasRaised false even though the player
        // has just raised to 200. Only chaal and blind use the raised amount.
        QTest::newRow("side show") << "btnSideShow"
                                   << "sideshow"
                                   << "sideShowAmount" << qint64(100) << false;
        QTest::newRow("show") << "btnShow"
                              << "show"
                              << "showAmount" << qint64(100) << false;
    }
    void actionsSendTheirRequestWithButtonsLocked()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QString, amountKey);
        QFETCH(qint64, amount);
        QFETCH(bool, hasRaised);
        bet->Show();
        bet->SetMinMaxChaalValue(100, 800, true);
        bet->btnPlusChaal->tap();
        Button(button)->tap();

        const Json args = f->LastSent(QStringLiteral("PlayerAction"));
        // LastSent() returns an empty value when no such request went out, so this has to hold
        // before the first argument is read.
        QVERIFY(args.is_array() && !args.empty());
        const Json& payload = args.at(0);
        QCOMPARE(QString::fromStdString(payload.at("action").get<std::string>()), action);
        if (!amountKey.isEmpty())
            QCOMPARE(payload.at(amountKey.toStdString()).get<qint64>(), amount);
        QCOMPARE(payload.at("hasRaised").get<bool>(), hasRaised);
        QCOMPARE(QString::fromStdString(payload.at("roomId").get<std::string>()), QStringLiteral("room9"));
        // One tap locks all five action buttons, not just the tapped one, while plus and minus are
        // hidden instead. This is checked before the answer arrives, because success closes the
        // panel.
        for (ButtonWidget* b : ActionButtons())
            QVERIFY2(!b->interactable(), qPrintable(b->name()));
        QVERIFY(!bet->btnPlusChaal->visible());
        QVERIFY(!bet->btnMinusChaal->visible());

        QVERIFY(f->Answer(QStringLiteral("PlayerAction"), QStringLiteral("success")));
        QVERIFY(!bet->IsShown());
    }

    void failedChaalUnlocksAndShowsPlusAndMinus()
    {
        bet->Show();
        bet->SetMinMaxChaalValue(100, 800, true);
        bet->btnChaal->tap();
        // The second tap falls in the time when the buttons are locked, so it must not send
        // another request; the count below stays at 1.
        bet->btnChaal->tap();
        QCOMPARE(f->Sent(QStringLiteral("PlayerAction")), 1);
        QVERIFY(f->Answer(QStringLiteral("PlayerAction"), QStringLiteral("fail"), QStringLiteral("Not your turn")));
        QVERIFY(bet->IsShown());
        for (ButtonWidget* b : ActionButtons())
            QVERIFY2(b->interactable(), qPrintable(b->name()));
        // Both buttons come back after a failure, minus too, although the amount is still the
        // minimum of 100, where setting the range would hide it.
        QVERIFY(bet->btnPlusChaal->visible());
        QVERIFY(bet->btnMinusChaal->visible());
        // The refusal text is not shown in a dialog.
        QVERIFY(f->Dialog()->IsShown() == false);
    }

    void showingPlaysTheTurnSoundAndVibratesHidingResets()
    {
        // The spies have to be connected before Show(), since the sound and the vibration are
        // signalled while the panel is being shown.
        QSignalSpy sounds(&f->sound, &SoundManager::soundPlayed);
        QSignalSpy vibrations(&f->sound, &SoundManager::vibrated);
        bet->Show();
        QCOMPARE(sounds.count(), 1);
        QCOMPARE(sounds.at(0).at(0).value<SoundManager::Sound>(), SoundManager::Sound::TurnNotification);
        QCOMPARE(vibrations.count(), 1);

        // Gives the panel a range and a raise to 200, so the zeros and the cleared raise after
        // Hide() cannot just be the starting values.
        bet->SetMinMaxChaalValue(100, 800, true);
        bet->btnPlusChaal->tap();
        bet->Hide();
        QCOMPARE(bet->MinChaal(), 0);
        QCOMPARE(bet->MaxChaal(), 0);
        QCOMPARE(bet->ChaalAmount(), 0);
        QVERIFY(!bet->IsRaised());
        QVERIFY(bet->btnPlusChaal->visible());
        QVERIFY(bet->btnMinusChaal->visible());
    }

    void preBetStates_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("subLine");

        QTest::newRow("0") << 0 << true << false << PreBetPanel::spriteBetNormal << "Hold & Save";
        QTest::newRow("1") << 1 << true << true << PreBetPanel::spriteBetClicked << "Hold & Save";
        QTest::newRow("2") << 2 << true << true << PreBetPanel::spriteBetClicked << "Tap To Stop";
        // This row and the next lie on either side of the accepted values 0 to 2. Both hide the
        // button and leave the toggle off with the normal picture.
        QTest::newRow("-1") << -1 << false << false << PreBetPanel::spriteBetNormal << "Hold & Save";
        QTest::newRow("7") << 7 << false << false << PreBetPanel::spriteBetNormal << "Hold & Save";
    }
    void preBetStates()
    {
        QFETCH(int, value);
        QFETCH(bool, shown);
        QFETCH(bool, on);
        QFETCH(QString, picture);
        QFETCH(QString, subLine);
        pre->SetPreBetBlind(value);
        pre->SetPreBetChaal(value);
        // Blind and chaal got the same value, so one set of expectations is checked against the
        // widgets of both.
        for (auto [button, toggle, image, text] :
             {std::tuple{pre->btnBlind, pre->toggleBlind, pre->imgBlind, pre->txtBtnBlindSubLine},
              std::tuple{pre->btnChaal, pre->toggleChaal, pre->imgChaal, pre->txtBtnChaalSubLine}}) {
            QCOMPARE(button->visible(), shown);
            QCOMPARE(toggle->checked(), on);
            QCOMPARE(image->picture(), picture);
            QCOMPARE(text->plainText(), subLine);
        }

        // Pack follows a simpler rule: its button stays visible for each value in the rows, and
        // any value but 0 switches it on, so -1 and 7 count as on here while they hide the other
        // two.
        pre->SetPreBetPack(value);
        QVERIFY(pre->btnPack->visible());
        QCOMPARE(pre->togglePack->checked(), value != 0);
        QCOMPARE(pre->imgPack->picture(), value != 0 ? PreBetPanel::spritePackClicked : PreBetPanel::spritePackNormal);
    }

    void preBetTaps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("longPress");
        QTest::addColumn<bool>("toggleOnBefore");
        QTest::addColumn<QString>("sentAction");
        QTest::addColumn<bool>("permanent");

        QTest::newRow("pack") << "pack" << false << false << "pack" << false;
        // A short tap on something already on sends reset instead of its own action.
        QTest::newRow("pack when on") << "pack" << false << true << "reset" << false;
        QTest::newRow("blind short") << "blind" << false << false << "blind" << false;
        QTest::newRow("blind short when on") << "blind" << false << true << "reset" << false;
        QTest::newRow("blind long") << "blind" << true << false << "blind" << true;
        // A long press is not a switch-off: on a blind that is already on it still sends blind,
        // now as permanent.
        QTest::newRow("blind long when on") << "blind" << true << true << "blind" << true;
        QTest::newRow("chaal short") << "chaal" << false << false << "chaal" << false;
        QTest::newRow("chaal short when on") << "chaal" << false << true << "reset" << false;
        QTest::newRow("chaal long") << "chaal" << true << false << "chaal" << true;
    }
    void preBetTaps()
    {
        QFETCH(QString, button);
        QFETCH(bool, longPress);
        QFETCH(bool, toggleOnBefore);
        QFETCH(QString, sentAction);
        QFETCH(bool, permanent);
        pre->Show();
        // All three get the same starting state. In the rows that begin switched on, a reset
        // therefore has to clear the two toggles that were not tapped as well.
        pre->SetPreBetPack(toggleOnBefore ? 1 : 0);
        pre->SetPreBetBlind(toggleOnBefore ? 1 : 0);
        pre->SetPreBetChaal(toggleOnBefore ? 1 : 0);

        ButtonWidget* target = button == "pack" ? pre->btnPack : button == "blind" ? pre->btnBlind : pre->btnChaal;
        // The two times stand for a long and a short press; the test does not pin down where the
        // limit between them lies.
        Press(target, longPress ? 1.5 : 0.3);
        // Exactly one request per press: releasing after a long press must not send a short tap on
        // top.
        QCOMPARE(f->Sent(QStringLiteral("PlayerDefaultAction")), 1);
        const Json payload = f->LastSent(QStringLiteral("PlayerDefaultAction")).at(0);
        QCOMPARE(QString::fromStdString(payload.at("defaultAction").get<std::string>()), sentAction);
        QCOMPARE(payload.at("isPermanent").get<bool>(), permanent);

        QVERIFY(f->Answer(QStringLiteral("PlayerDefaultAction"), QStringLiteral("success")));
        if (sentAction == "reset") {
            QVERIFY(!pre->togglePack->checked());
            QVERIFY(!pre->toggleBlind->checked());
            QVERIFY(!pre->toggleChaal->checked());
            // Pictures, lines and buttons wait for the next turn message.
            QCOMPARE(pre->imgBlind->picture(), PreBetPanel::spriteBetClicked);
            // The checks further down expect a chosen toggle, which a reset does not leave.
            return;
        }
        if (sentAction == "pack") {
            QVERIFY(pre->togglePack->checked());
            return;
        }
        const bool isBlind = sentAction == "blind";
        ToggleWidget* chosen = isBlind ? pre->toggleBlind : pre->toggleChaal;
        TextWidget* line = isBlind ? pre->txtBtnBlindSubLine : pre->txtBtnChaalSubLine;
        // Choosing blind hides the chaal button and the other way round, so only the tapped one of
        // the pair stays visible.
        ButtonWidget* other = isBlind ? pre->btnChaal : pre->btnBlind;
        QVERIFY(chosen->checked());
        QCOMPARE(line->plainText(), permanent ? QStringLiteral("Tap To Stop") : QStringLiteral("Hold & Save"));
        QVERIFY(!other->visible());
        QVERIFY(target->visible());
    }

    // The opposite of the success path in preBetTaps(): there the answer checks the toggle and
    // hides the other button, so a refusal has to leave both as they were.
    void refusedPreBetChangesNothing()
    {
        pre->Show();
        Press(pre->btnBlind, 0.2);
        QVERIFY(f->Answer(QStringLiteral("PlayerDefaultAction"), QStringLiteral("fail")));
        QVERIFY(!pre->toggleBlind->checked());
        QVERIFY(pre->btnChaal->visible());
        QCOMPARE(pre->txtBtnBlindSubLine->plainText(), QStringLiteral("Hold & Save"));
    }

private:
    // Plus and minus are left out because they are hidden, not locked, while a request is pending.
    // The list is built on each call, since init() replaces the panel.
    QList<ButtonWidget*> ActionButtons() const
    {
        return {bet->btnPack, bet->btnShow, bet->btnSideShow, bet->btnChaal, bet->btnBlind};
    }
    // Finds a button by its widget name, so the names in the data rows must match exactly. An
    // unknown name gives null, which the caller would use straight away.
    ButtonWidget* Button(const QString& name) const
    {
        for (ButtonWidget* b : ActionButtons()) {
            if (b->name() == name)
                return b;
        }
        return nullptr;
    }
    // A press held for `seconds` on the stepped clock, then released, as the view forwards it.
    void Press(ButtonWidget* button, double seconds)
    {
        // Pack has no long press, so the hold time is ignored and a plain tap is sent.
        if (button == pre->btnPack) {
            button->tap();
            return;
        }
        // The clock has to move between press and release, because that step is the whole length
        // of the hold; no real time passes.
        button->press();
        f->clock.Advance(seconds);
        button->release();
    }

    std::unique_ptr<RoundFixture> f;
    BetPanel* bet = nullptr;
    PreBetPanel* pre = nullptr;
};

QTEST_MAIN(TstBetPanel)
#include "tst_bet_panel.moc"
