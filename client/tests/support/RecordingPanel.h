#pragma once

#include "ui/Panel.h"

#include <QString>
#include <QStringList>

#include <utility>

// A panel that stands for one of another part of the app and only records, as "show <name>" and
// "hide <name>", when it is shown and hidden. Its moc output is compiled once for all the suites
// that list this header (velmora_moc_support_RecordingPanel_h).
class RecordingPanel : public Panel
{
    Q_OBJECT
public:
    RecordingPanel(QStringList* log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    { }

protected:
    void OnShown() override { m_log->append(QStringLiteral("show ") + m_name); }
    void OnHidden() override { m_log->append(QStringLiteral("hide ") + m_name); }

private:
    QStringList* m_log;
    QString m_name;
};
