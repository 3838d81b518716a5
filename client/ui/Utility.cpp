/*
 * Turns card codes, amounts and names into display text, fetches and caches pictures, moves
 * widgets over time and answers questions about the device and network. Every download goes
 * through Fetch, which hands its callback a null image on failure, so callers need one test and
 * then emit pictureDownloadFinished. Motions are coroutines run by the Clock, one step per frame;
 * they hold guarded pointers because a widget can vanish between two frames. Without a Clock the
 * motion, delay and scroll calls do nothing.
 */
#include "ui/Utility.h"

#include "art/CardManager.h"
#include "art/PictureStore.h"
#include "art/StockPictures.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "core/MyExtension.h"
#include "platform/DeviceIdentity.h"
#include "state/SettingsStore.h"
#include "ui/DialogHost.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSysInfo>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

// Where the desktop keeps the device id it made, when the system has no machine id.
const QString kDeviceIdKey = QStringLiteral("DesktopDeviceId");

QString WithThousandsCommas(qint64 value)
{
    QString digits = QString::number(value);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    const qsizetype first = negative ? 1 : 0;
    // Works from the right, so an inserted comma doesn't shift the places still to come: 1234567
    // gets commas at 4 and then at 1, giving 1,234,567. For -123456 the loop stops at 1, where a
    // comma would follow the minus sign.
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

} // namespace

// m_identity starts out pointing at the own identity, so m_ownIdentity has to be initialised
// before it.
Utility::Utility(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_ownIdentity(std::make_unique<DesktopDeviceIdentity>(
          [] {
              // The store is looked up at each use instead of being captured, so it may be created
              // after this object. Without one the id reads as empty and is not saved.
              const SettingsStore* store = SettingsStore::Instance();
              return store ? store->GetString(kDeviceIdKey) : QString();
          },
          [](const QString& id) {
              if (SettingsStore* store = SettingsStore::Instance())
                  store->SetString(kDeviceIdKey, id);
          }))
    , m_identity(m_ownIdentity.get())
{ }

// Defined here, where the full type of the owned identity is known, which unique_ptr needs to
// delete it.
Utility::~Utility() = default;

// --- Cards ----------------------------------------------------------------------------------

QString Utility::GetCard(const QString& card)
{
    // The first character is the rank and the second the suit; further ones are ignored. A short
    // or unknown code gives an empty string, and so does a missing card manager or a suit list
    // with too few pictures.
    if (card.size() < 2)
        return {};
    const int rank = CardRankIndex(card.at(0));
    const int suit = CardSuitIndex(card.at(1));
    if (rank < 0 || suit < 0)
        return {};
    const CardManager* cards = CardManager::Instance();
    if (!cards)
        return {};
    const QStringList* list = cards->SuitList(static_cast<PokerCardSuit>(suit));
    return list && rank < list->size() ? list->at(rank) : QString();
}

int Utility::GetCardRankForHighLowGame(const QString& card)
{
    // An empty code gives -1, so callers have to check for a negative rank.
    return card.isEmpty() ? -1 : CardRankIndex(card.at(0));
}

QString Utility::GetCardRank(int rank)
{
    return CardRankText(rank);
}

// --- Amounts --------------------------------------------------------------------------------

QString Utility::GetGameNormalNumberString(qint64 value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text;
    // Amounts up to 99,999 are written out in full. Negative amounts of any size come here too:
    // -2500000 gives "-2,500,000".
    if (value <= 99999) {
        text = WithThousandsCommas(value);
    } else {
        const QString digits = QString::number(value);
        // The cut is the number of digits behind the point: 5 for lakhs, 7 for crores from
        // 10000000 on. 1234567 splits into "12" and "34567" and gives "12.34 L"; 25000000 gives
        // "2.50 Cr". Further digits are dropped, not rounded, so 199999 shows as "1.99 L".
        const qsizetype cut = value <= 9999999 ? 5 : 7;
        const QString head = digits.left(digits.size() - cut);
        text = head + QLatin1Char('.') + digits.mid(head.size(), 2) +
               (cut == 5 ? QStringLiteral(" L") : QStringLiteral(" Cr"));
    }
    // Removes the decimals only when both are zero: "5.00 L" becomes "5 L", while "2.50 Cr" stays.
    return text.remove(QStringLiteral(".00"));
}

QString Utility::GetGameNormalNumberString(double value)
{
    // NaN shows as 0. It has to be caught first, because it fails both range tests below and would
    // reach the cast.
    if (std::isnan(value))
        return GetGameNormalNumberString(qint64(0));
    constexpr double kMax = 9.2233720368547748e18; // the largest double below 2^63
    // Cuts towards zero, so 99999.9 gives "99,999" and not one lakh.
    const double truncated = std::trunc(value);
    // Converting a double outside the range of qint64 is undefined behaviour, so values at either
    // end are replaced by the limit.
    if (truncated >= kMax)
        return GetGameNormalNumberString(std::numeric_limits<qint64>::max());
    if (truncated <= -kMax)
        return GetGameNormalNumberString(std::numeric_limits<qint64>::min());
    return GetGameNormalNumberString(static_cast<qint64>(truncated));
}

QString Utility::TruncateAndAddDotToString(const QString& text, int maxCharacter)
{
    // Counted in characters, so a name with emoji is never cut inside one.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= maxCharacter)
        return text;
    // The dots come on top of the limit: "abcdef" with a limit of 4 gives "abcd..", six
    // characters. A negative limit counts as 0 and leaves just the dots.
    const QList<uint> kept = characters.first(qMax(0, maxCharacter));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()) + QStringLiteral("..");
}

