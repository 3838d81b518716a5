// Random and truncated JSON fed to every record reader, the acknowledgement decoder and the log
// text, with a fixed seed. Nothing may crash, throw or trip the sanitizers (this suite is also
// built with AddressSanitizer and UndefinedBehaviorSanitizer under the CTest label "fuzz").

#include "net/EventResponse.h"
#include "net/LogRedaction.h"
#include "support/AllRecords.h"
#include "support/JsonBridge.h"

#include <QTest>

#include <random>
#include <tuple>

namespace {

// Key names the records read, so that random objects hit real fields with every kind of value.
const char* const kKeys[] = {"status",
                             "message",
                             "result",
                             "roomId",
                             "playerId",
                             "id",
                             "chips",
                             "blind",
                             "seatIndex",
                             "timer",
                             "maxTimer",
                             "playerChip",
                             "pot",
                             "boot",
                             "playerCards",
                             "dealerId",
                             "hukum",
                             "potAmount",
                             "defaultButtons",
                             "isChaal",
                             "isBlind",
                             "isPack",
                             "sideshow",
                             "fromPlayerId",
                             "toPlayerId",
                             "cards",
                             "winners",
                             "winingChips",
                             "roomID",
                             "playerID",
                             "winner",
                             "loser",
                             "playersCards",
                             "players",
                             "tipAmount",
                             "dealerAmount",
                             "dealerPic",
                             "giftId",
                             "diamonds",
                             "room",
                             "namespaceString",
                             "xpLevelProgress",
                             "flashpopup",
                             "bestHand",
                             "namespaceText",
                             "latitude",
                             "longitude",
                             "type",
                             "bootChoice",
                             "amature",
                             "tableList",
                             "maxBet",
                             "isAlreadyBuddy",
                             "buddies",
                             "leaderboard",
                             "weeklyContest",
                             "rank",
                             "list",
                             "count",
                             "messages",
                             "userId",
                             "data",
                             "BetAmount",
                             "enableCardsSelection",
                             "maxGamePlayCount",
                             "yourCards",
                             "specialOffers",
                             "isSpecialOffer",
                             "dayList",
                             "attachment",
                             "sessionToken",
                             "password",
                             "toPlayerId",
                             "result",
                             "android"};

// Source of all random input. The same seed and the same order of calls repeat the same data, so
// adding a call anywhere changes everything drawn after it. The standard fixes the output of
// mt19937 but not of uniform_int_distribution, so another standard library may produce other
// inputs from the same seed.
class Generator
{
public:
    explicit Generator(std::uint32_t seed)
        : m_random(seed)
    { }

    // Gives 0 to n - 1. n must be at least 1, because a distribution from 0 to -1 is undefined;
    // callers check for empty text first.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    Json Value(int depth)
    {
        // Beyond depth 4 only cases 0 to 8 can be drawn, all of them scalars, which ends the
        // recursion. Arrays add one to the depth and objects two, so at most five arrays or three
        // objects nest: Value(0), Object(1), Value(2), Object(3), Value(4), Object(5), Value(6).
        switch (Below(depth > 4 ? 9 : 12)) {
        case 0: return nullptr;
        case 1: return Below(2) == 0;
        // The default range runs from 0 to the largest int64, so negative integers come from case
        // 4, which gives -1000 to 999.
        case 2: return std::int64_t(std::uniform_int_distribution<std::int64_t>()(m_random));
        // About half of these lie above the signed 64-bit range.
        case 3: return std::uint64_t(std::uniform_int_distribution<std::uint64_t>()(m_random));
        case 4: return Below(2000) - 1000;
        case 5: {
            // Values at the edges of the number types: 1e39 is too large for a float and 3.4e38
            // just fits, 1e-320 is a subnormal double, and 2147483648.0 is one above the largest
            // 32-bit int. The index below must follow the length of this list.
            const double values[] = {0.5, -1e300, 1e39, 3.4e38, 1e-320, 2147483648.0, -0.0};
            return values[Below(7)];
        }
        case 6: return Text();
        case 7: return std::string(kKeys[Below(std::size(kKeys))]);
        case 8: return "true";
        case 9:
        // Shares its branch with case 9, so objects come up twice as often as arrays.
        case 10: return Object(depth + 1);
        default: {
            Json array = Json::array();
            const int n = Below(5);
            for (int i = 0; i < n; ++i)
                array.push_back(Value(depth + 1));
            return array;
        }
        }
    }

    // Makes up to seven assignments. A key drawn twice overwrites its earlier value, so the object
    // may end up smaller.
    Json Object(int depth)
    {
        Json object = Json::object();
        const int n = Below(8);
        for (int i = 0; i < n; ++i)
            object[kKeys[Below(std::size(kKeys))]] = Value(depth + 1);
        return object;
    }

    // Up to eleven arbitrary bytes, including zero bytes and sequences that are not valid UTF-8.
    std::string Text()
    {
        std::string text;
        const int n = Below(12);
        for (int i = 0; i < n; ++i)
            text.push_back(static_cast<char>(Below(256)));
        return text;
    }

