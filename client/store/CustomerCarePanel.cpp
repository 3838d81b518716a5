/*
 * Runs the support chat panel. Each showing empties the panel, asks the server for the stored
 * conversation and subscribes to pushed replies until the panel is hidden. Every line, whether
 * from the history, a push or an own message just sent, ends in AppendLine, which extends one rich
 * text and asks the view to scroll down. Own messages and pictures are added only from the answer
 * to their request, not when the button is tapped.
 */
#include "store/CustomerCarePanel.h"

#include "art/PictureStore.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "core/RichText.h"
#include "net/APIManager.h"
#include "platform/PicturePicker.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"

#include <QPointer>

namespace {

const QString kRequestType = QStringLiteral("request");

} // namespace

CustomerCarePanel::CustomerCarePanel(QObject* parent)
    : Panel(parent)
{
    txtChatHistory = MakeText(QStringLiteral("txtChatHistory"));
    inputChat = MakeInput(QStringLiteral("inputChat"));
    inputChat->setPlaceholder(QStringLiteral("Type your message"));
    inputChat->setMaxLength(1000);
    panelTempImage = MakeNode(QStringLiteral("panelTempImage"));
    imgAttachmentFile = MakeImage(QStringLiteral("imgAttachmentFile"));
    btnSend = MakeButton(QStringLiteral("btnSend"));
    btnSend->setLabel(QStringLiteral("Send"));
    btnAttachment = MakeButton(QStringLiteral("btnAttachment"));
    btnSendAttachment = MakeButton(QStringLiteral("btnSendAttachment"));
    btnSendAttachment->setLabel(QStringLiteral("Send"));
    btnCloseTempImage = MakeButton(QStringLiteral("btnCloseTempImage"));
    btnCloseTempImage->setLabel(QStringLiteral("Cancel"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    panelTempImage->setVisible(false);

    btnSend->OnTap(this, &CustomerCarePanel::SendTextChatToAdmin);
    // Submitting the input field takes the same path as the Send button, so both share the blank
    // check.
    connect(inputChat, &InputWidget::submitted, this, &CustomerCarePanel::SendTextChatToAdmin);
    btnAttachment->OnTap(this, &CustomerCarePanel::OnAttachmentButtonTap);
    btnSendAttachment->OnTap(this, &CustomerCarePanel::SendAttachmentToAdmin);
    btnCloseTempImage->OnTap(this, &CustomerCarePanel::CloseTempImage);
    btnClose->OnTap(this, &CustomerCarePanel::CloseChatPanel);
}

void CustomerCarePanel::ResetData()
{
    txtChatHistory->SetMarkup(QString());
    inputChat->SetText(QString());
    panelTempImage->setVisible(false);
    emit scrollRectChatToBottom();
}

void CustomerCarePanel::OnShown()
{
    // The history is appended to the existing text, so without this reset each showing would
    // repeat the whole conversation.
    ResetData();
    APIManager* api = APIManager::Instance();
    api->store().GetSupportList().OnAnswer(this, [this](const EventResponse<AdminChatHistoryResponse>& answer) {
        if (!answer.IsSuccess()) {
            UIManager::Instance()->DisplayMessagePanel(answer.message);
            return;
        }
        OnSupportList(answer.result);
    });
    // Cleared before subscribing, so that a second showing without a hide between cannot leave two
    // handlers that would add each reply twice.
    m_events.Clear();
    m_events.On<History>(api->defaultSocket(), Constants::Events::OnSuppotReplay,
                         [this](const History& reply) { AppendAdminLine(reply.message); });
}

void CustomerCarePanel::OnHidden()
{
    m_events.Clear();
}

void CustomerCarePanel::OnSupportList(const AdminChatHistoryResponse& history)
{
    for (const History& entry : history.list) {
        // Entries of type "request" are the player's own and all others count as the
        // administrator's. A request "Hi" becomes an own line, a request without text stands for a
        // sent picture, and an administrator's entry without text adds no line.
        if (entry.type == kRequestType) {
            if (entry.message.isEmpty())
                AppendOwnAttachmentLine();
            else
                AppendOwnLine(entry.message);
        } else if (!entry.message.isEmpty()) {
            AppendAdminLine(entry.message);
        }
    }
}

void CustomerCarePanel::AppendLine(const QString& markup)
{
    // Takes finished markup, so callers must escape foreign text first. The line break comes from
    // the name prefixes, which begin with a newline.
    txtChatHistory->SetMarkup(txtChatHistory->text() + markup);
    emit scrollRectChatToBottom();
}

void CustomerCarePanel::AppendOwnLine(const QString& message)
{
    // Only the message is escaped; the prefix holds the bold and color tags that must stay markup.
    AppendLine(OwnName + RichText::Escape(message));
}

void CustomerCarePanel::AppendOwnAttachmentLine()
{
    AppendLine(OwnName + AttachmentSent);
}

void CustomerCarePanel::AppendAdminLine(const QString& message)
{
    AppendLine(AdminName + RichText::Escape(message));
}

void CustomerCarePanel::SendTextChatToAdmin()
{
    // Trimming serves only the check: three spaces send nothing, but " hi " is sent with its
    // spaces.
    const QString text = inputChat->text();
    if (text.trimmed().isEmpty())
        return;
    APIManager::Instance()
        ->store()
        .AddSupport(text, QImage())
        .OnAnswer(this, [this, text](const PlainEventResponse& answer) {
            // On failure the typed text stays in the input, so the player can send it again.
            if (!answer.IsSuccess()) {
                UIManager::Instance()->DisplayMessagePanel(answer.message);
                return;
            }
            // Uses the captured text, not the input's current one, so that the line shows what was
            // really sent.
            AppendOwnLine(text);
            inputChat->SetText(QString());
            panelTempImage->setVisible(false);
        });
}

void CustomerCarePanel::OnAttachmentButtonTap()
{
    PicturePicker* picker = PicturePicker::Instance();
    if (!picker) {
        UIManager::Instance()->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
        return;
    }
    DebugLog::Write(QStringLiteral("Permission result: ") + picker->PermissionResult());
    // The picker answers through a callback, possibly after the panel is destroyed, hence the
    // QPointer instead of a plain this.
    picker->PickImage(QStringLiteral("Select a image"), QStringLiteral("image/*"), kAttachmentSide,
                      [self = QPointer<CustomerCarePanel>(this)](const QString& path) {
                          if (self)
                              self->OnImagePicked(path);
                      });
}

void CustomerCarePanel::OnImagePicked(const QString& path)
{
    // An empty path means there is no picture to load; an earlier preview and its picture stay as
    // they are.
    if (path.isEmpty())
        return;
    DebugLog::Write(QStringLiteral("Image path: ") + path);
    const QImage picture = LoadPictureAtPath(path, kAttachmentSide);
    // A file that does not load is only logged, and the earlier attachment is kept, since the
    // member is assigned after this check.
    if (picture.isNull()) {
        DebugLog::Write(QStringLiteral("Couldn't load texture from ") + path);
        return;
    }
    // Kept as an image for sending, while the preview shows the entry put into the picture store.
    attachmentTexture2d = picture;
    imgAttachmentFile->setPicture(PictureStore::Shared().Put(picture, imgAttachmentFile));
    panelTempImage->setVisible(true);
}

void CustomerCarePanel::SendAttachmentToAdmin()
{
    panelTempImage->setVisible(false);
    if (attachmentTexture2d.isNull())
        return;
    // The text is left empty for a picture, which matches how OnSupportList recognizes an
    // attachment in the history.
    AwaitAnswer(this, APIManager::Instance()->store().AddSupport(QString(), attachmentTexture2d),
                [this](const PlainEventResponse&) {
                    AppendOwnAttachmentLine();
                    inputChat->SetText(QString());
                    panelTempImage->setVisible(false);
                });
}

void CustomerCarePanel::CloseTempImage()
{
    panelTempImage->setVisible(false);
}

void CustomerCarePanel::CloseChatPanel()
{
    MyExtension::Close(this);
}
