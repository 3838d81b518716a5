// The leaderboard: the tabs and their requests, the podium and the rows of lists of one, three and
// many players (one row per player), the pictures in their qualities, the weekly contest's prizes,
// podium, no-data text and the own rank of the current week only.
#include "lobby/LobbyFixture.h"

#include "social/LeaderBoardBuddyRowObject.h"
#include "social/LeaderboardPanel.h"
#include "social/PlayerPicture.h"

#include <QtTest>

#include <memory>

namespace {

// Everything follows from n: Player(2) has id p2, name "Name p2", level 2, avatar 2 and 1000000 -
// 2000 = 998000 chips. Chips fall as n rises, so players made in counting order are already in
// rank order. Note that isAlreadyBuddy is the text "true", not a boolean.
Json Player(int n, const std::string& pictureType = "avatar", const std::string& status = "online")
{
    const std::string id = "p" + std::to_string(n);
    return Json{{"playerId", id},
                {"name", "Name " + id},
                {"xpLevel", n},
                {"chips", 1000000 - n * 1000},
                {"buddyType", "normal"},
                {"status", status},
                {"fbPlayerId", "fb" + id},
                {"profilePictureType", pictureType},
                {"profilePictureUrl", id + ".png"},
                {"avatarId", n},
                {"isAlreadyBuddy", "true"},
                {"room", {{"roomId", ""}, {"namespaceString", ""}}}};
}

// Players 1 to count in rank order. Starting from Json::array() makes a count of 0 an empty list
// instead of a JSON null.
Json Players(int count)
{
    Json list = Json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(Player(i));
    return list;
}

} // namespace

// Adds the leaderboard panel to the lobby fixture and gives the signed-in user a known name and
// 73500 chips, which the weekly contest test expects to find in the own-rank line.
struct LeaderboardFixture : LobbyFixture
{
    LeaderboardFixture()
    {
        net.user.SetName(QStringLiteral("Me Myself"));
        net.user.SetChips(73500);
        // The assignment inside the call keeps a pointer for the tests while the panel is handed
        // to the registry. The member's nullptr initialiser runs before this body, so it does not
        // undo it.
        ui.Register(PanelId::leaderboardPanel, board = new LeaderboardPanel(),
                    QStringLiteral("social/LeaderboardPanelView.qml"));
        Connect();
    }
    LeaderboardPanel* board = nullptr;
};

