/*
 * Tests the panel manager and its dialogs in process, by direct calls instead of a socket. For
 * each test init builds a fresh ShellFixture, and the test shows a dialog through its manager,
 * taps the buttons and reads back what is visible. Time passes for the panels when a test advances
 * the fixture's clock, so the six-second notice is checked without waiting. Recording panels in
 * places such as lobbyPanel write their shows and hides to the fixture's log, which tests compare
 * as a whole list, so an extra or misplaced entry fails too.
 */
#include "ShellFixture.h"

#include "core/Constants.h"
#include "core/LanguageText.h"
#include "state/SettingsStore.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The panel manager: its dialogs' semantics, DisableAllPanel, the auto-hiding notice, the
// language setting and the gift pictures.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so no row sees the dialogs or the log of the
    // one before.
    void init()
    {
        m_log.clear();
        f = std::make_unique<ShellFixture>();
    }
    // Destroys the fixture before the next init. Assigning over a live one would build the new
    // fixture first, and two panel managers would exist for a moment.
    void cleanup() { f.reset(); }

    void messageWithoutActionOnlyHides();
    void messageOkRunsOnlyLatestAction();
    void confirmationButtonsRunTheirActions_data();
    void confirmationButtonsRunTheirActions();
    void confirmationThenMessageShowsOnlyOk();
    void messageThenConfirmationDropsOkAction();
    void actionMayShowTheDialogAgain();
    void customDialogIsIndependent();
    void dialogsComeToFrontWhenShown();
    void loaderShowsTextAndHides();

    void disableAllPanelHidesInOrder();
    void registryOrderAndFieldNames();
    void openCloseIgnoreMissingPanels();
    void panelHooksRunOnEveryShowAndHide();

    void noticeHidesAfterSixSeconds();
    void newNoticeRestartsItsTime();
    void emptyNoticeHidesAtOnce();
    void hidingNoticeEndsItsTimer();

    void storedLanguageReads_data();
    void storedLanguageReads();
    void writingLanguageStoresItsName();

    void giftSpriteSearchOrder();

    void startShowsVersionAndLoadingPanel();

private:
    ConfirmationPopup* message() const { return f->ui()->messagePopupPanel(); }
    ConfirmationPopup* custom() const { return f->ui()->customMessagePopupPanel(); }

    // May be null inside a test: openCloseIgnoreMissingPanels resets it halfway, and the reset in
    // cleanup then has nothing left to do.
    std::unique_ptr<ShellFixture> f;
    // Takes the entries of a panel created after the fixture, and with it the fixture's own log,
    // has been destroyed.
    QStringList m_log;
};

// A message given without an action still needs a working OK button: the tap closes the dialog and
// does nothing more.
void TestDialogs::messageWithoutActionOnlyHides()
{
    f->ui()->DisplayMessagePanel(QStringLiteral("Saved"));
    QVERIFY(message()->IsShown());
    QCOMPARE(message()->txtMessage->plainText(), QStringLiteral("Saved"));
    QVERIFY(message()->btnOK->visible());
    QVERIFY(!message()->btnPositiveAction->visible());
    QVERIFY(!message()->btnNegativeAction->visible());
    QCOMPARE(message()->txtOKButton->plainText(), QStringLiteral("Ok"));
    message()->btnOK->tap();
    QVERIFY(!message()->IsShown());
    // An empty list also shows that the fixture itself starts with no panel open.
    QCOMPARE(f->ui()->ShownPanelNames(), QStringList());
}

