#pragma once

#include "platform/Browser.h"
#include "ui/Panel.h"

#include <QList>
#include <QStringList>

#include <memory>

// Rating the game: one to five stars, with a face for each. Five stars take the player to the
// app's store page to rate it there; fewer ask for a comment, sent as "Feedback".
class RateUsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(QList<ImageWidget*> imgStarList MEMBER imgStarList CONSTANT)
    Q_PROPERTY(QList<ButtonWidget*> btnStarList MEMBER btnStarList CONSTANT)
    Q_PROPERTY(ImageWidget* imgMainSmily MEMBER imgMainSmily CONSTANT)
    Q_PROPERTY(InputWidget* inputMessage MEMBER inputMessage CONSTANT)
    Q_PROPERTY(TextWidget* txtRatingQuestion MEMBER txtRatingQuestion CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSubmit MEMBER btnSubmit CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
public:
    static constexpr int kStars = 5;
    static inline const QString GoToStoreMessage =
        QStringLiteral("We are gonna take you to play store for rating us there.");
    static inline const QString EnterTextMessage = QStringLiteral("Please enter some text");

    explicit RateUsPanel(QObject* parent = nullptr);

    int ratingValue = kStars;
    // The filled stars (the first `ratingValue` of them show) over the star buttons.
    QList<ImageWidget*> imgStarList;
    QList<ButtonWidget*> btnStarList;
    // One face per rating, index rating - 1.
    QStringList spriteSmilyList;
    ImageWidget* imgMainSmily;
    InputWidget* inputMessage;
    TextWidget* txtRatingQuestion;
    ButtonWidget* btnSubmit;
    ButtonWidget* btnClose;

    // Opens the store page; the desktop's browser unless replaced.
    std::unique_ptr<Browser> browser;

    Q_INVOKABLE void TapOnStar(int value);
    Q_INVOKABLE void OnSubmitButtonTap();
    Q_INVOKABLE void ClosePanel();

protected:
    void OnShown() override;

private:
    void OpenStorePage();
};
