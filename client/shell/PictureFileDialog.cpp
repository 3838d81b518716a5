#include "shell/PictureFileDialog.h"

#include <QDir>
#include <QFileInfo>

namespace {

// In front of the panels and the other dialogs.
constexpr int kFrontZ = 1000000;

} // namespace

PictureFileDialog::PictureFileDialog(QObject* parent)
    : Panel(parent)
{
    txtTitle = MakeText(QStringLiteral("txtTitle"));
    inptPath = MakeInput(QStringLiteral("inptPath"));
    inptPath->setPlaceholder(QStringLiteral("Path of a picture file (PNG, JPEG, ...)"));
    txtError = MakeText(QStringLiteral("txtError"));
    btnOpen = MakeButton(QStringLiteral("btnOpen"));
    btnOpen->setLabel(QStringLiteral("Open"));
    btnCancel = MakeButton(QStringLiteral("btnCancel"));
    btnCancel->setLabel(QStringLiteral("Cancel"));
    btnOpen->OnTap(this, &PictureFileDialog::OnOpenButtonTap);
    btnCancel->OnTap(this, &PictureFileDialog::OnCancelButtonTap);
    connect(inptPath, &InputWidget::submitted, this, &PictureFileDialog::OnOpenButtonTap);
}

void PictureFileDialog::Ask(const QString& title, Answer answer)
{
    if (m_answer)
        Finish({});
    m_answer = std::move(answer);
    txtTitle->SetText(title);
    txtError->SetText({});
    SetZ(kFrontZ);
    Show();
}

void PictureFileDialog::OnOpenButtonTap()
{
    const QFileInfo file(QDir::fromNativeSeparators(inptPath->text().trimmed()));
    if (!file.isFile() || !file.isReadable()) {
        txtError->SetText(QStringLiteral("There is no such file."));
        return;
    }
    Finish(file.absoluteFilePath());
}

void PictureFileDialog::OnCancelButtonTap()
{
    Finish({});
}

void PictureFileDialog::Finish(const QString& path)
{
    Hide();
    Answer answer = std::exchange(m_answer, {});
    if (answer)
        answer(path);
}
