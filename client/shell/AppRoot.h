#pragma once

#include "shell/AppOptions.h"

#include "net/APIManager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class LuckyCardPurchases;
class QQmlEngine;

// The composition root: creates the app's long-lived objects in dependency order (each then is
// its class's Instance()), registers the panels with the panel manager, and destroys everything
// in the reverse order. Tests build a fresh root per case.
class AppRoot
{
public:
    // What tests replace.
    struct Overrides
    {
        // The connection to the game server (the Socket.IO client when empty).
        APIManager::ConnectionFactory connectionFactory;
        // The name of the app's entries in the credential storage.
        QString credentialService;
        // Whether the debug log, the log viewer and the automation channel exist.
        bool isTestBuild = IsTestBuildCompiled();
    };

    explicit AppRoot(const AppOptions& options);
    AppRoot(const AppOptions& options, Overrides overrides);
    ~AppRoot();

    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    static constexpr bool IsTestBuildCompiled()
    {
#ifdef VELMORA_TEST_BUILD
        return true;
#else
        return false;
#endif
    }
    static constexpr bool IsStagingBuildCompiled()
    {
#ifdef VELMORA_STAGING_BUILD
        return true;
#else
        return false;
#endif
    }

    // What the views need of the engine: the module's import path and the picture providers.
    void RegisterWithEngine(QQmlEngine& engine);
    // The start of the app (the panel manager's start-up steps).
    void Start();

    // The objects of a class ("UIManager", "LobbyPanel", "BetPanel", ...) for the automation
    // channel's "invoke": the managers, then every panel and dialog in registry order, each
    // followed by the parts it shows (sub-panels such as the table's bet panel, the seat slots
    // in the order of the current layout, their seat views), then its other parts in the order
    // of their creation. A dialog also goes by its field name ("messagePopupPanel").
    QList<QObject*> FindObjects(const QString& className) const;

private:
    template <typename T, typename... Args>
    T* Make(Args&&... args)
    {
        auto* object = new T(std::forward<Args>(args)...);
        m_objects.emplace_back(object);
        return object;
    }
    void RegisterPanels();

    std::vector<std::unique_ptr<QObject>> m_objects;
    // The lucky draw's purchases, through the PurchaseManager of m_objects.
    std::unique_ptr<LuckyCardPurchases> m_luckyCards;
};
