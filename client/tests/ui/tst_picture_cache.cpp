// Picture downloads and the in-memory cache against a local HTTP server: cached and uncached
// downloads, failures that are not cached, Facebook qualities as separate entries, the spinner,
// a target that is gone before the answer, and the own-picture store.
#include "art/GameArt.h"
#include "art/PictureStore.h"
#include "art/StockPictures.h"
#include "net/Addresses.h"
#include "ui/Utility.h"
#include "ui/Widgets.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// Serves every path whose last part starts with "ok" (and any "/<id>/picture" path) as a PNG, "/notapicture" as text
// with status 200, everything else as 404. Counts the requests of each path.
class PictureServer : public QObject
{
public:
    // Encodes one picture up front and sends those same bytes for each successful request. No
    // Q_OBJECT is needed, as the class declares no signals or slots of its own and connects
    // lambdas.
    PictureServer()
    {
        // Tests recognise a downloaded picture by this 24 x 16 size and this single colour. PNG is
        // lossless, so the colour survives the round trip.
        QImage image(24, 16, QImage::Format_ARGB32);
        image.fill(QColor(0x12, 0x80, 0x40));
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // One signal may stand for several waiting connections, so the loop drains them until
        // nextPendingConnection returns null.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
        // No port is given, so the system picks a free one; Base() reads it back, and it can
        // differ for each server instance.
        m_server.listen(QHostAddress::LocalHost);
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // The key is the request target exactly as sent, query included, for example
    // "/77/picture?type=small". A target never requested gives 0.
    int Requests(const QString& pathAndQuery) const { return m_requests.value(pathAndQuery); }
    int TotalRequests() const
    {
        int total = 0;
        for (int n : m_requests)
            total += n;
        return total;
    }

private:
    // Answers one request per connection. Bytes are collected per socket until the blank line that
    // ends the headers, then the target is counted and answered and the connection closed.
    void Serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // A request can arrive in several pieces, each with its own readyRead, so the text is
            // kept between calls.
            m_pending[socket] += socket->readAll();
            const QByteArray request = m_pending.value(socket);
            if (!request.contains("\r\n\r\n"))
                return;
            // Drops the entry before answering, since a later socket could be allocated at the
            // same address and would inherit the old text.
            m_pending.remove(socket);
            // In "GET /profile/ok-7.png HTTP/1.1" the second word is the target. value(1) gives an
            // empty result instead of failing when there is no second word.
            const QString target = QString::fromLatin1(request.split(' ').value(1));
            // Counted before the answer is chosen, so requests ending in 404 are included.
            ++m_requests[target];
            QByteArray body;
            QByteArray status = "200 OK";
            QByteArray type = "image/png";
            if (target.section(QLatin1Char('/'), -1).startsWith(QLatin1String("ok")) ||
                target.contains(QLatin1String("/picture?type="))) {
                body = m_png;
            } else if (target == QLatin1String("/notapicture")) {
                body = "hello";
                type = "text/plain";
            } else {
                status = "404 Not Found";
                body = "missing";
                type = "text/plain";
            }
            socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            // Closes after the pending bytes are written, so the answer is not cut off.
            socket->disconnectFromHost();
        });
        // The socket is emitting a signal at this moment, so it is deleted later, from the event
        // loop, and not directly.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    QByteArray m_png;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QHash<QString, int> m_requests;
};

} // namespace

// Runs real downloads over the loopback interface and uses the server's request counts to tell a
// cache hit from a new fetch. Tests that expect network traffic go through Await; tests that
// expect a cache hit call Utility directly and look at the widget straight away.
class TstPictureCache : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cachedDownloadIsReused();
    void failuresShowDefaultAndAreNotCached_data();
    void failuresShowDefaultAndAreNotCached();
    void uncachedDownloadsAlwaysFetch();
    void facebookQualitiesAreSeparateEntries();
    void spinnerWhileLoadingWhenAsked_data();
    void spinnerWhileLoadingWhenAsked();
    void targetGoneBeforeAnswer();
    void cacheOperations();
    void ownPictureStore_data();
    void ownPictureStore();

