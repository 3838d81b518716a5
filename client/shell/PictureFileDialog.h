#pragma once

#include "ui/Panel.h"

#include <functional>

// The file dialog of the desktop picture picker: the path of a picture file to open. It stands in
// front of the panels, as the device's own picker would.
class PictureFileDialog : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the dialog belongs to the picture picker stand-in")
    Q_PROPERTY(TextWidget* txtTitle MEMBER txtTitle CONSTANT)
    Q_PROPERTY(InputWidget* inptPath MEMBER inptPath CONSTANT)
    Q_PROPERTY(TextWidget* txtError MEMBER txtError CONSTANT)
    Q_PROPERTY(ButtonWidget* btnOpen MEMBER btnOpen CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCancel MEMBER btnCancel CONSTANT)
public:
    using Answer = std::function<void(const QString& path)>;

    explicit PictureFileDialog(QObject* parent = nullptr);

    TextWidget* txtTitle;
    InputWidget* inptPath;
    TextWidget* txtError;
    ButtonWidget* btnOpen;
    ButtonWidget* btnCancel;

    // Shows the dialog; `answer` gets the path of an existing file, or an empty path on cancel.
    void Ask(const QString& title, Answer answer);

    Q_INVOKABLE void OnOpenButtonTap();
    Q_INVOKABLE void OnCancelButtonTap();

private:
    void Finish(const QString& path);

    Answer m_answer;
};
