// The session and the current table: avatar ids, the picture rule, the fill orders, logout, room
// checks and 64-bit balances.
#include "art/StockPictures.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Every test gets a new Utility, UserManager and TableManager from init(); while they live they
// are what the Instance() functions return. The tests call the setters or one of the Fill
// functions, then compare the getters and, through signals, the order in which values were
// announced.
class TstSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void initialValues();
    void avatarIdIsKeptInRange_data();
    void avatarIdIsKeptInRange();
    void avatarsOfThePanelManager();
    void ownPictureFollowsType_data();
    void ownPictureFollowsType();
    void loginFillsInOrder_data();
    void loginFillsInOrder();
    void balancesBeyond32Bits();
    void staleDownloadIsDropped();
    void logoutKeepsDiamonds();
    void isRoomIdSame_data();
    void isRoomIdSame();
    void joinFillsTable();

private:
    std::unique_ptr<Utility> m_utility;
    std::unique_ptr<UserManager> m_user;
    std::unique_ptr<TableManager> m_table;
    // The avatar list that the session sees. It is fetched through a callback, so a test can
    // change it midway and the session meets the new list at its next lookup.
    QStringList m_avatars;
};

// Three avatars make 0 to 2 the valid ids; the expected values of several tests rest on that.
void TstSession::init()
{
    m_avatars = QStringList{"avatar-0", "avatar-1", "avatar-2"};
    m_utility = std::make_unique<Utility>();
    m_user = std::make_unique<UserManager>();
    // Replaces the session's source of avatars, so these tests need no UIManager.
    m_user->avatarPictures = [this] { return m_avatars; };
    m_table = std::make_unique<TableManager>();
}

void TstSession::cleanup()
{
    // Taken down in the reverse order of init(), so the Utility that downloads pictures outlives
    // the session that asks it for them.
    m_table.reset();
    m_user.reset();
    m_utility.reset();
}

// Pins the state before any login. Other tests rely on it, for instance on an avatar id of 0 and a
// picture type of manual.
void TstSession::initialValues()
{
    QCOMPARE(UserManager::Instance(), m_user.get());
    QCOMPARE(TableManager::Instance(), m_table.get());
    QCOMPARE(m_user->IsFacebookLogin(), false);
    QCOMPARE(m_user->PlayerProfilePictureType(), ProfilePictureType::manual);
    QCOMPARE(m_user->PlayerAvatarId(), 0);
    QCOMPARE(m_user->Chips(), 0);
    QCOMPARE(m_user->Diamonds(), 0);
    QCOMPARE(m_user->XPLevel(), 0);
    QVERIFY(m_user->PlayerId().isEmpty());
    QVERIFY(m_user->ProfilePictureSprite().isEmpty());
    QCOMPARE(m_user->Latitude(), 0.0);
    QVERIFY(m_table->RoomId().isEmpty());
    QCOMPARE(m_table->BootAmount(), 0);
}

// An id outside the list becomes 0 and is not moved to the nearest valid one: with three avatars,
// 3 and 250 both give 0, not 2.
void TstSession::avatarIdIsKeptInRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 2 << 2;
    QTest::newRow("equal to count") << 3 << 0;
    QTest::newRow("far beyond") << 250 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void TstSession::avatarIdIsKeptInRange()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    // Starting from 1, which no row expects, makes sure that the stored value comes from the call
    // under test. The spy is created afterwards and so does not count this first call.
    m_user->SetPlayerAvatarId(1);
    QSignalSpy shown(m_user.get(), &UserManager::profilePictureShown);
    m_user->SetPlayerAvatarId(value);
    QCOMPARE(m_user->PlayerAvatarId(), stored);
    QCOMPARE(shown.count(), 1);
    // The signal carries the picture of the corrected id: for 250 it is "avatar-0".
    QCOMPARE(shown.at(0).at(0).toString(), m_avatars.at(stored));
}

