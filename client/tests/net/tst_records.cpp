// Reading server records and acknowledgements: initial values of absent keys (with the records'
// own exceptions), keys of the wrong JSON type, text read as booleans, the last element of an
// acknowledgement, and the enumerations that travel as names.

#include "net/EnumNames.h"
#include "net/EventResponse.h"
#include "net/LobbyRecords.h"
#include "net/MiniGameRecords.h"
#include "net/SessionRecords.h"
#include "net/StoreRecords.h"
#include "net/TableRecords.h"

#include <QTest>

#include <functional>

using Check = std::function<void()>;
// Puts Check into Qt's meta-type system so that a test table column can hold one and QFETCH can
// take it back out. The macro has to stand at global scope, which is why the alias is outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Check)

namespace {

// Unwraps the optional so that each check can work on a plain record. Text that does not parse is
// a mistake in the test itself, so it ends the whole run instead of failing one row.
template <typename T>
T Read(const char* text)
{
    const std::optional<T> record = FromJsonText<T>(std::string(text));
    if (!record)
        qFatal("test JSON does not parse: %s", text);
    return *record;
}

} // namespace

class TstRecords : public QObject
{
    Q_OBJECT

private slots:
    void absentKeys_data();
    void absentKeys();
    void wrongTypes_data();
    void wrongTypes();
    void textReadAsBoolean_data();
    void textReadAsBoolean();
    void lowChipsNeedsCapitalID();
    void acknowledgement_data();
    void acknowledgement();
    void pushedEventIsTheBareRecord();
    void enumsComparedByName();
    void buddyUseIdText();
};

// The rows read different record types, so no common set of value columns would fit. Each row
// therefore carries its own check as a lambda. A failed QCOMPARE inside it returns from the lambda
// only, which is enough because absentKeys() does nothing after the call.
void TstRecords::absentKeys_data()
{
    QTest::addColumn<Check>("check");
    QTest::newRow("PreBet chaal and blind are -1") << Check([] {
        // The one list element has only a playerId, so all three amounts come from initial values:
        // isPack starts at 0, the other two at -1. A reader that zeroed every absent number would
        // fail here.
        const auto turn = Read<TurnPlayerResponse>(R"({"defaultButtons":[{"playerId":"p1"}]})");
        QCOMPARE(turn.defaultButtons.size(), 1);
        QCOMPARE(turn.defaultButtons[0].isPack, 0);
        QCOMPARE(turn.defaultButtons[0].isChaal, -1);
        QCOMPARE(turn.defaultButtons[0].isBlind, -1);
        // The whole sideshow key is absent, and the nested record still exists with empty ids.
        QVERIFY(turn.sideshow.fromPlayerId.isEmpty() && turn.sideshow.toPlayerId.isEmpty());
    });
    QTest::newRow("lucky draw selection on, 100 cards") << Check([] {
        const auto game = Read<LuckyDrawGameResponse>("{}");
        QVERIFY(game.enableCardsSelection);
        QCOMPARE(game.maxGamePlayCount, 100);
        QCOMPARE(game.gamePlayCount, 0);
        // The second record shares the unusual initial values. Reading gamePlayCount as 4 must
        // leave its absent neighbours at true and 100.
        const auto join = Read<JoinLuckyDrawGameResponse>(R"({"gamePlayCount":4})");
        QVERIFY(join.enableCardsSelection);
        QCOMPARE(join.maxGamePlayCount, 100);
        QCOMPARE(join.gamePlayCount, 4);
    });
    QTest::newRow("store pack is a special offer") << Check([] {
        const auto offers = Read<GetSpecialOfferResult>(R"({"specialOffers":[{"price":"$1"}]})");
        QCOMPARE(offers.specialOffers.size(), 1);
        // This flag starts as true even inside a list element, while isPlusSign beside it starts
        // as false.
        QVERIFY(offers.specialOffers[0].isSpecialOffer);
        QVERIFY(!offers.specialOffers[0].isPlusSign);
        QCOMPARE(offers.specialOffers[0].price, QStringLiteral("$1"));
    });
    QTest::newRow("login without room is at no table") << Check([] {
        const auto login = Read<LoginResponse>(R"({"playerId":"p1","chips":20})");
        QVERIFY(login.room.roomId.isEmpty());
        QVERIFY(login.room.namespaceString.isEmpty());
        QCOMPARE(login.chips, 20);
    });
    QTest::newRow("buddy without room is at no table") << Check([] {
        // Here the room is present but has no roomId. An empty roomId is what stands for "no
        // table", even when other room fields are filled.
        const auto buddy = Read<BuddyListObject>(R"({"room":{"namespaceString":"g1"}})");
        QVERIFY(buddy.room.roomId.isEmpty());
        QCOMPARE(buddy.room.namespaceString, QStringLiteral("g1"));
        QVERIFY(!buddy.isAlreadyBuddy);
    });
    QTest::newRow("keys match exactly") << Check([] {
        // Three near misses: a capital P, a small "id", and a trailing blank. None may be taken
        // for playerId or roomId.
        const auto left = Read<PlayerLeftResponse>(R"({"PlayerId":"x","roomid":"y","playerId ":"z"})");
        QVERIFY(left.playerId.isEmpty() && left.roomId.isEmpty());
    });
    QTest::newRow("login balance above 32 bits") << Check([] {
        // 3000000000 is above 2147483647, the largest signed 32-bit value, so the balance needs a
        // 64-bit field to arrive unchanged.
        const auto login = Read<LoginResponse>(R"({"chips":3000000000,"diamonds":7})");
        QCOMPARE(login.chips, Q_INT64_C(3000000000));
        QCOMPARE(login.diamonds, 7);
    });
}

