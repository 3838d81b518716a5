#pragma once

#include "lobby/LobbyFixture.h"

#include "platform/Browser.h"
#include "platform/Facebook.h"
#include "platform/PicturePicker.h"
#include "platform/Share.h"
#include "services/FaceBookScript.h"
#include "services/SharingManager.h"
#include "store/CustomerCarePanel.h"
#include "store/DailyBonusPanel.h"
#include "store/FreeChipsPanel.h"
#include "store/RateUsPanel.h"
#include "ui/TemplateStore.h"

#include <QTemporaryDir>

// Facebook that records the shares and requests and answers when told.
class ScriptedFacebook : public Facebook
{
public:
    struct Share
    {
        QUrl link;
        QString name, caption, description;
        ResultDone done;
    };
    struct Request
    {
        QString message, title;
        int maxRecipients = 0;
        ResultDone done;
    };

    void Init() override { }
    bool IsLoggedIn() const override { return false; }
    QString AccessToken() const override { return {}; }
    void LogInWithReadPermissions(const QStringList&, Done) override { }
    void LogOut() override { }
    void GraphGet(const QString&, GraphDone) override { }
    void FeedShare(const QUrl& link, const QString& name, const QString& caption, const QString& description,
                   ResultDone done) override
    {
        shares.append({link, name, caption, description, std::move(done)});
    }
    void AppRequest(const QString& message, const QString& title, int maxRecipients, ResultDone done) override
    {
        requests.append({message, title, maxRecipients, std::move(done)});
    }

    QList<Share> shares;
    QList<Request> requests;
};

class RecordingShare : public Share
{
public:
    explicit RecordingShare(QStringList* texts)
        : m_texts(texts)
    { }
    void ShareFile(const QString&) override { }
    void ShareText(const QString& text) override { m_texts->append(text); }

private:
    QStringList* m_texts;
};

class RecordingBrowser : public Browser
{
public:
    explicit RecordingBrowser(QList<QUrl>* opened)
        : m_opened(opened)
    { }
    bool OpenUrl(const QUrl& url) override
    {
        m_opened->append(url);
        return true;
    }

private:
    QList<QUrl>* m_opened;
};

// The picker answers at once with the path it is given (empty: nothing chosen).
class ScriptedPicturePicker : public PicturePicker
{
public:
    explicit ScriptedPicturePicker(QString* path)
        : m_path(path)
    { }
    QString PermissionResult() const override { return QStringLiteral("Granted"); }
    void PickImage(const QString& title, const QString& typeFilter, int maxSize, Picked done) override
    {
        asked = {title, typeFilter, QString::number(maxSize)};
        done(*m_path);
    }
    bool HasCamera() const override { return false; }
    void TakePicture(int, Picked done) override { done({}); }
    QStringList asked;

private:
    QString* m_path;
};

// The lobby with the store's reward panels over the scripted server: the daily bonus (fed by the
// lobby as the composition root wires it), free chips with a scripted Facebook and a recording
// share sheet, the rating with a recording browser, customer care with a scripted picture picker.
struct RewardsFixture : LobbyFixture
{
    RewardsFixture()
        : facebookScript(std::make_unique<ScriptedFacebook>())
        , sharing(std::make_unique<RecordingShare>(&sharedTexts), scratch.path())
    {
        facebook = static_cast<ScriptedFacebook*>(facebookScript.service());
        ui.Register(PanelId::dailyBonusPanel, dailyBonus = new DailyBonusPanel(),
                    QStringLiteral("store/DailyBonusPanelView.qml"));
        QObject::connect(lobby, &LobbyPanel::dailyBonusDue, dailyBonus, &DailyBonusPanel::SetData);
        ui.Register(PanelId::freeChipsPanel, freeChips = new FreeChipsPanel(),
                    QStringLiteral("store/FreeChipsPanelView.qml"));
        ui.Register(PanelId::rateUsPanel, rateUs = new RateUsPanel(), QStringLiteral("store/RateUsPanelView.qml"));
        rateUs->browser = std::make_unique<RecordingBrowser>(&openedUrls);
        ui.Register(PanelId::customerCarePanel, customerCare = new CustomerCarePanel(),
                    QStringLiteral("store/CustomerCarePanelView.qml"));
    }

    // Pushes an event on the default namespace with the record as its last argument.
    void Push(const QString& event, const Json& record) { Root()->Fire(event, Json::array({record})); }

    QTemporaryDir scratch;
    TemplateStore templates;
    FaceBookScript facebookScript;
    ScriptedFacebook* facebook = nullptr;
    QStringList sharedTexts;
    SharingManager sharing;
    QList<QUrl> openedUrls;
    QString pickedPath;
    ScriptedPicturePicker picker{&pickedPath};
    DailyBonusPanel* dailyBonus = nullptr;
    FreeChipsPanel* freeChips = nullptr;
    RateUsPanel* rateUs = nullptr;
    CustomerCarePanel* customerCare = nullptr;
};