QString Utility::GetTitleCase(const QString& text)
{
    return MyExtension::ToPascalCase(text);
}

// --- Picture links --------------------------------------------------------------------------

QString Utility::GetDownloadImageLink(const QString& fileName) const
{
    // The base address is asked for at each call, so a changed server applies to the next link.
    // When no function is set, the link has no host.
    const QString base = baseUrl ? baseUrl() : QString();
    return base + Constants::APIUrl::Profile + QLatin1Char('/') + fileName;
}

QString Utility::GetDownloadBigImageLink(const QString& fileName) const
{
    const QString base = baseUrl ? baseUrl() : QString();
    return base + Constants::APIUrl::ProfileBig + QLatin1Char('/') + fileName;
}

QString Utility::GetFacebookPictureLink(const QString& fbId, FacebookPictureQuality quality) const
{
    return facebookGraphBase + QLatin1Char('/') + fbId + QStringLiteral("/picture?type=") + NameOf(quality);
}

ProfilePictureType Utility::GetProfilePictureType(const QString& text)
{
    return ProfilePictureTypeFromText(text);
}

// --- Picture downloads ----------------------------------------------------------------------

void Utility::DownloadImage(const QString& url, ImageWidget* image, bool displayLoader)
{
    GetImage(url, image, displayLoader, false);
}

void Utility::DownloadImageAndTempSave(const QString& url, ImageWidget* image, bool displayLoader)
{
    // A cache hit sets the picture at once and ends here, without the loading state and without
    // pictureDownloadFinished.
    if (ApplyProfilePictureFromList(url, image))
        return;
    GetImage(url, image, displayLoader, true);
}

void Utility::DownloadFbImage(const QString& fbId, ImageWidget* image, bool displayLoader)
{
    DownloadFbImage(fbId, FacebookPictureQuality::small, image, displayLoader);
}

void Utility::DownloadFbImage(const QString& fbId, FacebookPictureQuality quality, ImageWidget* image,
                              bool displayLoader)
{
    DownloadImage(GetFacebookPictureLink(fbId, quality), image, displayLoader);
}

void Utility::DownloadFbImageAndTempSave(const QString& fbId, ImageWidget* image, bool displayLoader)
{
    // Without a given quality this asks for the normal size, while DownloadFbImage asks for the
    // small one. The quality is part of the link and the link is the cache key, so each size is
    // cached apart.
    DownloadFbImageAndTempSave(fbId, FacebookPictureQuality::normal, image, displayLoader);
}

