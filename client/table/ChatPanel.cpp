/*
 * Sends chat lines to the table or to one player, and writes the lines that come back into one
 * history shared by both kinds. The mode flag and the stored player id, set as the panel opens,
 * decide where Send delivers. Sending leaves the history alone; the Receive methods fill it,
 * taking the sender's name from the seats of the registered GamePanel. Lines that arrive while the
 * panel is hidden raise the unread counter, which showing or resetting the panel puts back to
 * zero.
 */
#include "table/ChatPanel.h"

#include "table/GamePanel.h"
#include "table/TeenPattiPlayer.h"

#include "core/RichText.h"
#include "net/APIManager.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QPointer>

namespace {

// A sender's name in the history is cut to this many characters (plus "..").
constexpr int kNameLength = 8;
// The badge shows at most this number.
constexpr qint32 kBadgeMaximum = 99;

// Empty when there is no user manager; ReceivePrivateChat then drops the record.
QString OwnPlayerId()
{
    const UserManager* user = UserManager::Instance();
    return user ? user->PlayerId() : QString();
}

} // namespace

ChatPanel::ChatPanel(QObject* parent)
    : Panel(parent)
    , quickChatTexts{QStringLiteral("Hello everyone!"),   QStringLiteral("Good luck!"),
                     QStringLiteral("Well played!"),      QStringLiteral("Nice hand!"),
                     QStringLiteral("Hurry up, please."), QStringLiteral("Thank you!"),
                     QStringLiteral("Bye, see you!")}
{
    inputChat = MakeInput(QStringLiteral("inputChat"));
    txtChatHistory = MakeText(QStringLiteral("txtChatHistory"));
    txtNewChatCounter = MakeText(QStringLiteral("txtNewChatCounter"));
    txtChatTitle = MakeText(QStringLiteral("txtChatTitle"));
    btnSendChat = MakeButton(QStringLiteral("btnSendChat"));
    btnCloseChatPanel = MakeButton(QStringLiteral("btnCloseChatPanel"));

    inputChat->setPlaceholder(QStringLiteral("Type a message"));
    inputChat->setMaxLength(120);
    btnSendChat->setLabel(QStringLiteral("Send"));
    btnSendChat->OnTap(this, &ChatPanel::SendChat);
    btnCloseChatPanel->OnTap(this, &ChatPanel::CloseChatPanel);
    // Submitting the field runs the same SendChat as the button, so both share the blank check and
    // the clearing of the field.
    connect(inputChat, &InputWidget::submitted, this, &ChatPanel::SendChat);

    // One colour per table slot for the names in the history.
    if (UIManager* ui = UIManager::Instance(); ui && ui->playerChatColor.isEmpty()) {
        // Filled only while the list is empty, so colours already set are kept. The position is
        // the table index of the sender: index 0 gives #ffd34d, index 6 gives #4de0c2.
        ui->playerChatColor = {QStringLiteral("#ffd34d"), QStringLiteral("#5ad1ff"), QStringLiteral("#7ee36f"),
                               QStringLiteral("#ff8fb1"), QStringLiteral("#c59bff"), QStringLiteral("#ffa44d"),
                               QStringLiteral("#4de0c2")};
    }
    // Going through the setters brings the title and the hidden badge in line with the fields'
    // starting values.
    SetIsPrivateChat(false);
    SetNewChatCounter(0);
}

void ChatPanel::SetIsPrivateChat(bool value)
{
    _isPrivateChat = value;
    txtChatTitle->SetText(value ? QStringLiteral("Private Chat") : QStringLiteral("Table Chat"));
}

void ChatPanel::SetNewChatCounter(qint32 value)
{
    _newChatCounter = value;
    if (value == 0) {
        txtNewChatCounter->SetText({});
        txtNewChatCounter->setVisible(false);
        return;
    }
    txtNewChatCounter->setVisible(true);
    // Only the displayed number is capped: at 150 the badge reads 99 while _newChatCounter still
    // holds 150.
    txtNewChatCounter->SetText(value >= kBadgeMaximum + 1 ? QString::number(kBadgeMaximum) : QString::number(value));
}

// --- Showing -----------------------------------------------------------------------------------

void ChatPanel::OpenGroupChatPanel()
{
    SetIsPrivateChat(false);
    SetSenderPlayerId({});
    MyExtension::Open(this);
}

void ChatPanel::OpenPrivateChatPanel(const QString& senderPlayerId)
{
    // Target and mode are both in place before the panel opens, because Send reads them together.
    SetSenderPlayerId(senderPlayerId);
    SetIsPrivateChat(true);
    MyExtension::Open(this);
}

