// Every request of the connection manager against a recording connection: event name, namespace,
// payload keys in order with their JSON types and the values taken from the session; the debug
// log of requests and answers; and the hand-over of acknowledgements to their own handlers.

#include "ApiFixture.h"

#include "core/DebugLog.h"

#include <QImage>
#include <QTest>

namespace {

// Runs the manager's requests from one table: a row names the call to make and what it must send,
// and the payload and debugLog tests both go through the same rows. A call leaves its event on a
// recording socket, where the tests read the name, the arguments and the ack, and calling the ack
// plays the server's answer. The remaining tests cover what the table cannot show, such as picture
// contents, answers out of order and requests that must not go out. This namespace has to match
// the one init opens, or the table rows find no socket.
const QString kGame = QStringLiteral("/teen_patti_1");

// Filled by position in the table below, so the order of the fields is part of its use. The last
// two have defaults and can be left out of a row.
struct RequestCase
{
    // Becomes the label of the data row. It is separate from the event because several rows share
    // one: three send "LoginPlayer" and four send "PlayerAction".
    const char* name;
    // The name on the wire, which may differ from the method: GetMobileOTP sends "SendOtp" and
    // HighLowGame sends "HiLowGame".
    const char* event;
    // Written with its leading slash, since it is used to look up the recording socket.
    QString nsp;
    // "key:type" in order; types: string, int (fits 32 bits), long, number (a floating value), bool.
    const char* keys;
    // Receives the manager as a parameter and captures nothing, because the table is built once
    // while the fixture is replaced for each row.
    std::function<void(APIManager&)> call;
    // Values some keys must have (a subset of the payload).
    Json expect = Json::object();
    // Handed to the fixture before the call. Empty means that the device has no push token.
    QString pushToken = {};
};

// A sample row of the play-on list. Its game type is "normal" while the case that uses it passes
// "hukum", so the expected "hukum" shows that the argument wins over the row.
TableList PlayOnRow()
{
    TableList row;
    row.roomId = QStringLiteral("r-play-on");
    row.tableNumber = QStringLiteral("17");
    row.bootAmount = 100;
    row.maxBet = 12800;
    row.maxPot = 102400;
    row.gameMode = QStringLiteral("blind");
    row.gameType = QStringLiteral("normal");
    row.maxPlayers = QStringLiteral("5");
    row.players = QStringLiteral("3");
    return row;
}

QImage SmallPicture()
{
    // The sides differ, so a picture with width and height swapped would be noticed. A new QImage
    // has undefined pixels until it is filled.
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return picture;
}

// Built on the first call and kept until the program ends, so the row numbers stay stable and a
// reference to a case remains valid during a test.
const std::vector<RequestCase>& Cases()
{
    // Expected values that no call passes in, such as "p1", "room9" or "device-1", come from the
    // session the fixture sets up. The three login rows differ in "fcmToken": without a push token
    // the password login leaves the key out, with one it sends "push-7", and the Facebook login
    // sends the key even when it is empty. Amounts such as 5'000'000'000 are chosen beyond 32 bits
    // to show that a "long" is not cut.
    static const std::vector<RequestCase> cases = {
        // Account and login.
        {"UpdatePlayerSocket",
         "UpdatePlayerSocket",
         "/",
         "playerId:string",
         [](APIManager& a) { a.account().UpdatePlayerSocket(); },
         {{"playerId", "p1"}}},
        {"ReconnectCommon", "ReconnectCommon", "/", "playerId:string",
         [](APIManager& a) { a.account().ReconnectCommon(); }},
        {"RegisterPlayer",
         "RegisterPlayer",
         "/",
         "deviceId:string,name:string,username:string,emailMobile:string,password:string,referralCode:string,"
         "ip:string,longitude:number,latitude:number,city:string,region:string",
         [](APIManager& a) { a.account().RegisterPlayer("Asha", "asha_1", "asha@example.com", "secret-pw", "REF1"); },
         {{"deviceId", "device-1"}, {"ip", "203.0.113.7"}, {"longitude", 72.5}, {"city", "Ahmedabad"}}},
        {"LoginPlayer without push token",
         "LoginPlayer",
         "/",
         "deviceId:string,isFbLogin:bool,username:string,password:string,platform:string,ip:string,"
         "longitude:number,latitude:number,city:string,region:string,imeiNumber:string",
         [](APIManager& a) { a.account().LoginPlayer("asha_1", "secret-pw"); },
         {{"isFbLogin", false}, {"imeiNumber", ""}, {"region", "Gujarat"}}},
        {"LoginPlayer with push token",
         "LoginPlayer",
         "/",
         "deviceId:string,isFbLogin:bool,username:string,password:string,platform:string,ip:string,"
         "longitude:number,latitude:number,city:string,region:string,fcmToken:string,imeiNumber:string",
         [](APIManager& a) { a.account().LoginPlayer("asha_1", "secret-pw"); },
         {{"fcmToken", "push-7"}},
         QStringLiteral("push-7")},
        {"LoginPlayerFacebook",
         "LoginPlayer",
         "/",
         "deviceId:string,isFbLogin:bool,name:string,emailMobile:string,fbPlayerId:string,platform:string,"
         "ip:string,longitude:number,latitude:number,city:string,region:string,fcmToken:string,imeiNumber:string,"
         "fbAccessToken:string",
         [](APIManager& a) { a.account().LoginPlayerFacebook("Asha", "asha@example.com", "fb-42", "fb-token-SECRET"); },
         {{"isFbLogin", true}, {"fcmToken", ""}, {"fbAccessToken", "fb-token-SECRET"}}},
        {"GetMobileOTP",
         "SendOtp",
         "/",
         "playerId:string,Mobile:string",
         [](APIManager& a) { a.account().GetMobileOTP("p-new", "9876543210"); },
         {{"playerId", "p-new"}}},
        {"VerifyOTP", "OtpVerify", "/", "playerId:string,otp:string",
         [](APIManager& a) { a.account().VerifyOTP("p-new", "123456"); }},
        {"ForgotPassword",
         "ForgotPassword",
         "/",
         "deviceId:string,emailMobile:string,ip:string",
         [](APIManager& a) { a.account().ForgotPassword("asha@example.com"); },
         {{"ip", ""}}},
        {"RecoverAccount",
         "RecoverAccount",
         "/",
         "deviceId:string,playerId:string,otp:string,password:string,ip:string",
         [](APIManager& a) { a.account().RecoverAccount("p-old", "654321", "new-secret"); },
         {{"playerId", "p-old"}, {"ip", ""}}},
        {"LogOut", "LogOut", "/", "playerId:string", [](APIManager& a) { a.account().LogOut(); }},
        {"PlayerProfile", "PlayerProfile", "/", "playerId:string", [](APIManager& a) { a.account().PlayerProfile(); }},
        {"GetPlayerProfile",
         "GetPlayerProfile",
         "/",
         "myPlayerId:string,playerId:string,roomId:string",
         [](APIManager& a) { a.account().GetPlayerProfile("p2"); },
         {{"myPlayerId", "p1"}, {"playerId", "p2"}, {"roomId", "room9"}}},
        {"UpdateProfilePicture without picture",
         "UpdateProfilePicture",
         "/",
         "playerId:string,profilePictureType:string,avatarId:int",
         [](APIManager& a) { a.account().UpdateProfilePicture(ProfilePictureType::avatar, 4, QImage()); },
         {{"profilePictureType", "avatar"}, {"avatarId", 4}}},
        {"UpdateProfilePicture with picture",
         "UpdateProfilePicture",
         "/",
         "playerId:string,profilePictureType:string,avatarId:int,profilePicture:string",
         [](APIManager& a) { a.account().UpdateProfilePicture(ProfilePictureType::manual, 0, SmallPicture()); },
         {{"profilePictureType", "manual"}, {"avatarId", 0}}},
        // Lobby.
        {"LobbyAction",
         "LobbyAction",
         "/",
         "type:string",
         [](APIManager& a) { a.lobby().LobbyAction("quick_play"); },
         {{"type", "quick_play"}}},
        {"GetNoLimitBoot", "GetNoLimitBoot", "/", "playerId:string", [](APIManager& a) { a.lobby().GetNoLimitBoot(); }},
        {"GetPrivateTableBoot", "GetPrivateTableBoot", "/", "playerId:string",
         [](APIManager& a) { a.lobby().GetPrivateTableBoot(); }},
        {"GetPlayOnData", "GetPlayOnData", "/", "playerId:string", [](APIManager& a) { a.lobby().GetPlayOnData(); }},
        {"GetPlayOnTableList", "GetPlayOnTableList", "/",
         "playerId:string,gameTypeName:string,bootChoice:string,gameMode:string",
         [](APIManager& a) { a.lobby().GetPlayOnTableList("hukum", "junior", "blind"); }},
        // Social.
        {"SearchBuddy everyone",
         "SearchBuddy",
         "/",
         "playerId:string,searchData:string,onlyMyBuddy:bool",
         [](APIManager& a) { a.social().SearchBuddy<GetBuddyListResponse>("ash"); },
         {{"onlyMyBuddy", false}}},
        {"SearchBuddy own buddies",
         "SearchBuddy",
         "/",
         "playerId:string,searchData:string,onlyMyBuddy:bool",
         [](APIManager& a) { a.social().SearchBuddy<BuddyListObject>("ash"); },
         {{"onlyMyBuddy", true}}},
        {"BuddyAction", "BuddyAction", "/", "playerId:string,action:string,buddyId:string",
         [](APIManager& a) { a.social().BuddyAction("block", "p2"); }},
        {"InviteBuddy",
         "InviteBuddy",
         "/",
         "fromInvite:string,toInvite:string",
         [](APIManager& a) { a.social().InviteBuddy("p2"); },
         {{"fromInvite", "p1"}, {"toInvite", "p2"}}},
        {"GamePlayInvitation",
         "GamePlayInvitation",
         "/",
         "fromInvite:string,toInvite:string,roomId:string,namespace:string",
         [](APIManager& a) {
             // The ids travel as JSON text inside a string, {"userId":["p2","p3"]}, not as a
             // nested array, which is why the key is listed as a string. The "namespace" value
             // names the table without its slash, although the request itself goes out on the
             // root.
             a.social().GamePlayInvitation({"p2", "p3"});
         },
         {{"toInvite", R"({"userId":["p2","p3"]})"}, {"roomId", "room9"}, {"namespace", "teen_patti_1"}}},
        {"FbBuddy",
         "FbBuddy",
         "/",
         "myPlayerId:string,fbAppIds:string",
         [](APIManager& a) { a.social().FbBuddy({"fb-1"}); },
         {{"fbAppIds", R"({"userId":["fb-1"]})"}}},
        {"GetLiveCounter", "GetLiveCounter", "/", "playerId:string",
         [](APIManager& a) { a.social().GetLiveCounter(); }},
        {"GetPlayerNotifications", "GetPlayerNotifications", "/", "playerId:string",
         [](APIManager& a) { a.social().GetPlayerNotifications(); }},
        {"PlayerNotificationsAction", "PlayerNotificationsAction", "/", "notificationId:string,action:string",
         [](APIManager& a) { a.social().PlayerNotificationsAction("n1", "accept"); }},
        {"RemoveNotification", "RemoveNotification", "/", "notificationId:string",
         [](APIManager& a) { a.social().RemoveNotification("n1"); }},
        {"GetBuddiesList", "GetBuddiesList", "/", "playerId:string,status:string",
         [](APIManager& a) { a.social().GetBuddiesList("online"); }},
        {"SendChips",
         "SendChips",
         "/",
         "fromPlayerId:string,toPlayerId:string,chips:long",
         [](APIManager& a) { a.social().SendChips("p2", 5'000'000'000LL); },
         {{"chips", 5'000'000'000LL}}},
        {"GetPersonalMessage", "GetPersonalMessage", "/", "fromPlayerId:string,toPlayerId:string",
         [](APIManager& a) { a.social().GetPersonalMessage("p2"); }},
        {"SendPersonalMessage", "SendPersonalMessage", "/", "fromPlayerId:string,toPlayerId:string,message:string",
         [](APIManager& a) { a.social().SendPersonalMessage("p2", "hello"); }},
        {"ReportPlayer", "ReportPlayer", "/",
         "myPlayerId:string,playerId:string,reportType:string,reportMessage:string",
         [](APIManager& a) { a.social().ReportPlayer("p2", "Other", "spam"); }},
        {"GetLeaderboardList", "GetLeaderboardList", "/", "playerId:string,type:string",
         [](APIManager& a) { a.social().GetLeaderboardList("buddies"); }},
        {"GetweeklyContestList", "GetweeklyContestList", "/", "playerId:string,week:string",
         [](APIManager& a) { a.social().GetweeklyContestList("last_week"); }},
        // Store, rewards and support.
        {"InAppPurchase", "InAppPurchase", "/",
         "playerId:string,chips:long,diamonds:long,isPurchaseType:string,purchaseReceipt:string",
         [](APIManager& a) { a.store().InAppPurchase(3'000'000'000LL, 50, "chips", "receipt-SECRET-1"); }},
        {"GetSpecialOffers", "GetSpecialOffers", "/", "playerId:string",
         [](APIManager& a) { a.store().GetSpecialOffers(); }},
        {"GetDailyBonus", "GetDailyBonus", "/", "playerId:string", [](APIManager& a) { a.store().GetDailyBonus(); }},
        {"AddDailyBonus", "AddDailyBonus", "/", "playerId:string", [](APIManager& a) { a.store().AddDailyBonus(); }},
        {"Feedback", "Feedback", "/", "playerId:string,rating:int,message:string",
         [](APIManager& a) { a.store().Feedback(4, "nice"); }},
        {"AddSupport without picture",
         "AddSupport",
         "/",
         "playerId:string,message:string,attachment:string",
         [](APIManager& a) { a.store().AddSupport("help", QImage()); },
         {{"attachment", ""}}},
        {"AddSupport with picture",
         "AddSupport",
         "/",
         "playerId:string,message:string,attachment:string",
         [](APIManager& a) { a.store().AddSupport("", SmallPicture()); },
         {{"message", ""}}},
        {"GetSupportList", "GetSupportList", "/", "playerId:string", [](APIManager& a) { a.store().GetSupportList(); }},
        // Table.
        {"JoinRoom quick play", "JoinRoom", kGame, "playerId:string", [](APIManager& a) { a.table().JoinRoom(); }},
        {"JoinRoom given table",
         "JoinRoom",
         kGame,
         "playerId:string,roomId:string",
         [](APIManager& a) { a.table().JoinRoom(QStringLiteral("r-buddy")); },
         {{"roomId", "r-buddy"}}},
        {"JoinRoom hukum",
         "JoinRoom",
         kGame,
         "playerId:string,gameType:string,blind:bool",
         [](APIManager& a) { a.table().JoinRoom(QStringLiteral("hukum"), true); },
         {{"gameType", "hukum"}}},
        {"JoinRoom no limit", "JoinRoom", kGame, "playerId:string,bootAmount:long",
         [](APIManager& a) { a.table().JoinRoom(qint64(2'500'000'000LL)); }},
        {"JoinRoom play-on row",
         "JoinRoom",
         kGame,
         "playerId:string,tableNumber:string,bootAmount:number,maxBet:number,maxPot:number,players:string,"
         "gameMode:string,maxPlayers:string,gameType:string",
         [](APIManager& a) { a.table().JoinRoom(PlayOnRow(), QStringLiteral("hukum")); },
         {{"gameType", "hukum"}, {"tableNumber", "17"}, {"players", "3"}}},
        {"CreatePrivateRoom", "CreatePrivateRoom", kGame,
         "playerId:string,bootAmount:number,gameType:string,maxPlayers:int,isLimitGame:bool,speed:string,blind:bool",
         [](APIManager& a) { a.table().CreatePrivateRoom(500, "normal", 7, true, "fast", false); }},
        {"ReconnectGame current table",
         "ReconnectGame",
         kGame,
         "playerId:string,roomId:string",
         [](APIManager& a) { a.table().ReconnectGame(); },
         {{"roomId", "room9"}}},
        {"ReconnectGame given table",
         "ReconnectGame",
         kGame,
         "playerId:string,roomId:string",
         [](APIManager& a) { a.table().ReconnectGame(QStringLiteral("r-login")); },
         {{"roomId", "r-login"}}},
        {"ResubscribeRoom", "ResubscribeRoom", kGame, "playerId:string,roomId:string",
         [](APIManager& a) { a.table().ResubscribeRoom(); }},
        {"ManualJoinRoom", "ManualJoinRoom", kGame, "playerId:string,roomId:string,seatIndex:int",
         [](APIManager& a) { a.table().ManualJoinRoom(3); }},
        {"LeaveTable", "LeaveTable", kGame, "playerId:string,roomId:string",
         [](APIManager& a) { a.table().LeaveTable(); }},
        {"StandUp", "StandUp", kGame, "playerId:string,roomId:string", [](APIManager& a) { a.table().StandUp(); }},
        {"StandUpInNextRound",
         "StandUpInNextRound",
         kGame,
         "playerId:string,roomId:string,status:bool",
         [](APIManager& a) { a.table().StandUpInNextRound(); },
         {{"status", true}}},
        {"SeeCard", "SeeCard", kGame, "playerId:string,roomId:string", [](APIManager& a) { a.table().SeeCard(); }},
        {"PlayerActionChaal",
         "PlayerAction",
         kGame,
         "action:string,chaalAmount:long,playerId:string,roomId:string,hasRaised:bool",
         [](APIManager& a) { a.table().PlayerActionChaal(400, true); },
         {{"action", "chaal"}, {"hasRaised", true}}},
        {"PlayerActionPack",
         "PlayerAction",
         kGame,
         "action:string,playerId:string,roomId:string,hasRaised:bool",
         [](APIManager& a) { a.table().PlayerActionPack(); },
         {{"action", "pack"}, {"hasRaised", false}}},
        {"PlayerActionSideShow",
         "PlayerAction",
         kGame,
         "action:string,sideShowAmount:long,playerId:string,roomId:string,hasRaised:bool",
         [](APIManager& a) { a.table().PlayerActionSideShow(200); },
         {{"action", "sideshow"}, {"hasRaised", false}}},
        {"PlayerActionShow",
         "PlayerAction",
         kGame,
         "action:string,showAmount:long,playerId:string,roomId:string,hasRaised:bool",
         [](APIManager& a) { a.table().PlayerActionShow(200); },
         {{"action", "show"}, {"hasRaised", false}}},
        {"SideShowResponse",
         "SideShowResponce",
         kGame,
         "toPlayerId:string,formPlayerId:string,responce:bool,roomId:string",
         [](APIManager& a) { a.table().SideShowResponse("p1", "p4", true); },
         {{"toPlayerId", "p1"}, {"formPlayerId", "p4"}, {"responce", true}}},
        {"PlayerDefaultAction", "PlayerDefaultAction", kGame,
         "playerId:string,roomId:string,defaultAction:string,isPermanent:bool",
         [](APIManager& a) { a.table().PlayerDefaultAction("blind", true); }},
        {"TipToDealer above 0",
         "TipToDealer",
         kGame,
         "playerId:string,roomId:string,tip:long",
         [](APIManager& a) { a.table().TipToDealer(50); },
         {{"tip", 50}}},
        {"TipToDealer 0", "TipToDealer", kGame, "playerId:string,roomId:string",
         [](APIManager& a) { a.table().TipToDealer(0); }},
        {"ChangeDealer", "ChangeDealer", kGame, "playerId:string,roomId:string,dealerAmount:number,dealerPic:int",
         [](APIManager& a) { a.table().ChangeDealer(1500, 2); }},
        {"GiftSend", "GiftSend", kGame,
         "fromPlayerId:string,roomId:string,giftAmount:number,giftId:int,toPlayerId:string",
         [](APIManager& a) { a.table().GiftSend(250, 6, "p3"); }},
        {"GiftSendToAll", "GiftSendToAll", kGame, "fromPlayerId:string,roomId:string,giftId:int,giftAmount:number",
         [](APIManager& a) { a.table().GiftSendToAll(6, 250); }},
        {"SendGroupChat", "SendGroupChat", kGame, "playerId:string,roomId:string,message:string",
         [](APIManager& a) { a.table().SendGroupChat("hi all"); }},
        {"SendPrivateChat", "SendPrivateChat", kGame,
         "fromPlayerId:string,toPlayerId:string,roomId:string,message:string",
         [](APIManager& a) { a.table().SendPrivateChat("p3", "psst"); }},
        // Mini games.
        {"HighLowGame", "HiLowGame", "/hi_low", "playerId:string", [](APIManager& a) { a.miniGames().HighLowGame(); }},
        {"JoinHighLowGame", "JoinHiLowGame", "/hi_low", "playerId:string,BetAmount:long",
         [](APIManager& a) { a.miniGames().JoinHighLowGame(1000); }},
        {"HighLowGameWinner", "HiLowGameWinner", "/hi_low", "playerId:string,BetAmount:long",
         [](APIManager& a) { a.miniGames().HighLowGameWinner(1000); }},
        {"ScratchCardGame", "ScratchCardGame", "/scratch_card", "playerId:string,scratchCardCount:int",
         [](APIManager& a) { a.miniGames().ScratchCardGame(3); }},
        {"JoinScratchCardGame", "JoinScratchCardGame", "/scratch_card", "playerId:string,daimonds:int",
         [](APIManager& a) { a.miniGames().JoinScratchCardGame(5); }},
        {"ScratchCardWinner", "ScratchCardWinner", "/scratch_card",
         "playerId:string,daimonds:int,scratchCardCount:int,amount:long",
         [](APIManager& a) { a.miniGames().ScratchCardWinner(5, 3, 7000); }},
        {"LuckyDrawGame", "LuckyDrawGame", "/lucky_draw", "playerId:string",
         [](APIManager& a) { a.miniGames().LuckyDrawGame(); }},
        {"LuckyDrawMyCards", "LuckyDrawMyCards", "/lucky_draw", "playerId:string",
         [](APIManager& a) { a.miniGames().LuckyDrawMyCards(); }},
        {"JoinLuckyDrawGame",
         "JoinLuckyDrawGame",
         "/lucky_draw",
         "playerId:string,card:string",
         [](APIManager& a) { a.miniGames().JoinLuckyDrawGame("QH"); },
         {{"card", "QH"}}},
        {"JoinLuckyDrawGame with a receipt",
         "JoinLuckyDrawGame",
         "/lucky_draw",
         "playerId:string,card:string,purchaseReceipt:string",
         [](APIManager& a) { a.miniGames().JoinLuckyDrawGame("QH", "receipt-7"); },
         {{"card", "QH"}, {"purchaseReceipt", "receipt-7"}}},
        {"LuckyDrawWinner", "LuckyDrawWinner", "/lucky_draw", "playerId:string",
         [](APIManager& a) { a.miniGames().LuckyDrawWinner(); }},
    };
    return cases;
}

// Translates the type words of the table into checks on the JSON value. The words are exact, so a
// misspelt one matches nothing and makes its row fail.
bool HasType(const Json& value, const QString& type)
{
    if (type == QLatin1String("string"))
        return value.is_string();
    if (type == QLatin1String("bool"))
        return value.is_boolean();
    // True for values stored as floating point, so 500.0 passes while the integer 500 does not.
    // This is how the table tells a "number" from an "int" or a "long".
    if (type == QLatin1String("number"))
        return value.is_number_float();
    // Accepts an integer of whatever size, so 400 passes as well as 3'000'000'000. The word says
    // that the value may exceed 32 bits, not that it does.
    if (type == QLatin1String("long"))
        return value.is_number_integer();
    // The integer check has to come first, because get() throws on a string or an object. The
    // range then separates the two integer words: 4 passes, 5'000'000'000 does not.
    if (type == QLatin1String("int"))
        return value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
               value.get<std::int64_t>() <= INT32_MAX;
    return false;
}

// Stores the index and not the case itself, since a column needs a type known to Qt's meta-type
// system, which int is. Two tests share these rows, so a new case is covered by both.
void AddCaseRows()
{
    QTest::addColumn<int>("row");
    // The cast keeps the comparison between signed values, because size() is unsigned.
    for (int i = 0; i < static_cast<int>(Cases().size()); ++i)
        QTest::newRow(Cases()[i].name) << i;
}

// Every log line written since `from` that mentions the event as a request or as its answer.
QStringList LinesAbout(const QString& event, qsizetype from)
{
    QStringList found;
    for (const QString& line : DebugLog::Lines(from)) {
        // The bracket or "Response of " before the name, and the two spaces and colon after it,
        // force a match on the whole name. Asking for "JoinRoom" therefore does not count a
        // "ManualJoinRoom" line, nor "GiftSend" a "GiftSendToAll" one. A line is added once even
        // if both forms matched.
        if (line.contains(QStringLiteral("] ") + event + QStringLiteral("  : ")) ||
            line.contains(QStringLiteral("Response of ") + event + QStringLiteral("  : ")))
            found.append(line);
    }
    return found;
}

} // namespace

// The two table tests run once per case, and each run has its own connection, so counts of sent
// requests start at zero.
class TstApiRequests : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // debugLog counts lines and requestWithoutNamespaceIsNotSent searches them, so logging has
        // to be on, and earlier output has to be gone.
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        DebugLog::Clear();
        fixture = std::make_unique<ApiFixture>();
        // Opens the table namespace at once. The cases on kGame need it, because a table request
        // with no namespace to go to is not sent.
        fixture->api->SetGameSocket(QStringLiteral("teen_patti_1"));
    }
    // Closes the connection between two rows, also when a check has ended the row early.
    void cleanup() { fixture.reset(); }

    // Qt Test finds this by its name and calls it before payload to create the rows.
    void payload_data() { AddCaseRows(); }
    void payload();
    void debugLog_data() { AddCaseRows(); }
    void debugLog();
    void picturesGoAsPngBase64();
    void invitationWithoutPlayersIsNotSent();
    void acknowledgementsReachTheirOwnHandlers();
    void requestWithoutNamespaceIsNotSent();

private:
    std::unique_ptr<ApiFixture> fixture;
};

// Makes one request and checks it from the outside in: the namespace, the event and its ack, the
// order of the keys, the exact text, and then types and values. A failed check returns at once, so
// later steps can rely on earlier ones.
void TstApiRequests::payload()
{
    QFETCH(int, row);
    const RequestCase& c = Cases()[row];
    // Set before the call, because the login builds its payload during the call and decides then
    // whether to add "fcmToken".
    fixture->pushToken = c.pushToken;
    c.call(*fixture->api);

    RecordingSocket* socket = fixture->Socket(c.nsp);
    // Stops the test when the namespace was not opened, before the pointer is used.
    QVERIFY(socket);
    // Nothing else went out on any namespace.
    for (const auto& [nsp, other] : fixture->connection->sockets)
        QCOMPARE(int(other->emitted.size()), nsp == c.nsp ? 1 : 0);

    // back() is valid here because the loop above found exactly one request on this socket.
    const RecordingSocket::Emitted& sent = socket->emitted.back();
    QCOMPARE(sent.event, QString::fromLatin1(c.event));
    // Without an ack the server's reply would have no way back to the handler the caller registers
    // with OnAnswer.
    QVERIFY2(sent.ack, "every request asks for an acknowledgement");
    QVERIFY(sent.args.is_array());
    // One argument: the payload object itself, with nothing before or after it.
    QCOMPARE(int(sent.args.size()), 1);
    const Json& payload = sent.args.front();
    QVERIFY2(payload.is_object(), "the payload travels as an object, not as text");

    // Collected by iterating, so the list has the order in which the keys are sent. Comparing it
    // with the table catches a missing key, an extra key and a swapped pair.
    QStringList keys;
    for (auto it = payload.begin(); it != payload.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    QStringList expectedKeys;
    // An empty key list would still split into one empty field, so this needs at least one
    // "key:type" entry per case.
    const QStringList fields = QString::fromLatin1(c.keys).split(QLatin1Char(','));
    for (const QString& field : fields)
        expectedKeys.append(field.section(QLatin1Char(':'), 0, 0));
    QCOMPARE(keys, expectedKeys);
    // Byte for byte what the ordered JSON tree of these keys and values prints (compact, in order,
    // the same forms of numbers and escapes).
    QCOMPARE(QByteArray::fromStdString(sent.text),
             QByteArray::fromStdString(payload.dump(-1, ' ', false, Json::error_handler_t::replace)));

    // A second pass for the types, after the keys are known to match the table.
    for (const QString& field : fields) {
        const QString key = field.section(QLatin1Char(':'), 0, 0);
        const QString type = field.section(QLatin1Char(':'), 1, 1);
        // at() throws for a missing key, which cannot happen here because the key lists were just
        // found equal.
        const Json& value = payload.at(key.toStdString());
        QVERIFY2(HasType(value, type), qPrintable(key + QStringLiteral(" should be ") + type + QStringLiteral(", is ") +
                                                  QString::fromStdString(value.dump())));
    }
    // Checks just the keys the case lists, and none when the default empty object is used. JSON
    // numbers compare by value, so 50 would equal 50.0 here; the type check above is what tells
    // them apart.
    for (auto it = c.expect.begin(); it != c.expect.end(); ++it)
        QVERIFY2(payload.at(it.key()) == it.value(),
                 qPrintable(QString::fromStdString(it.key() + " = " + payload.at(it.key()).dump())));
    // The own player id comes from the session wherever the caller gives none.
    for (const char* key : {"myPlayerId", "fromPlayerId", "fromInvite"}) {
        // Skips a key whose value the case states itself. "playerId" is not in the list because it
        // may name somebody else: GetMobileOTP sends "p-new" and ReportPlayer sends "p2".
        if (payload.contains(key) && !c.expect.contains(key))
            QCOMPARE(payload.at(key).get<std::string>(), std::string("p1"));
    }
}

// Checks the log around one request in two steps, after sending and after the answer, and then
// searches it for secrets from both directions.
void TstApiRequests::debugLog()
{
    QFETCH(int, row);
    const RequestCase& c = Cases()[row];
    const QString event = QString::fromLatin1(c.event);
    // Compared with the event name and not the method, so "SendOtp" stands for GetMobileOTP. For
    // these four neither the request nor the answer may be logged.
    const bool quiet =
        event == "SendOtp" || event == "OtpVerify" || event == "GetLiveCounter" || event == "PlayerProfile";
    // Read before the call, so the lines of building the fixture and opening the table are not
    // counted.
    const qsizetype from = DebugLog::LineCount();
    c.call(*fixture->api);
    RecordingSocket* socket = fixture->Socket(c.nsp);
    // Both conditions are needed before back() can be used on the list below.
    QVERIFY(socket && !socket->emitted.empty());

    QStringList lines = LinesAbout(event, from);
    QCOMPARE(lines.size(), quiet ? 0 : 1);
    if (!quiet) {
        // The brace right after the colon shows that the payload is logged as a JSON object and
        // not just the event's name.
        QVERIFY(lines.front().contains(event + QStringLiteral("  : {")));
    }

    // The answer is logged once too, with the session token hidden.
    const Json answer = Json::array(
        {R"({"status":"success","message":"ok","result":{"sessionToken":"tok-SECRET-1","password":"pw-SECRET"}})"});
    // The same answer is used for every case, so a session token has to be hidden even in replies
    // to events that are not a login.
    socket->emitted.back().ack(answer);
    lines = LinesAbout(event, from);
    // "from" has not moved, so the count covers both steps: one line for the request and one for
    // the answer make 2.
    QCOMPARE(lines.size(), quiet ? 0 : 2);

    // Reads the log from its first line and not from "from", and searches lines of every kind, so
    // a secret written outside the request and answer lines is found too.
    const QString all = DebugLog::Lines(0).join(QLatin1Char('\n'));
    // "tok-SECRET-1" and "pw-SECRET" come from the answer above, the others from the calls in the
    // table. The list is the same for each row; a case that uses none of these request values is
    // checked for them all the same.
    for (const char* secret :
         {"secret-pw", "new-secret", "tok-SECRET-1", "pw-SECRET", "fb-token-SECRET", "receipt-SECRET-1"})
        QVERIFY2(!all.contains(QLatin1String(secret)), secret);
}

// Does the way back from the payload: text to bytes, bytes to picture, and then compares size and
// colour with SmallPicture().
void TstApiRequests::picturesGoAsPngBase64()
{
    fixture->api->account().UpdateProfilePicture(ProfilePictureType::manual, 0, SmallPicture());
    const Json& payload = fixture->Root()->emitted.back().args.front();
    const QByteArray text = QByteArray::fromStdString(payload.at("profilePicture").get<std::string>());
    // Padded base64 has a length that is a multiple of 4, so a remainder would mean that the
    // padding was dropped.
    QCOMPARE(text.size() % 4, 0);
    // Naming the format makes decoding fail for other formats. A failed decode gives a null image,
    // whose size is not 4 by 3, so the next check reports it.
    const QImage decoded = QImage::fromData(QByteArray::fromBase64(text), "PNG");
    QCOMPARE(decoded.size(), QSize(4, 3));
    // PNG is lossless, so the pixel can be compared exactly; a lossy format could shift the red
    // slightly.
    QCOMPARE(decoded.pixelColor(1, 1), QColor(Qt::red));
}

void TstApiRequests::invitationWithoutPlayersIsNotSent()
{
    // With nobody to invite there is nothing to send, but the caller still gets an answer object.
    // It stays in the waiting state, so a handler attached to it would not be called.
    const PlainPendingAnswer invitation = fixture->api->social().GamePlayInvitation({});
    QVERIFY(invitation.IsWaiting());
    QVERIFY(fixture->Root()->emitted.empty());
}

// Sends three requests with different answer types and then replies in another order, so a reply
// handed to the wrong handler would show up in the list.
void TstApiRequests::acknowledgementsReachTheirOwnHandlers()
{
    // Collects one entry per handler that runs, in the order of the replies and not of the
    // requests.
    QStringList answered;
    fixture->api->store().GetDailyBonus().OnAnswer(nullptr, [&](const EventResponse<GetDailyBonusResponse>& r) {
        answered.append(QStringLiteral("bonus:") + QString::number(r.result.bonusDayNumber));
    });
    fixture->api->lobby()
        .LobbyAction(QStringLiteral("hukum"))
        .OnAnswer(nullptr, [&](const EventResponse<LobbyActionResponse>& r) {
            // Adds ":fail" unless IsSuccess() is true, so the entry records both the parsed result
            // and how the status was read.
            answered.append(QStringLiteral("lobby:") + r.result.namespaceText + (r.IsSuccess() ? "" : ":fail"));
        });
    fixture->api->account().LogOut().OnAnswer(
        nullptr, [&](const PlainEventResponse& r) { answered.append(QStringLiteral("logout:") + r.message); });
    auto& emitted = fixture->Root()->emitted;
    // Index 0 is the daily bonus, 1 the lobby action and 2 the logout, in the order of the calls
    // above.
    QCOMPARE(int(emitted.size()), 3);

    // Answered out of order; one answer is not JSON and never reaches its handler.
    emitted[1].ack(Json::array({Json{{"status", "Success"}, {"result", {{"namespaceText", "game_4"}}}}}));
    // This belongs to the logout. As the text cannot be parsed, its handler is not run and no
    // "logout:" entry may appear.
    emitted[2].ack(Json::array({"{not json"}));
    // The reply has two arguments and the JSON is in the second; the plain text in front of it
    // must not stop the handler from getting day 3.
    emitted[0].ack(Json::array({"ignored", R"({"status":"success","result":{"bonusDayNumber":3}})"}));

    // The lobby entry comes first because it was answered first. It ends in ":fail" although its
    // status is "Success": the comparison respects case, and just "success" counts. The result is
    // filled in all the same.
    QCOMPARE(answered, QStringList({"lobby:game_4:fail", "bonus:3"}));
}

void TstApiRequests::requestWithoutNamespaceIsNotSent()
{
    // Gives up the connection made in init, because this test needs a manager that has none.
    fixture.reset();
    // The staging form does not connect until a server is chosen, so here both the root and the
    // table socket are missing.
    ApiFixture staging(true);
    QVERIFY(!staging.connection);
    bool answered = false;
    // Kept in a variable so that its state can be asked after the handler has been attached.
    const PendingAnswer<JoinRoomResponse> join = staging.api->table().JoinRoom();
    join.OnAnswer(nullptr, [&](const EventResponse<JoinRoomResponse>&) { answered = true; });
    // The same check for a request on the root namespace, so the rule is not tied to table
    // requests.
    staging.api->account().LogOut().OnAnswer(nullptr, [&](const PlainEventResponse&) { answered = true; });
    QVERIFY(!answered);
    // The answer neither fails nor completes; it keeps waiting, so code that needs a reply cannot
    // count on being called back in this state.
    QVERIFY(join.IsWaiting());
    // The log line is the one trace that the request was dropped, which is why the test insists on
    // it.
    QVERIFY(DebugLog::Lines(0).join('\n').contains(QStringLiteral("JoinRoom not sent")));
}

// No GUI application is needed even for the picture cases, since QImage works without one.
QTEST_GUILESS_MAIN(TstApiRequests)
#include "tst_api_requests.moc"
