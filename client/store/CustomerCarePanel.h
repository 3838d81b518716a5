#pragma once

#include "net/EventSubscriptions.h"
#include "net/StoreRecords.h"
#include "ui/Panel.h"

#include <QImage>

// The support chat with the game's administrators: the stored conversation ("GetSupportList"),
// text messages and pictures sent to them ("AddSupport"), and their replies, pushed while the
// panel is shown ("OnSuppotReplay").
class CustomerCarePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtChatHistory MEMBER txtChatHistory CONSTANT)
    Q_PROPERTY(InputWidget* inputChat MEMBER inputChat CONSTANT)
    Q_PROPERTY(NodeWidget* panelTempImage MEMBER panelTempImage CONSTANT)
    Q_PROPERTY(ImageWidget* imgAttachmentFile MEMBER imgAttachmentFile CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSend MEMBER btnSend CONSTANT)
    Q_PROPERTY(ButtonWidget* btnAttachment MEMBER btnAttachment CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendAttachment MEMBER btnSendAttachment CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCloseTempImage MEMBER btnCloseTempImage CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    // The longer side a picture is sent at, at most.
    static constexpr int kAttachmentSide = 1024;
    static inline const QString OwnName = QStringLiteral("\n<b><color=yellow>You</color></b> : ");
    static inline const QString AdminName = QStringLiteral("\n<b><color=red>Admin</color></b> : ");
    static inline const QString AttachmentSent = QStringLiteral("<color=yellow>Attachment sent!</color>");

    explicit CustomerCarePanel(QObject* parent = nullptr);

    // The whole conversation as one rich text, a line each.
    TextWidget* txtChatHistory;
    InputWidget* inputChat;
    // The preview of the picture waiting to be sent.
    NodeWidget* panelTempImage;
    ImageWidget* imgAttachmentFile;
    QImage attachmentTexture2d;
    ButtonWidget* btnSend;
    ButtonWidget* btnAttachment;
    ButtonWidget* btnSendAttachment;
    ButtonWidget* btnCloseTempImage;
    ButtonWidget* btnClose;

    Q_INVOKABLE void SendTextChatToAdmin();
    Q_INVOKABLE void OnAttachmentButtonTap();
    Q_INVOKABLE void SendAttachmentToAdmin();
    Q_INVOKABLE void CloseTempImage();
    Q_INVOKABLE void CloseChatPanel();
    Q_INVOKABLE void ResetData();

    // A picture path the picker gave: loads it scaled and shows it in the preview.
    void OnImagePicked(const QString& path);

signals:
    // The conversation view is to show its last line.
    void scrollRectChatToBottom();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void OnSupportList(const AdminChatHistoryResponse& history);
    void AppendOwnLine(const QString& message);
    void AppendOwnAttachmentLine();
    void AppendAdminLine(const QString& message);
    void AppendLine(const QString& markup);

    EventSubscriptions m_events;
};
