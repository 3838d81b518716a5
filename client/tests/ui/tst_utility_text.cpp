// Cards, amounts and the small string functions of the shared utilities, and the localised texts.
#include "art/CardManager.h"
#include "core/LanguageText.h"
#include "core/MultiKeyDictionary.h"
#include "core/MyExtension.h"
#include "core/NumberFormater.h"
#include "net/Addresses.h"
#include "ui/DialogHost.h"
#include "ui/Utility.h"

#include "platform/DeviceIdentity.h"

#include <QtTest>

namespace {

// Shows nothing and keeps the texts and callbacks of the last confirmation, so that exitGamePopup
// can compare them. It never runs the callbacks itself.
struct RecordingDialogs : DialogHost
{
    QString message, positive, negative;
    std::function<void()> onPositive, onNegative;
    void DisplayLoader(const QString&) override { }
    void HideLoader() override { }
    void DisplayMessagePanel(const QString&, std::function<void()>) override { }
    void DisplayConfirmationPanel(const QString& text, const QString& yes, const QString& no,
                                  std::function<void()> onYes, std::function<void()> onNo) override
    {
        message = text;
        positive = yes;
        negative = no;
        onPositive = std::move(onYes);
        onNegative = std::move(onNo);
    }
    bool IsPanelShown(PanelId) const override { return false; }
};

// Answers with a constant, so deviceAndPlatform can tell an id from this source apart from the one
// Utility finds by itself.
struct FixedIdentity : DeviceIdentity
{
    QString DeviceId() const override { return QStringLiteral("device-under-test"); }
};

} // namespace

// Q_ENUM needs a class with a meta-object and stores the value names there, which is what lets
// toEnum go from text to a value.
class TableKinds : public QObject
{
    Q_OBJECT
public:
    enum class TableSpeed { Fast, Slow, Normal };
    Q_ENUM(TableSpeed)
};

class TstUtilityText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before the data functions, so cardPictures_data can already read the card
    // lists. The same manager serves all tests until cleanupTestCase.
    void initTestCase() { m_cards = std::make_unique<CardManager>(); }
    void cleanupTestCase() { m_cards.reset(); }

    void normalNumberString_data();
    void normalNumberString();
    void normalNumberStringFromDouble_data();
    void normalNumberStringFromDouble();
    void formatNumberString_data();
    void formatNumberString();

    void cardPictures_data();
    void cardPictures();
    void cardRanks();

    void truncate_data();
    void truncate();
    void titleCase_data();
    void titleCase();
    void toEnum();
    void profilePictureType();
    void pictureLinks();

    void exitGamePopup();
    void deviceAndPlatform();
    void multiKeyDictionary();
    void languageTexts_data();
    void languageTexts();

private:
    std::unique_ptr<CardManager> m_cards;
};

// Below one lakh (100,000) the number is grouped in threes; from there it is given in lakhs, and
// from 10,000,000 in crores. Two decimals are cut, not rounded, and dropped when both are zero:
// 100500 is 1.005 lakh and gives "1 L", 150000 gives "1.50 L", 999999 gives "9.99 L". Negative
// numbers stay grouped at any size, down to the smallest qint64, which has no positive counterpart
// to be negated into.
void TstUtilityText::normalNumberString_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    const struct
    {
        qint64 value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {99999, "99,999"},
        {-500, "-500"},
        {-1234, "-1,234"},
        {-1234567, "-1,234,567"},
        {-100000, "-100,000"},
        {100000, "1 L"},
        {100500, "1 L"},
        {101000, "1.01 L"},
        {105000, "1.05 L"},
        {150000, "1.50 L"},
        {999999, "9.99 L"},
        {1000000, "10 L"},
        {2345678, "23.45 L"},
        {9999999, "99.99 L"},
        {10000000, "1 Cr"},
        {12345678, "1.23 Cr"},
        {100000000, "10 Cr"},
        {1000000000, "100 Cr"},
        {1234567890, "123.45 Cr"},
        {std::numeric_limits<qint64>::max(), "922337203685.47 Cr"},
        {std::numeric_limits<qint64>::min(), "-9,223,372,036,854,775,808"},
    };
    // The value itself names the row, so values must stay distinct for a failure to point at one
    // row.
    for (const auto& c : cases)
        QTest::newRow(QByteArray::number(c.value).constData()) << c.value << QString::fromLatin1(c.text);
}

