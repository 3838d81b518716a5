/*
 * Listens to the host's visibility signal and, on each change that leaves the host visible, runs
 * OnShown, which works through guarded pointers and so skips a widget that is already gone.
 */
#include "ui/SlidesChangePostitionScript.h"

#include "ui/Widgets.h"

SlidesChangePostitionScript::SlidesChangePostitionScript(WidgetState* host, WidgetState* rtObj, NodeWidget* rt,
                                                         QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_rtObj(rtObj)
    , m_rt(rt)
{
    if (host) {
        connect(host, &WidgetState::visibleChanged, this, [this] {
            if (m_host && m_host->visible())
                OnShown();
        });
    }
}

void SlidesChangePostitionScript::OnShown()
{
    if (m_rtObj)
        m_rtObj->setVisible(true);
    if (m_rt)
        m_rt->setPosition(kStartPosition);
}
