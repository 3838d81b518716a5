/*
 * Creates flying objects as rows of the layer and ties each one to its owner, whose destruction
 * removes it.
 */
#include "ui/FlyingLayer.h"

FlyingObject::FlyingObject(const QUrl& templateUrl, const QString& name, QObject* parent)
    : QObject(parent)
    , m_template(templateUrl)
{
    node = new NodeWidget(this, name);
}

void FlyingObject::setPicture(const QString& picture)
{
    if (m_picture == picture)
        return;
    m_picture = picture;
    emit pictureChanged();
}

void FlyingObject::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void FlyingObject::setSize(const QSizeF& size)
{
    if (m_size == size)
        return;
    m_size = size;
    emit sizeChanged();
}

FlyingObject* FlyingLayer::Spawn(const QString& templateSource, const QPointF& position, QObject* owner,
                                 const QString& name)
{
    auto* object = new FlyingObject(QUrl(templateSource), name);
    object->node->setPosition(position);
    object->m_owner = owner;
    // The object is the connection's context, so destroying it first drops the connection and the
    // lambda never sees a dead pointer.
    if (owner)
        connect(owner, &QObject::destroyed, object, [this, object] { Destroy(object); });
    Append(object);
    return object;
}

void FlyingLayer::Destroy(FlyingObject* object)
{
    Remove(object);
}

void FlyingLayer::DestroyAll(QObject* owner)
{
    // Counting down keeps the indices still to be visited valid after a removal. A null owner
    // matches the objects that have none.
    for (int i = count() - 1; i >= 0; --i) {
        auto* object = AtAs<FlyingObject>(i);
        if (object && object->owner() == owner)
            RemoveAt(i);
    }
}