private:
    // Starts a download through `start` and waits for its answer.
    void Await(const std::function<void()>& start);

    std::unique_ptr<PictureServer> m_server;
    std::unique_ptr<Utility> m_utility;
    // Passed to the image widgets as their first argument. It is not rebuilt between tests, unlike
    // the server and the utility.
    QObject m_owner;
};

// Both address sources must point to the new server: the base URL for profile pictures and
// facebookGraphBase for "/<id>/picture" paths. The base URL set through Constants is shared state
// outside the fixture, so each run overwrites the previous server's port.
void TstPictureCache::init()
{
    m_server = std::make_unique<PictureServer>();
    m_utility = std::make_unique<Utility>();
    m_utility->baseUrl = [] { return Constants::ServerDetail::BaseURL(); };
    Constants::ServerDetail::SetBaseURL(Server::Live, m_server->Base());
    m_utility->facebookGraphBase = m_server->Base();
}

// Utility goes first, so it never outlives the server it downloads from.
void TstPictureCache::cleanup()
{
    m_utility.reset();
    m_server.reset();
}

void TstPictureCache::Await(const std::function<void()>& start)
{
    // The spy exists before the download starts, so even a signal sent during start() is counted.
    QSignalSpy finished(m_utility.get(), &Utility::pictureDownloadFinished);
    start();
    // Processes events until one finish signal has arrived or 10 s have passed. By default a
    // timeout records a failure but returns only from Await, so the calling test continues.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
}

void TstPictureCache::cachedDownloadIsReused()
{
    ImageWidget first(&m_owner, QStringLiteral("imgFirst"));
    ImageWidget second(&m_owner, QStringLiteral("imgSecond"));
    const QString url = m_utility->GetDownloadImageLink(QStringLiteral("ok-7.png"));
    // The link helper inserts "/profile/" between the base address and the file name.
    QCOMPARE(url, m_server->Base() + QStringLiteral("/profile/ok-7.png"));

    Await([&] { m_utility->DownloadImageAndTempSave(url, &first, false); });
    QCOMPARE(m_server->Requests(QStringLiteral("/profile/ok-7.png")), 1);
    QCOMPARE(m_utility->savedProfilePictureList.size(), 1);
    QCOMPARE(m_utility->savedProfilePictureList.first().url, url);
    // The widget holds a picture address, not pixels; PaintSource turns that address back into the
    // image for the checks.
    QVERIFY(first.picture().startsWith(QLatin1String("image://pictures/")));
    QCOMPARE(GameArt::PaintSource(first.picture()).size(), QSize(24, 16));

    // The second request is answered from the cache, at once and without a request.
    m_utility->DownloadImageAndTempSave(url, &second, false);
    // Nothing has processed events since the call, so the picture must have been set before it
    // returned.
    QVERIFY(second.picture().startsWith(QLatin1String("image://pictures/")));
    QCOMPARE(GameArt::PaintSource(second.picture()).pixelColor(3, 3), QColor(0x12, 0x80, 0x40));
    QCOMPARE(m_server->Requests(QStringLiteral("/profile/ok-7.png")), 1);
    // A cache hit must not append a second entry for the same address.
    QCOMPARE(m_utility->savedProfilePictureList.size(), 1);
}

void TstPictureCache::failuresShowDefaultAndAreNotCached_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("not found") << "/profile/gone.png";
    // The status is 200 here, so the failure shows only when the bytes "hello" cannot be read as a
    // picture.
    QTest::newRow("not a picture") << "/notapicture";
}

void TstPictureCache::failuresShowDefaultAndAreNotCached()
{
    QFETCH(QString, path);
    ImageWidget image(&m_owner, QStringLiteral("imgPlayer"));
    const QString url = m_server->Base() + path;
    Await([&] { m_utility->DownloadImageAndTempSave(url, &image, false); });
    QCOMPARE(image.picture(), StockPictures::spriteDefaultProfilePicture);
    QVERIFY(m_utility->savedProfilePictureList.isEmpty());

    // The next request tries again.
    image.setPicture(QString());
    Await([&] { m_utility->DownloadImageAndTempSave(url, &image, false); });
    // Two requests prove that the failure was not remembered. The widget was cleared in between,
    // so the default picture below comes from the second attempt.
    QCOMPARE(m_server->Requests(path), 2);
    QCOMPARE(image.picture(), StockPictures::spriteDefaultProfilePicture);
}

