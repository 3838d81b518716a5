/*
 * Maps running ids to pictures and owners to their current id. Put replaces an owner's earlier
 * picture, and Release drops the last one when the owner is destroyed. A picture stored with a
 * null owner stays in the store. One mutex guards both maps and the counter.
 */
#include "art/PictureStore.h"

PictureStore& PictureStore::Shared()
{
    static PictureStore store;
    return store;
}

QString PictureStore::Put(const QImage& picture, QObject* owner)
{
    QString id;
    bool watch = false;
    {
        QMutexLocker lock(&m_mutex);
        // Ids are not reused, so a replacement picture gets a new source and QML loads it afresh.
        id = QString::number(++m_next);
        m_pictures.insert(id, picture);
        const auto previous = m_byOwner.constFind(owner);
        if (previous != m_byOwner.constEnd())
            m_pictures.remove(*previous);
        else
            watch = owner != nullptr;
        if (owner)
            m_byOwner.insert(owner, id);
    }
    // Connects only for an owner without an earlier picture, so repeated calls do not pile up
    // handlers.
    if (watch)
        QObject::connect(owner, &QObject::destroyed, [this, owner] { Release(owner); });
    return QStringLiteral("image://") + QLatin1String(kProviderId) + QLatin1Char('/') + id;
}

QImage PictureStore::Get(const QString& id) const
{
    QMutexLocker lock(&m_mutex);
    return m_pictures.value(id);
}

qsizetype PictureStore::Count() const
{
    QMutexLocker lock(&m_mutex);
    return m_pictures.size();
}

void PictureStore::Release(QObject* owner)
{
    QMutexLocker lock(&m_mutex);
    const QString id = m_byOwner.take(owner);
    if (!id.isEmpty())
        m_pictures.remove(id);
}
