#include "table/GamePanel.h"

#include "core/Clock.h"

// The lines of the table: the centre notification line, the action line that tells what just
// happened and goes after a few seconds, and the dealer's speech box.

namespace {

// How long the action line stays up after it was written, unless a newer line replaces it.
constexpr double kActionLineSeconds = 4.0;

} // namespace

void GamePanel::SetNotificationMessage(const QString& text)
{
    txtNotificationMessage->SetText(text);
    txtNotificationMessage->setVisible(!text.isEmpty());
}

void GamePanel::SetPlayerActionNotification(const QString& text)
{
    txtPlayerActionNotification->setVisible(false);
    txtPlayerActionNotification->SetText(text);
    Clock* clock = Clock::Instance();
    if (clock)
        clock->Stop(m_actionLineHide);
    m_actionLineHide = 0;
    if (text.isEmpty())
        return;
    txtPlayerActionNotification->setVisible(true);
    // The line tells what just happened; it goes when the table moves on.
    if (clock) {
        m_actionLineHide = clock->After(kActionLineSeconds, this, [this] {
            m_actionLineHide = 0;
            txtPlayerActionNotification->setVisible(false);
        });
    }
}

void GamePanel::DealerMessage(const QString& text)
{
    txtDealerMessage->setVisible(false);
    txtDealerMessage->SetText(text);
    txtDealerMessage->setVisible(true);
}