void TstPictureCache::uncachedDownloadsAlwaysFetch()
{
    ImageWidget image(&m_owner, QStringLiteral("imgNotification"));
    const QString url = m_server->Base() + QStringLiteral("/ok-plain.png");
    Await([&] { m_utility->DownloadImage(url, &image, false); });
    Await([&] { m_utility->DownloadImage(url, &image, false); });
    // Without a stated quality this call asks for "small", whereas DownloadFbImageAndTempSave asks
    // for "normal".
    Await([&] { m_utility->DownloadFbImage(QStringLiteral("77"), &image, false); });
    QCOMPARE(m_server->Requests(QStringLiteral("/ok-plain.png")), 2);
    QCOMPARE(m_server->Requests(QStringLiteral("/77/picture?type=small")), 1);
    QVERIFY(m_utility->savedProfilePictureList.isEmpty());
    QVERIFY(image.picture().startsWith(QLatin1String("image://pictures/")));
    // A widget keeps only the picture it shows.
    const qsizetype held = PictureStore::Shared().Count();
    Await([&] { m_utility->DownloadImage(url, &image, false); });
    // The store is shared by the whole process, so the count is compared with an earlier reading
    // and not with a fixed number. It stays equal when replacing a picture releases the old one.
    QCOMPARE(PictureStore::Shared().Count(), held);
}

// One id in two qualities must give two requests and two entries. If the id alone were the key,
// the second call would show the normal picture in place of the large one.
void TstPictureCache::facebookQualitiesAreSeparateEntries()
{
    ImageWidget image(&m_owner, QStringLiteral("imgFriend"));
    Await([&] { m_utility->DownloadFbImageAndTempSave(QStringLiteral("1001"), &image, false); });
    Await([&] {
        m_utility->DownloadFbImageAndTempSave(QStringLiteral("1001"), FacebookPictureQuality::large, &image, false);
    });
    QCOMPARE(m_server->Requests(QStringLiteral("/1001/picture?type=normal")), 1);
    QCOMPARE(m_server->Requests(QStringLiteral("/1001/picture?type=large")), 1);
    QCOMPARE(m_utility->savedProfilePictureList.size(), 2);

    // Each quality is now answered from its own entry.
    m_utility->DownloadFbImageAndTempSave(QStringLiteral("1001"), FacebookPictureQuality::normal, &image, false);
    m_utility->DownloadFbImageAndTempSave(QStringLiteral("1001"), FacebookPictureQuality::large, &image, false);
    QCOMPARE(m_server->TotalRequests(), 2);
}

void TstPictureCache::spinnerWhileLoadingWhenAsked_data()
{
    QTest::addColumn<bool>("displayLoader");
    QTest::addColumn<QString>("path");
    QTest::newRow("spinner, picture") << true << "/ok-spin.png";
    // The failure row matters because the spinner must stop even when no picture arrives.
    QTest::newRow("spinner, failure") << true << "/missing.png";
    QTest::newRow("no spinner") << false << "/ok-spin.png";
}

void TstPictureCache::spinnerWhileLoadingWhenAsked()
{
    QFETCH(bool, displayLoader);
    QFETCH(QString, path);
    ImageWidget image(&m_owner, QStringLiteral("imgProfile"));
    QSignalSpy loadingChanges(&image, &ImageWidget::loadingChanged);
    Await([&] {
        m_utility->DownloadImage(m_server->Base() + path, &image, displayLoader);
        // Checked inside the lambda, before events are processed, so the spinner must be on as
        // soon as the call returns.
        QCOMPARE(image.loading(), displayLoader);
    });
    QVERIFY(!image.loading());
    // Two changes are one switch on and one switch off; without a loader the property must never
    // change.
    QCOMPARE(loadingChanges.count(), displayLoader ? 2 : 0);
}

