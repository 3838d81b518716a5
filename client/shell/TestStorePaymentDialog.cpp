/*
 * Asks the player how a test payment should end and passes the choice to a callback. Ask fills in
 * the product and price and keeps the callback; either button then leads to Finish, which hides
 * the dialog and answers once.
 */
#include "shell/TestStorePaymentDialog.h"

TestStorePaymentDialog::TestStorePaymentDialog(QObject* parent)
    : Panel(parent)
{
    txtProduct = MakeText(QStringLiteral("txtProduct"));
    txtPrice = MakeText(QStringLiteral("txtPrice"));
    toggleFailPayment = MakeToggle(QStringLiteral("toggleFailPayment"));
    toggleFailPayment->setLabel(QStringLiteral("Make this payment fail"));
    btnPay = MakeButton(QStringLiteral("btnPay"));
    btnPay->setLabel(QStringLiteral("Pay"));
    btnCancel = MakeButton(QStringLiteral("btnCancel"));
    btnCancel->setLabel(QStringLiteral("Cancel"));
    btnPay->OnTap(this, &TestStorePaymentDialog::OnPayButtonTap);
    btnCancel->OnTap(this, &TestStorePaymentDialog::OnCancelButtonTap);
}

void TestStorePaymentDialog::Ask(const QString& product, const QString& price, Answer answer)
{
    if (m_answer)
        Finish(Choice::Cancel);
    m_answer = std::move(answer);
    txtProduct->SetText(product);
    txtPrice->SetText(price);
    // The switch is reset for each payment, so a failure chosen earlier does not carry over to the
    // next one.
    toggleFailPayment->SetChecked(false);
    SetZ(kFrontmostZ);
    Show();
}

void TestStorePaymentDialog::OnPayButtonTap()
{
    Finish(toggleFailPayment->checked() ? Choice::Fail : Choice::Pay);
}

void TestStorePaymentDialog::OnCancelButtonTap()
{
    Finish(Choice::Cancel);
}

void TestStorePaymentDialog::Finish(Choice choice)
{
    Hide();
    // Emptied before the call, so that an answer which opens the next payment at once keeps its
    // own callback.
    Answer answer = std::exchange(m_answer, {});
    if (answer)
        answer(choice);
}