void TstUtilityText::normalNumberString()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(Utility::GetGameNormalNumberString(value), text);
}

// The fraction is cut toward zero, so -999.9 gives "-999" and not "-1,000"; after that the rules
// for whole numbers apply. NaN and values beyond qint64 cannot be converted directly, as C++
// leaves that undefined: NaN is expected as "0", and 1.0e300 as the text of the largest qint64.
void TstUtilityText::normalNumberStringFromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fraction cut") << 12345.99 << "12,345";
    QTest::newRow("below one") << 0.75 << "0";
    QTest::newRow("negative toward zero") << -999.9 << "-999";
    QTest::newRow("lakhs") << 150000.9 << "1.50 L";
    QTest::newRow("crores") << 1.0e10 << "1000 Cr";
    QTest::newRow("nan") << std::nan("") << "0";
    QTest::newRow("too large") << 1.0e300 << "922337203685.47 Cr";
}

void TstUtilityText::normalNumberStringFromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Utility::GetGameNormalNumberString(value), text);
}

void TstUtilityText::formatNumberString_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("preview");
    const char* cases[][2] = {
        {"", ""},
        {"1", "1"},
        {"12345", "12345"},
        {"100000", "1.0 L"},
        {"123456", "1.2 L"},
        {"999999", "9.9 L"},
        {"1234567", "12.3 L"},
        {"12345678", "1.2 Cr"},
        {"123456789", "12.3 Cr"},
        {"1234567890", "123.4 Cr"},
        {"12345678901", "1234.5 Cr"},
    };
    // Empty input would give a row without a name, so it is called "empty" instead.
    for (const auto& c : cases)
        QTest::newRow(c[0][0] ? c[0] : "empty") << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
}

void TstUtilityText::formatNumberString()
{
    QFETCH(QString, typed);
    QFETCH(QString, preview);
    QCOMPARE(NumberFormater::FormatNumberString(typed), preview);
}

// A code is a rank character followed by a suit character, and the suit may be in either case.
// Each list runs from two to ace, so index 0 is the two, 8 the ten, 10 the queen and 12 the ace.
// The letter J serves as a rank and also as the hukum suit: "JJ" is index 9 of that list.
void TstUtilityText::cardPictures_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("picture");
    const QString back;
    QTest::newRow("ace of spades") << "AS" << m_cards->spadesCardsList.last();
    QTest::newRow("lower-case suit") << "As" << m_cards->spadesCardsList.at(12);
    QTest::newRow("two of diamonds") << "2D" << m_cards->diamondsCardsList.first();
    QTest::newRow("ten of clubs") << "Tc" << m_cards->clubsCardsList.at(8);
    QTest::newRow("queen of hearts") << "QH" << m_cards->heartsCardsList.at(10);
    QTest::newRow("hukum jack") << "JJ" << m_cards->hukamCardList.at(9);
    QTest::newRow("hukum lower-case") << "5j" << m_cards->hukamCardList.at(3);
    QTest::newRow("unknown suit") << "AX" << back;
    QTest::newRow("unknown rank") << "1S" << back;
    QTest::newRow("too short") << "A" << back;
    QTest::newRow("empty") << "" << back;
}

void TstUtilityText::cardPictures()
{
    QFETCH(QString, code);
    QFETCH(QString, picture);
    QCOMPARE(Utility::GetCard(code), picture);
}

