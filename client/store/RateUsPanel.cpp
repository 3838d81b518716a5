/*
 * Collects a star rating and sends it one of two ways. TapOnStar keeps the stars, the face, the
 * comment box and ratingValue in step, and submitting reads ratingValue to choose between the
 * store page and a feedback request. Each showing starts again at the full rating with an empty
 * comment.
 */
#include "store/RateUsPanel.h"

#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "net/Addresses.h"
#include "platform/BrowserDesktop.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"

RateUsPanel::RateUsPanel(QObject* parent)
    : Panel(parent)
    , browser(std::make_unique<BrowserDesktop>())
{
    for (int i = 0; i < kStars; ++i) {
        ImageWidget* star = MakeImage(QStringLiteral("imgStar"));
        star->SetIndex(i);
        imgStarList.append(star);
        ButtonWidget* button = MakeButton(QStringLiteral("btnStar"));
        button->SetIndex(i);
        // Captures i by value, so each button keeps its own rating: the button with index 0 gives
        // 1 and the one with index 4 gives 5.
        button->OnTap(this, [this, i] { TapOnStar(i + 1); });
        btnStarList.append(button);
        spriteSmilyList.append(QStringLiteral("image://badges/face") + QString::number(i + 1));
    }
    imgMainSmily = MakeImage(QStringLiteral("imgMainSmily"));
    inputMessage = MakeInput(QStringLiteral("inputMessage"));
    inputMessage->setPlaceholder(QStringLiteral("Tell us what we can do better"));
    inputMessage->setMaxLength(500);
    txtRatingQuestion = MakeText(QStringLiteral("txtRatingQuestion"));
    txtRatingQuestion->SetText(QStringLiteral("How do you like Velmora?"));
    btnSubmit = MakeButton(QStringLiteral("btnSubmit"));
    btnSubmit->setLabel(QStringLiteral("Submit"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    btnSubmit->OnTap(this, &RateUsPanel::OnSubmitButtonTap);
    btnClose->OnTap(this, &RateUsPanel::ClosePanel);
}

void RateUsPanel::OnShown()
{
    for (ImageWidget* star : imgStarList)
        star->setVisible(false);
    inputMessage->SetText(QString());
    TapOnStar(kStars);
}

void RateUsPanel::TapOnStar(int value)
{
    // QML can call this with any number, and the value indexes imgStarList below. Clamping turns 0
    // into 1 and 9 into 5, so the index stays within the list.
    value = qBound(1, value, kStars);
    for (ImageWidget* star : imgStarList)
        star->setVisible(false);
    for (int i = 0; i < value; ++i)
        imgStarList[i]->setVisible(true);
    // Faces are stored from index 0, so a rating of 3 takes index 2, which is face3.
    imgMainSmily->setPicture(spriteSmilyList.value(value - 1));
    ratingValue = value;
    // Five stars need no comment, so the box shows only for one to four.
    inputMessage->setVisible(value != kStars);
}

void RateUsPanel::OnSubmitButtonTap()
{
    UIManager* ui = UIManager::Instance();
    if (ratingValue == kStars) {
        // The panel closes and the page opens only from the message's callback; no feedback is
        // sent on this path.
        ui->DisplayMessagePanel(GoToStoreMessage, [this] {
            MyExtension::Close(this);
            OpenStorePage();
        });
        return;
    }
    // Trimmed first, so a comment of nothing but spaces counts as empty and is not sent.
    const QString comment = inputMessage->text().trimmed();
    if (comment.isEmpty()) {
        ui->DisplayMessagePanel(EnterTextMessage);
        return;
    }
    AwaitAnswer(this, APIManager::Instance()->store().Feedback(ratingValue, comment),
                [this](const PlainEventResponse&) { MyExtension::Close(this); });
}

void RateUsPanel::OpenStorePage()
{
    const QUrl page(Constants::SubDomains::storePageLink());
    // A missing browser and a failed opening end the same way: a log line, and a message that
    // carries the page's address.
    if (!browser || !browser->OpenUrl(page)) {
        DebugLog::Write(QStringLiteral("[RateUsPanel] could not open ") + page.toString());
        UIManager::Instance()->DisplayMessagePanel(QStringLiteral("Could not open ") + page.toString());
    }
}

void RateUsPanel::ClosePanel()
{
    MyExtension::Close(this);
}
