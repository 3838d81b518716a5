// End to end against the local game server: the table screen of the real client binary,
// offscreen, driven through its automation channel. Quick play seats the player at the bottom
// with the bots around; standing up and sitting at another place turns the table so that the
// player is at the bottom again; leaving returns to the lobby; a private seven-seat table is
// photographed mid-round.
#include "support/E2eHarness.h"

#include <QImage>
#include <QPointF>

#include <memory>

using e2e::Client;
using e2e::kWait;

namespace {

// A name no bot of the local server carries, so the own seat is told apart by its name.
const QString kName = QStringLiteral("Zoya");
const QString kUsername = QStringLiteral("tabletester");
const QString kPassword = QStringLiteral("secret123");

const QString kSlot = QStringLiteral("PlayerPanel/transformPlayerPanel");
const QString kSeatName = QStringLiteral("TeenPattiPlayer/txtName");

// The name drawn in every slot ("" for an empty place).
QStringList SeatNames(Client& client, int slotCount)
{
    QStringList names;
    for (int slot = 0; slot < slotCount; ++slot)
        names.append(client.Visible(kSeatName, slot) ? client.Text(kSeatName, slot) : QString());
    return names;
}

int Occupied(const QStringList& names)
{
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const QString& n) { return !n.isEmpty(); }));
}

QPointF SlotPosition(Client& client, int slot)
{
    const e2e::Json node = client.Get(kSlot, slot);
    return {node.value("x", -1.0), node.value("y", -1.0)};
}

// The own player in slot 0 and nowhere else, with at least `others` players around.
bool OwnAtBottom(Client& client, int slotCount, int others)
{
    const QStringList names = SeatNames(client, slotCount);
    return names.at(0) == kName && names.count(kName) == 1 && Occupied(names) >= 1 + others;
}

// A round is under way: the own seat holds its cards and some seat's turn timer runs.
bool MidRound(Client& client, int slotCount)
{
    if (!client.Visible(QStringLiteral("TeenPattiPlayer/playerCard0"), 0))
        return false;
    for (int slot = 0; slot < slotCount; ++slot)
        if (client.Visible(QStringLiteral("TeenPattiPlayer/imgPlayerTurnTimer"), slot))
            return true;
    return false;
}

} // namespace

class TstTableE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quickPlaySeatsTheOwnPlayerAtTheBottom();
    void standUpAndSitAtAnotherPlace();
    void leaveReturnsToTheLobby();
    void sevenSeatTableMidRound();
    void cleanupTestCase();

private:
    e2e::LocalServer m_server;
    std::unique_ptr<Client> m_client;
    int m_slots = 0;
};

void TstTableE2E::initTestCase()
{
    QVERIFY2(QFile::exists(Client::Binary()), qPrintable(Client::Binary()));
    QVERIFY2(m_server.Start(), qPrintable(m_server.Error()));
    QVERIFY2(m_server.Register(kName, kUsername, kPassword), qPrintable(m_server.Error()));
    m_client = std::make_unique<Client>();
    QVERIFY(m_client->Start(m_server.BaseUrl()));
    QVERIFY2(m_client->LogIn(kUsername, kPassword), qPrintable(m_client->Shown().join(QLatin1Char(' '))));
}

void TstTableE2E::cleanupTestCase()
{
    m_client.reset();
    m_server.Stop();
}

void TstTableE2E::quickPlaySeatsTheOwnPlayerAtTheBottom()
{
    Client& client = *m_client;
    QVERIFY(client.Tap(QStringLiteral("LobbyPanel/btnQuickPlay")));
    QTRY_VERIFY_WITH_TIMEOUT(client.Settled(QStringLiteral("GamePanel")), kWait);
    QVERIFY(!client.IsShown(QStringLiteral("LobbyPanel")));
    m_slots = client.Count(kSlot);
    QVERIFY2(m_slots == 5 || m_slots == 7, qPrintable(QString::number(m_slots)));

    // The bots join the person within a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(OwnAtBottom(client, m_slots, 2), kWait);
    QVERIFY(!client.Text(QStringLiteral("TeenPattiPlayer/txtPlayerChips"), 0).isEmpty());
    QVERIFY(client.Text(QStringLiteral("GamePanel/txtTableNumber")).startsWith(QStringLiteral("Table #")));
    // Seated: the stand-up, chat and tip buttons, and invitations on the empty places.
    QVERIFY(client.Visible(QStringLiteral("GamePanel/btnStandUp")));
    QVERIFY(client.Visible(QStringLiteral("GamePanel/btnChat")));
    QVERIFY(client.Visible(QStringLiteral("GamePanel/btnTip")));
    const QStringList names = SeatNames(client, m_slots);
    for (int slot = 1; slot < m_slots; ++slot) {
        if (names.at(slot).isEmpty()) {
            QVERIFY2(client.Visible(QStringLiteral("PlayerPanel/btnInvite"), slot), qPrintable(QString::number(slot)));
            QVERIFY(!client.Visible(QStringLiteral("PlayerPanel/btnSitHere"), slot));
        }
    }

    // Slot 0 is the lowest place; the others stand above it, on both sides.
    const QPointF own = SlotPosition(client, 0);
    int left = 0;
    int right = 0;
    for (int slot = 1; slot < m_slots; ++slot) {
        const QPointF other = SlotPosition(client, slot);
        QVERIFY2(other.y() < own.y(), qPrintable(QStringLiteral("slot %1 at y %2, own at %3")
                                                     .arg(slot).arg(other.y()).arg(own.y())));
        left += other.x() < own.x();
        right += other.x() > own.x();
    }
    QVERIFY(left > 0 && right > 0);
}