void TstUtilityText::cardRanks()
{
    // The position in this string is the rank index used everywhere in the loop. For i = 8 the
    // rank is "T", "TH" must lead back to 8, and entry 8 of the hearts list must be the picture of
    // "TH". The two rank functions are thus checked as inverses.
    const QString ranks = QStringLiteral("23456789TJQKA");
    for (int i = 0; i < ranks.size(); ++i) {
        QCOMPARE(Utility::GetCardRank(i), QString(ranks.at(i)));
        QCOMPARE(Utility::GetCardRankForHighLowGame(ranks.at(i) + QStringLiteral("H")), i);
        // Every list holds 13 distinct faces, one per rank, each painted for its own code.
        QCOMPARE(m_cards->heartsCardsList.at(i), QStringLiteral("image://cards/") + ranks.at(i) + QLatin1Char('H'));
        QCOMPARE(m_cards->hukamCardList.at(i), QStringLiteral("image://cards/") + ranks.at(i) + QLatin1Char('J'));
    }
    // An unknown rank and an empty code both give -1, which cannot be confused with the two at
    // index 0.
    QCOMPARE(Utility::GetCardRankForHighLowGame(QStringLiteral("XS")), -1);
    QCOMPARE(Utility::GetCardRankForHighLowGame(QString()), -1);
    QCOMPARE(m_cards->cardBackSprite, QStringLiteral("image://cards/back"));
}

// The limit counts the characters kept, and the two dots come on top of it: "Rajesh7" with 5 gives
// seven characters. A text of exactly the limit stays as it is.
void TstUtilityText::truncate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("shown");
    QTest::newRow("longer") << "Rajesh7" << 5 << "Rajes..";
    QTest::newRow("exactly max") << "Rajes" << 5 << "Rajes";
    QTest::newRow("shorter") << "Raj" << 5 << "Raj";
    QTest::newRow("empty") << "" << 5 << "";
    // Each emoji takes two UTF-16 units, so this text has six units but four characters. A limit
    // of 3 must keep the first emoji whole; counting QString units would cut it in half.
    QTest::newRow("emoji kept whole") << QString::fromUtf8("ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80") << 3
                                      << QString::fromUtf8("ab\xF0\x9F\x98\x80..");
    // Code points are counted, not letters with their signs: the limit of 2 keeps the first two
    // consonants and drops the vowel sign that belongs to the second.
    QTest::newRow("devanagari") << QStringLiteral("मराठी") << 2 << QStringLiteral("मर..");
}

void TstUtilityText::truncate()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QString, shown);
    QCOMPARE(Utility::TruncateAndAddDotToString(text, max), shown);
}

// Only the first letter of each word changes, and a blank follows every word, also the last. Two
// blanks in a row enclose an empty word, which adds just its blank, so "a  b" becomes "A  B ". By
// the same rule empty text is one empty word and gives a single blank.
void TstUtilityText::titleCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("one word") << "fast"
                              << "Fast ";
    QTest::newRow("two words") << "no limit"
                               << "No Limit ";
    QTest::newRow("rest kept") << "hUKUM game"
                               << "HUKUM Game ";
    QTest::newRow("double blank") << "a  b"
                                  << "A  B ";
    QTest::newRow("empty") << ""
                           << " ";
}

void TstUtilityText::titleCase()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(Utility::GetTitleCase(text), title);
    // Both functions are held to the same rows, so a change to one must be made to the other.
    QCOMPARE(MyExtension::ToPascalCase(text), title);
}

// Names match in any case. Text that names no value gives an empty optional, which keeps it apart
// from Speed::Fast, whose value is 0.
void TstUtilityText::toEnum()
{
    using Speed = TableKinds::TableSpeed;
    QCOMPARE(MyExtension::ToEnum<Speed>(QStringLiteral("Slow")), Speed::Slow);
    QCOMPARE(MyExtension::ToEnum<Speed>(QStringLiteral("fAST")), Speed::Fast);
    QCOMPARE(MyExtension::ToEnum<Speed>(QStringLiteral("normal")), Speed::Normal);
    QVERIFY(!MyExtension::ToEnum<Speed>(QStringLiteral("Medium")).has_value());
    QVERIFY(!MyExtension::ToEnum<Speed>(QString()).has_value());
}

