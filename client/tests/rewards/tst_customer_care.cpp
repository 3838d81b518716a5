// Customer care: the history's three line forms, text and picture messages, the pushed replies
// while the panel is shown, and refusals.
#include "RewardsFixture.h"

#include "core/RichText.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

namespace {

// Each test opens the customer care panel, taps its controls and plays the server by answering
// every request by hand, so the state between sending and answer can be checked too. The same
// record shape feeds the list answered to "GetSupportList" and the replies pushed as
// "OnSuppotReplay". What the panel makes of them is read back as markup and compared with prefixes
// joined to message bodies. Tests that look at later messages first answer the list request with
// an empty array, so the history holds just the lines they cause.
Json Entry(const QString& type, const QString& message, const QString& attachment = {})
{
    return Json{{"attachment", attachment.toStdString()},
                {"message", message.toStdString()},
                {"type", type.toStdString()},
                {"createdAt", "2026-12-31T10:00:00.000Z"}};
}

// Both prefixes start with the line break, so an expected history is plain concatenation, and even
// its first line begins with a break.
const QString You = QStringLiteral("\n<b><color=yellow>You</color></b> : ");
const QString Admin = QStringLiteral("\n<b><color=red>Admin</color></b> : ");
// Stands where the text would be when the player's message is a picture: in a loaded history and
// after a picture has been sent.
const QString Sent = QStringLiteral("<color=yellow>Attachment sent!</color>");

} // namespace