void TstRecords::absentKeys()
{
    QFETCH(Check, check);
    check();
}

void TstRecords::wrongTypes_data()
{
    QTest::addColumn<Check>("check");
    QTest::newRow("scalars of the wrong type keep initial values") << Check([] {
        // One mismatch per key, with playerName, packed and giftId as valid neighbours that must
        // still be read. Nothing is converted: "100" does not become 100, 1 does not become true,
        // and 2.5 is not cut to 2. Out-of-range numbers are not wrapped either: 9999999999 cut to
        // 32 bits would be 1410065407, and 18446744073709551615 taken as signed 64-bit would be
        // -1, yet both fields stay 0.
        const auto seat = Read<PlayerInfoResponse>(
            R"({"id":5,"status":null,"playerName":"Asha","chips":"100","blind":1,"packed":true,
                "seatIndex":2.5,"avatarId":9999999999,"giftId":-3,"betAmount":18446744073709551615})");
        QVERIFY(seat.id.isEmpty() && seat.status.isEmpty());
        QCOMPARE(seat.playerName, QStringLiteral("Asha"));
        QCOMPARE(seat.chips, 0);
        QVERIFY(!seat.blind);
        QVERIFY(seat.packed);
        QCOMPARE(seat.seatIndex, 0);
        QCOMPARE(seat.avatarId, 0);
        QCOMPARE(seat.giftId, -3);
        QCOMPARE(seat.betAmount, 0);
    });
    QTest::newRow("numbers of a floating field") << Check([] {
        // 1e300 is finite as a double but far above the float limit of about 3.4e38, so the field
        // stays 0 instead of becoming infinite. The largest qint64 must be read as an integer,
        // since a detour through double would round it up to 2^63.
        const auto tip = Read<TipToDealerResponse>(R"({"tipAmount":1e300,"playerChips":9223372036854775807})");
        QCOMPARE(tip.tipAmount, 0.0f);
        QCOMPARE(tip.playerChips, std::numeric_limits<qint64>::max());
        // A whole number is accepted for a floating field: 23 gives 23.0.
        const auto geo = Read<IpAPICallResponse>(R"({"latitude":23,"longitude":-72.5,"ip":"198.51.100.2"})");
        QCOMPARE(geo.latitude, 23.0);
        QCOMPARE(geo.longitude, -72.5);
        QCOMPARE(geo.ip, QStringLiteral("198.51.100.2"));
    });
    QTest::newRow("list elements of the wrong type are skipped") << Check([] {
        // Skipped elements leave no gap. Of the four winners, 7 and "x" drop out, so p2 moves from
        // position 3 to index 1. The same holds one level down, where 5 and null vanish from the
        // cards.
        const auto finish = Read<GameFinishResponse>(
            R"({"winners":[{"playerId":"p1","cards":["AS",5,"KH",null]}, 7, "x", {"playerId":"p2"}],"roomId":"r"})");
        QCOMPARE(finish.winners.size(), 2);
        QCOMPARE(finish.winners[0].cards, QStringList({"AS", "KH"}));
        QCOMPARE(finish.winners[1].playerId, QStringLiteral("p2"));
        QCOMPARE(finish.roomId, QStringLiteral("r"));
        // Numbers in a list are held to the same rule as single fields: "200" is not converted and
        // 300.5 is not rounded, so only 100 and 400 remain.
        const auto boots = Read<NoLimitBootResponse>(R"({"boot":[100, "200", 300.5, 400]})");
        QCOMPARE(boots.boot, QList<qint64>({100, 400}));
    });
    QTest::newRow("nested record and list of the wrong type") << Check([] {
        // A nested record of the wrong type must not stop the keys beside it from being read.
        const auto login = Read<LoginResponse>(R"({"room":"r1","name":"Asha"})");
        QVERIFY(login.room.roomId.isEmpty());
        QCOMPARE(login.name, QStringLiteral("Asha"));
        // A single object where a list belongs is not wrapped into a list of one.
        const auto list = Read<PlayerInfoListResponse>(R"({"result":{"id":"p1"},"roomId":"r"})");
        QVERIFY(list.result.isEmpty());
        QCOMPARE(list.roomId, QStringLiteral("r"));
    });
    QTest::newRow("a value that is not an object gives initial values") << Check([] {
        // FromJson takes a parsed value and returns the record directly, without an optional, so a
        // value of the wrong kind shows up only as a record full of initial values.
        const auto draw = FromJson<LuckyDrawGameResponse>(Json::array({1, 2}));
        QCOMPARE(draw.maxGamePlayCount, 100);
        QVERIFY(draw.enableCardsSelection);
    });
}

