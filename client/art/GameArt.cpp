/*
 * Connects QML image sources to the painters. RegisterImageProviders adds one PaintedImageProvider
 * for each name in ProviderIds, and each of them forwards its requests to Paint, which picks the
 * painter by provider name. PaintSource takes the same route from a full source string, without an
 * engine. A name listed in ProviderIds needs a matching branch in Paint, otherwise its pictures
 * come out null.
 */
#include "art/GameArt.h"

#include "art/CardPainter.h"
#include "art/ChipPainter.h"
#include "art/EmblemPainter.h"
#include "art/GiftPainter.h"
#include "art/PictureStore.h"
#include "art/PortraitPainter.h"
#include "art/TablePainter.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

// Holds only the provider name, which stays unchanged after construction. Qt may call requestImage
// from its image loading threads, so state added here would need its own protection.
class PaintedImageProvider : public QQuickImageProvider
{
public:
    explicit PaintedImageProvider(QString providerId)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_providerId(std::move(providerId))
    { }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage image = GameArt::Paint(m_providerId, id, requestedSize);
        // Reports the size actually painted, which can differ from the requested one.
        if (size)
            *size = image.size();
        return image;
    }

private:
    QString m_providerId;
};

} // namespace

namespace GameArt {

QStringList ProviderIds()
{
    return {QStringLiteral("cards"),   QStringLiteral("chips"), QStringLiteral("avatars"),
            QStringLiteral("dealers"), QStringLiteral("gifts"), QStringLiteral("logos"),
            QStringLiteral("badges"),  QStringLiteral("table"), QString::fromLatin1(PictureStore::kProviderId)};
}

QImage Paint(const QString& providerId, const QString& id, const QSize& size)
{
    if (providerId == QLatin1String("cards"))
        return CardPainter::Paint(id, size);
    if (providerId == QLatin1String("chips"))
        return ChipPainter::Paint(id, size);
    if (providerId == QLatin1String("avatars"))
        return PortraitPainter::PaintAvatar(id, size);
    if (providerId == QLatin1String("dealers"))
        return PortraitPainter::PaintDealer(id, size);
    if (providerId == QLatin1String("gifts"))
        return GiftPainter::Paint(id, size);
    if (providerId == QLatin1String("logos"))
        return EmblemPainter::PaintLogo(id, size);
    if (providerId == QLatin1String("badges"))
        return EmblemPainter::PaintBadge(id, size);
    if (providerId == QLatin1String("table"))
        return TablePainter::Paint(id, size);
    if (providerId == QLatin1String(PictureStore::kProviderId)) {
        const QImage stored = PictureStore::Shared().Get(id);
        // Stored pictures are scaled only for a usable size and keep their proportions: 400 x 200
        // asked for at 100 x 100 becomes 100 x 50.
        return size.isValid() && !size.isEmpty() && !stored.isNull()
                   ? stored.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                   : stored;
    }
    return {};
}

QImage PaintSource(const QString& source, const QSize& size)
{
    const QLatin1String scheme("image://");
    if (!source.startsWith(scheme))
        return {};
    const QString rest = source.mid(scheme.size());
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return Paint(rest.left(slash), rest.mid(slash + 1), size);
}

void RegisterImageProviders(QQmlEngine& engine)
{
    for (const QString& id : ProviderIds())
        engine.addImageProvider(id, new PaintedImageProvider(id));
}

} // namespace GameArt