// Unlike toEnum, the match here depends on case: "FB" is not "fb" and falls back to avatar, as
// empty text does.
void TstUtilityText::profilePictureType()
{
    QCOMPARE(Utility::GetProfilePictureType(QStringLiteral("manual")), ProfilePictureType::manual);
    QCOMPARE(Utility::GetProfilePictureType(QStringLiteral("fb")), ProfilePictureType::fb);
    QCOMPARE(Utility::GetProfilePictureType(QStringLiteral("avatar")), ProfilePictureType::avatar);
    QCOMPARE(Utility::GetProfilePictureType(QStringLiteral("FB")), ProfilePictureType::avatar);
    QCOMPARE(Utility::GetProfilePictureType(QString()), ProfilePictureType::avatar);
}

void TstUtilityText::pictureLinks()
{
    Utility utility;
    // The base is a callback and not a stored string, so the links below use the address set on
    // the next line although the callback was assigned earlier.
    utility.baseUrl = [] { return Constants::ServerDetail::BaseURL(); };
    Constants::ServerDetail::SetBaseURL(Server::Live, QStringLiteral("http://127.0.0.1:5141/"));
    // The base address ends with a slash and the link must not double it. The graph base further
    // down has no slash at its end, and one is added there.
    QCOMPARE(utility.GetDownloadImageLink(QStringLiteral("p12.png")),
             QStringLiteral("http://127.0.0.1:5141/profile/p12.png"));
    QCOMPARE(utility.GetDownloadBigImageLink(QStringLiteral("p12.png")),
             QStringLiteral("http://127.0.0.1:5141/profile/big/p12.png"));
    utility.facebookGraphBase = QStringLiteral("https://graph.example");
    QCOMPARE(utility.GetFacebookPictureLink(QStringLiteral("1001"), FacebookPictureQuality::small),
             QStringLiteral("https://graph.example/1001/picture?type=small"));
    QCOMPARE(utility.GetFacebookPictureLink(QStringLiteral("1001"), FacebookPictureQuality::normal),
             QStringLiteral("https://graph.example/1001/picture?type=normal"));
    QCOMPARE(utility.GetFacebookPictureLink(QStringLiteral("1001"), FacebookPictureQuality::large),
             QStringLiteral("https://graph.example/1001/picture?type=large"));
}

void TstUtilityText::exitGamePopup()
{
    RecordingDialogs dialogs;
    Utility::ExitGamePopup(dialogs);
    QCOMPARE(dialogs.message, QStringLiteral("Do you want to Exit?"));
    QCOMPARE(dialogs.positive, QStringLiteral("Exit"));
    QCOMPARE(dialogs.negative, QStringLiteral("Cancel"));
    // Only the presence of the callback is checked; it is not run.
    QVERIFY(dialogs.onPositive);
    QVERIFY(!dialogs.onNegative); // Cancel only closes the dialog
}

void TstUtilityText::deviceAndPlatform()
{
    Utility utility;
    const QString id = utility.GetDeviceId();
    QVERIFY(!id.isEmpty());
    // A second call has to give the same id, so the id is stable within a run.
    QCOMPARE(utility.GetDeviceId(), id);
    FixedIdentity phone;
    // The new source must take effect although an id was read before, so Utility may not keep
    // answering with the earlier one. Passing null afterwards returns to its own id, and it also
    // unhooks `phone`, which is declared later than `utility` and so is destroyed before it.
    utility.SetDeviceIdentity(&phone);
    QCOMPARE(utility.GetDeviceId(), QStringLiteral("device-under-test"));
    utility.SetDeviceIdentity(nullptr);
    QCOMPARE(utility.GetDeviceId(), id);
#ifdef Q_OS_LINUX
    // The expected name holds for Linux only, so on other platforms this check is compiled out.
    QCOMPARE(Utility::GetCurrentPlatformName(), QStringLiteral("LinuxPlayer"));
#endif
}