void TstRecords::wrongTypes()
{
    QFETCH(Check, check);
    check();
}

void TstRecords::textReadAsBoolean_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("isAlreadyBuddy");
    QTest::newRow("True") << QByteArray(R"({"isAlreadyBuddy":"True"})") << true;
    QTest::newRow("true") << QByteArray(R"({"isAlreadyBuddy":"true"})") << true;
    QTest::newRow("false") << QByteArray(R"({"isAlreadyBuddy":"false"})") << false;
    // Blanks around the word are ignored along with letter case, so " TRUE " counts as true.
    QTest::newRow("blanks around") << QByteArray(R"({"isAlreadyBuddy":" TRUE "})") << true;
    // Only the word true counts; other text gives false and is no error.
    QTest::newRow("other text") << QByteArray(R"({"isAlreadyBuddy":"yes"})") << false;
    QTest::newRow("absent") << QByteArray("{}") << false;
}

void TstRecords::textReadAsBoolean()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, isAlreadyBuddy);
    // The optional is dereferenced unchecked, so every row must hold valid JSON. The cast gives
    // QCOMPARE two operands of type bool.
    QCOMPARE(bool(FromJsonText<BuddyListObject>(json)->isAlreadyBuddy), isAlreadyBuddy);
    // The flash sale flag is text in any letter case too.
    QVERIFY(Read<PlayerProfileResponse>(R"({"flashpopup":"TRUE"})").IsFlashPopup());
    QVERIFY(!Read<PlayerProfileResponse>(R"({"flashpopup":"1"})").IsFlashPopup());
}

