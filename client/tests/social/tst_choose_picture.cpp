// The picture chooser: its rows for a user-name and a Facebook login, saving an avatar (one out of
// the list's range saved as avatar 0) or the Facebook picture, the camera button, and the upload
// from the gallery through the square crop, whose geometry is checked on its own.
#include "lobby/LobbyFixture.h"

#include "platform/PicturePicker.h"
#include "social/ChoosePicturePanel.h"
#include "social/ProfilePictureRowObject.h"
#include "social/SquareCrop.h"
#include "table/TeenPattiPlayer.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The device's picture sources, answered by the test.
class FakePicker : public PicturePicker
{
public:
    QString PermissionResult() const override { return QStringLiteral("Granted"); }
    // Records what was asked and keeps the callback without calling it, so a test can check the
    // state in between and then end the pick with Answer().
    void PickImage(const QString& title, const QString& typeFilter, int maxSize, Picked done) override
    {
        askedTitle = title;
        askedFilter = typeFilter;
        askedMaxSize = maxSize;
        pending = std::move(done);
    }
    bool HasCamera() const override { return camera; }
    // Shares the pending slot with PickImage(), so one Answer() serves both. A second request
    // before the answer replaces the first callback.
    void TakePicture(int maxSize, Picked done) override
    {
        askedMaxSize = maxSize;
        pending = std::move(done);
    }
    // Takes the callback out before running it, so a new request made from inside it is kept and
    // not cleared. There must be a request waiting, and an empty path stands for a cancelled pick.
    void Answer(const QString& path) { std::exchange(pending, {})(path); }

    bool camera = false;
    QString askedTitle;
    QString askedFilter;
    int askedMaxSize = 0;
    Picked pending;
};

// Undoes the upload's encoding, from Base64 text to PNG bytes to an image. Only PNG is accepted:
// other data gives a null image of size 0 x 0, which fails the size check in the caller.
QImage DecodeUpload(const Json& payload)
{
    const QByteArray png =
        QByteArray::fromBase64(QByteArray::fromStdString(payload["profilePicture"].get<std::string>()));
    return QImage::fromData(png, "PNG");
}

} // namespace

struct ChooserFixture : LobbyFixture
{
    ChooserFixture()
    {
        ui.Register(PanelId::choosePicturePanel, chooser = new ChoosePicturePanel(),
                    QStringLiteral("social/ChoosePicturePanelView.qml"));
        Connect();
    }
    // Indexes the chooser's rows from 0. With a Facebook login the Facebook picture takes place 0
    // and the avatars move up by one.
    ProfilePictureRowObject* Row(int i) const { return chooser->avatarList->AtAs<ProfilePictureRowObject>(i); }
    int AvatarCount() const
    {
        // Leaves out entries marked as Facebook pictures, so the number does not depend on whether
        // the store holds one.
        return static_cast<int>(std::count_if(ui.avatarStoreDataList.cbegin(), ui.avatarStoreDataList.cend(),
                                              [](const AvatarStoreData& a) { return !a.isFbProfile; }));
    }
    bool Confirm()
    {
        // The base class name is needed: this Confirm() hides the one with a text, so an
        // unqualified call would not compile.
        return LobbyFixture::Confirm(QStringLiteral("Are you sure you want to update this as a profile picture?"));
    }

    // Members exist before the constructor body runs, so the picker is there when the chooser is
    // registered.
    FakePicker picker;
    ChoosePicturePanel* chooser = nullptr;
};