void TstSession::avatarsOfThePanelManager()
{
    // Without a list of its own the session uses the panel manager's avatar store.
    m_user->avatarPictures = nullptr;
    UIManager ui;
    const QList<AvatarStoreData>& avatars = ui.avatarStoreDataList;
    // At least two avatars are needed; with a single one, the last and the first would be the same
    // and the fall back to 0 could not be seen.
    QVERIFY(avatars.size() > 1);
    m_user->SetPlayerProfilePictureType(ProfilePictureType::avatar);
    m_user->SetPlayerAvatarId(avatars.size() - 1);
    QCOMPARE(m_user->PlayerAvatarId(), avatars.size() - 1);
    QCOMPARE(m_user->PlayerProfilePictureSprite(), avatars.last().sprite);
    // The count itself is one past the last valid id, so the session falls back to the first
    // avatar.
    m_user->SetPlayerAvatarId(avatars.size());
    QCOMPARE(m_user->PlayerAvatarId(), 0);
    QCOMPARE(m_user->PlayerProfilePictureSprite(), avatars.first().sprite);
}

// The type is passed as int because the enum is then not needed as a test data type; the test
// casts it back.
void TstSession::ownPictureFollowsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shrinkList");
    QTest::addColumn<QString>("picture");
    QTest::newRow("manual shows the download") << int(ProfilePictureType::manual) << false << "downloaded";
    QTest::newRow("fb shows the download") << int(ProfilePictureType::fb) << false << "downloaded";
    QTest::newRow("avatar shows the avatar") << int(ProfilePictureType::avatar) << false << "avatar-2";
    QTest::newRow("avatar beyond the list shows avatar 0") << int(ProfilePictureType::avatar) << true << "avatar-0";
}

// The session holds a chosen avatar and a downloaded picture at the same time, and the type alone
// decides which of them is shown.
void TstSession::ownPictureFollowsType()
{
    QFETCH(int, type);
    QFETCH(bool, shrinkList);
    QFETCH(QString, picture);
    m_user->SetPlayerAvatarId(2);
    m_user->SetPlayerProfilePictureType(static_cast<ProfilePictureType>(type));
    m_user->SetProfilePictureSprite(QStringLiteral("downloaded"));
    // Shortened after id 2 was accepted, so the stored id now lies outside a list of two. The
    // range has to be checked again when the picture is read, which gives "avatar-0".
    if (shrinkList)
        m_avatars = QStringList{"avatar-0", "avatar-1"};
    QCOMPARE(m_user->PlayerProfilePictureSprite(), picture);
}

// The session starts at avatar 1 and the login brings 2, so the expected id tells whether the
// login's value was used. Texts other than "manual" and "fb" count as avatar.
void TstSession::loginFillsInOrder_data()
{
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("avatarId");
    QTest::newRow("manual keeps the avatar") << "manual" << int(ProfilePictureType::manual) << 1;
    QTest::newRow("fb keeps the avatar") << "fb" << int(ProfilePictureType::fb) << 1;
    QTest::newRow("avatar sets it") << "avatar" << int(ProfilePictureType::avatar) << 2;
    QTest::newRow("unknown text is an avatar") << "gravatar" << int(ProfilePictureType::avatar) << 2;
    QTest::newRow("empty text is an avatar") << "" << int(ProfilePictureType::avatar) << 2;
}

