/*
 * Reads and writes integers and strings through one QSettings object on an ini file. Both setters
 * go through Write, which refuses the password key, syncs to disk and then announces the key.
 * Reads check whether the stored value exists before falling back to the caller's default, so a
 * stored empty string is not mistaken for a missing key.
 */
#include "state/SettingsStore.h"

#include "core/Constants.h"
#include "core/DebugLog.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

SettingsStore::SettingsStore(const QString& configDir, QObject* parent)
    : QObject(parent)
    , m_configDir(configDir.isEmpty() ? DefaultConfigDir() : configDir)
{
    QDir().mkpath(m_configDir);
    // The explicit ini format keeps the values in this file on every platform, not in a native
    // store such as the Windows registry.
    m_settings = std::make_unique<QSettings>(FilePath(), QSettings::IniFormat);
}

// Defaulted here because the header only forward-declares QSettings, and the unique_ptr needs the
// complete type to delete it.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::DefaultConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString SettingsStore::FilePath() const
{
    return QDir(m_configDir).filePath(QStringLiteral("settings.ini"));
}

int SettingsStore::GetInt(const QString& key, int defaultValue) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return defaultValue;
    // Text such as "42" converts to 42, while "abc" leaves ok false and gives the default.
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

void SettingsStore::SetInt(const QString& key, int value)
{
    Write(key, value);
}

QString SettingsStore::GetString(const QString& key, const QString& defaultValue) const
{
    const QVariant value = m_settings->value(key);
    return value.isValid() ? value.toString() : defaultValue;
}

void SettingsStore::SetString(const QString& key, const QString& value)
{
    Write(key, value);
}

bool SettingsStore::HasKey(const QString& key) const
{
    return m_settings->contains(key);
}

void SettingsStore::DeleteKey(const QString& key)
{
    m_settings->remove(key);
    m_settings->sync();
    emit valueChanged(key);
}

bool SettingsStore::IsWritable() const
{
    return m_settings->isWritable() && m_settings->status() == QSettings::NoError;
}

void SettingsStore::Write(const QString& key, const QVariant& value)
{
    if (key == Constants::SettingsKeys::Password) {
        DebugLog::Write(QStringLiteral("[SettingsStore] refused to store a password in the settings file"));
        return;
    }
    m_settings->setValue(key, value);
    m_settings->sync();
    // A failed write is only logged; valueChanged still goes out.
    if (m_settings->status() != QSettings::NoError)
        DebugLog::Write(QStringLiteral("[SettingsStore] could not write ") + FilePath());
    emit valueChanged(key);
}
