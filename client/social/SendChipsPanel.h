#pragma once

#include "ui/Panel.h"
#include "ui/ProfileOpeners.h"

// Sends an amount of the own chips to a buddy: a field of digits, its short form as a preview,
// at least 1000 (a smaller or empty amount is put back to 1000 without a word). The server
// decides whether the balance covers it.
class SendChipsPanel : public Panel, public SendChipsOpener
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InputWidget* inputChips MEMBER inputChips CONSTANT)
    Q_PROPERTY(TextWidget* formattedText MEMBER formattedText CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSend MEMBER btnSend CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    explicit SendChipsPanel(QObject* parent = nullptr);

    static constexpr qint64 minChipsValue = 1000;
    // Digits that always fit a 64-bit amount.
    static constexpr int kMaxDigits = 15;

    InputWidget* inputChips;
    TextWidget* formattedText;
    ButtonWidget* btnSend;
    ButtonWidget* btnClose;
    QString toPlayerId;

    void OpenSendChipsPanel(const QString& playerId) override;
    Q_INVOKABLE void OnSendButtonTap();
    // Keeps the field to digits and shows its short form.
    Q_INVOKABLE void SetCurrnecy();
    Q_INVOKABLE void ClosePanel();

private:
    void ResetAmount();
};