// This record spells its keys roomID and playerID, unlike the roomId and playerId of the other
// records here. "Correcting" the spelling would leave both ids empty without any error, as the
// first half shows.
void TstRecords::lowChipsNeedsCapitalID()
{
    const auto lower = Read<LowChips>(R"({"roomId":"r1","playerId":"p1","message":"Not enough chips"})");
    QVERIFY(lower.roomID.isEmpty());
    QVERIFY(lower.playerID.isEmpty());
    QCOMPARE(lower.message, QStringLiteral("Not enough chips"));
    const auto capital = Read<LowChips>(R"({"roomID":"r1","playerID":"p1"})");
    QCOMPARE(capital.roomID, QStringLiteral("r1"));
    QCOMPARE(capital.playerID, QStringLiteral("p1"));
}

// The decoded column tells two outcomes apart: no answer at all, and an answer filled with initial
// values. In rows where decoded is false, the last two columns are not compared.
void TstRecords::acknowledgement_data()
{
    QTest::addColumn<QByteArray>("args");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("namespaceText");

    const QByteArray envelope = R"({"status":"success","message":"ok","result":{"namespaceText":"game_1"}})";
    QTest::newRow("object element") << "[" + envelope + "]" << true << true << "game_1";
    // Builds an array whose element is the envelope as a JSON string, so the decoder has to parse
    // a second time. Escaping the quotes is enough because the envelope contains no backslashes.
    QTest::newRow("text element") << QByteArray(R"([")") + QByteArray(envelope).replace("\"", "\\\"") + "\"]" << true
                                  << true << "game_1";
    QTest::newRow("several elements, last one read")
        << QByteArray(R"([{"status":"fail"}, "x", )") + envelope + "]" << true << true << "game_1";
    // The successful envelope comes first and is ignored; the last element has no result, so the
    // text is empty.
    QTest::newRow("last element decides")
        << "[" + envelope + R"(, {"status":"fail","message":"no"}])" << true << false << "";
    // "Success" with a capital is no success, but the result is still read and gives "g".
    QTest::newRow("status compared exactly")
        << QByteArray(R"([{"status":"Success","result":{"namespaceText":"g"}}])") << true << false << "g";
    // There is no falling back to an earlier element: the valid first envelope does not rescue a
    // broken last one.
    QTest::newRow("text that is not JSON is dropped")
        << QByteArray(R"([{"status":"success"}, "{oops"])") << false << false << "";
    QTest::newRow("empty arguments are dropped") << QByteArray("[]") << false << false << "";
    QTest::newRow("arguments that are not an array") << QByteArray(R"({"status":"success"})") << false << false << "";
    // 42 is valid JSON, so it decodes, but with no status it cannot be a success.
    QTest::newRow("a number is an envelope without status") << QByteArray("[42]") << true << false << "";
    // Success depends on the status alone; a result of the wrong type just keeps its initial
    // value.
    QTest::newRow("result of the wrong type")
        << QByteArray(R"([{"status":"success","result":"game_1"}])") << true << true << "";
}

void TstRecords::acknowledgement()
{
    QFETCH(QByteArray, args);
    QFETCH(bool, decoded);
    QFETCH(bool, success);
    QFETCH(QString, namespaceText);
    // The outer text parses in every row. In the "{oops" row the broken JSON sits inside a valid
    // string, so it fails later, in Ack::Decode.
    const std::optional<Json> json = JsonRecord::Parse(args);
    QVERIFY(json);
    const auto answer = Ack::Decode<LobbyActionResponse>(*json);
    QCOMPARE(answer.has_value(), decoded);
    if (!answer)
        return;
    QCOMPARE(answer->IsSuccess(), success);
    QCOMPARE(answer->result.namespaceText, namespaceText);
}

