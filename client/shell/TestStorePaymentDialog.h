#pragma once

#include "platform/InAppPurchasingDesktop.h"
#include "ui/Panel.h"

#include <functional>

// The payment pop-up of the desktop test store: the product, its price, "Pay" and "Cancel", and
// a switch that makes the payment fail (as a declined card would). It stands in front of
// everything, the loader included, as a phone store's own payment sheet would.
class TestStorePaymentDialog : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the dialog belongs to the test store")
    Q_PROPERTY(TextWidget* txtProduct MEMBER txtProduct CONSTANT)
    Q_PROPERTY(TextWidget* txtPrice MEMBER txtPrice CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleFailPayment MEMBER toggleFailPayment CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPay MEMBER btnPay CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCancel MEMBER btnCancel CONSTANT)
public:
    using Choice = InAppPurchasingDesktop::PaymentChoice;
    using Answer = InAppPurchasingDesktop::PaymentAnswer;

    explicit TestStorePaymentDialog(QObject* parent = nullptr);

    TextWidget* txtProduct;
    TextWidget* txtPrice;
    ToggleWidget* toggleFailPayment;
    ButtonWidget* btnPay;
    ButtonWidget* btnCancel;

    // Shows the dialog for one payment; `answer` hears Pay, Fail (Pay with the switch on) or
    // Cancel. A dialog still open for an earlier payment cancels that one.
    void Ask(const QString& product, const QString& price, Answer answer);

    Q_INVOKABLE void OnPayButtonTap();
    Q_INVOKABLE void OnCancelButtonTap();

private:
    void Finish(Choice choice);

    Answer m_answer;
};