class TstChoosePicture : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<ChooserFixture>();
    }
    void cleanup() { f.reset(); }

    void aUserNameLoginSeesOnlyTheAvatars()
    {
        Navigator::Open(PanelId::choosePicturePanel);
        QCOMPARE(f->chooser->avatarList->count(), f->AvatarCount());
        for (int i = 0; i < f->chooser->avatarList->count(); ++i) {
            QVERIFY(!f->Row(i)->isFbProfile);
            // Without a Facebook row, the row's place and the avatar id are the same. Later tests
            // rely on this when they tap a row by number.
            QCOMPARE(f->Row(i)->avatarId, i);
            QCOMPARE(f->Row(i)->imgAvatar->picture(), f->ui.avatarStoreDataList.at(i).sprite);
            QCOMPARE(f->Row(i)->txtAvatarPrice->text(), QStringLiteral("FREE"));
        }
        // The fake picker has no camera unless a test turns it on.
        QVERIFY(!f->chooser->btnCamera->visible());
    }

    void aFacebookLoginSeesItsPictureFirst()
    {
        // The login and the camera are set before the panel opens, because its rows and its camera
        // button are checked as they stand after opening.
        f->net.user.SetIsFacebookLogin(true);
        f->net.user.SetFbPlayerId(QStringLiteral("fb77"));
        f->picker.camera = true;
        Navigator::Open(PanelId::choosePicturePanel);
        QCOMPARE(f->chooser->avatarList->count(), f->AvatarCount() + 1);
        QVERIFY(f->Row(0)->isFbProfile);
        // The Facebook row carries id 0 just like the first avatar, so only isFbProfile tells the
        // two apart.
        QCOMPARE(f->Row(0)->avatarId, 0);
        QVERIFY(!f->Row(1)->isFbProfile);
        QVERIFY(f->chooser->btnCamera->visible());

        f->Row(0)->btnRow->tap();
        QVERIFY(f->Confirm());
        QCOMPARE(f->LastPayload(QStringLiteral("UpdateProfilePicture")),
                 (Json{{"playerId", "p1"}, {"profilePictureType", "fb"}, {"avatarId", 0}}));
        // The user's picture type changes with the server's answer, and the chooser then closes
        // itself.
        QVERIFY(f->Succeed(QStringLiteral("UpdateProfilePicture"), Json{{"profilePictureType", "fb"}}));
        QCOMPARE(f->net.user.PlayerProfilePictureType(), ProfilePictureType::fb);
        QVERIFY(!f->chooser->IsShown());
    }

    void choosingAnAvatar_data()
    {
        QTest::addColumn<int>("listedId");
        QTest::addColumn<int>("savedId");
        QTest::newRow("in range") << 3 << 3;
        // The listed id 40 lies outside the avatar store, so the picture shown and the id saved
        // both fall back to 0.
        QTest::newRow("out of range: avatar 0") << 40 << 0;
    }
    void choosingAnAvatar()
    {
        QFETCH(int, listedId);
        QFETCH(int, savedId);
        const QList<AvatarStoreData> stock = f->ui.avatarStoreDataList;
        QList<AvatarStoreData> list = stock.mid(0, 5);
        // The fifth entry gets the id under test, so row 4 no longer stands for avatar 4. With id
        // 3 it shows the store's picture 3.
        list[4].id = listedId;
        // Only the chooser's own source is replaced. The range is still that of the full store,
        // not of these five entries.
        f->chooser->avatars = [list] { return list; };
        // The lobby is opened first because its picture is also expected to change at the end.
        Navigator::Open(PanelId::lobbyPanel);
        Navigator::Open(PanelId::choosePicturePanel);
        QCOMPARE(f->Row(4)->imgAvatar->picture(), stock.at(savedId).sprite);

        // "No" keeps everything.
        f->Row(4)->btnRow->tap();
        f->Dialog()->btnNegativeAction->tap();
        QCOMPARE(f->Sent(QStringLiteral("UpdateProfilePicture")), 0);

        f->Row(4)->btnRow->tap();
        QVERIFY(f->Confirm());
        // The request carries the listed id as it is, 40 included. The fallback shows only in what
        // is kept for the user, where 40 becomes 0.
        QCOMPARE(f->LastPayload(QStringLiteral("UpdateProfilePicture")),
                 (Json{{"playerId", "p1"}, {"profilePictureType", "avatar"}, {"avatarId", listedId}}));
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(f->Succeed(QStringLiteral("UpdateProfilePicture"),
                           Json{{"profilePictureType", "avatar"}, {"avatarId", listedId}}));
        QCOMPARE(f->net.user.PlayerProfilePictureType(), ProfilePictureType::avatar);
        QCOMPARE(f->net.user.PlayerAvatarId(), savedId);
        QCOMPARE(f->net.user.PlayerProfilePictureSprite(), stock.at(savedId).sprite);
        QCOMPARE(f->lobby->imgProfilePicture->picture(), stock.at(savedId).sprite);
        QVERIFY(!f->chooser->IsShown());
    }

    void theOwnSeatFollowsTheNewPicture()
    {
        f->net.api->SetGameSocket(QStringLiteral("teen_patti_1"));
        f->game->Show();
        const Json seat{{"id", "p1"},    {"status", "waiting"}, {"playerName", "p1"},
                        {"chips", 5000}, {"seatIndex", 0},      {"profilePictureType", "avatar"},
                        {"avatarId", 1}};
        // The server's push seats the own player with avatar 1, which gives the seat a known
        // picture before the change.
        f->Socket(QStringLiteral("/teen_patti_1"))
            ->Fire(QStringLiteral("OnPlayerInfoList"),
                   Json::array({Json{{"roomId", "room9"}, {"result", Json::array({seat})}}}));
        TeenPattiPlayer* own = f->game->GetTeenPattiPlayerObject(QStringLiteral("p1"));
        QVERIFY(own);
        QCOMPARE(own->imgProfilePicture->picture(), f->ui.avatarStoreDataList.at(1).sprite);

        Navigator::Open(PanelId::choosePicturePanel);
        f->Row(6)->btnRow->tap();
        QVERIFY(f->Confirm());
        // The answer names no avatar id, so the new picture must come from the row that was
        // chosen, row 6 with avatar 6.
        QVERIFY(f->Succeed(QStringLiteral("UpdateProfilePicture"), Json{{"profilePictureType", "avatar"}}));
        QCOMPARE(own->imgProfilePicture->picture(), f->ui.avatarStoreDataList.at(6).sprite);
    }

    void aRefusedChangeKeepsThePicture()
    {
        // Starts from a known avatar, 2, and tries 5. The refusal must leave 2 in place and the
        // chooser open.
        f->net.user.SetPlayerAvatarId(2);
        f->net.user.SetPlayerProfilePictureType(ProfilePictureType::avatar);
        Navigator::Open(PanelId::choosePicturePanel);
        f->Row(5)->btnRow->tap();
        QVERIFY(f->Confirm());
        QVERIFY(f->Fail(QStringLiteral("UpdateProfilePicture"), QStringLiteral("Could not save")));
        QVERIFY(f->DialogShows(QStringLiteral("Could not save")));
        QVERIFY(f->chooser->IsShown());
        QCOMPARE(f->net.user.PlayerAvatarId(), 2);
    }

    void anUploadIsHalfTheSelectedSquare_data()
    {
        QTest::addColumn<QSize>("file");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("loaded");
        QTest::addColumn<QSize>("uploaded");
        // The square takes the short side, 600, and the upload is half of it, 300. With a zoom of
        // 2 the square is 300 and the upload 150.
        QTest::newRow("whole square of a landscape picture")
            << QSize(800, 600) << 1.0 << QSize(800, 600) << QSize(300, 300);
        QTest::newRow("zoomed in twice") << QSize(800, 600) << 2.0 << QSize(800, 600) << QSize(150, 150);
        // The long side comes down to 1024, and 2000 * 1024 / 3000 = 682.67 is cut to 682. Half of
        // the 682 square is 341.
        QTest::newRow("a large picture is loaded at 1024")
            << QSize(3000, 2000) << 1.0 << QSize(1024, 682) << QSize(341, 341);
    }
    void anUploadIsHalfTheSelectedSquare()
    {
        QFETCH(QSize, file);
        QFETCH(double, zoom);
        QFETCH(QSize, loaded);
        QFETCH(QSize, uploaded);
        QTemporaryDir dir;
        QImage picture(file, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        const QString path = dir.filePath(QStringLiteral("me.png"));
        QVERIFY(picture.save(path));

        Navigator::Open(PanelId::choosePicturePanel);
        f->chooser->btnGallery->tap();
        QCOMPARE(f->picker.askedTitle, QStringLiteral("Select a image"));
        QCOMPARE(f->picker.askedFilter, QStringLiteral("image/*"));
        QCOMPARE(f->picker.askedMaxSize, 1024);
        f->picker.Answer(path);
        QVERIFY(f->chooser->panelCropView->visible());
        QCOMPARE(f->chooser->CropArea().PictureSize(), loaded);
        f->chooser->ZoomCrop(zoom);
        // Dragging moves the square but must not change its size, so the expected upload depends
        // on the zoom alone.
        f->chooser->DragCrop(0.5, 0.5);
        f->chooser->btnCropDone->tap();
        QVERIFY(!f->chooser->panelCropView->visible());

        const Json sent = f->LastPayload(QStringLiteral("UpdateProfilePicture"));
        QCOMPARE(sent["profilePictureType"], "manual");
        // An uploaded picture has no avatar, so the id is sent as 0.
        QCOMPARE(sent["avatarId"], 0);
        QCOMPARE(DecodeUpload(sent).size(), uploaded);

        QVERIFY(f->Succeed(QStringLiteral("UpdateProfilePicture"),
                           Json{{"profilePictureType", "manual"}, {"profilePictureUrl", "p1_77.png"}}));
        QCOMPARE(f->net.user.ProfilePictureUrl(), QStringLiteral("p1_77.png"));
        QCOMPARE(f->net.user.PlayerProfilePictureType(), ProfilePictureType::manual);
        QVERIFY(!f->chooser->IsShown());
    }

    void aCancelledOrUnreadablePickEndsSilently()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("notes.png"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is text, so the failure comes from reading it and
        // not from its name.
        file.write("not a picture");
        file.close();

        Navigator::Open(PanelId::choosePicturePanel);
        // The three ways to end without a picture: an empty path for a cancelled pick, a file that
        // is no image, and a path with no file. None may open the crop or a message.
        for (const QString& path : {QString(), text, dir.filePath(QStringLiteral("missing.png"))}) {
            f->chooser->PickImage();
            f->picker.Answer(path);
            QVERIFY(!f->chooser->panelCropView->visible());
            QVERIFY(!f->Dialog()->IsShown());
        }
        // A cancelled crop sends nothing.
        f->chooser->Crop(QImage(QSize(200, 100), QImage::Format_RGB32));
        QVERIFY(f->chooser->panelCropView->visible());
        f->chooser->btnCropCancel->tap();
        QVERIFY(!f->chooser->panelCropView->visible());
        // Counts over the whole test, so it covers the failed picks as well as the cancelled crop.
        QCOMPARE(f->Sent(QStringLiteral("UpdateProfilePicture")), 0);
        QVERIFY(f->chooser->IsShown());
    }

    void aPictureOverTwoMegabytesIsNotSent()
    {
        // Noise does not compress: half of this square is far over 2 MB as PNG.
        QImage noise(QSize(4096, 4096), QImage::Format_RGB32);
        // A fixed start value gives the same noise on each run. The multiplication overflows on
        // purpose, which is well defined for unsigned numbers.
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                // Sets the top byte to opaque and fills the colour from the upper 24 bits of the
                // seed, because the low bits of such a generator repeat quickly.
                line[x] = 0xff000000u | (seed >> 8);
            }
        }
        Navigator::Open(PanelId::choosePicturePanel);
        // Goes straight to the crop. A picked file is loaded at 1024 at most, and half of that,
        // 512 x 512 at 3 bytes a pixel, is under 1 MB even uncompressed. Here the half is 2048 x
        // 2048, about 12.6 MB.
        f->chooser->Crop(noise);
        f->chooser->btnCropDone->tap();
        QCOMPARE(f->Sent(QStringLiteral("UpdateProfilePicture")), 0);
        QVERIFY(f->DialogShows(Constants::Message::PictureTooLarge));
        QVERIFY(f->chooser->IsShown());
    }

    void aSecondCropWaitsForTheFirst()
    {
        Navigator::Open(PanelId::choosePicturePanel);
        f->chooser->Crop(QImage(QSize(200, 100), QImage::Format_RGB32));
        f->chooser->Crop(QImage(QSize(500, 900), QImage::Format_RGB32));
        // The size is still that of the first picture: while a crop is open, a second one is
        // ignored and does not replace it.
        QCOMPARE(f->chooser->CropArea().PictureSize(), QSize(200, 100));
    }

    void theCameraTakesAPictureWhereThereIsOne()
    {
        f->picker.camera = true;
        Navigator::Open(PanelId::choosePicturePanel);
        f->chooser->btnCamera->tap();
        // A waiting callback shows that the tap reached the picker.
        QVERIFY(f->picker.pending);
        QTemporaryDir dir;
        QImage photo(QSize(640, 480), QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(dir.filePath(QStringLiteral("photo.jpg"))));
        f->picker.Answer(dir.filePath(QStringLiteral("photo.jpg")));
        QVERIFY(f->chooser->panelCropView->visible());
        // CropSelection() gives fractions of the picture. The square of 480 in a 640 wide picture
        // starts at (640 - 480) / 2 = 80, so x is 0.125 and the width 0.75, at full height.
        QCOMPARE(f->chooser->CropSelection(), QRectF(80.0 / 640, 0, 480.0 / 640, 1));
    }

    void theSelectionStaysInsideThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<QRectF>("selection");
        // The square has the short side, 600, and is centred on the long one: (800 - 600) / 2 =
        // 100.
        QTest::newRow("starts centred") << QSize(800, 600) << 1.0 << QPointF() << QRectF(100, 0, 600, 600);
        QTest::newRow("a portrait starts centred") << QSize(300, 500) << 1.0 << QPointF() << QRectF(0, 100, 300, 300);
        // 100 + 500 would be 600, but the square ends at the right edge with x = 800 - 600 = 200.
        // The 40 downwards is lost, as the square already fills the height.
        QTest::newRow("dragged past the right edge")
            << QSize(800, 600) << 1.0 << QPointF(500, 40) << QRectF(200, 0, 600, 600);
        // The side halves to 300 while the centre (400, 300) stays, so the corner is at 400 - 150
        // = 250 and 300 - 150 = 150.
        QTest::newRow("zoomed in about the centre")
            << QSize(800, 600) << 2.0 << QPointF() << QRectF(250, 150, 300, 300);
        QTest::newRow("zoomed in, dragged to the top left")
            << QSize(800, 600) << 2.0 << QPointF(-900, -900) << QRectF(0, 0, 300, 300);
        // A quarter zoom would need a side of 2400, so it stays at 600.
        QTest::newRow("zoomed out no further than the picture")
            << QSize(800, 600) << 0.25 << QPointF() << QRectF(100, 0, 600, 600);
        // 600 / 100 would leave a side of 6, but 64 is the smallest. Around the centre (400, 300)
        // that starts at 368 and 268.
        QTest::newRow("zoomed in no further than the smallest side")
            << QSize(800, 600) << 100.0 << QPointF() << QRectF(368, 268, 64, 64);
        // The short side, 30, is already below 64, so zooming in has no effect. From x = 5 the
        // move of 10 would reach 15, but 40 - 30 = 10 is the limit.
        QTest::newRow("a tiny picture") << QSize(40, 30) << 4.0 << QPointF(10, 0) << QRectF(10, 0, 30, 30);
    }
    void theSelectionStaysInsideThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(double, zoom);
        QFETCH(QPointF, move);
        QFETCH(QRectF, selection);
        SquareCrop crop(picture);
        // Zoom before move: the expected positions allow for the room that the zoomed square has
        // to move in.
        crop.Zoom(zoom);
        crop.Move(move);
        QCOMPARE(crop.Selection(), selection);
        QVERIFY(QRectF(QPointF(), QSizeF(picture)).contains(crop.Selection()));
        // The result has half the side in whole pixels, so 64 gives 32 and 30 gives 15.
        QCOMPARE(crop.ResultSize(), QSize(int(selection.width()) / 2, int(selection.height()) / 2));
    }

    void theCropTakesTheSelectedPixels()
    {
        QImage picture(QSize(400, 200), QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < 200; ++y)
            for (int x = 200; x < 400; ++x)
                picture.setPixelColor(x, y, Qt::red);
        SquareCrop crop(picture.size());
        // The square of 200 starts at x = 100, across both colours. The long move stops it at 400
        // - 200 = 200, exactly on the red half, so a blue or mixed pixel would reveal a wrong
        // offset.
        crop.Move(QPointF(500, 0));
        const QImage result = crop.Apply(picture);
        QCOMPARE(result.size(), QSize(100, 100));
        QCOMPARE(result.pixelColor(50, 50), QColor(Qt::red));
        // The crop was made for 400 x 200. A picture of another size gives a null image, not a
        // wrongly placed cut.
        QVERIFY(crop.Apply(QImage(QSize(10, 10), QImage::Format_RGB32)).isNull());
    }

private:
    // Built anew for each test and data row, so avatars, the login and a waiting pick do not carry
    // over.
    std::unique_ptr<ChooserFixture> f;
};

QTEST_MAIN(TstChoosePicture)
#include "tst_choose_picture.moc"