// Checks the final values as well as the sequence of signals, since listeners to a signal may
// already read other values of the session.
void TstSession::loginFillsInOrder()
{
    QFETCH(QString, typeText);
    QFETCH(int, type);
    QFETCH(int, avatarId);
    // Set before the connections are made, so the picture signal from this call is not recorded in
    // the order.
    m_user->SetPlayerAvatarId(1);

    QStringList order;
    connect(m_user.get(), &UserManager::chipsChanged, this, [&] { order << "chips"; });
    connect(m_user.get(), &UserManager::diamondsChanged, this, [&] { order << "diamonds"; });
    connect(m_user.get(), &UserManager::xpLevelChanged, this, [&] {
        // The login values before the level are already in place.
        QCOMPARE(m_user->FbPlayerId(), QStringLiteral("fb-7"));
        QVERIFY(m_user->IsFacebookLogin());
        order << "level";
    });
    connect(m_user.get(), &UserManager::profilePictureShown, this, [&] { order << "picture"; });

    LoginFill login;
    login.playerId = "p1";
    login.userId = "1001";
    login.username = "asha";
    login.name = "Asha";
    login.chips = 5000;
    login.diamonds = 12;
    login.xpLevel = 4;
    login.profilePictureType = typeText;
    login.profilePictureUrl = "me.png";
    login.avatarId = 2;
    // The second argument marks a Facebook login and the third is the Facebook player id; the
    // level handler above finds both already set.
    m_user->FillFromLogin(login, true, "fb-7");

    QCOMPARE(m_user->PlayerId(), QStringLiteral("p1"));
    QCOMPARE(m_user->UserId(), QStringLiteral("1001"));
    QCOMPARE(m_user->Username(), QStringLiteral("asha"));
    QCOMPARE(m_user->Name(), QStringLiteral("Asha"));
    // GetUserName() returns the display name "Asha", not the login name "asha".
    QCOMPARE(m_user->GetUserName(), QStringLiteral("Asha"));
    QCOMPARE(m_user->Chips(), 5000);
    QCOMPARE(m_user->Diamonds(), 12);
    QCOMPARE(m_user->XPLevel(), 4);
    QCOMPARE(m_user->ProfilePictureUrl(), QStringLiteral("me.png"));
    QCOMPARE(int(m_user->PlayerProfilePictureType()), type);
    QCOMPARE(m_user->PlayerAvatarId(), avatarId);
    QStringList expected{"chips", "diamonds", "level"};
    // The picture is announced only when the login sets the avatar id, and then after the level;
    // manual and fb end with the level.
    if (type == int(ProfilePictureType::avatar))
        expected << "picture";
    QCOMPARE(order, expected);
}

void TstSession::balancesBeyond32Bits()
{
    // Larger than 2147483647, the highest signed 32-bit value. Cut to 32 bits it would read
    // -1294967296.
    const qint64 big = Q_INT64_C(3000000000);
    QSignalSpy chips(m_user.get(), &UserManager::chipsChanged);
    LoginFill login;
    login.chips = big;
    login.profilePictureType = "avatar";
    m_user->FillFromLogin(login, false, QString());
    QCOMPARE(m_user->Chips(), big);
    // The signal's argument has to be 64-bit too, not only the stored balance, because listeners
    // take the amount from there.
    QCOMPARE(chips.at(0).at(0).toLongLong(), big);

    JoinFill join;
    join.bootAmount = big;
    join.chaalLimit = big * 2;
    join.potLimit = Q_INT64_C(9000000000000);
    m_table->FillFromJoin(join);
    QCOMPARE(m_table->BootAmount(), big);
    QCOMPARE(m_table->ChaalLimit(), big * 2);
    QCOMPARE(m_table->PotLimit(), Q_INT64_C(9000000000000));
}

// Setting the type to manual starts a download of the current picture URL. The first half lets it
// finish; the second changes the type while it is under way, after which its result must no longer
// be applied.
void TstSession::staleDownloadIsDropped()
{
    // No server address: the download fails and would show the default picture.
    QSignalSpy finished(m_utility.get(), &Utility::pictureDownloadFinished);
    m_user->SetProfilePictureUrl("me.png");
    m_user->SetPlayerProfilePictureType(ProfilePictureType::manual);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(m_user->ProfilePictureSprite(), StockPictures::spriteDefaultProfilePicture);

    // Cleared so that the outcome is visible: a result that is applied would put the default
    // picture here, and a dropped one leaves it empty.
    m_user->SetProfilePictureSprite(QString());
    // Setting the same type again starts another download. The switch to avatar follows before the
    // event loop runs, so that download is outdated when it ends.
    m_user->SetPlayerProfilePictureType(ProfilePictureType::manual);
    m_user->SetPlayerProfilePictureType(ProfilePictureType::avatar);
    // Waits for the second download to end before looking; an empty picture before that would only
    // show that nothing had arrived yet.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    QVERIFY(m_user->ProfilePictureSprite().isEmpty());
}