// The dialog holds one OK action at a time. Each new message replaces it, or clears it when none
// is given, so an action from an earlier message can never run from a later one.
void TestDialogs::messageOkRunsOnlyLatestAction()
{
    int first = 0;
    int second = 0;
    f->ui()->DisplayMessagePanel(QStringLiteral("one"), [&] { ++first; });
    f->ui()->DisplayMessagePanel(QStringLiteral("two"), QStringLiteral("Retry"), [&] { ++second; });
    QCOMPARE(message()->txtMessage->plainText(), QStringLiteral("two"));
    QCOMPARE(message()->txtOKButton->plainText(), QStringLiteral("Retry"));
    message()->btnOK->tap();
    // The counter stays at 0 to the end of the test: the first action is replaced by "two", and
    // the one given with "three" is cleared by "four".
    QCOMPARE(first, 0);
    QCOMPARE(second, 1);
    // A tap on a hidden dialog does nothing.
    message()->btnOK->tap();
    QCOMPARE(second, 1);

    // A later message without an action removes the earlier one.
    f->ui()->DisplayMessagePanel(QStringLiteral("three"), [&] { ++first; });
    f->ui()->DisplayMessagePanel(QStringLiteral("four"));
    message()->btnOK->tap();
    QCOMPARE(first, 0);
}

void TestDialogs::confirmationButtonsRunTheirActions_data()
{
    QTest::addColumn<bool>("positive");
    QTest::newRow("positive") << true;
    QTest::newRow("negative") << false;
}

// Shows two confirmations in a row and answers the second one, so the actions of the first must
// have been dropped for both buttons.
void TestDialogs::confirmationButtonsRunTheirActions()
{
    QFETCH(bool, positive);
    QStringList ran;
    f->ui()->DisplayConfirmationPanel(
        QStringLiteral("Leave?"), [&] { ran << "old yes"; }, [&] { ran << "old no"; });
    f->ui()->DisplayConfirmationPanel(
        QStringLiteral("Stand up?"), QStringLiteral("Stand"), QStringLiteral("Stay"), [&] { ran << "yes"; },
        [&] { ran << "no"; });
    QCOMPARE(message()->txtPositiveButton->plainText(), QStringLiteral("Stand"));
    QCOMPARE(message()->txtNegativeButton->plainText(), QStringLiteral("Stay"));
    QVERIFY(message()->btnPositiveAction->visible());
    QVERIFY(message()->btnNegativeAction->visible());
    QVERIFY(!message()->btnOK->visible());
    (positive ? message()->btnPositiveAction : message()->btnNegativeAction)->tap();
    QVERIFY(!message()->IsShown());
    // Comparing the whole list catches an old action, a second action and a double run at once:
    // the positive row must leave exactly one entry, "yes".
    QCOMPARE(ran, QStringList{positive ? QStringLiteral("yes") : QStringLiteral("no")});
}

void TestDialogs::confirmationThenMessageShowsOnlyOk()
{
    int yes = 0;
    // This overload takes no labels, so the buttons get the defaults Yes and No. The empty braces
    // are a negative action that does nothing.
    f->ui()->DisplayConfirmationPanel(QStringLiteral("Buy?"), [&] { ++yes; }, {});
    QCOMPARE(message()->txtPositiveButton->plainText(), QStringLiteral("Yes"));
    QCOMPARE(message()->txtNegativeButton->plainText(), QStringLiteral("No"));
    f->ui()->DisplayMessagePanel(QStringLiteral("Network lost"));
    QCOMPARE(message()->txtMessage->plainText(), QStringLiteral("Network lost"));
    QVERIFY(message()->btnOK->visible());
    QVERIFY(!message()->btnPositiveAction->visible());
    QVERIFY(!message()->btnNegativeAction->visible());
    // The hidden positive button cannot be pressed.
    message()->btnPositiveAction->tap();
    // The dialog must also stay open: a tap on a hidden button neither runs the stored action nor
    // closes the message that replaced the question.
    QCOMPARE(yes, 0);
    QVERIFY(message()->IsShown());
}

// The positive action is left empty here, so a tap on that button may only close the dialog. If
// the OK action of the first message were still held and shared with the positive button, ok would
// become 1.
void TestDialogs::messageThenConfirmationDropsOkAction()
{
    int ok = 0;
    int no = 0;
    f->ui()->DisplayMessagePanel(QStringLiteral("first"), [&] { ++ok; });
    f->ui()->DisplayConfirmationPanel(QStringLiteral("second"), {}, [&] { ++no; });
    message()->btnPositiveAction->tap();
    QCOMPARE(ok, 0);
    QCOMPARE(no, 0);
    QVERIFY(!message()->IsShown());
}

