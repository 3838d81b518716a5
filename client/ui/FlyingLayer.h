#pragma once

#include "ui/Widgets.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One object created from a template (TemplateStore) on the flying-object layer: a chip in
// flight, a bet chip, a spinner. Its node is stepped by the motion helpers; its template view
// (a QML file with `required property FlyingObject flying`) draws it.
class FlyingObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("flying objects are made by the flying-object layer")
    Q_PROPERTY(NodeWidget* node MEMBER node CONSTANT)
    Q_PROPERTY(QUrl templateUrl READ templateUrl CONSTANT)
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
public:
    FlyingObject(const QUrl& templateUrl, const QString& name, QObject* parent = nullptr);

    NodeWidget* node;

    QUrl templateUrl() const { return m_template; }
    QString picture() const { return m_picture; }
    void setPicture(const QString& picture);
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF& size);

    // The object that made it; the object goes when its owner goes.
    QObject* owner() const { return m_owner; }

signals:
    void pictureChanged();
    void labelChanged();
    void sizeChanged();

private:
    friend class FlyingLayer;
    QUrl m_template;
    QString m_picture;
    QString m_label;
    QSizeF m_size{64, 64};
    QPointer<QObject> m_owner;
};

// The layer above the panels on which objects made from templates fly. Objects are created at a
// canvas position and destroyed one by one, or all of an owner's at once (also when the owner is
// destroyed).
class FlyingLayer : public RowList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the flying-object layer belongs to the panel manager")
public:
    using RowList::RowList;

    // `name` names the object's node path "FlyingObject/<name>".
    FlyingObject* Spawn(const QString& templateSource, const QPointF& position, QObject* owner,
                        const QString& name = QStringLiteral("object"));
    void Destroy(FlyingObject* object);
    void DestroyAll(QObject* owner);
};