    // JSON text: valid, truncated at a random place, or with random bytes changed.
    std::string JsonText()
    {
        // Text() yields invalid UTF-8, on which dump would throw by default. The replace handler
        // writes a replacement character instead, so the text starts out as valid JSON.
        std::string text = Value(0).dump(-1, ' ', false, Json::error_handler_t::replace);
        switch (Below(3)) {
        case 0: break;
        // The new length is at most size - 1, so at least one byte is always lost.
        case 1: text.resize(text.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(text.size())))); break;
        default:
            // The three positions may coincide and a byte may be replaced by itself, so some of
            // these texts still parse.
            for (int i = 0; i < 3 && !text.empty(); ++i)
                text[static_cast<std::size_t>(Below(static_cast<int>(text.size())))] = static_cast<char>(Below(256));
        }
        return text;
    }

private:
    std::mt19937 m_random;
};

// Results are thrown away, since the test is only that every call returns normally. The text goes
// through the parser, while the value skips it and so can carry strings with invalid UTF-8 that
// JsonText() would have replaced.
template <typename T>
void FeedOne(Generator& generator, int cases)
{
    for (int i = 0; i < cases; ++i) {
        const std::string text = generator.JsonText();
        const Json value = generator.Value(0);
        // QString is fed through here too but is no record, so the record-only calls must be
        // compiled out for it.
        if constexpr (JsonRecord::Record<T>) {
            FromJsonText<T>(text);
            FromJson<T>(value);
        }
        Ack::Decode<T>(Json::array({text}));
        // The last element is the one decoded, so the random value before it must make no
        // difference.
        Ack::Decode<T>(Json::array({generator.Value(0), value}));
        if constexpr (JsonRecord::Record<T>)
            Ack::DecodeEvent<T>(Json::array({"event", text}));
        // Passes the value as the whole argument list, which often is not an array at all.
        Ack::Decode<T>(value);
    }
}

// The tuple pointer only carries the list of types and is never dereferenced, so callers pass
// null. All records share one generator, so inserting a record changes the input of those after
// it.
template <typename... Records>
void FeedAll(Generator& generator, int cases, std::tuple<Records...>*)
{
    (FeedOne<Records>(generator, cases), ...);
}

} // namespace

class TstRecordsFuzz : public QObject
{
    Q_OBJECT

private slots:
    void everyRecordReader()
    {
        Generator generator(20261222u);
        FeedAll(generator, 3000, static_cast<AllRecords*>(nullptr));
        // A generator of its own keeps this input the same when records are added above.
        Generator plain(7u);
        FeedOne<QString>(plain, 3000);
    }

    // A server may answer with nesting far deeper than any record: reading, decoding and logging
    // such an answer must neither copy it recursively nor recurse through it.
    void deepNesting()
    {
        constexpr int kDepth = 200000;
        for (const bool objects : {false, true}) {
            std::string text;
            for (int i = 0; i < kDepth; ++i)
                text += objects ? "{\"result\":" : "[";
            // With none of the brackets closed, the parser must report failure after going down
            // all 200000 levels.
            QVERIFY(!JsonRecord::Parse(text + "1"));
            text += "1" + std::string(kDepth, objects ? '}' : ']');

            // To the outer array the deep text is just one string; the nesting appears only when
            // Decode parses it.
            Json args = Json::array({text});
            QVERIFY(Ack::Decode<PreCheckAPICallResponse>(args));
            std::optional<JsonValue> deep = JsonRecord::Parse(text);
            QVERIFY(deep);
            FromJson<PreCheckAPICallResponse>(*deep);
            // The input has 400001 characters as arrays and 2200001 as objects, so the log text
            // must be cut short.
            QVERIFY(LogRedaction::Of(*deep).size() < 4000);
            // Here the arguments themselves are deep, one level more than the text, and are
            // decoded without the detour through a string.
            const JsonArguments deepArgs = JsonArguments::Parse("[" + text + "]");
            QVERIFY(Ack::Decode<LoginResponse>(deepArgs));
            QVERIFY(Ack::DecodeEvent<TurnPlayerResponse>(deepArgs));
        }
    }

    void logTextHidesSecrets()
    {
        Generator generator(99u);
        for (int i = 0; i < 5000; ++i) {
            // Parsing without exceptions gives a discarded value on bad input, so this also
            // demands that the log text of any generated object is itself valid JSON.
            const Json logged = Json::parse(LogRedaction::Of(generator.Object(0)).toStdString(), nullptr, false);
            QVERIFY(!logged.is_discarded());
            QVERIFY(!HasSecret(logged));
        }
    }

private:
    // Walks the whole log text and asks LogRedaction which keys are secret. Plain recursion is
    // fine here because the generator limits the depth.
    static bool HasSecret(const Json& json)
    {
        if (json.is_object()) {
            for (auto it = json.begin(); it != json.end(); ++it) {
                // Under a secret key only the mask or an empty string may remain. A number, list
                // or object there counts as a leak even if it holds no secret key itself.
                if (LogRedaction::IsSecretKey(it.key()) && it.value() != Json("********") && it.value() != Json(""))
                    return true;
                if (HasSecret(it.value()))
                    return true;
            }
        } else if (json.is_array()) {
            for (const Json& element : json) {
                if (HasSecret(element))
                    return true;
            }
        }
        return false;
    }
};

QTEST_GUILESS_MAIN(TstRecordsFuzz)
#include "tst_records_fuzz.moc"