void Utility::DownloadFbImageAndTempSave(const QString& fbId, FacebookPictureQuality quality, ImageWidget* image,
                                         bool displayLoader)
{
    DownloadImageAndTempSave(GetFacebookPictureLink(fbId, quality), image, displayLoader);
}

void Utility::DownloadFbImageAndStore(const QString& fbId, std::function<void(const QString&)> store)
{
    DownloadManualImageAndStore(GetFacebookPictureLink(fbId, FacebookPictureQuality::large), std::move(store));
}

void Utility::DownloadManualImageAndStore(const QString& url, std::function<void(const QString&)> store)
{
    Fetch(url, [this, url, store = std::move(store)](const QImage& picture) {
        const bool ok = !picture.isNull();
        // The callback runs for a failure too, then with the default picture, and before the
        // signal, so listeners find the result already stored.
        if (store)
            store(ok ? PictureStore::Shared().Put(picture, this) : StockPictures::spriteDefaultProfilePicture);
        emit pictureDownloadFinished(url, ok);
    });
}

void Utility::DownloadOwnManualPicture(const QString& fileName, std::function<void(const QString&)> store)
{
    DownloadManualImageAndStore(GetDownloadBigImageLink(fileName), std::move(store));
}

void Utility::DownloadOwnFacebookPicture(const QString& fbId, std::function<void(const QString&)> store)
{
    DownloadFbImageAndStore(fbId, std::move(store));
}

QStringList Utility::AvatarPictures() const
{
    QStringList pictures;
    for (const AvatarStoreData& avatar : StockPictures::AvatarStoreDataList())
        pictures << avatar.sprite;
    return pictures;
}

void Utility::GetImage(const QString& url, ImageWidget* image, bool displayLoader, bool cache)
{
    if (displayLoader && image)
        image->setLoading(true);
    // The image can be destroyed while the request runs, so the callback holds a guarded pointer.
    const QPointer<ImageWidget> target = image;
    Fetch(url, [this, url, target, displayLoader, cache](const QImage& picture) {
        // A call with a null image also ends here: its picture is neither cached nor shown, and
        // the download is reported as failed.
        if (!target) {
            LogError(QStringLiteral("Picture of ") + url + QStringLiteral(" arrived after its image was removed"));
            emit pictureDownloadFinished(url, false);
            return;
        }
        // Cleared before the result is looked at, so that the loading state ends on failure as
        // well.
        if (displayLoader)
            target->setLoading(false);
        if (picture.isNull()) {
            target->setPicture(StockPictures::spriteDefaultProfilePicture);
            emit pictureDownloadFinished(url, false);
            return;
        }
        // Comes after the null check, so a failed link is never cached and the next call tries it
        // again.
        if (cache)
            SaveProfilePictureInList(url, picture);
        target->setPicture(PictureStore::Shared().Put(picture, target.data()));
        emit pictureDownloadFinished(url, true);
    });
}

void Utility::Fetch(const QString& url, std::function<void(const QImage&)> done)
{
    QNetworkRequest request{QUrl(url)};
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network->get(request);
    // With this object as context, the callback is dropped if the object is destroyed before the
    // reply.
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // The reply is still emitting its signal, so it must not be deleted directly here.
        reply->deleteLater();
        QImage picture;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A status of 0 means that the reply carries no HTTP status, as with a local or resource
        // address, and is accepted. Data that is not a picture leaves the image null, which
        // callers treat like a network error.
        if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300)))
            picture.loadFromData(reply->readAll());
        done(picture);
    });
}

// --- Picture cache --------------------------------------------------------------------------

void Utility::SaveProfilePictureInList(const QString& url, const QImage& texture)
{
    savedProfilePictureList.append(SavedProfilePicture{url, texture});
}

bool Utility::ApplyProfilePictureFromList(const QString& url, ImageWidget* image)
{
    for (const SavedProfilePicture& saved : std::as_const(savedProfilePictureList)) {
        // The link must match exactly, query included. A hit returns true even for a null image,
        // since the answer says whether a download is needed.
        if (saved.url == url) {
            if (image)
                image->setPicture(PictureStore::Shared().Put(saved.texture, image));
            return true;
        }
    }
    return false;
}