// ResetData() is a partial reset. Chips, the Facebook flag, the player id and both names are
// cleared, while the diamonds, the level, the user id, the Facebook player id and the avatar stay.
void TstSession::logoutKeepsDiamonds()
{
    LoginFill login;
    login.playerId = "p1";
    login.username = "asha";
    login.name = "Asha";
    login.userId = "1001";
    login.chips = 700;
    login.diamonds = 9;
    login.xpLevel = 3;
    login.profilePictureType = "avatar";
    login.avatarId = 1;
    m_user->FillFromLogin(login, true, "fb-7");

    // Created after the login so that its single signal, with the value 0, belongs to the reset.
    QSignalSpy chips(m_user.get(), &UserManager::chipsChanged);
    m_user->ResetData();
    QCOMPARE(chips.count(), 1);
    QCOMPARE(chips.at(0).at(0).toLongLong(), 0);
    QCOMPARE(m_user->Chips(), 0);
    QVERIFY(!m_user->IsFacebookLogin());
    QVERIFY(m_user->PlayerId().isEmpty());
    QVERIFY(m_user->Username().isEmpty());
    QVERIFY(m_user->Name().isEmpty());
    QCOMPARE(m_user->Diamonds(), 9);
    QCOMPARE(m_user->XPLevel(), 3);
    QCOMPARE(m_user->UserId(), QStringLiteral("1001"));
    QCOMPARE(m_user->FbPlayerId(), QStringLiteral("fb-7"));
    QCOMPARE(m_user->PlayerAvatarId(), 1);
}

// A message without a room id counts as meant for the current table, whether or not one is joined.
// Any other id must match exactly, including its case, and so never matches while no table is
// joined.
void TstSession::isRoomIdSame_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("same");
    QTest::newRow("no room id, at a table") << "room-1"
                                            << "" << true;
    QTest::newRow("no room id, no table") << ""
                                          << "" << true;
    QTest::newRow("same table") << "room-1"
                                << "room-1" << true;
    QTest::newRow("other table") << "room-1"
                                 << "room-2" << false;
    QTest::newRow("any table, none joined") << ""
                                            << "room-2" << false;
    QTest::newRow("case matters") << "room-1"
                                  << "ROOM-1" << false;
}

void TstSession::isRoomIdSame()
{
    QFETCH(QString, current);
    QFETCH(QString, message);
    QFETCH(bool, same);
    m_table->SetRoomId(current);
    QCOMPARE(m_table->IsRoomIdSame(message), same);
}

// Each field gets its own value, apart from the ones already compared elsewhere, so that two
// swapped assignments in FillFromJoin() would show.
void TstSession::joinFillsTable()
{
    QSignalSpy dealer(m_table.get(), &TableManager::dealerIdChanged);
    JoinFill join;
    join.roomId = "room-9";
    join.bootAmount = 100;
    join.chaalLimit = 12800;
    join.potLimit = 102400;
    join.maxBlind = 4;
    join.dealerPic = 3;
    join.minBlind = 1;
    join.tableSpeed = "fast";
    join.noOfPlayers = 7;
    join.tableType = "hukum";
    join.tableLogo = "logo2";
    join.typeOfTable = "no limit";
    join.tableNumber = "42";
    m_table->FillFromJoin(join);
    QCOMPARE(m_table->RoomId(), QStringLiteral("room-9"));
    QCOMPARE(m_table->MaxBlind(), 4);
    QCOMPARE(m_table->DealerId(), 3);
    QCOMPARE(m_table->MinBlind(), 1);
    QCOMPARE(m_table->TableSpeed(), QStringLiteral("fast"));
    QCOMPARE(m_table->NoOfPlayer(), 7);
    QCOMPARE(m_table->TableType(), QStringLiteral("hukum"));
    QCOMPARE(m_table->TableLogo(), QStringLiteral("logo2"));
    QCOMPARE(m_table->TypeOfTableString(), QStringLiteral("no limit"));
    QCOMPARE(m_table->TableNumberString(), QStringLiteral("42"));
    // The dealer is announced once per join, with the id taken from dealerPic.
    QCOMPARE(dealer.count(), 1);
    QCOMPARE(dealer.at(0).at(0).toInt(), 3);

    // Leaving forgets only the room id.
    m_table->ResetData();
    QVERIFY(m_table->RoomId().isEmpty());
    // The previous table's other values stay readable after leaving, so an empty room id, not a
    // zero boot amount, is what tells that no table is joined.
    QCOMPARE(m_table->BootAmount(), 100);
    QCOMPARE(m_table->TableNumberString(), QStringLiteral("42"));
}

QTEST_MAIN(TstSession)
#include "tst_session.moc"
