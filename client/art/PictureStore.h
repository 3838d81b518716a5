#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

// Decoded pictures held in memory and served to QML as "image://pictures/<id>". Each picture
// belongs to the object that shows it and is released when that object is destroyed or shows
// another downloaded picture.
class PictureStore
{
public:
    static PictureStore& Shared();

    // Stores the picture for `owner` and returns its image source.
    QString Put(const QImage& picture, QObject* owner);
    QImage Get(const QString& id) const;
    qsizetype Count() const;

    static constexpr const char* kProviderId = "pictures";

private:
    void Release(QObject* owner);

    mutable QMutex m_mutex;
    QHash<QString, QImage> m_pictures;
    QHash<QObject*, QString> m_byOwner;
    quint64 m_next = 0;
};
