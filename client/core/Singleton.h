#pragma once

#include "core/DebugLog.h"
#include "core/SingleInstance.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <mutex>

// The accessor of the app's single instances, on top of the SingleInstance registry: the
// composition root normally creates the instance; a request made before that creates one that
// lives for the rest of the run, and a request made after the instance was destroyed (the app is
// quitting) returns nothing. T is a QObject type deriving from Singleton<T>.
template <typename T>
class Singleton : public SingleInstance<T>
{
public:
    static T* Instance()
    {
        if (s_quitting) {
            DebugLog::Write(
                QStringLiteral("[Singleton] Instance '") + TypeName() +
                QStringLiteral("' already destroyed on application quit. Won't create again - returning null."));
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(s_mutex);
        T* found = SingleInstance<T>::Instance();
        if (!found) {
            found = new T();
            found->setObjectName(QStringLiteral("(singleton) ") + TypeName());
            if (auto* app = QCoreApplication::instance())
                found->setParent(app);
        }
        return found;
    }

    // Writes to the debug log while logging is enabled for this instance; the debug log itself is
    // on only in test builds.
    void Log(const QString& message, const QObject* context = nullptr) const { Write(QString(), message, context); }
    void LogWarning(const QString& message, const QObject* context = nullptr) const
    {
        Write(QStringLiteral("warning: "), message, context);
    }
    void LogError(const QString& message, const QObject* context = nullptr) const
    {
        Write(QStringLiteral("error: "), message, context);
    }

    bool logEnabled = true;

protected:
    Singleton()
    {
        // An explicit construction (a fresh composition root) makes the accessor usable again.
        s_quitting = false;
        if (s_existing)
            DebugLog::Write(QStringLiteral("[Singleton] Something went really wrong  - there should never be more than "
                                           "1 singleton! Reopening the scene might fix it."));
        s_existing = true;
    }
    ~Singleton()
    {
        s_existing = false;
        s_quitting = true;
    }

private:
    static QString TypeName() { return QString::fromLatin1(T::staticMetaObject.className()); }

    void Write(const QString& prefix, const QString& message, const QObject* context) const
    {
        if (!logEnabled || !DebugLog::Enabled())
            return;
        QString line = QStringLiteral("[") + TypeName() + QStringLiteral("] ") + prefix + message;
        if (context && !context->objectName().isEmpty())
            line += QStringLiteral(" (") + context->objectName() + QStringLiteral(")");
        DebugLog::Write(line);
    }

    static inline std::recursive_mutex s_mutex;
    static inline bool s_quitting = false;
    static inline bool s_existing = false;
};
