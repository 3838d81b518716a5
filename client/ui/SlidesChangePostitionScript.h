#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class NodeWidget;
class WidgetState;

// Puts a slide strip back to its first slide: whenever `host` is shown, shows `rtObj` and puts
// `rt` at the local position (-1625, 0).
class SlidesChangePostitionScript : public QObject
{
    Q_OBJECT
public:
    SlidesChangePostitionScript(WidgetState* host, WidgetState* rtObj, NodeWidget* rt, QObject* parent = nullptr);

    static constexpr QPointF kStartPosition{-1625, 0};

    void OnShown();

private:
    QPointer<WidgetState> m_host;
    QPointer<WidgetState> m_rtObj;
    QPointer<NodeWidget> m_rt;
};