void Utility::RemoveProfilePictureFromList(const QString& url)
{
    for (qsizetype i = 0; i < savedProfilePictureList.size(); ++i) {
        if (savedProfilePictureList.at(i).url == url) {
            savedProfilePictureList.removeAt(i);
            return;
        }
    }
}

void Utility::RemoveAllProfilePictureDataFromList()
{
    savedProfilePictureList.clear();
    // clear can keep the allocated room of the list; squeeze gives it back.
    savedProfilePictureList.squeeze();
}

// --- Motion ---------------------------------------------------------------------------------

namespace {

// Progress of a motion after one more frame: t grows by the frame time over the motion's time.
double Advanced(double t, double dt, double time)
{
    // A motion of 2 seconds with frames of 0.5 grows by 0.25 and ends after four. A time of zero
    // or less ends at once and avoids the division.
    return time > 0 ? qMin(1.0, t + dt / time) : 1.0;
}

// The shortest turn from one angle to another, in degrees.
double ShortestTurn(double from, double to)
{
    // fmod keeps the sign, so the turn lies between -360 and 360 before it is folded. From 350 to
    // 10 it is -340 and becomes 20; from 10 to 350 it is 340 and becomes -20. A half turn comes
    // out as 180.
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180.0)
        turn -= 360.0;
    else if (turn <= -180.0)
        turn += 360.0;
    return turn;
}

// The parameters are taken by value because the coroutine outlives the call that made it;
// references would dangle after the first wait.
Sequence MoveSequence(QPointer<NodeWidget> obj, QPointF from, QPointF to, double time)
{
    double t = 0;
    // Tested again after each wait, so the motion ends quietly when the object is gone.
    while (obj) {
        t = Advanced(t, Clock::Instance()->DeltaTime(), time);
        // The last step uses the target itself, so no rounding error stays in the final position.
        obj->setPosition(t >= 1.0 ? to : from + (to - from) * t);
        if (t >= 1.0)
            co_return;
        co_await NextFrame();
    }
}

Sequence RotateSequence(QPointer<NodeWidget> obj, QVector3D from, QVector3D to, double time)
{
    double t = 0;
    while (obj) {
        t = Advanced(t, Clock::Instance()->DeltaTime(), time);
        // Each angle runs straight from start to end, without the shortest-turn rule of
        // CardFlight: from 350 to 10 goes back through 340 degrees. The x angle is not applied.
        const QVector3D angles = t >= 1.0 ? to : from + (to - from) * float(t);
        obj->setRotation(angles.z());
        obj->setTurn(angles.y());
        if (t >= 1.0)
            co_return;
        co_await NextFrame();
    }
}

Sequence CardFlight(QPointer<NodeWidget> destination, QPointer<NodeWidget> card, QPointF to, double time)
{
    // With no card to fly, the destination is shown right away; otherwise it would stay hidden.
    if (!card) {
        if (destination)
            destination->setVisible(true);
        co_return;
    }
    const QPointF from = card->position();
    const double fromScale = card->scale();
    const double fromRotation = card->rotation();
    double t = 0;
    while (true) {
        if (!card)
            break;
        t = Advanced(t, Clock::Instance()->DeltaTime(), time);
        // If the destination is gone, the card jumps to the end point and keeps its present scale
        // and rotation, as there is nothing left to match.
        if (t >= 1.0 || !destination) {
            card->setPosition(to);
            if (destination) {
                card->setScale(destination->scale());
                card->setRotation(destination->rotation());
            }
            break;
        }
        card->setPosition(from + (to - from) * t);
        // The destination's scale and rotation are read in each frame, so the flight still ends
        // right when they change on the way.
        card->setScale(fromScale + (destination->scale() - fromScale) * t);
        card->setRotation(fromRotation + ShortestTurn(fromRotation, destination->rotation()) * t);
        co_await NextFrame();
    }
    // Reached both when the card lands and when it is destroyed early, so the destination appears
    // either way.
    if (destination)
        destination->setVisible(true);
}

} // namespace

