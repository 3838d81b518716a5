#pragma once

#include "core/NamedEnums.h"
#include "core/Singleton.h"
#include "state/SessionPictures.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector3D>

#include <functional>
#include <memory>

class ImageWidget;
class NodeWidget;
class RowList;
class QNetworkAccessManager;
class DeviceIdentity;
class DialogHost;

// One entry of the in-memory picture cache.
struct SavedProfilePicture
{
    QString url;
    QImage texture;
};

// The app-wide toolbox: card codes, chip amount formats, player pictures (links, downloads and the
// in-memory cache), smooth motion on the clock and small helpers.
//
// A download shows its picture in an image widget: the spinner while it runs when asked, then the
// picture (served from memory as "image://pictures/<n>") or the default picture on failure.
// Nothing is done when the widget is gone by the time the answer arrives.
class Utility : public QObject, public Singleton<Utility>, public SessionPictures
{
    Q_OBJECT
public:
    using Singleton<Utility>::Instance;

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
    // The server's picture links: base address, "/profile" or "/profile/big", "/", file name.
    QString GetDownloadImageLink(const QString& fileName) const;
    QString GetDownloadBigImageLink(const QString& fileName) const;
    // The base address of the picture links (the composition root points it at the selected
    // server's); the links are bare paths while it is unset.
    std::function<QString()> baseUrl;
    QString GetFacebookPictureLink(const QString& fbId, FacebookPictureQuality quality) const;
    static ProfilePictureType GetProfilePictureType(const QString& text);

    // The Graph API host the Facebook picture links point at (the Facebook stand-in may point it
    // at the local server).
    QString facebookGraphBase = QStringLiteral("https://graph.facebook.com");

    // --- Picture downloads ---------------------------------------------------------------------
    void DownloadImage(const QString& url, ImageWidget* image, bool displayLoader);
    void DownloadImageAndTempSave(const QString& url, ImageWidget* image, bool displayLoader);
    void DownloadFbImage(const QString& fbId, ImageWidget* image, bool displayLoader);
    void DownloadFbImage(const QString& fbId, FacebookPictureQuality quality, ImageWidget* image, bool displayLoader);
    void DownloadFbImageAndTempSave(const QString& fbId, ImageWidget* image, bool displayLoader);
    void DownloadFbImageAndTempSave(const QString& fbId, FacebookPictureQuality quality, ImageWidget* image,
                                    bool displayLoader);
    // Download the own picture and hand it to `store` (the default picture on failure).
    void DownloadFbImageAndStore(const QString& fbId, std::function<void(const QString& source)> store);
    void DownloadManualImageAndStore(const QString& url, std::function<void(const QString& source)> store);

    // --- The session's pictures ----------------------------------------------------------------
    void DownloadOwnManualPicture(const QString& fileName, std::function<void(const QString& source)> store) override;
    void DownloadOwnFacebookPicture(const QString& fbId, std::function<void(const QString& source)> store) override;
    QStringList AvatarPictures() const override;

    // --- Picture cache -------------------------------------------------------------------------
    QList<SavedProfilePicture> savedProfilePictureList;
    void SaveProfilePictureInList(const QString& url, const QImage& texture);
    bool ApplyProfilePictureFromList(const QString& url, ImageWidget* image);
    void RemoveProfilePictureFromList(const QString& url);
    void RemoveAllProfilePictureDataFromList();

    // --- Motion (timed sequences on the clock, owned by the moved object) --------------------
    // Positions are canvas positions of the node's centre; each motion steps once in the frame it
    // starts and ends after the frame in which it reaches its target, exactly there.
    void MoveObject(NodeWidget* obj, const QPointF& toPos, double time);
    void MoveObject(NodeWidget* obj, const QPointF& fromPos, const QPointF& toPos, double time);
    // Turns the node from one orientation to another, each angle (degrees) on its own: z in the
    // canvas's plane (its rotation), y about its vertical axis (its turn, as a card flips); the
    // flat canvas shows no turn about x.
    void RotateObject(NodeWidget* obj, const QVector3D& fromPos, const QVector3D& toPos, double time);
    // Flies a dealt card to `toPos`, taking on the scale and rotation of the card's place
    // (`destination`, the picture at the seat), which is shown when the card arrives or as soon as
    // the flying card no longer exists.
    void MoveCardObject(NodeWidget* destination, NodeWidget* card, const QPointF& toPos, double time);
    // Destroys the object after `time` seconds if it still exists.
    void DestroyObjectWithInterval(QObject* obj, double time);

    // --- Lists ---------------------------------------------------------------------------------
    // At the end of the frame, scrolls the list's view to its first or last row (lists call these
    // after filling their rows). Qt Quick layouts fit their content by themselves, so lists need
    // no forced layout refresh.
    void ScrollToTop(RowList* list);
    void ScrollToBottom(RowList* list);

    // --- Other ---------------------------------------------------------------------------------
    QString GetDeviceId() const;
    static QString GetCurrentPlatformName();
    static bool InternetReachability();
    void SetDeviceIdentity(DeviceIdentity* identity);
    // The quit question: "Do you want to Exit?" with "Exit" (quits the app) and "Cancel".
    static void ExitGamePopup(DialogHost& host);

signals:
    // A download finished (shown, default picture, or dropped because its target was gone).
    void pictureDownloadFinished(const QString& url, bool ok);

private:
    void GetImage(const QString& url, ImageWidget* image, bool displayLoader, bool cache);
    void Fetch(const QString& url, std::function<void(const QImage& picture)> done);

    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<DeviceIdentity> m_ownIdentity;
    DeviceIdentity* m_identity = nullptr;
};
