// The play-on list: the classes the server allows, the mode and game type, one refresh per
// change, the rows and the join from a row.
#include "LobbyFixture.h"

#include "lobby/PlayOnTableGameRowButton.h"

#include <QtTest>

#include <memory>

namespace {

// The reply spells one key "amature", while the class name sent back in a list request is
// "amateur". Each spelling has to match its own message.
Json BootChoice(bool newbie, bool junior, bool amateur, bool senior)
{
    return Json{{"bootChoice", {{"newbie", newbie}, {"junior", junior}, {"amature", amateur}, {"senior", senior}}}};
}

// The pot limit is derived as boot times 1024, so a boot of 100 gives 102400, the figure the join
// test expects. The seat count and the "3/5" player text travel as strings, the amounts as
// numbers.
Json Table(const std::string& number, double boot, double maxBet, const std::string& players)
{
    return Json{{"roomId", "r" + number}, {"tableNumber", number}, {"bootAmount", boot},
                {"maxBet", maxBet},       {"maxPot", boot * 1024}, {"gameMode", "normal"},
                {"gameType", "normal"},   {"maxPlayers", "5"},     {"players", players}};
}

} // namespace

// Qt Test runs the private slots that return void and take no arguments. Open, ListRequests and
// LastList stand among the slots but return values, so they are not run as tests.
class TstPlayOn : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so every case starts with a shown lobby, a
    // closed panel and request counts at zero.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<LobbyFixture>();
        f->lobby->Show();
    }
    // Qt Test calls this even when a check ended the test early, so no panel or pending request
    // reaches the next case.
    void cleanup() { f.reset(); }

    // Opens the panel with the allowed classes; true when it then shows.
    bool Open(const Json& bootChoice)
    {
        // The tap sends the class request and the next line answers it. The panel can be asked
        // whether it shows only after that answer.
        f->lobby->btnPlayOnTable->tap();
        if (!f->Succeed(QStringLiteral("GetPlayOnData"), bootChoice))
            return false;
        return f->playOn->IsShown();
    }
    // Counts from the start of the test, not from the last call, so the expected numbers below
    // include the request sent by the opening itself.
    int ListRequests() const { return f->Sent(QStringLiteral("GetPlayOnTableList")); }
    Json LastList() const { return f->LastPayload(QStringLiteral("GetPlayOnTableList")); }

    // The chosen class is the first allowed one in the order newbie, junior, amateur, senior. For
    // false, true, true, true that is junior.
    void classesOffered_data()
    {
        QTest::addColumn<bool>("newbie");
        QTest::addColumn<bool>("junior");
        QTest::addColumn<bool>("amateur");
        QTest::addColumn<bool>("senior");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("all") << true << true << true << true << "newbie";
        QTest::newRow("junior and up") << false << true << true << true << "junior";
        QTest::newRow("amateur only") << false << false << true << false << "amateur";
        QTest::newRow("only senior") << false << false << false << true << "senior";
        // With no class allowed, all four toggles are hidden, yet senior is still checked and sent
        // as the class.
        QTest::newRow("none") << false << false << false << false << "senior";
    }
    void classesOffered()
    {
        QFETCH(bool, newbie);
        QFETCH(bool, junior);
        QFETCH(bool, amateur);
        QFETCH(bool, senior);
        QFETCH(QString, chosen);
        QVERIFY(Open(BootChoice(newbie, junior, amateur, senior)));
        PlayOnTablePanel* p = f->playOn;
        QCOMPARE(p->toggleUserTypeNewbie->visible(), newbie);
        QCOMPARE(p->toggleUserTypeJunior->visible(), junior);
        QCOMPARE(p->toggleUserTypeAmateur->visible(), amateur);
        QCOMPARE(p->toggleUserTypeSenior->visible(), senior);
        // The names double as the expected request value, so the toggle that is on and the class
        // sent are held to the same word.
        const QList<std::pair<ToggleWidget*, QString>> toggles = {{p->toggleUserTypeNewbie, "newbie"},
                                                                  {p->toggleUserTypeJunior, "junior"},
                                                                  {p->toggleUserTypeAmateur, "amateur"},
                                                                  {p->toggleUserTypeSenior, "senior"}};
        // Checks all four toggles, so a second one left on fails as well as the wrong one.
        for (const auto& [toggle, name] : toggles)
            QCOMPARE(toggle->checked(), name == chosen);
        QVERIFY(p->toggleModeNormal->checked());
        QVERIFY(!p->toggleModeBlind->checked());
        // The opening steps send exactly one list request: the normal tab's.
        QCOMPARE(ListRequests(), 1);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        COMPARE_JSON(LastList(), (Json{{"playerId", "p1"},
                                       {"gameTypeName", "normal"},
                                       {"bootChoice", chosen.toStdString()},
                                       {"gameMode", "normal"}}));
    }

    void refusedClassesKeepThePanelClosed()
    {
        // Open is not used here because it answers with success. The loader must be seen between
        // the request and its refusal.
        f->lobby->OnPlayOnTableButtonTap();
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(f->Fail(QStringLiteral("GetPlayOnData"), QStringLiteral("Please log in again.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Please log in again.")));
        QVERIFY(!f->playOn->IsShown());
        // The list is asked for as part of opening, so a refusal of the classes must leave this
        // count at zero.
        QCOMPARE(ListRequests(), 0);
    }

    void oneRefreshPerChangeWithinAGroup()
    {
        // Newbie is not allowed, so junior is the starting class and the opening has already sent
        // request 1.
        QVERIFY(Open(BootChoice(false, true, true, true)));
        f->playOn->toggleUserTypeAmateur->tap();
        // The tap changes two toggles, junior off and amateur on, but must lead to one request:
        // the count goes from 1 to 2, not to 3.
        QCOMPARE(ListRequests(), 2);
        QCOMPARE(QString::fromStdString(LastList()["bootChoice"].get<std::string>()), QStringLiteral("amateur"));
        QVERIFY(!f->playOn->toggleUserTypeJunior->checked());

        // Tapping the class that is on changes nothing.
        f->playOn->toggleUserTypeAmateur->tap();
        QVERIFY(f->playOn->toggleUserTypeAmateur->checked());
        QCOMPARE(ListRequests(), 2);

        // The mode toggles form a second group with the same rule. Blind on and normal off add one
        // request, the third.
        f->playOn->toggleModeBlind->tap();
        QCOMPARE(ListRequests(), 3);
        QCOMPARE(QString::fromStdString(LastList()["gameMode"].get<std::string>()), QStringLiteral("blind"));
        QVERIFY(!f->playOn->toggleModeNormal->checked());
    }

    void hukumTabKeepsClassAndMode()
    {
        QVERIFY(Open(BootChoice(false, true, true, true)));
        // Both choices are moved away from their defaults before the tab changes, so a reset by
        // the tab would show in the request below.
        f->playOn->toggleUserTypeAmateur->tap();
        f->playOn->toggleModeBlind->tap();
        f->playOn->btnHukum->tap();
        COMPARE_JSON(
            LastList(),
            (Json{{"playerId", "p1"}, {"gameTypeName", "hukum"}, {"bootChoice", "amateur"}, {"gameMode", "blind"}}));
        // Both tabs are compared, since the newly chosen one must take the selected colours and
        // the other must give them up.
        QCOMPARE(f->playOn->imgHukum->color(), f->playOn->colorButtonSelected);
        QCOMPARE(f->playOn->txtHukum->color(), f->playOn->colorTextSelected);
        QCOMPARE(f->playOn->imgNormal->color(), f->playOn->colorButtonNormal);
        QCOMPARE(f->playOn->txtNormal->color(), f->playOn->colorTextNormal);

        f->playOn->btnNormal->tap();
        QCOMPARE(QString::fromStdString(LastList()["gameTypeName"].get<std::string>()), QStringLiteral("normal"));
        QCOMPARE(f->playOn->imgNormal->color(), f->playOn->colorButtonSelected);
        QCOMPARE(f->playOn->imgHukum->color(), f->playOn->colorButtonNormal);
    }

    void nothingIsSentWhileHidden()
    {
        // The handlers are called directly on a panel that was never opened, where a tap could not
        // come from a player.
        f->playOn->OnRefreshButtonTap();
        f->playOn->TapOnHukumGameButton();
        QCOMPARE(ListRequests(), 0);
        QVERIFY(Open(BootChoice(true, true, false, false)));
        f->playOn->ClosePanel();
        f->playOn->OnRefreshButtonTap();
        // The one request belongs to the opening. The refresh after ClosePanel added none, so
        // being closed again counts as hidden too.
        QCOMPARE(ListRequests(), 1);
    }

    void rowsInTheOrderReceived()
    {
        QVERIFY(Open(BootChoice(true, false, false, false)));
        // The class answer opened the panel, but the loader is up for the list request that
        // followed it.
        QVERIFY(f->ui.loader()->IsShown());
        // Table 12 comes before table 4, so a list sorted by table number would swap them and fail
        // the checks below.
        QVERIFY(f->Succeed(
            QStringLiteral("GetPlayOnTableList"),
            Json{{"tableList", Json::array({Table("12", 100, 12800, "3/5"), Table("4", 1000, 128000, "1/5")})}}));
        QVERIFY(!f->ui.loader()->IsShown());
        RowList* rows = f->playOn->listPlayOnTableGameButton;
        QCOMPARE(rows->count(), 2);
        auto* first = rows->AtAs<PlayOnTableGameRowButton>(0);
        auto* second = rows->AtAs<PlayOnTableGameRowButton>(1);
        QCOMPARE(first->txtTableNumber->text(), QStringLiteral("12"));
        QCOMPARE(first->txtInitialBootPrice->text(), Utility::GetGameNormalNumberString(100.0));
        QCOMPARE(first->txtMaxBetValue->text(), Utility::GetGameNormalNumberString(12800.0));
        QCOMPARE(first->txtPlayers->text(), QStringLiteral("3/5"));
        QCOMPARE(second->txtTableNumber->text(), QStringLiteral("4"));
        // The button's index is its zero-based place in the list, so the second row carries 1.
        QCOMPARE(second->btnRow->index(), 1);

        // Each refresh replaces the list; a refused or empty answer leaves it empty, silently.
        f->playOn->btnRefresh->tap();
        // The old rows go at the tap, before any answer arrives, so a player cannot join from an
        // outdated row while waiting.
        QCOMPARE(rows->count(), 0);
        // Unlike a refused class request, a refused list shows no dialog. It still has to take the
        // loader down.
        QVERIFY(f->Fail(QStringLiteral("GetPlayOnTableList"), QStringLiteral("Please choose a valid table.")));
        QCOMPARE(rows->count(), 0);
        QVERIFY(!f->Dialog()->IsShown());
        QVERIFY(!f->ui.loader()->IsShown());
        f->playOn->btnRefresh->tap();
        QVERIFY(f->Succeed(QStringLiteral("GetPlayOnTableList"), Json{{"tableList", Json::array()}}));
        QCOMPARE(rows->count(), 0);
    }

    void onlyTheLatestListAnswerFillsTheList()
    {
        QVERIFY(Open(BootChoice(true, true, false, false)));
        // Two list requests are now open: the opening's for newbie and this one for junior. The
        // answers below arrive in that order.
        f->playOn->toggleUserTypeJunior->tap();
        QCOMPARE(ListRequests(), 2);
        QVERIFY(f->Succeed(QStringLiteral("GetPlayOnTableList"),
                           Json{{"tableList", Json::array({Table("1", 100, 1, "1/5")})}}));
        // The first answer belongs to the newbie request, which the junior one has replaced, so
        // table 1 must not appear and the loader must keep waiting.
        QCOMPARE(f->playOn->listPlayOnTableGameButton->count(), 0);
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(f->Succeed(QStringLiteral("GetPlayOnTableList"),
                           Json{{"tableList", Json::array({Table("2", 1000, 1, "2/5")})}}));
        QCOMPARE(f->playOn->listPlayOnTableGameButton->count(), 1);
        QCOMPARE(f->playOn->listPlayOnTableGameButton->AtAs<PlayOnTableGameRowButton>(0)->txtTableNumber->text(),
                 QStringLiteral("2"));
    }

    void joiningFromARow()
    {
        QVERIFY(Open(BootChoice(true, false, false, false)));
        // The tab change sends a second list request while the opening's is still unanswered,
        // which is why two answers follow. The second one fills the list.
        f->playOn->btnHukum->tap();
        Json table = Table("12", 100, 12800, "3/5");
        // The row says normal while the hukum tab is chosen, so the join payload shows which of
        // the two is used.
        table["gameType"] = "normal";
        table["maxPlayers"] = "7";
        QVERIFY(f->Succeed(QStringLiteral("GetPlayOnTableList"), Json{{"tableList", Json::array({table})}}));
        QVERIFY(f->Succeed(QStringLiteral("GetPlayOnTableList"), Json{{"tableList", Json::array({table})}}));
        auto* row = f->playOn->listPlayOnTableGameButton->AtAs<PlayOnTableGameRowButton>(0);
        QVERIFY(row);
        row->btnRow->tap();
        // A join takes two steps: this request yields a namespace, then JoinRoom goes out on that
        // namespace. The row's data must be held until the second step.
        COMPARE_JSON(f->LastPayload(QStringLiteral("LobbyAction")), (Json{{"type", "play_on"}}));

        // Refused: the panel stays.
        QVERIFY(f->Fail(QStringLiteral("LobbyAction"), QStringLiteral("Please choose a valid table type.")));
        QVERIFY(f->playOn->IsShown());
        QVERIFY(!f->ui.loader()->IsShown());
        f->Dialog()->btnOK->tap();

        // The list was not refreshed after the refusal, so the same row can be tapped again.
        row->btnRow->tap();
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_playon"}}));
        // The game type is the tab's "hukum", not the row's "normal", while the mode and the 7
        // seats come from the row. The roomId of the row is not part of the request.
        COMPARE_JSON(f->LastPayload(QStringLiteral("JoinRoom"), QStringLiteral("/teenpatti_playon")),
                     (Json{{"playerId", "p1"},
                           {"tableNumber", "12"},
                           {"bootAmount", 100.0},
                           {"maxBet", 12800.0},
                           {"maxPot", 102400.0},
                           {"players", "3/5"},
                           {"gameMode", "normal"},
                           {"maxPlayers", "7"},
                           {"gameType", "hukum"}}));
        QVERIFY(f->Fail(QStringLiteral("JoinRoom"), QStringLiteral("The table is full."),
                        QStringLiteral("/teenpatti_playon")));
        QVERIFY(f->playOn->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("The table is full.")));
        f->Dialog()->btnOK->tap();

        // After a refused JoinRoom the next try starts again from LobbyAction; the namespace from
        // the earlier answer is not reused.
        row->btnRow->tap();
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_playon"}}));
        QVERIFY(f->Succeed(QStringLiteral("JoinRoom"), LobbyFixture::JoinResult(QStringLiteral("r12")),
                           QStringLiteral("/teenpatti_playon")));
        QCOMPARE(f->net.table.RoomId(), QStringLiteral("r12"));
        // Both the panel and the lobby give way to the game, but not before the join has
        // succeeded; the two refusals above left the panel open.
        QVERIFY(!f->playOn->IsShown());
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(f->game->IsShown());
        QVERIFY(!f->ui.loader()->IsShown());
    }

    void everyOpeningResetsTheChoices()
    {
        QVERIFY(Open(BootChoice(true, true, false, false)));
        // Class, mode and game type are each moved off their defaults, so a choice that survives
        // closing shows up after the second opening.
        f->playOn->toggleUserTypeJunior->tap();
        f->playOn->toggleModeBlind->tap();
        f->playOn->btnHukum->tap();
        f->playOn->ClosePanel();
        QVERIFY(Open(BootChoice(true, true, false, false)));
        QVERIFY(f->playOn->toggleUserTypeNewbie->checked());
        QVERIFY(!f->playOn->toggleUserTypeJunior->checked());
        QVERIFY(f->playOn->toggleModeNormal->checked());
        QCOMPARE(f->playOn->gameTypeName, QStringLiteral("normal"));
        // The toggles alone could look right while old values are sent, so the request of the
        // second opening is compared too.
        COMPARE_JSON(
            LastList(),
            (Json{{"playerId", "p1"}, {"gameTypeName", "normal"}, {"bootChoice", "newbie"}, {"gameMode", "normal"}}));
    }

private:
    std::unique_ptr<LobbyFixture> f;
};

// The class is declared in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(TstPlayOn)
#include "tst_play_on.moc"
