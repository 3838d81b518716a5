#pragma once

#include "Singleton.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class DeviceIdentity;
class DialogHost;

enum class ProfilePictureType { manual, fb, avatar };
enum class FacebookPictureQuality { small = 0, normal = 1, large = 2 };

QString FacebookPictureQualityName(FacebookPictureQuality quality);

// One entry of the in-memory picture cache.
struct SavedProfilePicture
{
    QString url;
    QImage texture;
};

// Where a downloaded picture goes: the picture source to show (an "image://pictures/..." source
// served from memory), and whether the small spinner shows on it. The target is usually an image
// widget state; `guard` is that object, so that nothing is done once it is gone.
struct PictureTarget
{
    QPointer<QObject> guard;
    std::function<void(const QString& source)> showPicture;
    std::function<void(bool loading)> setLoading;
};

// The app-wide toolbox: card codes, chip amount formats, player pictures (links, downloads and the
// in-memory cache) and small helpers.
class Utility : public QObject, public Singleton<Utility>
{
    Q_OBJECT
public:
    explicit Utility(QObject* parent = nullptr);
    ~Utility() override;

    // --- Cards ---------------------------------------------------------------------------------
    // The face picture of a card code ("AS", "td", "5J"), or an empty source for a code that is
    // not a card.
    static QString GetCard(const QString& card);
    // The rank index (0 for "2" ... 12 for "A") of the card's first character; -1 when it is not
    // a rank.
    static int GetCardRankForHighLowGame(const QString& card);
    // The rank character of a rank index: 8 -> "T" ... 12 -> "A", otherwise index + 2.
    static QString GetCardRank(int rank);

    // --- Amounts -------------------------------------------------------------------------------
    static QString GetGameNormalNumberString(qint64 value);
    static QString GetGameNormalNumberString(double value);
    static QString TruncateAndAddDotToString(const QString& text, int maxCharacter);
    static QString GetTitleCase(const QString& text);

    // --- Picture links -------------------------------------------------------------------------
    QString GetDownloadImageLink(const QString& fileName) const;
    QString GetDownloadBigImageLink(const QString& fileName) const;
    QString GetFacebookPictureLink(const QString& fbId, FacebookPictureQuality quality) const;
    static ProfilePictureType GetProfilePictureType(const QString& text);

    // The game server's base address (scheme, host, port; no trailing slash).
    std::function<QString()> baseUrl;
    // The Graph API host the Facebook picture links point at (the Facebook stand-in may point it
    // at the local server).
    QString facebookGraphBase = QStringLiteral("https://graph.facebook.com");

    // --- Picture downloads ---------------------------------------------------------------------
    void DownloadImage(const QString& url, const PictureTarget& image, bool displayLoader);
    void DownloadImageAndTempSave(const QString& url, const PictureTarget& image, bool displayLoader);
    void DownloadFbImage(const QString& fbId, const PictureTarget& image, bool displayLoader);
    void DownloadFbImage(const QString& fbId, FacebookPictureQuality quality, const PictureTarget& image,
                         bool displayLoader);
    void DownloadFbImageAndTempSave(const QString& fbId, const PictureTarget& image, bool displayLoader);
    void DownloadFbImageAndTempSave(const QString& fbId, FacebookPictureQuality quality,
                                    const PictureTarget& image, bool displayLoader);
    // Download the own picture and hand it to `store` (the default picture on failure).
    void DownloadFbImageAndStore(const QString& fbId, std::function<void(const QString& source)> store);
    void DownloadManualImageAndStore(const QString& url, std::function<void(const QString& source)> store);

    // --- Picture cache -------------------------------------------------------------------------
    QList<SavedProfilePicture> savedProfilePictureList;
    void SaveProfilePictureInList(const QString& url, const QImage& texture);
    bool ApplyProfilePictureFromList(const QString& url, const PictureTarget& image);
    void RemoveProfilePictureFromList(const QString& url);
    void RemoveAllProfilePictureDataFromList();

    // The picture shown where a player's picture cannot be loaded.
    QString spriteDefaultProfilePicture = QStringLiteral("image://avatars/default");

    // --- Other ---------------------------------------------------------------------------------
    QString GetDeviceId() const;
    static QString GetCurrentPlatformName();
    static bool InternetReachability();
    void SetDeviceIdentity(DeviceIdentity* identity);
    // The quit question: "Do you want to Exit?" with "Exit" (quits the app) and "Cancel".
    static void ExitGamePopup(DialogHost& host);

    QNetworkAccessManager* Network() const { return m_network; }

signals:
    // A download finished (shown, default picture, or dropped because its target was gone).
    void pictureDownloadFinished(const QString& url, bool ok);

private:
    void GetImage(const QString& url, const PictureTarget& image, bool displayLoader, bool cache);
    void Fetch(const QString& url, std::function<void(const QImage& picture)> done);
    static QString ShowInMemory(const QImage& picture);

    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<DeviceIdentity> m_ownIdentity;
    DeviceIdentity* m_identity = nullptr;
};