void TestDialogs::actionMayShowTheDialogAgain()
{
    int second = 0;
    // The action opens the same dialog from inside the tap. This works only if the dialog hides
    // and lets go of its old action before running it: hiding afterwards would close the second
    // message, and clearing afterwards would lose its action.
    f->ui()->DisplayMessagePanel(QStringLiteral("first"),
                                 [&] { f->ui()->DisplayMessagePanel(QStringLiteral("second"), [&] { ++second; }); });
    message()->btnOK->tap();
    QVERIFY(message()->IsShown());
    QCOMPARE(message()->txtMessage->plainText(), QStringLiteral("second"));
    message()->btnOK->tap();
    QCOMPARE(second, 1);
    QVERIFY(!message()->IsShown());
}

// The two dialogs keep separate texts, actions and visibility, so closing one leaves the other
// open with its action not yet run.
void TestDialogs::customDialogIsIndependent()
{
    int customOk = 0;
    int messageOk = 0;
    f->ui()->DisplayCustomMessagePanel(QStringLiteral("Network is not reachable"), [&] { ++customOk; });
    f->ui()->DisplayMessagePanel(QStringLiteral("Wrong password"), [&] { ++messageOk; });
    QVERIFY(custom()->IsShown());
    QVERIFY(message()->IsShown());
    QCOMPARE(custom()->txtMessage->plainText(), QStringLiteral("Network is not reachable"));
    QCOMPARE(custom()->txtOKButton->plainText(), QStringLiteral("Ok"));
    message()->btnOK->tap();
    QCOMPARE(messageOk, 1);
    QCOMPARE(customOk, 0);
    QVERIFY(custom()->IsShown());
    custom()->btnOK->tap();
    QCOMPARE(customOk, 1);
    QVERIFY(!custom()->IsShown());
}

void TestDialogs::dialogsComeToFrontWhenShown()
{
    MyExtension::Open(f->ui()->GetPanel(PanelId::lobbyPanel));
    f->ui()->DisplayMessagePanel(QStringLiteral("a"));
    f->ui()->DisplayCustomMessagePanel(QStringLiteral("b"));
    f->ui()->DisplayLoader(Constants::Message::PleaseWait);
    MyExtension::Open(f->ui()->GetPanel(PanelId::flashSalePanel));
    // The list runs from back to front. flashSalePanel was opened last but stands second, because
    // the dialogs and the loader stay above the registry panels. The two recording panels are
    // listed under their class name.
    QCOMPARE(f->ui()->ShownPanelNames(), (QStringList{"RecordingPanel", "RecordingPanel", "messagePopupPanel",
                                                      "CustomMessagePopupPanel", "loader"}));
    // Recording panels write this log, so the dialogs and the loader leave no entry in it.
    QCOMPARE(f->log, (QStringList{"show lobbyPanel", "show flashSalePanel"}));
    // Showing the message dialog again puts it in front of the others.
    f->ui()->DisplayMessagePanel(QStringLiteral("c"));
    QCOMPARE(f->ui()->ShownPanelNames().constLast(), QStringLiteral("messagePopupPanel"));
    QVERIFY(f->ui()->loader()->IsShown());
    QVERIFY(f->ui()->IsPanelShown(PanelId::flashSalePanel));
    QVERIFY(!f->ui()->IsPanelShown(PanelId::gamePanel));
}

void TestDialogs::loaderShowsTextAndHides()
{
    // The angle brackets check that the text is shown literally: read as markup, <table> would
    // vanish from the plain text.
    f->ui()->DisplayLoader(QStringLiteral("Joining <table>"));
    QVERIFY(f->ui()->loader()->IsShown());
    QCOMPARE(f->ui()->loader()->txtMessage->plainText(), QStringLiteral("Joining <table>"));
    f->ui()->HideLoader();
    QVERIFY(!f->ui()->loader()->IsShown());
}