void ChatPanel::CloseChatPanel()
{
    MyExtension::Close(this);
}

void ChatPanel::OnShown()
{
    SetNewChatCounter(0);
    emit scrollToBottomRequested();
}

// GamePanel calls this while clearing the table, so history and half-typed text do not carry over
// to the next table.
void ChatPanel::ResetData()
{
    SetNewChatCounter(0);
    txtChatHistory->SetMarkup({});
    inputChat->SetText({});
}

// --- Sending -----------------------------------------------------------------------------------

void ChatPanel::SendChat()
{
    const QString text = inputChat->text();
    // Trimming serves only the blank test; a text with outer spaces is sent as it was typed.
    if (text.trimmed().isEmpty())
        return;
    Send(text);
    inputChat->SetText({});
}

void ChatPanel::SendQuickChat(const QString& text)
{
    if (!text.trimmed().isEmpty())
        Send(text);
}

void ChatPanel::Send(const QString& text)
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    // The mode is read once, here, so switching between group and private afterwards does not
    // redirect a line already sent.
    const PlainPendingAnswer sent =
        _isPrivateChat ? api->table().SendPrivateChat(_senderPlayerId, text) : api->table().SendGroupChat(text);
    // The panel closes after success and failure alike; on failure the answer's message is
    // displayed first.
    sent.OnAnswer(this, [this](const PlainEventResponse& answer) {
        if (!answer.IsSuccess()) {
            if (UIManager* ui = UIManager::Instance())
                ui->DisplayMessagePanel(answer.message);
        }
        CloseChatPanel();
    });
}

// --- Receiving ---------------------------------------------------------------------------------

void ChatPanel::ReceiveGroupChat(const GroupChatResponse& record)
{
    // Name and colour index both depend on the sender's seat, so without a table or a seat no line
    // can be written.
    if (const GamePanel* table = GamePanel::Registered()) {
        if (const TeenPattiPlayer* seat = table->GetTeenPattiPlayerObject(record.playerId))
            WriteMessageOnHistoryPanel(seat->PlayerName(), record.message,
                                       table->GetTeenPattiPlayerIndex(record.playerId));
    }
    if (!IsShown())
        SetNewChatCounter(_newChatCounter + 1);
}

void ChatPanel::ReceivePrivateChat(const PrivateChatResponse& record)
{
    const QString own = OwnPlayerId();
    // A private line matters here only if this player sent or received it. With an empty own id
    // that cannot be decided, so the record is dropped.
    if (own.isEmpty() || (record.fromPlayerId != own && record.toPlayerId != own))
        return;
    const GamePanel* table = GamePanel::Registered();
    const TeenPattiPlayer* seat = table ? table->GetTeenPattiPlayerObject(record.fromPlayerId) : nullptr;
    if (!seat)
        return;
    WritePrivateMessageOnHistoryPanel(seat->PlayerName(), record.message);
    // Reached only after a line was written, since a missing seat has already returned.
    if (!IsShown())
        SetNewChatCounter(_newChatCounter + 1);
}

void ChatPanel::WriteMessageOnHistoryPanel(const QString& sender, const QString& message, int index)
{
    const QStringList colours = UIManager::Instance() ? UIManager::Instance()->playerChatColor : QStringList();
    // An index outside the list, such as -1, or a missing UIManager falls back to white.
    const QString colour = index >= 0 && index < colours.size() ? colours.at(index) : QStringLiteral("white");
    // The name is cut before it is escaped, so the cut cannot fall inside an escape sequence. Name
    // and message are both escaped because they are joined to real markup here.
    AppendLine(QStringLiteral("<b><color=") + colour + QLatin1Char('>') +
               RichText::Escape(Utility::TruncateAndAddDotToString(sender, kNameLength)) +
               QStringLiteral("</color></b> : ") + RichText::Escape(message));
}

// Private lines take a fixed red instead of the slot's colour, hence no index parameter.
void ChatPanel::WritePrivateMessageOnHistoryPanel(const QString& sender, const QString& message)
{
    AppendLine(QStringLiteral("<b><color=red>") +
               RichText::Escape(Utility::TruncateAndAddDotToString(sender, kNameLength)) +
               QStringLiteral("</color></b> : ") + RichText::Escape(message));
}

void ChatPanel::AppendLine(const QString& markup)
{
    QString history = txtChatHistory->text();
    // The separator goes before a new line rather than after it, so the first entry leaves no
    // blank line at either end.
    if (!history.isEmpty())
        history += QLatin1Char('\n');
    txtChatHistory->SetMarkup(history + markup);
    emit scrollToBottomRequested();
}