void TstUtilityText::multiKeyDictionary()
{
    MultiKeyDictionary<QString, int, QString> rooms;
    QVERIFY(!rooms.ContainsKey(QStringLiteral("a"), 1));
    QVERIFY(!rooms.ContainsKey(QStringLiteral("a")));
    // Reading through operator[] inserts an empty inner map for a new first key. That is why the
    // next line finds "a", while the pair ("a", 1) is still absent until a value is written. Code
    // that only wants to ask must use ContainsKey.
    QVERIFY(rooms[QStringLiteral("a")].isEmpty());
    QVERIFY(rooms.ContainsKey(QStringLiteral("a")));
    QVERIFY(!rooms.ContainsKey(QStringLiteral("a"), 1));
    rooms[QStringLiteral("a")][1] = QStringLiteral("x");
    QVERIFY(rooms.ContainsKey(QStringLiteral("a"), 1));
    QVERIFY(!rooms.ContainsKey(QStringLiteral("b"), 1));
    QCOMPARE(rooms[QStringLiteral("a")].value(1), QStringLiteral("x"));
}

// The numbers are cast to Language in languageTexts. The value 9 lies outside the four languages
// listed here and has to fall back to the English texts. Each list gives the button names in the
// order English, Hindi, Gujarati, Marathi, as the comparison there builds it.
void TstUtilityText::languageTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("English") << 0 << QStringList{"ENGLISH", "HINDI", "GUJARATI", "MARATHI"};
    QTest::newRow("Hindi") << 1 << QStringList{"अंग्रेज़ी", "हिंदी", "गुजराती", "मराठी"};
    // In logical order: the short-i sign after its consonant, the virama in the conjunct; the name of
    // Hindi ends with a blank.
    QTest::newRow("Gujarati") << 2
                              << QStringList{QString::fromUtf16(u"\u0a87\u0a82\u0a97\u0acd\u0ab2\u0abf\u0ab6"),
                                             QString::fromUtf16(u"\u0ab9\u0abf\u0a82\u0aa6\u0ac0 "), "ગુજરાતી", "મરાઠી"};
    QTest::newRow("Marathi") << 3 << QStringList{"इंग्लिश", "हिंदी", "गुजराती", "मराठी"};
    QTest::newRow("other value") << 9 << QStringList{"ENGLISH", "HINDI", "GUJARATI", "MARATHI"};
}

void TstUtilityText::languageTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, buttons);
    // The language is static state that the text functions read when called, so it has to be set
    // before them. Every row sets its own, and the end of the test puts English back for whatever
    // runs next.
    LanguageText::currentLanguage = static_cast<Language>(language);
    QCOMPARE((QStringList{LanguageText::EnglishText(), LanguageText::HindiText(), LanguageText::GujaratiText(),
                          LanguageText::MarathiText()}),
             buttons);
    // Written as code points, so the order of the Gujarati signs is fixed whatever an editor
    // shows.
    if (language == 2)
        QCOMPARE(LanguageText::Get10LacChipsFreeText(),
                 QString::fromUtf16(u"10 \u0ab2\u0abe\u0a96 \u0a9a\u0abf\u0aaa\u0acd\u0ab8 \u0aae\u0aab\u0aa4 "
                                    u"\u0aae\u0ac7\u0ab3\u0ab5\u0acb!!"));
    if (language == 9) {
        QCOMPARE(LanguageText::LoadingText(), QStringLiteral("Loading"));
        QCOMPARE(LanguageText::LoginWithFacebookText(), QStringLiteral("LOGIN WITH FACEBOOK"));
        QCOMPARE(LanguageText::UserLoginText(), QStringLiteral("USER LOGIN"));
        QCOMPARE(LanguageText::Get10LacChipsFreeText(), QStringLiteral("Get 10 Lac Chips FREE!"));
    }
    LanguageText::currentLanguage = Language::English;
}

// Runs on a QCoreApplication and so needs no display. That is enough here because card pictures
// are compared by name and none is painted; a test that opens a window needs QTEST_MAIN.
QTEST_GUILESS_MAIN(TstUtilityText)
#include "tst_utility_text.moc"