void TestDialogs::disableAllPanelHidesInOrder()
{
    // Everything is shown first, so that each panel DisableAllPanel closes gives a change that can
    // be recorded. AllPanels includes both message dialogs, which is why the last checks can
    // expect them open.
    for (Panel* panel : f->ui()->AllPanels())
        panel->Show();
    f->ui()->DisplayLoader(QStringLiteral("x"));
    QStringList hidden;
    for (const PanelId id : PanelRegistry::Order()) {
        Panel* panel = f->ui()->GetPanel(id);
        const QString name = PanelRegistry::FieldName(id);
        QObject::connect(panel, &Panel::shownChanged, panel, [&hidden, panel, name] {
            // The signal is sent for showing as well as hiding, so the new state is looked up and
            // only hides are noted.
            if (!panel->IsShown())
                hidden.append(name);
        });
    }
    f->ui()->DisableAllPanel();
    // Written out instead of taken from the registry, so that a changed order fails the test. It
    // holds 36 of the 44 registry places and follows its own order: forgotPasswordPanel is fourth
    // here but 27th in the registry. changeDealerPanel, chatPanel, tableInfoPanel,
    // gameSettingPanel and menuPanel are left out, so a hide of one of them would fail as well.
    const QStringList order = {
        "loadingPanel",        "languageSelectionPanel", "loginPanel",
        "forgotPasswordPanel", "recoverAccountPanel",    "signupPanel",
        "manualLoginPanel",    "otpVerificationPanel",   "lobbyPanel",
        "playerProfile",       "otherPlayerProfile",     "freeChipsPanel",
        "gamePanel",           "noLimitTablePanel",      "createPrivateTable",
        "playOnTablePanel",    "playHukumPanel",         "settingPanel",
        "buddiesPanel",        "inviteBuddiesPanel",     "leaderboardPanel",
        "tableHelpPanel",      "choosePicturePanel",     "giftStorePanel",
        "inAppPurchasePanel",  "notificationPanel",      "dailyBonusPanel",
        "reportUserPanel",     "sendChipsPanel",         "inAppPurchaseSpecialOfferPanel",
        "personalChatPanel",   "customerCarePanel",      "rateUsPanel",
        "highLowGame",         "scratchCardGame",        "luckyDrawGame",
    };
    QCOMPARE(hidden, order);
    // The order the registry reports must match the one just observed, so the two cannot drift
    // apart.
    QStringList derived;
    for (const PanelId id : PanelRegistry::DisableAllPanelOrder())
        derived.append(PanelRegistry::FieldName(id));
    QCOMPARE(derived, order);
    for (const PanelId kept : {PanelId::chooseServer, PanelId::flashSalePanel, PanelId::popupAutoHideNotificationPanel})
        QVERIFY2(f->ui()->GetPanel(kept)->IsShown(), qPrintable(PanelRegistry::FieldName(kept)));
    QVERIFY(f->ui()->loader()->IsShown());
    QVERIFY(message()->IsShown());
    QVERIFY(custom()->IsShown());
}