// The widget is deleted before the event loop runs, so the answer cannot arrive first. The finish
// signal must still come, with false as its second argument, and the picture must not enter the
// cache although this path serves a valid one.
void TstPictureCache::targetGoneBeforeAnswer()
{
    auto* image = new ImageWidget(&m_owner, QStringLiteral("imgSeat"));
    const QString url = m_server->Base() + QStringLiteral("/ok-gone.png");
    QSignalSpy finished(m_utility.get(), &Utility::pictureDownloadFinished);
    m_utility->DownloadImageAndTempSave(url, image, true);
    delete image;
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(finished.first().at(1).toBool(), false);
    QVERIFY(m_utility->savedProfilePictureList.isEmpty());
}

// Entries form a plain list in which the first match wins. With u=red, u=blue, v=blue, a lookup of
// "u" gives red; removing "u" drops just that first entry, leaving two, and the next lookup gives
// blue.
void TstPictureCache::cacheOperations()
{
    ImageWidget image(&m_owner, QStringLiteral("imgRow"));
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage blue(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    m_utility->SaveProfilePictureInList(QStringLiteral("u"), red);
    m_utility->SaveProfilePictureInList(QStringLiteral("u"), blue); // appended, no check
    m_utility->SaveProfilePictureInList(QStringLiteral("v"), blue);
    QCOMPARE(m_utility->savedProfilePictureList.size(), 3);

    QVERIFY(m_utility->ApplyProfilePictureFromList(QStringLiteral("u"), &image));
    QCOMPARE(GameArt::PaintSource(image.picture()).pixelColor(0, 0), QColor(Qt::red));
    // An address with no entry returns false, which tells the caller that nothing was applied.
    QVERIFY(!m_utility->ApplyProfilePictureFromList(QStringLiteral("w"), &image));

    m_utility->RemoveProfilePictureFromList(QStringLiteral("u"));
    QCOMPARE(m_utility->savedProfilePictureList.size(), 2);
    QVERIFY(m_utility->ApplyProfilePictureFromList(QStringLiteral("u"), &image));
    QCOMPARE(GameArt::PaintSource(image.picture()).pixelColor(0, 0), QColor(Qt::blue));

    // Emptied when the lobby shows: the next request downloads again.
    m_utility->RemoveAllProfilePictureDataFromList();
    QVERIFY(m_utility->savedProfilePictureList.isEmpty());
    QVERIFY(!m_utility->ApplyProfilePictureFromList(QStringLiteral("v"), &image));
}

void TstPictureCache::ownPictureStore_data()
{
    QTest::addColumn<bool>("facebook");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::newRow("uploaded picture") << false << "/profile/big/ok-me.png" << true;
    QTest::newRow("uploaded picture missing") << false << "/profile/big/none.png" << false;
    QTest::newRow("facebook picture, large") << true << "/42/picture?type=large" << true;
}

void TstPictureCache::ownPictureStore()
{
    QFETCH(bool, facebook);
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QString stored;
    // The callback receives the picture address on success and the default picture on failure, so
    // the caller always has something to show.
    const auto store = [&stored](const QString& picture) { stored = picture; };
    Await([&] {
        // path.section('/', 3) cuts "/profile/big/ok-me.png" down to "ok-me.png", because the
        // leading slash makes part 0 empty. The link helper then puts the folder back.
        if (facebook)
            m_utility->DownloadFbImageAndStore(QStringLiteral("42"), store);
        else
            m_utility->DownloadManualImageAndStore(m_utility->GetDownloadBigImageLink(path.section('/', 3)), store);
    });
    QCOMPARE(m_server->Requests(path), 1);
    if (ok)
        QCOMPARE(GameArt::PaintSource(stored).size(), QSize(24, 16));
    else
        QCOMPARE(stored, StockPictures::spriteDefaultProfilePicture);
    // The player's own picture goes to the callback alone and must not land in the shared list.
    QVERIFY(m_utility->savedProfilePictureList.isEmpty());
}

// Starts a GUI application when Qt GUI is linked, unlike the motion test, which runs on the core
// application alone.
QTEST_MAIN(TstPictureCache)
#include "tst_picture_cache.moc"