void TstRecords::pushedEventIsTheBareRecord()
{
    // A pushed event puts its name first and the record last, here as text. The record has no
    // status or result around it, which is why DecodeEvent is used and not Decode.
    const Json args = Json::array({"OnPlayerLeft", R"({"playerId":"p3","roomId":"r1"})"});
    const auto left = Ack::DecodeEvent<PlayerLeftResponse>(args);
    QVERIFY(left);
    QCOMPARE(left->playerId, QStringLiteral("p3"));
    // The result may also be a plain string instead of a record, and it is read even when the
    // status is a failure.
    const auto plain =
        Ack::Decode<QString>(Json::array({Json{{"status", "fail"}, {"message", "Table full"}, {"result", "x"}}}));
    QVERIFY(plain && !plain->IsSuccess());
    QCOMPARE(plain->message, QStringLiteral("Table full"));
    QCOMPARE(plain->result, QStringLiteral("x"));
    QVERIFY(!Ack::DecodeEvent<PlayerLeftResponse>(Json::array({"{"})));
}

void TstRecords::enumsComparedByName()
{
    QCOMPARE(EnumFromName<PlayerAction>(QStringLiteral("sideshow")), std::optional(PlayerAction::sideshow));
    // Names are compared with letter case, so "Chaal" is not found, and neither is the small "s"
    // among the suits below.
    QCOMPARE(EnumFromName<PlayerAction>(QStringLiteral("Chaal")), std::nullopt);
    QCOMPARE(EnumFromName<TableType>(QStringLiteral("hukum")), std::optional(TableType::hukum));
    QCOMPARE(EnumFromName<TableSpeed>(QStringLiteral("fast")), std::optional(TableSpeed::fast));
    QCOMPARE(EnumFromName<PreCheckAPITypes>(QStringLiteral("blocked")), std::optional(PreCheckAPITypes::blocked));
    QCOMPARE(EnumFromName<BuddyTypeData>(QStringLiteral("block")), std::optional(BuddyTypeData::block));
    QCOMPARE(EnumFromName<PlayerOnlineStatus>(QStringLiteral("offline")), std::optional(PlayerOnlineStatus::offline));
    QCOMPARE(EnumFromName<ProfilePictureType>(QStringLiteral("fb")), std::optional(ProfilePictureType::fb));
    QCOMPARE(EnumFromName<FacebookPictureQuality>(QStringLiteral("large")),
             std::optional(FacebookPictureQuality::large));
    QCOMPARE(EnumFromName<PokerCardSuit>(QStringLiteral("J")), std::optional(PokerCardSuit::J));
    QCOMPARE(EnumFromName<PokerCardSuit>(QStringLiteral("s")), std::nullopt);
    QCOMPARE(NameOf(PokerCardRank::ace), QStringLiteral("ace"));
    QCOMPARE(NameOf(NotificationTypeString::personal_message), QStringLiteral("personal_message"));
    // A value outside the named ones gives an empty string instead of reading past the names.
    QCOMPARE(NameOf(static_cast<NotificationTypeString>(10)), QString());
    QVERIFY(IsName(QStringLiteral("game_play_request"), NotificationTypeString::game_play_request));
    // Digits are not accepted in place of a name.
    QVERIFY(!IsName(QStringLiteral("4"), NotificationTypeString::game_play_request));
}

void TstRecords::buddyUseIdText()
{
    // The output is compared character by character, so it must have no blanks, and a quote inside
    // an id must be escaped.
    const BuddyUseId ids{{"a", "b\"c"}};
    QCOMPARE(ids.ToJsonText(), QStringLiteral("{\"userId\":[\"a\",\"b\\\"c\"]}"));
    // With no ids the key is still written, with an empty list.
    QCOMPARE(BuddyUseId{}.ToJsonText(), QStringLiteral(R"({"userId":[]})"));
}

// Runs on a QCoreApplication, so the suite needs no display.
QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
