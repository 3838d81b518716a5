// The table's pop-ups against a scripted game namespace on the stepped clock: tips and the
// dealer gallery, chat and its unread badge, the gift store and gift flights, the information
// rows, the table's settings and menu, and the screenshot share.
#include "ExtrasFixture.h"

#include "core/Constants.h"
#include "core/RichText.h"
#include "table/TableLayout.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Keeps paths and texts in call order instead of sharing them, so comparing a whole list also
// catches a call too many.
class RecordingShare : public Share
{
public:
    void ShareFile(const QString& filePath) override { files.append(filePath); }
    void ShareText(const QString& text) override { texts.append(text); }
    QStringList files;
    QStringList texts;
};

} // namespace

// Qt Test runs init and cleanup around every data row as well as every plain test, so each starts
// with a new table and nothing carries over. Tests act through taps, handler calls or pushed
// server events, give the server's reply with Answer, and then read the widgets.
class TstTableExtras : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<ExtrasFixture>(); }
    void cleanup() { f.reset(); }

    // --- Dealer and tips -------------------------------------------------------------------

    void tipValueSteps_data()
    {
        // The last two columns say whether the plus and minus buttons are visible after the taps;
        // each disappears when its end of the range is reached.
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("minus");
        QTest::newRow("start") << QStringList{} << qint64(1000) << "1,000" << true << false;
        QTest::newRow("minus at the minimum") << QStringList{"-"} << qint64(1000) << "1,000" << true << false;
        // Each plus doubles the tip: 1,000, 2,000, 4,000, 8,000, 16,000, and 32,000 after the
        // fifth.
        QTest::newRow("32000") << QStringList(5, "+") << qint64(32000) << "32,000" << true << true;
        QTest::newRow("64000") << QStringList(6, "+") << qint64(64000) << "64,000" << false << true;
        // The seventh plus finds the tip already at 64,000 and leaves it there.
        QTest::newRow("plus at the maximum") << QStringList(7, "+") << qint64(64000) << "64,000" << false << true;
        // Three pluses reach 8,000 and the minus halves it to 4,000.
        QTest::newRow("up and down") << QStringList{"+", "+", "+", "-"} << qint64(4000) << "4,000" << true << true;
    }
    void tipValueSteps()
    {
        QFETCH(QStringList, taps);
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QFETCH(bool, plus);
        QFETCH(bool, minus);
        f->dealer->Show();
        for (const QString& tap : taps) {
            // The handlers are called directly rather than through the buttons, so the rows at
            // either end still reach the limit although the button is hidden there.
            if (tap == "+")
                f->dealer->OnPlusTipValueButtonTap();
            else
                f->dealer->OnMinusTipValueButtonTap();
        }
        QCOMPARE(f->dealer->CurrentTipValue(), value);
        QCOMPARE(f->dealer->txtCurrentTipValue->text(), text);
        QCOMPARE(f->dealer->btnPlusTipValue->visible(), plus);
        QCOMPARE(f->dealer->btnMinusTipValue->visible(), minus);

        // Showing the panel again starts from the minimum.
        f->dealer->Hide();
        f->dealer->Show();
        QCOMPARE(f->dealer->CurrentTipValue(), qint64(1000));
    }

    // Dealer ids are one running index over both lists, men first. With three men, ids 0 to 2 are
    // men and id 3 is the first woman, so the number of men is also the id of the first woman.
    void dealerGalleryIndexesMenThenWomen()
    {
        ChangeDealerPanel* d = f->dealer;
        QVERIFY(!d->manDealers.isEmpty() && !d->womanDealers.isEmpty());
        const int men = d->manDealers.size();
        QCOMPARE(d->GetDealerName(0), d->manDealers.first().name);
        QCOMPARE(d->GetDealerName(men - 1), d->manDealers.last().name);
        QCOMPARE(d->GetDealerName(men), d->womanDealers.first().name);
        QCOMPARE(d->GetDealerSprite(men), d->womanDealers.first().sprite);

        d->Show();
        QCOMPARE(d->dealerRows->count(), men + d->womanDealers.size());
        const auto* first = d->dealerRows->AtAs<DealerRowObject>(0);
        // The row index equals the dealer id, which the comparison of dealerId below confirms.
        const auto* firstWoman = d->dealerRows->AtAs<DealerRowObject>(men);
        QCOMPARE(first->txtDealerPrice->text(), QStringLiteral("FREE"));
        QCOMPARE(firstWoman->dealerId, men);
        QCOMPARE(firstWoman->txtDealerName->text(), d->womanDealers.first().name);
        QCOMPARE(firstWoman->txtDealerPrice->text(), Utility::GetGameNormalNumberString(qint64(firstWoman->price)));
        // Rules out a free dealer here, so the price text above was checked on a real amount.
        QVERIFY(firstWoman->price > 0);
        // The gallery is built once.
        d->Hide();
        d->Show();
        QCOMPARE(d->dealerRows->count(), men + d->womanDealers.size());
    }

    void tipFromThePanel_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("accepted") << "success";
        QTest::newRow("refused") << "fail";
    }
    // Runs the same tip through both answers. The panel closes either way; only an accepted tip is
    // thanked, and only a refused one opens the dialog with the server's text.
    void tipFromThePanel()
    {
        QFETCH(QString, status);
        // The thanks are addressed with this user name, not with the name of the seated player.
        f->net.user.SetName(QStringLiteral("Asha"));
        f->SeatPlayers({1});
        f->dealer->Show();
        // One step up from the minimum, hence the 2,000 in the payload; an untouched panel would
        // send 1,000.
        f->dealer->OnPlusTipValueButtonTap();
        f->dealer->OnTipButtonTap();
        // The recorded arguments form a list, and the payload is its first entry.
        const Json payload = f->LastSent("TipToDealer").at(0);
        QCOMPARE(payload.value("tip", 0), 2000);
        QCOMPARE(QString::fromStdString(payload.value("roomId", "")), QStringLiteral("room9"));
        QVERIFY(f->Answer("TipToDealer", status, "Not enough chips"));
        QVERIFY(!f->dealer->IsShown());
        if (status == "success") {
            QVERIFY(f->game->txtDealerMessage->visible());
            QCOMPARE(f->game->txtDealerMessage->text(), QStringLiteral("Asha, thanks for the tip!"));
            QVERIFY(!f->Dialog()->IsShown());
        } else {
            QVERIFY(f->Dialog()->IsShown());
            QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Not enough chips"));
        }
        // Chips only move when the server announces the tip.
        QCOMPARE(f->Flying("tipChip").size(), 0);
    }

    // The table's own tip button leaves the key out altogether, unlike the panel, which sends the
    // chosen amount.
    void tipFromTheTableSendsNoAmount()
    {
        f->SeatPlayers({1});
        f->game->btnTip->tap();
        const Json payload = f->LastSent("TipToDealer").at(0);
        // Checks for the key itself, because reading it with a default of 0 could not tell a
        // missing tip from a tip of zero.
        QVERIFY(!payload.contains("tip"));
        QVERIFY(f->Answer("TipToDealer", "success"));
        QVERIFY(f->game->txtDealerMessage->visible());
    }

    // Two tips announced back to back must each get a chip of their own, with its own starting
    // point and label.
    void twoTipsFlyFromTheirSeats()
    {
        f->SeatPlayers({2, 4});
        f->Push("OnTipToDealer",
                Json{{"roomId", "room9"}, {"playerId", "s2"}, {"tipAmount", 1000}, {"playerChips", 4000}});
        f->Push("OnTipToDealer",
                Json{{"roomId", "room9"}, {"playerId", "s4"}, {"tipAmount", 1500.5}, {"playerChips", 3500}});
        QList<FlyingObject*> chips = f->Flying("tipChip");
        QCOMPARE(chips.size(), 2);
        const QPointF from2 = chips.at(0)->node->position();
        const QPointF from4 = chips.at(1)->node->position();
        QVERIFY(from2 != from4);
        // Within 120 units of the seat is close enough, so the exact take-off point around a seat
        // may change without breaking this.
        QVERIFY(QLineF(from2, f->SlotCentre("s2")).length() < 120);
        QVERIFY(QLineF(from4, f->SlotCentre("s4")).length() < 120);
        QCOMPARE(chips.at(0)->label(), QStringLiteral("1,000"));
        QCOMPARE(chips.at(1)->label(), Utility::GetGameNormalNumberString(1500.5));
        // The balance from the event is applied on arrival, before the clock has moved the chips
        // at all.
        QCOMPARE(f->game->GetTeenPattiPlayerObject("s2")->PlayerChips(), qint64(4000));
        QCOMPARE(f->game->GetTeenPattiPlayerObject("s4")->PlayerChips(), qint64(3500));
        // Neither moves before 0.05 s; both are at the tip box after the flight.
        f->clock.Advance(0.04);
        QCOMPARE(chips.at(0)->node->position(), from2);
        // The clock is now at 0.04 + 0.53 = 0.57 s: the chips have landed but are still in the
        // layer. The next 0.05 s, up to 0.62 s, removes them, so the pointers in `chips` are not
        // used after that.
        f->clock.Advance(0.53);
        QCOMPARE(chips.at(0)->node->position(), TableLayout::TipBox());
        QCOMPARE(chips.at(1)->node->position(), TableLayout::TipBox());
        f->clock.Advance(0.05);
        QCOMPARE(f->Flying("tipChip").size(), 0);
        // Nobody thanked: the thanks come with the tipper's own answer.
        QVERIFY(!f->game->txtDealerMessage->visible());
    }

    // The id "ghost" belongs to nobody seated, so there is no place for a chip to start from.
    void tipOfAPlayerWithoutSeatFliesNothing()
    {
        f->SeatPlayers({1});
        f->Push("OnTipToDealer",
                Json{{"roomId", "room9"}, {"playerId", "ghost"}, {"tipAmount", 1000}, {"playerChips", 1}});
        QCOMPARE(f->Flying("tipChip").size(), 0);
    }

    void changeDealerAsksThenSends_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // A tap on a gallery row only opens a question. Yes sends one request and closes the panel
    // without waiting for the answer; no sends nothing and leaves the gallery open.
    void changeDealerAsksThenSends()
    {
        QFETCH(bool, confirm);
        f->SeatPlayers({1});
        f->dealer->Show();
        const int men = f->dealer->manDealers.size();
        // Row `men` is the first woman, whose price is above zero, so dealerAmount is checked with
        // a real price.
        auto* row = f->dealer->dealerRows->AtAs<DealerRowObject>(men);
        row->btnSetAsCurrentDealer->tap();
        QVERIFY(f->Dialog()->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Change the dealer?"));
        (confirm ? f->Dialog()->btnPositiveAction : f->Dialog()->btnNegativeAction)->tap();
        QCOMPARE(f->Sent("ChangeDealer"), confirm ? 1 : 0);
        QCOMPARE(f->dealer->IsShown(), !confirm);
        if (!confirm)
            return;
        const Json payload = f->LastSent("ChangeDealer").at(0);
        // The default of -1 is no dealer's id, so a missing key fails instead of passing as dealer
        // 0.
        QCOMPARE(payload.value("dealerPic", -1), men);
        QCOMPARE(payload.value("dealerAmount", -1.0), double(row->price));
        // The panel is already closed when the refusal arrives, so the reason appears in the
        // dialog.
        QVERIFY(f->Answer("ChangeDealer", "fail", "Not enough chips"));
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Not enough chips"));
    }

    void dealerChangeAnnounced_data()
    {
        QTest::addColumn<QString>("playerId");
        QTest::addColumn<QString>("action");
        QTest::newRow("seated player") << "s1"
                                       << "Player s1 has just changed the dealer.";
        QTest::newRow("player without a seat") << "ghost"
                                               << "";
    }
    // The new dealer is applied whoever paid for it. Only the notification line needs a seated
    // player to name, so it stays empty for "ghost".
    void dealerChangeAnnounced()
    {
        QFETCH(QString, playerId);
        QFETCH(QString, action);
        f->SeatPlayers({1});
        // As an id, the number of men stands for the first woman, the one expected in the pictures
        // below.
        const int id = f->dealer->manDealers.size();
        f->Push("OnChangeDealer", Json{{"roomId", "room9"},
                                       {"playerId", playerId.toStdString()},
                                       {"dealerPic", id},
                                       {"dealerAmount", 5000},
                                       {"playerChips", 777}});
        const QString picture = f->dealer->womanDealers.first().sprite;
        QCOMPARE(f->game->imgDealer->picture(), picture);
        QCOMPARE(f->game->imgDealerShadow->picture(), picture);
        // The dealer panel is not shown in this test, so the event has to update its widgets while
        // it is hidden.
        QCOMPARE(f->dealer->imgCurrentDealerImage->picture(), picture);
        QCOMPARE(f->dealer->txtCurrentDealerName->text(), f->dealer->womanDealers.first().name);
        QCOMPARE(f->game->txtPlayerActionNotification->text(), action);
    }

    // --- Chat ------------------------------------------------------------------------------

    void emptyInputSendsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    // Blanks alone count as no text. The panel stays open, so the player can go on typing.
    void emptyInputSendsNothing()
    {
        QFETCH(QString, text);
        f->SeatPlayers({1});
        f->game->btnChat->tap();
        QVERIFY(f->chat->IsShown());
        f->chat->inputChat->edit(text);
        f->chat->btnSendChat->tap();
        QCOMPARE(f->Sent("SendGroupChat"), 0);
        QVERIFY(f->chat->IsShown());
    }

    // Sending empties the input at once but adds nothing to the history, where lines arrive with
    // the server's chat events. A refusal therefore has no line to take back: it closes the panel
    // and shows the reason.
    void sendWritesOnlyTheEcho()
    {
        f->SeatPlayers({1});
        f->game->btnChat->tap();
        f->chat->inputChat->edit(QStringLiteral("Hello"));
        f->chat->btnSendChat->tap();
        const Json payload = f->LastSent("SendGroupChat").at(0);
        QCOMPARE(QString::fromStdString(payload.value("message", "")), QStringLiteral("Hello"));
        QCOMPARE(f->chat->inputChat->text(), QString());
        QVERIFY(f->chat->txtChatHistory->text().isEmpty());
        QVERIFY(f->Answer("SendGroupChat", "fail", "Chat is off"));
        QVERIFY(!f->chat->IsShown());
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Chat is off"));
        QVERIFY(f->chat->txtChatHistory->text().isEmpty());
    }

    // The panel's mode decides the request: after OpenPrivateChatPanel a quick text goes out as
    // SendPrivateChat with both player ids, with no mode passed to SendQuickChat itself.
    void quickChatAndPrivateChatRequests()
    {
        f->SeatPlayers({1});
        f->chat->OpenPrivateChatPanel(QStringLiteral("s1"));
        QVERIFY(f->chat->IsPrivateChat());
        f->chat->SendQuickChat(f->chat->quickChatTexts.first());
        const Json payload = f->LastSent("SendPrivateChat").at(0);
        QCOMPARE(QString::fromStdString(payload.value("toPlayerId", "")), QStringLiteral("s1"));
        QCOMPARE(QString::fromStdString(payload.value("fromPlayerId", "")), QStringLiteral("p1"));
        QCOMPARE(QString::fromStdString(payload.value("message", "")), f->chat->quickChatTexts.first());
        // The table chat button returns to table chat.
        f->chat->CloseChatPanel();
        f->game->btnChat->tap();
        // If the private mode or its player id were kept here, the next line meant for the table
        // would go to s1 alone.
        QVERIFY(!f->chat->IsPrivateChat());
        QVERIFY(f->chat->SenderPlayerId().isEmpty());
    }

    // Group and private lines share one history, one bubble per seat and one unread counter.
    void historyLinesAndBubbles()
    {
        f->SeatPlayers({1});
        // The chat colour goes by the slot where the player is drawn, so the slot is looked up
        // rather than taken from the server seat.
        const int slot = f->game->GetTeenPattiPlayerIndex("s1");
        f->Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"message", "Hi all"}});
        f->Push("OnPrivateChat",
                Json{{"roomId", "room9"}, {"fromPlayerId", "s1"}, {"toPlayerId", "p1"}, {"message", "psst"}});
        const QString colour = f->ui.playerChatColor.at(slot);
        // A group line has the colour of the sender's slot, a private one is red. The name is
        // shortened in the history: the nine characters of "Player s1" become the first eight and
        // two dots, which the last replace puts into both lines.
        QCOMPARE(
            f->chat->txtChatHistory->text(),
            QStringLiteral("<b><color=%1>Player s1</color></b> : Hi all\n<b><color=red>Player s1</color></b> : psst")
                .arg(colour)
                .replace(QStringLiteral("Player s1"), QStringLiteral("Player s..")));
        // The bubble holds only the latest message; "psst" has replaced "Hi all".
        QCOMPARE(f->Seat(slot)->txtChatMessage->text(), QStringLiteral("psst"));
        QCOMPARE(f->chat->txtNewChatCounter->text(), QStringLiteral("2"));
        QVERIFY(f->chat->txtNewChatCounter->visible());
        // Showing the panel clears the badge; lines received while it is shown do not count.
        f->chat->OpenGroupChatPanel();
        QVERIFY(!f->chat->txtNewChatCounter->visible());
        f->Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"message", "again"}});
        // The counter was cleared by opening the panel, and a line arriving while it is open
        // leaves it at 0.
        QCOMPARE(f->chat->NewChatCounter(), 0);
    }

    // Tags typed by a player must come out as characters, not as formatting. The sample mixes
    // complete pairs, an image tag, an ampersand and closing tags without an opening one, which
    // could otherwise end the formatting around the sender's name.
    void hostileChatShownAsTyped()
    {
        f->SeatPlayers({1});
        const QString hostile = QStringLiteral("<b>x</b><color=red>y</color><img src=a> & </color></b>");
        f->Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"message", hostile.toStdString()}});
        // Turning the history back into plain text must give the message exactly as typed, after
        // the shortened name and the separator.
        QCOMPARE(RichText::ToPlainText(f->chat->txtChatHistory->text()), QStringLiteral("Player s.. : ") + hostile);
        const QString styled = f->chat->txtChatHistory->styledText();
        QVERIFY(!styled.contains(QStringLiteral("<img")));
        // The single bold tag is the one around the sender's name; a second would mean the
        // message's own tag had been taken as formatting.
        QCOMPARE(styled.count(QStringLiteral("<b>")), 1);
        // The bubble is a separate widget with its own text, so it is checked apart from the
        // history.
        QCOMPARE(f->Seat(f->game->GetTeenPattiPlayerIndex("s1"))->txtChatMessage->plainText(), hostile);
    }

    void unreadBadgeStopsAt99_data()
    {
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("badge");
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99";
        QTest::newRow("150") << 150 << "99";
    }
    // Only the badge text stops at 99; the counter behind it goes on. After 150 messages the
    // counter is 150 and the badge still reads "99".
    void unreadBadgeStopsAt99()
    {
        QFETCH(int, messages);
        QFETCH(QString, badge);
        f->SeatPlayers({1});
        // Even numbers come from "ghost" and odd ones from s1, so 100 messages are 50 from each.
        // Messages from players without a seat therefore have to count too, and the row with one
        // message consists of nothing else.
        for (int i = 0; i < messages; ++i)
            f->Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", i % 2 ? "s1" : "ghost"}, {"message", "m"}});
        QCOMPARE(f->chat->NewChatCounter(), messages);
        QCOMPARE(f->chat->txtNewChatCounter->text(), badge);
    }

    // The own player p1 is neither sender nor receiver, so the message must leave no trace: no
    // history line, no unread count and no bubble at the sender's seat.
    void privateChatOfOthersIgnored()
    {
        f->SeatPlayers({1, 2});
        f->Push("OnPrivateChat",
                Json{{"roomId", "room9"}, {"fromPlayerId", "s1"}, {"toPlayerId", "s2"}, {"message", "secret"}});
        QVERIFY(f->chat->txtChatHistory->text().isEmpty());
        QCOMPARE(f->chat->NewChatCounter(), 0);
        QVERIFY(!f->Seat(f->game->GetTeenPattiPlayerIndex("s1"))->chatBubble->visible());
    }

    // Chat belongs to one table. What remained after clearing would show up at the next one, so
    // the history, the unread count and the half-typed text all go.
    void clearingTheTableResetsChat()
    {
        f->SeatPlayers({1});
        f->Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"message", "m"}});
        // Typed but not sent, so that there is a draft for the clearing to remove.
        f->chat->inputChat->edit(QStringLiteral("draft"));
        f->game->ClearAllGameData();
        QVERIFY(f->chat->txtChatHistory->text().isEmpty());
        QVERIFY(f->chat->inputChat->text().isEmpty());
        QCOMPARE(f->chat->NewChatCounter(), 0);
    }

    // --- Gifts -----------------------------------------------------------------------------

    void storeOpensOnAnimalsWithPrices()
    {
        f->SeatPlayers({1, 2, 3, 4});
        // The gift button of a seat also settles the receiver: the store opens with s2 as the
        // player to give to.
        f->Seat(f->game->GetTeenPattiPlayerIndex("s2"))->btnOpenGiftPanel->tap();
        QVERIFY(f->gifts->IsShown());
        QCOMPARE(f->gifts->toPlayerId, QStringLiteral("s2"));
        QCOMPARE(f->gifts->SelectedCategory(), 0);
        QCOMPARE(f->gifts->giftRows->count(), f->ui.listGiftAnimal.size());
        auto* first = f->gifts->giftRows->AtAs<GiftRowObject>(0);
        // The first gift is selected on opening, so the send buttons have a gift to work with
        // before any row is tapped.
        QVERIFY(first->imgSelection->visible());
        QCOMPARE(f->gifts->selectedGiftData.id, f->ui.listGiftAnimal.first().id);

        // Five seated players and a gift of 1,000: 5,000 for the table.
        f->ui.listGiftCar = {GiftAndRate{901, QStringLiteral("image://gifts/cars/0"), QStringLiteral("Car"), 1000},
                             GiftAndRate{902, QStringLiteral("image://gifts/cars/1"), QStringLiteral("Van"), 2500}};
        // The car list has to be replaced before this tap, because the tap fills the rows and
        // prices from it.
        f->gifts->btnCar->tap();
        QCOMPARE(f->gifts->SelectedCategory(), 1);
        QCOMPARE(f->gifts->giftRows->count(), 2);
        QCOMPARE(f->gifts->txtGiftPriceForOne->text(), QStringLiteral("1,000"));
        // The four others and the own player, who is counted for the table price as well.
        QCOMPARE(f->gifts->totalPlayers, 5);
        QCOMPARE(f->gifts->txtGiftPriceForTable->text(), QStringLiteral("5,000"));
        auto* second = f->gifts->giftRows->AtAs<GiftRowObject>(1);
        // Despite its name, the row's button selects the gift; the send buttons of the panel make
        // the request.
        second->btnSendGift->tap();
        QVERIFY(!f->gifts->giftRows->AtAs<GiftRowObject>(0)->imgSelection->visible());
        QVERIFY(second->imgSelection->visible());
        QCOMPARE(f->gifts->imgSelectedGift->picture(), QStringLiteral("image://gifts/cars/1"));
        // The table price follows the selection: 2,500 for each of the five players makes 12,500.
        QCOMPARE(f->gifts->txtGiftPriceForTable->text(), QStringLiteral("12,500"));

        f->gifts->btnSendGiftToOnePlayer->tap();
        // The store closes on sending, before any answer, which is why the refusal below appears
        // in the dialog.
        QVERIFY(!f->gifts->IsShown());
        const Json payload = f->LastSent("GiftSend").at(0);
        QCOMPARE(payload.value("giftId", 0), 902);
        QCOMPARE(payload.value("giftAmount", 0.0), 2500.0);
        QCOMPARE(QString::fromStdString(payload.value("toPlayerId", "")), QStringLiteral("s2"));
        QVERIFY(f->Answer("GiftSend", "fail", "Not enough chips"));
        QCOMPARE(f->Dialog()->txtMessage->plainText(), QStringLiteral("Not enough chips"));
    }

    // Opens the store for s1 but sends to everyone, so the payload must not name a receiver even
    // though one is set.
    void sendToTheTable()
    {
        f->SeatPlayers({1});
        f->gifts->SetData(QStringLiteral("s1"));
        f->gifts->btnSendGiftToAllPlayer->tap();
        QVERIFY(!f->gifts->IsShown());
        const Json payload = f->LastSent("GiftSendToAll").at(0);
        QCOMPARE(payload.value("giftId", 0), f->ui.listGiftAnimal.first().id);
        // The amount is the price of a single gift, not the table total: with two players seated
        // it is still the price of one.
        QCOMPARE(payload.value("giftAmount", 0.0), double(f->ui.listGiftAnimal.first().price));
        QVERIFY(!payload.contains("toPlayerId"));
    }

    void giftFlights_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("flights");
        QTest::newRow("to another seat") << "s1"
                                         << "s2" << 1;
        QTest::newRow("to oneself") << "s1"
                                    << "s1" << 0;
        QTest::newRow("from a player without a seat") << "ghost"
                                                      << "s2" << 0;
    }
    // The receiver gets the picture in every row, but a flight needs two different seats, so a
    // gift to oneself or from somebody without a seat flies nothing.
    void giftFlights()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, flights);
        f->SeatPlayers({1, 2});
        // The second flower rather than the first, so a lookup that merely took the first entry
        // would be noticed.
        const int giftId = f->ui.listGiftFlower.at(1).id;
        f->Push("OnGiftSend", Json{{"roomId", "room9"},
                                   {"fromPlayerId", from.toStdString()},
                                   {"toPlayerId", to.toStdString()},
                                   {"fromPlayerChips", 900},
                                   {"giftId", giftId}});
        TeenPattiPlayer* receiver = f->game->GetTeenPattiPlayerObject(to);
        // The gift shows at once, without waiting for the flight.
        QCOMPARE(receiver->imgGift->picture(), f->ui.GetGiftSprite(giftId));
        QList<FlyingObject*> gifts = f->Flying("gift");
        QCOMPARE(gifts.size(), flights);
        if (flights == 0)
            return;
        // Read only after the early return, because "ghost" has no seat whose chips could be
        // compared.
        QCOMPARE(f->game->GetTeenPattiPlayerObject(from)->PlayerChips(), qint64(900));
        QCOMPARE(gifts.first()->picture(), f->ui.GetGiftSprite(giftId));
        const QPointF start = gifts.first()->node->position();
        f->clock.Advance(0.5);
        const QPointF end = gifts.first()->node->position();
        // Compares the distance covered, not the end point, so a gift may start beside the seat's
        // centre as long as it lands with the same offset at the receiver.
        QCOMPARE(end - start, f->SlotCentre(to) - f->SlotCentre(from));
        // At 0.5 s the gift has arrived but is still in the layer; by 0.55 s it is gone.
        f->clock.Advance(0.05);
        QCOMPARE(f->Flying("gift").size(), 0);
    }

    // Of the five ids listed, the sender s1 and the unseated "ghost" get no flight, which leaves
    // three: p1, s2 and s3.
    void giftToTheTableFliesToEverySeat()
    {
        f->SeatPlayers({1, 2, 3});
        const int giftId = f->ui.listGiftEmojis.first().id;
        f->Push("OnGiftSendToAll", Json{{"roomId", "room9"},
                                        {"fromPlayerId", "s1"},
                                        {"toPlayerId", {"p1", "s1", "s2", "s3", "ghost"}},
                                        {"fromPlayerChips", 100},
                                        {"giftId", giftId}});
        QCOMPARE(f->Flying("gift").size(), 3);
        // The sender is among the receivers, so s1 shows the gift too, although nothing flew to
        // it.
        for (const char* id : {"p1", "s1", "s2", "s3"})
            QCOMPARE(f->game->GetTeenPattiPlayerObject(id)->imgGift->picture(), f->ui.GetGiftSprite(giftId));
        QCOMPARE(f->game->GetTeenPattiPlayerObject("s1")->PlayerChips(), qint64(100));
    }

    // --- Information, settings, menu and help ----------------------------------------------

    void informationRows_data()
    {
        // The first five columns are the table's values, the rest what the panel makes of them. An
        // empty speed text also means that the speed row is hidden.
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("chaal");
        QTest::addColumn<qint64>("pot");
        QTest::addColumn<int>("maxBlind");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("chaalText");
        QTest::addColumn<QString>("potText");
        QTest::addColumn<bool>("maxBlindShown");
        QTest::addColumn<QString>("speedText");
        QTest::addColumn<bool>("playersShown");
        // A limit of 0 stands for no limit. Large amounts are shortened in lakhs of 100,000:
        // 1,280,000 / 100,000 gives "12.80 L".
        QTest::newRow("private, no chaal limit") << "private" << qint64(0) << qint64(1280000) << 4 << "slow"
                                                 << "No Limit"
                                                 << "12.80 L" << true << "Slow" << true;
        // A maximum blind of 0 hides its row, and the number of players is shown for private
        // tables only.
        QTest::newRow("normal, no pot limit") << "normal" << qint64(64000) << qint64(0) << 0 << "fast"
                                              << "64,000"
                                              << "No Limit" << false << "Fast" << false;
        // The capital letter checks that the table type is compared without regard to case.
        QTest::newRow("Private, no speed") << "Private" << qint64(1) << qint64(2) << 1 << ""
                                           << "1"
                                           << "2" << true << "" << true;
    }
    void informationRows()
    {
        QFETCH(QString, type);
        QFETCH(qint64, chaal);
        QFETCH(qint64, pot);
        QFETCH(int, maxBlind);
        QFETCH(QString, speed);
        QFETCH(QString, chaalText);
        QFETCH(QString, potText);
        QFETCH(bool, maxBlindShown);
        QFETCH(QString, speedText);
        QFETCH(bool, playersShown);
        f->net.table.SetTableType(type);
        f->net.table.SetBootAmount(1000);
        f->net.table.SetChaalLimit(chaal);
        f->net.table.SetPotLimit(pot);
        f->net.table.SetMaxBlind(maxBlind);
        f->net.table.SetMinBlind(0);
        f->net.table.SetTableSpeed(speed);
        f->net.table.SetTypeOfTableString(QStringLiteral("no limit"));
        // The table's values have to be set before this, since the rows are read right after the
        // table is shown and before the information panel itself is opened.
        f->game->Show();
        TableInfoPanel* info = f->info;
        QCOMPARE(info->txtBootAmount->text(), QStringLiteral("1,000"));
        QCOMPARE(info->txtChaalLimit->text(), chaalText);
        QCOMPARE(info->txtPotLimit->text(), potText);
        QCOMPARE(info->txtMaxBlind->visible(), maxBlindShown);
        QVERIFY(!info->txtMinBlind->visible());
        QCOMPARE(info->txtTableSpeed->visible(), !speedText.isEmpty());
        QCOMPARE(info->txtTableSpeed->text(), speedText);
        QCOMPARE(info->txtNoOfPlayer->visible(), playersShown);
        // The size of the table the fixture sets up, not the players present: nobody is seated in
        // this test.
        if (playersShown)
            QCOMPARE(info->txtNoOfPlayer->text(), QStringLiteral("7"));
        // Set as "no limit" above; the panel capitalises each word.
        QCOMPARE(info->txtTypeOfTableString->text(), QStringLiteral("No Limit"));
        QCOMPARE(info->txtTableType->text(), type.at(0).toUpper() + type.mid(1));

        f->game->btnInfo->tap();
        QVERIFY(info->IsShown());
        // Help takes the place of the information panel instead of opening on top of it.
        info->btnTableHelp->tap();
        QVERIFY(!info->IsShown());
        QVERIFY(f->help->IsShown());
    }

    void settingsFollowTheSoundManager()
    {
        // Sound off and vibration on are set to opposite values, so two switches wired the wrong
        // way round would show.
        f->sound.SetSoundEnable(false);
        f->sound.SetVibrationEnable(true);
        f->game->Show();
        f->game->btnSettings->tap();
        QVERIFY(f->settings->IsShown());
        QVERIFY(!f->settings->btnSound->IsOn());
        QVERIFY(f->settings->btnVibration->IsOn());
        f->settings->btnSound->tap();
        // One tap must change both the manager and the switch; if only one followed, the panel
        // would show a state that is not in force.
        QVERIFY(f->sound.SoundEnable());
        QVERIFY(f->settings->btnSound->IsOn());
        f->settings->btnNotification->tap();
        // No starting value was set for notifications, so the switch is compared with the manager
        // instead of a fixed state.
        QCOMPARE(f->settings->btnNotification->IsOn(), f->sound.NotificationSoundEnable());

        QList<QUrl> opened;
        // Records links instead of opening a browser. The function refers to the local list, so no
        // link may be opened through this panel once the test has returned.
        f->settings->openUrl = [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        };
        f->settings->btnPrivacyPolicy->tap();
        f->settings->btnTermsOfService->tap();
        QCOMPARE(opened.size(), 2);
        // This button opens no page but the notice that the feature is not available.
        f->settings->btnCustomerCare->tap();
        QCOMPARE(f->Dialog()->txtMessage->plainText(), Constants::Message::FeatureNotAvailable);
    }

    void menuButtons()
    {
        f->SeatPlayers({1});
        f->game->btnMenu->tap();
        QVERIFY(f->menu->IsShown());
        // The menu repeats the table's own stand-up button, so both have to be visible or hidden
        // together.
        QCOMPARE(f->menu->btnStandUp->visible(), f->game->btnStandUp->visible());

        f->menu->btnStandUpInNextRound->tap();
        QCOMPARE(f->LastSent("StandUpInNextRound").at(0).value("status", false), true);
        QVERIFY(f->Answer("StandUpInNextRound", "success"));
        // Once accepted, the button is disabled and the same request cannot be made again from the
        // menu.
        QVERIFY(!f->menu->btnStandUpInNextRound->interactable());
        QVERIFY(!f->menu->IsShown());

        // The accepted request closed the menu, so it has to be opened again for the help button.
        f->game->btnMenu->tap();
        f->menu->btnTableHelp->tap();
        QVERIFY(!f->menu->IsShown());
        QVERIFY(f->help->IsShown());
        // One row for each rank of hand in Teen Patti, beginning with the highest, the trail.
        QCOMPARE(f->help->handRows->count(), 6);
        const auto* trail = f->help->handRows->AtAs<HandRankRowObject>(0);
        QCOMPARE(trail->txtHandName->text(), QStringLiteral("Trail"));
        for (const ImageWidget* card : trail->imgCards)
            QVERIFY(!card->picture().isEmpty());
    }

    void hidingTheTableClosesItsPanels()
    {
        f->SeatPlayers({1});
        // All are opened before the table is hidden, so closing just the topmost one would not be
        // enough.
        for (Panel* panel : QList<Panel*>{f->dealer, f->chat, f->info, f->settings, f->menu, f->help})
            panel->Show();
        f->game->Hide();
        for (Panel* panel : QList<Panel*>{f->dealer, f->chat, f->info, f->settings, f->menu, f->help})
            QVERIFY2(!panel->IsShown(), qPrintable(panel->ClassName()));
    }

    // --- Sharing ---------------------------------------------------------------------------

    void screenshotShare()
    {
        QTemporaryDir dir;
        // The manager takes ownership through the unique_ptr; this pointer is kept only to read
        // the records and must not be deleted or used after `sharing` is gone.
        auto* share = new RecordingShare();
        // The cache folder does not exist yet, since QTemporaryDir creates only its own directory;
        // the file can be written only if the manager makes the folder.
        SharingManager sharing(std::unique_ptr<Share>(share), dir.filePath(QStringLiteral("cache")));
        int captures = 0;
        // Replaces the real screen capture. The first picture is red and later ones blue, so the
        // file's colour tells which capture it holds.
        sharing.capture = [&captures] {
            ++captures;
            QImage picture(64, 36, QImage::Format_ARGB32);
            picture.fill(captures == 1 ? Qt::red : Qt::blue);
            return picture;
        };
        f->SeatPlayers({1});
        // The manager has to exist before this tap, because the request from the camera button is
        // handled by it.
        f->game->btnCamera->tap();
        // At the end of the frame.
        QCOMPARE(captures, 0);
        // One frame of 16 ms is enough for the delayed capture to run, and with it the writing and
        // sharing of the file.
        f->clock.Tick(0.016);
        QCOMPARE(captures, 1);
        const QString path = dir.filePath(QStringLiteral("cache/Velmora.png"));
        QCOMPARE(share->files, QStringList{path});
        QImage written(path);
        QCOMPARE(written.size(), QSize(64, 36));
        QCOMPARE(written.pixelColor(0, 0), QColor(Qt::red));
        // A second share replaces the file.
        sharing.TakeScreenShotAndShare();
        f->clock.Tick(0.016);
        // Reads the file again from disk; `written` still holds the red picture of the first
        // share.
        QCOMPARE(QImage(path).pixelColor(0, 0), QColor(Qt::blue));

        sharing.ShareOnWhatsApp(QStringLiteral("Play Velmora with me"));
        // The invitation goes out as plain text, with no file attached.
        QCOMPARE(share->texts, QStringList{QStringLiteral("Play Velmora with me")});
    }

    // A capture can come back empty. Then no file may be handed on, and the player is told by the
    // notification that hides itself.
    void screenshotFailureIsReported()
    {
        QTemporaryDir dir;
        auto* share = new RecordingShare();
        SharingManager sharing(std::unique_ptr<Share>(share), dir.filePath(QStringLiteral("cache")));
        // A default-constructed QImage is null, which stands for the failed capture.
        sharing.capture = [] { return QImage(); };
        sharing.TakeScreenShotAndShare();
        f->clock.Tick(0.016);
        QVERIFY(share->files.isEmpty());
        QVERIFY(f->ui.popupAutoHideNotificationPanel()->IsShown());
    }

private:
    // Empty outside init and cleanup, so the _data functions, which run before init, must not use
    // it.
    std::unique_ptr<ExtrasFixture> f;
};

// The generated moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header; without it the test would not link.
QTEST_MAIN(TstTableExtras)
#include "tst_table_extras.moc"
