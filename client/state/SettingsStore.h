#pragma once

#include "core/SingleInstance.h"

#include <QObject>
#include <QString>

#include <memory>

class QSettings;

// The persistent key-value store of the app: integers and strings in one ini file,
// "settings.ini", in the app's config folder (or the folder given with --config-dir, or a test's
// own folder). A missing key, or a value that is not of the asked kind, reads as the default the
// caller gives. Every write reaches the file at once. Secrets never go here: the remembered
// password lives in the CredentialStore, and a write under its key is refused.
class SettingsStore : public QObject, public SingleInstance<SettingsStore>
{
    Q_OBJECT
public:
    // An empty folder means the app's standard config folder.
    explicit SettingsStore(const QString& configDir = QString(), QObject* parent = nullptr);
    ~SettingsStore() override;

    static QString DefaultConfigDir();
    QString ConfigDir() const { return m_configDir; }
    QString FilePath() const;

    int GetInt(const QString& key, int defaultValue = 0) const;
    void SetInt(const QString& key, int value);
    QString GetString(const QString& key, const QString& defaultValue = QString()) const;
    void SetString(const QString& key, const QString& value);
    bool HasKey(const QString& key) const;
    void DeleteKey(const QString& key);

    // False when the file could not be written (the values stay readable for this run).
    bool IsWritable() const;

signals:
    void valueChanged(const QString& key);

private:
    void Write(const QString& key, const QVariant& value);

    QString m_configDir;
    std::unique_ptr<QSettings> m_settings;
};