void Utility::MoveObject(NodeWidget* obj, const QPointF& toPos, double time)
{
    if (obj)
        MoveObject(obj, obj->position(), toPos, time);
}

void Utility::MoveObject(NodeWidget* obj, const QPointF& fromPos, const QPointF& toPos, double time)
{
    if (obj && Clock::Instance())
        Clock::Instance()->Start(obj, MoveSequence(obj, fromPos, toPos, time));
}

void Utility::RotateObject(NodeWidget* obj, const QVector3D& fromPos, const QVector3D& toPos, double time)
{
    if (obj && Clock::Instance())
        Clock::Instance()->Start(obj, RotateSequence(obj, fromPos, toPos, time));
}

void Utility::MoveCardObject(NodeWidget* destination, NodeWidget* card, const QPointF& toPos, double time)
{
    // The flight belongs to the destination, so that it still shows the card when the flying
    // one is removed early.
    if (Clock::Instance())
        Clock::Instance()->Start(destination ? static_cast<QObject*>(destination) : this,
                                 CardFlight(destination, card, toPos, time));
}

void Utility::DestroyObjectWithInterval(QObject* obj, double time)
{
    if (!obj || !Clock::Instance())
        return;
    const QPointer<QObject> target = obj;
    // The deletion is skipped if the object has gone before the time is up.
    Clock::Instance()->After(time, obj, [target] {
        if (target)
            target->deleteLater();
    });
}

// --- Lists ----------------------------------------------------------------------------------

void Utility::ScrollToTop(RowList* list)
{
    if (!list || !Clock::Instance())
        return;
    // Goes through the clock with zero delay instead of being emitted in place, which lets the
    // caller finish filling the list first.
    Clock::Instance()->After(0, list, [list] { emit list->scrollToTopRequested(); });
}

void Utility::ScrollToBottom(RowList* list)
{
    if (!list || !Clock::Instance())
        return;
    Clock::Instance()->After(0, list, [list] { emit list->scrollToBottomRequested(); });
}

// --- Other ----------------------------------------------------------------------------------

QString Utility::GetDeviceId() const
{
    return m_identity ? m_identity->DeviceId() : QString();
}

void Utility::SetDeviceIdentity(DeviceIdentity* identity)
{
    // Null brings back the own identity. A given one is not owned here, so it has to live as long
    // as it is in use.
    m_identity = identity ? identity : m_ownIdentity.get();
}

QString Utility::GetCurrentPlatformName()
{
    const QString os = QSysInfo::productType();
    if (os == QLatin1String("android"))
        return QStringLiteral("Android");
    if (os == QLatin1String("ios"))
        return QStringLiteral("IPhonePlayer");
    if (os == QLatin1String("windows"))
        return QStringLiteral("WindowsPlayer");
    // Qt has used both names for the same system.
    if (os == QLatin1String("macos") || os == QLatin1String("osx"))
        return QStringLiteral("OSXPlayer");
    // Also the answer for any system not named above; on Linux productType gives the name of the
    // distribution.
    return QStringLiteral("LinuxPlayer");
}

bool Utility::InternetReachability()
{
    QNetworkInformation* info = QNetworkInformation::instance();
    // There is no instance until a backend is loaded, so the first call loads one.
    if (!info && QNetworkInformation::loadDefaultBackend())
        info = QNetworkInformation::instance();
    // Without a backend the state can't be known, and the answer is online, so that the app isn't
    // held up.
    if (!info)
        return true;
    // Only Disconnected counts as offline; an unknown state or a merely local network counts as
    // online.
    return info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void Utility::ExitGamePopup(DialogHost& host)
{
    // Cancel has an empty action, so it changes nothing beyond the popup.
    host.DisplayConfirmationPanel(QStringLiteral("Do you want to Exit?"), QStringLiteral("Exit"),
                                  QStringLiteral("Cancel"), [] { QCoreApplication::quit(); }, {});
}