class TstCustomerCare : public QObject
{
    Q_OBJECT

private slots:
    // Logging is switched on because pictureAttachments reads a logged line back.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<RewardsFixture>();
    }
    // Qt Test calls this after each test, failed ones too, so panels, recorded requests and the
    // scratch directory do not carry over. The log is static and is not emptied here.
    void cleanup() { f.reset(); }

    // Qt Test runs only private slots that return void, so this helper is not taken for a test
    // although it stands among them.
    QString History() const { return f->customerCare->txtChatHistory->text(); }

    void historyLines()
    {
        // Both fields get old text first; otherwise their being empty after opening would not
        // prove that opening clears them.
        f->customerCare->txtChatHistory->SetMarkup(QStringLiteral("old"));
        f->customerCare->inputChat->SetText(QStringLiteral("old"));
        Navigator::Open(PanelId::customerCarePanel);
        QVERIFY(History().isEmpty());
        QVERIFY(f->customerCare->inputChat->text().isEmpty());
        QVERIFY(!f->customerCare->panelTempImage->visible());
        QCOMPARE(f->LastPayload(QStringLiteral("GetSupportList")), (Json{{"playerId", "p1"}}));
        // The entries cover a text, a picture, a reply, a reply with neither text nor picture, and
        // the type "admin", whose message holds characters that are markup.
        const Json list =
            Json::array({Entry("request", "Where are my chips?"), Entry("request", "", "a.png"),
                         Entry("reply", "Credited, sorry!"), Entry("reply", ""), Entry("admin", "<b>Ok</b> & thanks")});
        QVERIFY(f->Succeed(QStringLiteral("GetSupportList"), Json{{"list", list}}));
        // Five entries give four lines: the empty reply of the list is left out, while an empty
        // reply that is pushed does add a bare line (see pushedReplies). "reply" and "admin" get
        // the same prefix.
        QCOMPARE(History(), You + QStringLiteral("Where are my chips?") + You + Sent + Admin +
                                QStringLiteral("Credited, sorry!") + Admin +
                                RichText::Escape(QStringLiteral("<b>Ok</b> & thanks")));
        // Outside text is shown as typed, never as markup.
        QVERIFY(f->customerCare->txtChatHistory->plainText().endsWith(QStringLiteral("Admin : <b>Ok</b> & thanks")));
    }

    void refusedHistoryShowsTheMessage()
    {
        Navigator::Open(PanelId::customerCarePanel);
        QVERIFY(f->Fail(QStringLiteral("GetSupportList"), QStringLiteral("Please log in to continue.")));
        QVERIFY(f->DialogShows(QStringLiteral("Please log in to continue.")));
        // A refused history does not close the panel behind the dialog.
        QVERIFY(f->customerCare->IsShown());
    }

    // Replies come in while the panel is shown, an empty one as a bare line; not once it is
    // hidden.
    void pushedReplies()
    {
        Navigator::Open(PanelId::customerCarePanel);
        QVERIFY(f->Succeed(QStringLiteral("GetSupportList"), Json{{"list", Json::array()}}));
        // The spy is made after the list was answered, so it counts just the scrolls caused by the
        // pushes.
        QSignalSpy scrolled(f->customerCare, &CustomerCarePanel::scrollRectChatToBottom);
        f->Push(QStringLiteral("OnSuppotReplay"), Entry("reply", "We are on it"));
        f->Push(QStringLiteral("OnSuppotReplay"), Entry("reply", ""));
        QCOMPARE(History(), Admin + QStringLiteral("We are on it") + Admin);
        QCOMPARE(scrolled.count(), 2);
        f->customerCare->CloseChatPanel();
        f->Push(QStringLiteral("OnSuppotReplay"), Entry("reply", "late"));
        // The lines already there outlive closing; the history is emptied on the next opening
        // instead.
        QCOMPARE(History(), Admin + QStringLiteral("We are on it") + Admin);
    }

    void textMessages()
    {
        Navigator::Open(PanelId::customerCarePanel);
        QVERIFY(f->Succeed(QStringLiteral("GetSupportList"), Json{{"list", Json::array()}}));
        // A message of blanks alone sends no request.
        f->customerCare->inputChat->edit(QStringLiteral("  "));
        f->customerCare->btnSend->tap();
        QCOMPARE(f->Sent(QStringLiteral("AddSupport")), 0);

        f->customerCare->inputChat->edit(QStringLiteral("My table froze"));
        f->customerCare->btnSend->tap();
        // A text goes out without the loader, unlike a picture.
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->LastPayload(QStringLiteral("AddSupport")),
                 (Json{{"playerId", "p1"}, {"message", "My table froze"}, {"attachment", ""}}));
        QVERIFY(f->Fail(QStringLiteral("AddSupport"), QStringLiteral("Please enter a message.")));
        QVERIFY(f->DialogShows(QStringLiteral("Please enter a message.")));
        // The line joins the history on success, not on sending. After a refusal the history is
        // still empty and the typed text is kept for another try.
        QVERIFY(History().isEmpty());
        QCOMPARE(f->customerCare->inputChat->text(), QStringLiteral("My table froze"));
        f->Dialog()->btnOK->tap();

        // Sent again without typing: the text kept after the refusal is what reaches the history
        // now, and only this success empties the input.
        f->customerCare->btnSend->tap();
        QVERIFY(f->Succeed(QStringLiteral("AddSupport"), Json("")));
        QCOMPARE(History(), You + QStringLiteral("My table froze"));
        QVERIFY(f->customerCare->inputChat->text().isEmpty());
    }

    // A picture: picked, shown scaled to at most 1024 pixels, sent as PNG in Base64 behind the
    // loader; one that cannot be read is only logged.
    void pictureAttachments()
    {
        Navigator::Open(PanelId::customerCarePanel);
        QVERIFY(f->Succeed(QStringLiteral("GetSupportList"), Json{{"list", Json::array()}}));
        // Twice the limit in width, so scaling to 1024 halves both sides: 2048 x 1536 becomes 1024
        // x 768 with the proportions kept.
        QImage photo(2048, 1536, QImage::Format_RGB32);
        photo.fill(QColor(200, 40, 90));
        f->pickedPath = f->scratch.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(photo.save(f->pickedPath, "JPG"));

        f->customerCare->btnAttachment->tap();
        // The scripted picker answers inside the tap, so the preview can be checked at once,
        // without waiting.
        QCOMPARE(f->picker.asked,
                 (QStringList{QStringLiteral("Select a image"), QStringLiteral("image/*"), QStringLiteral("1024")}));
        QVERIFY(f->customerCare->panelTempImage->visible());
        QCOMPARE(f->customerCare->attachmentTexture2d.size(), QSize(1024, 768));
        QVERIFY(!f->customerCare->imgAttachmentFile->picture().isEmpty());

        f->customerCare->btnSendAttachment->tap();
        QVERIFY(!f->customerCare->panelTempImage->visible());
        QVERIFY(f->ui.loader()->IsShown());
        const Json sent = f->LastPayload(QStringLiteral("AddSupport"));
        QCOMPARE(sent["message"], Json(""));
        // Decoding the payload again shows that the scaled picture was sent as PNG, not the bytes
        // of the JPG that was picked.
        const QByteArray png = QByteArray::fromBase64(QByteArray::fromStdString(sent["attachment"].get<std::string>()));
        QVERIFY(png.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(1024, 768));
        QVERIFY(f->Succeed(QStringLiteral("AddSupport"), Json("")));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(History(), You + Sent);

        // A preview closed without sending; nothing chosen; a file that is no picture.
        f->customerCare->btnAttachment->tap();
        f->customerCare->btnCloseTempImage->tap();
        QVERIFY(!f->customerCare->panelTempImage->visible());
        // With an empty path the picker answers as if the player had chosen nothing.
        f->pickedPath.clear();
        f->customerCare->btnAttachment->tap();
        QVERIFY(!f->customerCare->panelTempImage->visible());
        f->pickedPath = f->scratch.filePath(QStringLiteral("notes.png"));
        // The name ends in .png but the content is text, so loading has to fail on the content.
        QFile notes(f->pickedPath);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a picture");
        notes.close();
        // Remembering the line count limits the search below to what this last pick logs.
        const qsizetype logged = DebugLog::LineCount();
        f->customerCare->btnAttachment->tap();
        QVERIFY(!f->customerCare->panelTempImage->visible());
        QVERIFY(DebugLog::Lines(logged).contains(QStringLiteral("Couldn't load texture from ") + f->pickedPath));
        // Still the one request of the picture sent above: the closed preview, the empty choice
        // and the unreadable file added none.
        QCOMPARE(f->Sent(QStringLiteral("AddSupport")), 1);
    }

    void refusedAttachmentShowsTheMessage()
    {
        Navigator::Open(PanelId::customerCarePanel);
        // At 10 x 10 pixels the picture is far below the size named in the message: the refusal
        // comes from the scripted answer, and the test is about how it is shown.
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(Qt::blue);
        f->pickedPath = f->scratch.filePath(QStringLiteral("small.png"));
        QVERIFY(small.save(f->pickedPath));
        f->customerCare->OnAttachmentButtonTap();
        f->customerCare->SendAttachmentToAdmin();
        QVERIFY(f->Fail(QStringLiteral("AddSupport"), QStringLiteral("The picture is larger than 2 MB.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("The picture is larger than 2 MB.")));
        QVERIFY(History().isEmpty());
    }

private:
    std::unique_ptr<RewardsFixture> f;
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TstCustomerCare)
#include "tst_customer_care.moc"