// The field names and their order are fixed by this list, and each name has to lead back to its
// own id. A new, renamed or moved panel needs the same change here.
void TestDialogs::registryOrderAndFieldNames()
{
    const QStringList registry = {
        "chooseServer",
        "loadingPanel",
        "languageSelectionPanel",
        "loginPanel",
        "signupPanel",
        "manualLoginPanel",
        "lobbyPanel",
        "freeChipsPanel",
        "otpVerificationPanel",
        "noLimitTablePanel",
        "createPrivateTable",
        "playOnTablePanel",
        "playHukumPanel",
        "gamePanel",
        "changeDealerPanel",
        "chatPanel",
        "tableInfoPanel",
        "gameSettingPanel",
        "menuPanel",
        "playerProfile",
        "otherPlayerProfile",
        "settingPanel",
        "buddiesPanel",
        "inviteBuddiesPanel",
        "leaderboardPanel",
        "tableHelpPanel",
        "forgotPasswordPanel",
        "recoverAccountPanel",
        "choosePicturePanel",
        "giftStorePanel",
        "inAppPurchasePanel",
        "notificationPanel",
        "dailyBonusPanel",
        "reportUserPanel",
        "sendChipsPanel",
        "inAppPurchaseSpecialOfferPanel",
        "personalChatPanel",
        "customerCarePanel",
        "rateUsPanel",
        "highLowGame",
        "scratchCardGame",
        "luckyDrawGame",
        "flashSalePanel",
        "popupAutoHideNotificationPanel",
    };
    QStringList names;
    // Starting at 0 requires the first panel to lie above 0. Each later one must then be strictly
    // higher than the one before, so no two panels share a level.
    int z = 0;
    for (const PanelId id : PanelRegistry::Order()) {
        names.append(PanelRegistry::FieldName(id));
        QCOMPARE(PanelRegistry::FromFieldName(names.constLast()), std::optional<PanelId>(id));
        // Panels stack by their place in the registry.
        QVERIFY(f->ui()->GetPanel(id)->z() > z);
        z = f->ui()->GetPanel(id)->z();
    }
    QCOMPARE(names, registry);
    QVERIFY(!PanelRegistry::FromFieldName(QStringLiteral("noSuchPanel")));
    // The lookup is case-sensitive: lobbyPanel is a field name, LobbyPanel is not.
    QVERIFY(!PanelRegistry::FromFieldName(QStringLiteral("LobbyPanel")));
}

// Goes from null pointers to a taken place, then to an empty manager, and last to a place that is
// filled later. Opening or closing something that is not there must be harmless at each stage.
void TestDialogs::openCloseIgnoreMissingPanels()
{
    MyExtension::Open(nullptr);
    MyExtension::Close(nullptr);
    QVERIFY(!MyExtension::isOpen(nullptr));
    // A place that is taken refuses a second panel, which is destroyed.
    Panel* lobby = f->ui()->GetPanel(PanelId::lobbyPanel);
    // Register takes over the panel even when it refuses it, so the test must not delete it. The
    // QPointer turns null once the panel is destroyed, which lets the test see this without
    // touching freed memory.
    auto* second = new RecordingPanel(&f->log, QStringLiteral("second"));
    QPointer<Panel> guard(second);
    f->ui()->Register(PanelId::lobbyPanel, second, QStringLiteral("ui/none.qml"));
    QVERIFY(guard.isNull());
    QCOMPARE(f->ui()->GetPanel(PanelId::lobbyPanel), lobby);
    QCOMPARE(Navigator::Find(PanelId::lobbyPanel), lobby);

    // A panel manager whose places are empty: the navigator finds nothing and opens nothing, and
    // a screen that leads there tells the player the feature is not there yet.
    f.reset();
    // The navigator is never told which manager to use, so the fixture's manager has to be gone
    // before this one is created and asked.
    UIManager bare;
    QVERIFY(!Navigator::Find(PanelId::lobbyPanel));
    QVERIFY(!Navigator::Find<Panel>(PanelId::gamePanel));
    Navigator::Open(PanelId::lobbyPanel);
    Navigator::Close(PanelId::lobbyPanel);
    QVERIFY(!Navigator::IsOpen(PanelId::lobbyPanel));
    QVERIFY(bare.ShownPanelNames().isEmpty());
    // Returns false for the empty place and shows the notice in the message dialog, where the
    // plain Open above did nothing visible.
    QVERIFY(!Navigator::OpenOrNotice(PanelId::buddiesPanel));
    QVERIFY(bare.messagePopupPanel()->IsShown());
    QCOMPARE(bare.messagePopupPanel()->txtMessage->text(), Constants::Message::FeatureNotAvailable);

    // Once a panel is in its place the navigator opens and closes it.
    auto* buddies = new RecordingPanel(&m_log, QStringLiteral("buddiesPanel"));
    bare.Register(PanelId::buddiesPanel, buddies, QStringLiteral("ui/none.qml"));
    // The notice from the failed attempt is closed first. Otherwise the later check that no notice
    // is shown could not tell an old one from a new one.
    bare.messagePopupPanel()->btnOK->tap();
    QVERIFY(Navigator::OpenOrNotice(PanelId::buddiesPanel));
    QVERIFY(Navigator::IsOpen(PanelId::buddiesPanel));
    QVERIFY(!bare.messagePopupPanel()->IsShown());
    Navigator::Close(PanelId::buddiesPanel);
    QVERIFY(!buddies->IsShown());
    QCOMPARE(m_log, (QStringList{"show buddiesPanel", "hide buddiesPanel"}));
}