void TstTableE2E::standUpAndSitAtAnotherPlace()
{
    Client& client = *m_client;
    QVERIFY(m_slots > 0);
    // Stand up while a round runs: a table that has no person left between rounds sends its bots
    // away, and the bots are what shows the table turning.
    QTRY_VERIFY_WITH_TIMEOUT(client.Visible(QStringLiteral("TeenPattiPlayer/playerCard0"), 0), kWait);
    QVERIFY(client.Tap(QStringLiteral("GamePanel/btnStandUp")));
    QVERIFY(client.Confirm());
    QTRY_VERIFY_WITH_TIMEOUT(!client.Visible(kSeatName, 0) && !client.IsShown(QStringLiteral("loader")), kWait);
    QVERIFY(!client.Visible(QStringLiteral("GamePanel/btnChat")));
    QVERIFY(!client.Visible(QStringLiteral("GamePanel/btnTip")));
    // A second tap on stand-up asks nothing.
    QVERIFY(client.Tap(QStringLiteral("GamePanel/btnStandUp")));
    QVERIFY(!client.IsShown(QStringLiteral("messagePopupPanel")));

    // Watching: every empty place offers its seat, and the others keep their places.
    const QStringList before = SeatNames(client, m_slots);
    QVERIFY2(before.count(kName) == 0, qPrintable(before.join(QLatin1Char(','))));
    QVERIFY2(Occupied(before) >= 2, qPrintable(before.join(QLatin1Char(','))));
    int chosen = -1;
    for (int slot = 0; slot < m_slots; ++slot) {
        if (!before.at(slot).isEmpty())
            continue;
        QVERIFY2(client.Visible(QStringLiteral("PlayerPanel/btnSitHere"), slot), qPrintable(QString::number(slot)));
        QVERIFY(!client.Visible(QStringLiteral("PlayerPanel/btnInvite"), slot));
        if (slot > 0 && chosen < 0)
            chosen = slot;
    }
    QVERIFY2(chosen > 0, qPrintable(before.join(QLatin1Char(','))));

    // Sitting at another place: the own player is drawn at the bottom again and the table turns
    // with it, each other player moving back by the chosen slot.
    QVERIFY(client.Tap(QStringLiteral("PlayerPanel/btnSitHere"), chosen));
    QTRY_VERIFY_WITH_TIMEOUT(OwnAtBottom(client, m_slots, Occupied(before)) && !client.IsShown(QStringLiteral("loader")),
                             kWait);
    const QStringList after = SeatNames(client, m_slots);
    for (int slot = 0; slot < m_slots; ++slot) {
        if (before.at(slot).isEmpty())
            continue;
        const int turned = (slot - chosen + m_slots) % m_slots;
        QVERIFY2(after.at(turned) == before.at(slot),
                 qPrintable(QStringLiteral("before %1, after %2, sat at slot %3")
                                .arg(before.join(QLatin1Char(',')), after.join(QLatin1Char(','))).arg(chosen)));
    }
    QVERIFY(client.Visible(QStringLiteral("GamePanel/btnChat")));
    QVERIFY(client.Visible(QStringLiteral("GamePanel/btnTip")));
}

void TstTableE2E::leaveReturnsToTheLobby()
{
    Client& client = *m_client;
    QVERIFY(client.IsShown(QStringLiteral("GamePanel")));
    QVERIFY(client.BackToLobby());
    QVERIFY(!client.IsShown(QStringLiteral("GamePanel")));
    const QStringList log = client.Log();
    QVERIFY(std::any_of(log.begin(), log.end(), [](const QString& line) {
        return line.contains(QStringLiteral("Response of LeaveTable")) && line.contains(QStringLiteral("success"));
    }));
}

void TstTableE2E::sevenSeatTableMidRound()
{
    Client& client = *m_client;
    QVERIFY(client.Settled(QStringLiteral("LobbyPanel")));
    QVERIFY(client.Tap(QStringLiteral("LobbyPanel/btnCreatePrivateTable")));
    QTRY_VERIFY_WITH_TIMEOUT(client.Settled(QStringLiteral("CreatePrivateTable")), kWait);
    QVERIFY(client.Tap(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer7")));
    QVERIFY(client.Get(QStringLiteral("CreatePrivateTable/toggleNoOfPlayer7")).value("checked", false));
    QVERIFY(client.Tap(QStringLiteral("CreatePrivateTable/btnCreateTable")));
    QTRY_VERIFY_WITH_TIMEOUT(client.Settled(QStringLiteral("GamePanel")), kWait);
    QCOMPARE(client.Count(kSlot), 7);

    QTRY_VERIFY_WITH_TIMEOUT(OwnAtBottom(client, 7, 2) && MidRound(client, 7), kWait);
    const QString file = Client::ScreenshotFile(QStringLiteral("table7"));
    QFile::remove(file);
    QVERIFY(client.Screenshot(QStringLiteral("table7")));
    const QImage picture(file);
    QVERIFY2(!picture.isNull(), qPrintable(file));
    QVERIFY(picture.width() > picture.height());

    QVERIFY(client.BackToLobby());
}

QTEST_MAIN(TstTableE2E)
#include "tst_table_e2e.moc"