// Each test opens the panel, directly or from the lobby, and answers the requests that the opening
// and the tab taps leave waiting. The normal tabs and the weekly contest have separate podiums and
// separate no-data texts, so the checks name the one they mean. Row and PodiumShown return values
// and are therefore helpers, not tests.
class TstLeaderboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<LeaderboardFixture>();
    }
    void cleanup() { f.reset(); }

    LeaderBoardBuddyRowObject* Row(int i) const { return f->board->buddyList->AtAs<LeaderBoardBuddyRowObject>(i); }
    // Visibility of places one to three, in that order, for the weekly podium or the normal one.
    // Returning a list lets a test compare all three places with one expected value.
    QList<bool> PodiumShown(bool weekly) const
    {
        LeaderboardPanel* b = f->board;
        if (weekly)
            return {b->weeklyRank1PlayerObject->objRow->visible(), b->weeklyRank2PlayerObject->objRow->visible(),
                    b->weeklyRank3PlayerObject->objRow->visible()};
        return {b->rank1PlayerObject->objRow->visible(), b->rank2PlayerObject->objRow->visible(),
                b->rank3PlayerObject->objRow->visible()};
    }

    void theLeaderboardButtonsOpenTheFriendsTab()
    {
        Navigator::Open(PanelId::lobbyPanel);
        f->lobby->OnLeaderboardButtonTap();
        QVERIFY(f->board->IsShown());
        QCOMPARE(f->LastPayload(QStringLiteral("GetLeaderboardList")), (Json{{"playerId", "p1"}, {"type", "buddies"}}));
        // No answer has been given yet, so the loader must still be showing.
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(f->board->imgFriendsSelected->visible());
        QVERIFY(!f->board->imgGlobalSelected->visible());
        QVERIFY(f->board->panelNormalPanel->visible());
        QVERIFY(!f->board->panelWeeklyContestPanel->visible());
    }

    // The counts lie on both sides of the podium's three places: below three, some places stay
    // hidden; at 12 the podium is full and the other players appear in rows only.
    void podiumAndRowsOfAList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<bool>>("podium");
        QTest::newRow("none") << 0 << QList<bool>{false, false, false};
        QTest::newRow("one") << 1 << QList<bool>{true, false, false};
        QTest::newRow("two") << 2 << QList<bool>{true, true, false};
        QTest::newRow("three") << 3 << QList<bool>{true, true, true};
        QTest::newRow("many") << 12 << QList<bool>{true, true, true};
    }
    void podiumAndRowsOfAList()
    {
        QFETCH(int, count);
        QFETCH(QList<bool>, podium);
        Navigator::Open(PanelId::leaderboardPanel);
        f->board->btnGlobal->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("GetLeaderboardList"))["type"], "normal");
        QVERIFY(f->board->imgGlobalSelected->visible());
        QVERIFY(f->Succeed(QStringLiteral("GetLeaderboardList"), Json{{"leaderboard", Players(count)}}));
        // Two requests are waiting, one from opening the panel and one from the Global tap, and
        // both get the same list. The row count below must still equal count, so a second answer
        // may not double the rows.
        QVERIFY(f->Succeed(QStringLiteral("GetLeaderboardList"), Json{{"leaderboard", Players(count)}}));

        QCOMPARE(f->board->buddyList->count(), count);
        // The podium does not take players out of the list: the first three have rows too. Row 0
        // shows "#1", "Name p1" and "Level 1".
        for (int i = 0; i < count; ++i) {
            QCOMPARE(Row(i)->txtSerialNumber->text(), QStringLiteral("#%1").arg(i + 1));
            QCOMPARE(Row(i)->txtPlayerName->text(), QStringLiteral("Name p%1").arg(i + 1));
            QCOMPARE(Row(i)->txtPlayerLevel->text(), QStringLiteral("Level %1").arg(i + 1));
            QCOMPARE(Row(i)->quality, FacebookPictureQuality::small);
        }
        QCOMPARE(PodiumShown(false), podium);
        const QList<LeaderBoardBuddyRowObject*> places{f->board->rank1PlayerObject, f->board->rank2PlayerObject,
                                                       f->board->rank3PlayerObject};
        // Bounded by count as well as by three, since places without a player are hidden and have
        // nothing to compare.
        for (int i = 0; i < count && i < 3; ++i) {
            QCOMPARE(places.at(i)->txtPlayerName->text(), QStringLiteral("Name p%1").arg(i + 1));
            // The podium asks for the large picture, while the same player's row asks for the
            // small one.
            QCOMPARE(places.at(i)->quality, FacebookPictureQuality::large);
        }
        QCOMPARE(f->board->txtNoDataAvailable->visible(), count == 0);
    }

    // p2 comes second with 998000 chips and again at the end with 5. The list must keep three
    // rows, with p2 still at "#2" but showing the later amount, 5.
    void aPlayerListedTwiceKeepsOneRow()
    {
        Navigator::Open(PanelId::leaderboardPanel);
        Json list = Players(3);
        Json again = Player(2);
        again["chips"] = 5;
        list.push_back(again);
        QVERIFY(f->Succeed(QStringLiteral("GetLeaderboardList"), Json{{"leaderboard", list}}));
        QCOMPARE(f->board->buddyList->count(), 3);
        QCOMPARE(Row(1)->txtSerialNumber->text(), QStringLiteral("#2"));
        QCOMPARE(Row(1)->txtPlayerChips->text(), Utility::GetGameNormalNumberString(qint64(5)));
        // Looking the player up by id must give the very same row object, not an equal copy.
        QCOMPARE(f->board->RowOf(QStringLiteral("p2")), Row(1));
    }

    void picturesAndDotsFollowThePlayer()
    {
        Navigator::Open(PanelId::leaderboardPanel);
        Json list = Json::array(
            {Player(1, "avatar", "online"), Player(2, "avatar", "offline"), Player(3, "avatar", "playing")});
        // Replaces avatar id 3 with 999; the row is then expected to show the picture at index 0,
        // whereas id 1 shows the one at index 1.
        list[2]["avatarId"] = 999;
        QVERIFY(f->Succeed(QStringLiteral("GetLeaderboardList"), Json{{"leaderboard", list}}));
        const QList<AvatarStoreData>& avatars = f->ui.avatarStoreDataList;
        QCOMPARE(Row(0)->imgProfilePicture->picture(), avatars.at(1).sprite);
        QCOMPARE(Row(2)->imgProfilePicture->picture(), avatars.at(0).sprite);
        QCOMPARE(Row(0)->imgStatusOnline->color(), PlayerPicture::StatusColor(QStringLiteral("online")));
        QCOMPARE(Row(1)->imgStatusOnline->color(), PlayerPicture::StatusColor(QStringLiteral("offline")));
        // The status "playing" is expected to give a white dot, unlike the online and offline
        // colours checked above.
        QCOMPARE(Row(2)->imgStatusOnline->color(), QColor(Qt::white));
    }

    void aFailedListIsLeftEmpty()
    {
        Navigator::Open(PanelId::leaderboardPanel);
        QVERIFY(f->Succeed(QStringLiteral("GetLeaderboardList"), Json{{"leaderboard", Players(4)}}));
        f->board->btnGlobal->tap();
        QVERIFY(f->Fail(QStringLiteral("GetLeaderboardList"), QStringLiteral("Leaderboard unavailable")));
        QVERIFY(f->DialogShows(QStringLiteral("Leaderboard unavailable")));
        // The four rows came from the friends list. They must not stay under the Global tab when
        // its own request is refused.
        QCOMPARE(f->board->buddyList->count(), 0);
        QVERIFY(!f->ui.loader()->IsShown());
    }

    void theWeeklyContest_data()
    {
        QTest::addColumn<bool>("lastWeek");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<bool>>("podium");
        QTest::newRow("current week, empty") << false << 0 << QList<bool>{false, false, false};
        QTest::newRow("current week, two") << false << 2 << QList<bool>{true, true, false};
        QTest::newRow("current week, many") << false << 9 << QList<bool>{true, true, true};
        QTest::newRow("last week, three") << true << 3 << QList<bool>{true, true, true};
        QTest::newRow("last week, empty") << true << 0 << QList<bool>{false, false, false};
    }
    void theWeeklyContest()
    {
        QFETCH(bool, lastWeek);
        QFETCH(int, count);
        QFETCH(QList<bool>, podium);
        Navigator::Open(PanelId::leaderboardPanel);
        // An empty friends list turns the normal no-data text on, so the check after the tab
        // change proves that the weekly tab hides it.
        QVERIFY(f->Succeed(QStringLiteral("GetLeaderboardList"), Json{{"leaderboard", Json::array()}}));
        QVERIFY(f->board->txtNoDataAvailable->visible());
        f->board->btnWeeklyContest->tap();
        QVERIFY(!f->board->txtNoDataAvailable->visible());
        QVERIFY(f->board->imgWeeklyContestSelected->visible());
        QVERIFY(f->board->imgCurrentWeekSelected->visible());
        QVERIFY(f->board->panelWeeklyContestPanel->visible());
        QVERIFY(!f->board->panelNormalPanel->visible());
        QCOMPARE(f->LastPayload(QStringLiteral("GetweeklyContestList")),
                 (Json{{"playerId", "p1"}, {"week", "current_week"}}));
        // For the last-week cases the current week is filled first, with three players and an own
        // rank. The later checks then show that leftovers are cleared: "last week, empty" expects
        // no podium although three places were filled just before.
        if (lastWeek) {
            QVERIFY(
                f->Succeed(QStringLiteral("GetweeklyContestList"), Json{{"weeklyContest", Players(3)}, {"rank", 4}}));
            QVERIFY(f->board->panelOwnPlayer->visible());
            f->board->btnLastWeek->tap();
            QCOMPARE(f->LastPayload(QStringLiteral("GetweeklyContestList"))["week"], "last_week");
            QVERIFY(f->board->imgLastWeekSelected->visible());
            QVERIFY(!f->board->imgCurrentWeekSelected->visible());
            QVERIFY(!f->board->isCurrentWeekContest);
        }
        // The two sets of chip fields hold different numbers on purpose: the prize texts must show
        // 5000000 and 1000000, so reading the winnerPosition fields, with 1 to 3, would fail the
        // test.
        const Json contest{{"weeklyContest", Players(count)},    {"rank", 17},
                           {"position1WinChipsAmount", 5000000}, {"position2WinChipsAmount", 2500000},
                           {"position3WinChipsAmount", 1000000}, {"winnerPosition1Chips", 1},
                           {"winnerPosition2Chips", 2},          {"winnerPosition3Chips", 3}};
        QVERIFY(f->Succeed(QStringLiteral("GetweeklyContestList"), contest));
        QCOMPARE(PodiumShown(true), podium);
        QCOMPARE(f->board->txtWeeklyLeaderboardDataNotAvailable->visible(), count == 0);
        QCOMPARE(f->board->txtPosition1WinChips->text(), Utility::GetGameNormalNumberString(qint64(5000000)));
        QCOMPARE(f->board->txtPosition3WinChips->text(), Utility::GetGameNormalNumberString(qint64(1000000)));
        if (count > 0)
            QCOMPARE(f->board->weeklyRank1PlayerObject->quality, FacebookPictureQuality::large);
        // The answer carries rank 17 for either week, so hiding the own line depends on the chosen
        // week and not on a missing rank.
        QCOMPARE(f->board->panelOwnPlayer->visible(), !lastWeek);
        if (!lastWeek) {
            QCOMPARE(f->board->txtOwnRank->text(), QStringLiteral("#17"));
            // Name and chips are not in the contest answer; they match what the fixture set on the
            // user.
            QCOMPARE(f->board->txtOwnName->text(), QStringLiteral("Me Myself"));
            QCOMPARE(f->board->txtOwnChips->text(), Utility::GetGameNormalNumberString(qint64(73500)));
        }
    }

    // Fills the current week's podium, then refuses last week's request. The three places must be
    // hidden, or they would pass for last week's winners.
    void aFailedWeekLeavesThePodiumHidden()
    {
        Navigator::Open(PanelId::leaderboardPanel);
        f->board->btnWeeklyContest->tap();
        QVERIFY(f->Succeed(QStringLiteral("GetweeklyContestList"), Json{{"weeklyContest", Players(3)}}));
        f->board->btnLastWeek->tap();
        QVERIFY(f->Fail(QStringLiteral("GetweeklyContestList"), QStringLiteral("No contest")));
        QVERIFY(f->DialogShows(QStringLiteral("No contest")));
        QCOMPARE(PodiumShown(true), (QList<bool>{false, false, false}));
    }

private:
    std::unique_ptr<LeaderboardFixture> f;
};

// Supplies main() for this test, so no other source linked into the same program may define one.
QTEST_MAIN(TstLeaderboard)
#include "tst_leaderboard.moc"