// Hooks follow changes of state, not calls: opening a panel that is already open is ignored, so
// the four calls leave three entries in the log.
void TestDialogs::panelHooksRunOnEveryShowAndHide()
{
    Panel* lobby = f->ui()->GetPanel(PanelId::lobbyPanel);
    MyExtension::Open(lobby);
    MyExtension::Open(lobby);
    MyExtension::Close(lobby);
    MyExtension::Open(lobby);
    QVERIFY(MyExtension::isOpen(lobby));
    QCOMPARE(f->log, (QStringList{"show lobbyPanel", "hide lobbyPanel", "show lobbyPanel"}));

    // Hiding a panel ends what it runs on the clock.
    int ran = 0;
    // The callback is tied to lobby as its owner. Closing the panel cancels it, so nothing runs
    // although the clock then passes the 1 s mark.
    f->clock()->After(1.0, lobby, [&] { ++ran; });
    MyExtension::Close(lobby);
    f->clock()->Advance(2.0);
    QCOMPARE(ran, 0);
}

void TestDialogs::noticeHidesAfterSixSeconds()
{
    PopupAutoHideNotificationPanel* notice = f->ui()->popupAutoHideNotificationPanel();
    f->ui()->ShowNotification(QStringLiteral("Buddy request sent"));
    QVERIFY(notice->IsShown());
    QCOMPARE(notice->txtMessage->plainText(), QStringLiteral("Buddy request sent"));
    // The two steps bracket the limit: still shown at 5.99 s, gone at 6.01 s.
    f->clock()->Advance(5.99);
    QVERIFY(notice->IsShown());
    f->clock()->Advance(0.02);
    QVERIFY(!notice->IsShown());
}

void TestDialogs::newNoticeRestartsItsTime()
{
    PopupAutoHideNotificationPanel* notice = f->ui()->popupAutoHideNotificationPanel();
    notice->SetMessage(QStringLiteral("first"));
    f->clock()->Advance(4.0);
    // Created after the first notice is up, so it counts the changes made by the second message
    // alone.
    QSignalSpy shown(notice, &Panel::shownChanged);
    notice->SetMessage(QStringLiteral("second"));
    QCOMPARE(shown.count(), 2); // hidden, then shown again
    QCOMPARE(notice->txtMessage->plainText(), QStringLiteral("second"));
    // Now 8 s in. The first notice would have ended at 6 s, so being shown here proves that the
    // time was restarted at 4 s. The new end is at 10 s, and the next step reaches 10.01 s.
    f->clock()->Advance(4.0);
    QVERIFY(notice->IsShown());
    f->clock()->Advance(2.01);
    QVERIFY(!notice->IsShown());
}

// An empty message acts as a request to close. The old text is cleared too, and no timer may stay
// behind to hide a later notice.
void TestDialogs::emptyNoticeHidesAtOnce()
{
    PopupAutoHideNotificationPanel* notice = f->ui()->popupAutoHideNotificationPanel();
    notice->SetMessage(QStringLiteral("shown"));
    notice->SetMessage(QString());
    QVERIFY(!notice->IsShown());
    QCOMPARE(notice->txtMessage->plainText(), QString());
    QCOMPARE(f->clock()->ActiveCount(notice), 0);
}

void TestDialogs::hidingNoticeEndsItsTimer()
{
    PopupAutoHideNotificationPanel* notice = f->ui()->popupAutoHideNotificationPanel();
    notice->SetMessage(QStringLiteral("one"));
    notice->ClosePanel();
    // Closing by hand has to cancel the pending hide, not just make the panel invisible.
    QCOMPARE(f->clock()->ActiveCount(notice), 0);
    f->clock()->Advance(3.0);
    notice->SetMessage(QStringLiteral("two"));
    // The first notice's hiding (due at 6 s) must not cut the second one short.
    f->clock()->Advance(5.0);
    QVERIFY(notice->IsShown());
}

void TestDialogs::storedLanguageReads_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("language");
    // A null string means that the test writes nothing, so this row reads the setting when it was
    // never stored.
    QTest::newRow("absent") << QString() << int(Language::English);
    QTest::newRow("English") << "English" << int(Language::English);
    QTest::newRow("Hindi") << "Hindi" << int(Language::Hindi);
    QTest::newRow("Gujarati") << "Gujarati" << int(Language::Gujarati);
    QTest::newRow("Marathi") << "Marathi" << int(Language::Marathi);
    // A name outside the four known ones falls back to English. The next row shows that the match
    // is case-sensitive, so "hindi" counts as unknown.
    QTest::newRow("French") << "French" << int(Language::English);
    QTest::newRow("lower-case hindi") << "hindi" << int(Language::English);
}

void TestDialogs::storedLanguageReads()
{
    QFETCH(QString, stored);
    QFETCH(int, language);
    if (!stored.isNull())
        SettingsStore::Instance()->SetString(Constants::SettingsKeys::Language, stored);
    QCOMPARE(int(f->ui()->CurrentLanguage()), language);
}

void TestDialogs::writingLanguageStoresItsName()
{
    // One call has to update three places: the stored name, the global used by LanguageText, and
    // the value the manager reads back.
    f->ui()->SetCurrentLanguage(Language::Gujarati);
    QCOMPARE(SettingsStore::Instance()->GetString(Constants::SettingsKeys::Language), QStringLiteral("Gujarati"));
    QCOMPARE(LanguageText::currentLanguage, Language::Gujarati);
    QCOMPARE(f->ui()->CurrentLanguage(), Language::Gujarati);
    // LanguageText::currentLanguage is global and outlives the fixture, so it is set back to
    // English for the tests that follow.
    f->ui()->SetCurrentLanguage(Language::English);
    QCOMPARE(LanguageText::currentLanguage, Language::English);
}

void TestDialogs::giftSpriteSearchOrder()
{
    UIManager* ui = f->ui();
    // Id 7 is in both lists and must come from the car list, which shows that it is searched
    // before the food list. Id 9 is only in the food list, so the search has to go on past the
    // first one.
    ui->listGiftCar = {{7, QStringLiteral("car-7"), QStringLiteral("Car"), 100}};
    ui->listGiftFood = {{7, QStringLiteral("food-7"), QStringLiteral("Cake"), 50},
                        {9, QStringLiteral("food-9"), QStringLiteral("Tea"), 10}};
    ui->listGiftAnimal.clear();
    QCOMPARE(ui->GetGiftSprite(7), QStringLiteral("car-7"));
    QCOMPARE(ui->GetGiftSprite(9), QStringLiteral("food-9"));
    // An id that no list holds gives the default icon, not an empty name.
    QCOMPARE(ui->GetGiftSprite(-12345), ui->spriteDefaultGiftIcon);
}

void TestDialogs::startShowsVersionAndLoadingPanel()
{
    MyExtension::Open(f->ui()->GetPanel(PanelId::lobbyPanel));
    // Drops the entry made by opening the lobby, so the log holds only what Start does.
    f->log.clear();
    // Set before Start, which builds the label from it by putting a "v" in front.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    f->ui()->Start();
    QCOMPARE(f->ui()->txtCurrentAppVersion->plainText(), QStringLiteral("v1.2.3"));
    // The order matters: Start closes what is open before it shows the loading panel, which would
    // otherwise be hidden again.
    QCOMPARE(f->log, (QStringList{"hide lobbyPanel", "show loadingPanel"}));
    QVERIFY(f->ui()->reporterVisible());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
