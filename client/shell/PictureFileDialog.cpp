/*
 * Lets the player walk through folders and hands one file path, or an empty one, to the caller's
 * callback. Ask stores the callback and the name filters, then OpenFolder fills the list. A tap on
 * a folder lists that folder, while a tap on a file only copies its path into the field, so tapped
 * and typed paths both pass the checks of OnChooseButtonTap. Each round ends in Finish, which
 * hides the dialog and answers once.
 */
#include "shell/PictureFileDialog.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString StartFolder()
{
    // writableLocation names a folder without creating it, so it is checked before use and the
    // home folder takes its place.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

PictureFileEntry::PictureFileEntry(const QString& filePath, bool folder)
    : path(filePath)
    , isFolder(folder)
{
    txtName = new TextWidget(this, QStringLiteral("txtName"));
    btnEntry = new ButtonWidget(this, QStringLiteral("btnEntry"));
    txtName->SetText(QFileInfo(filePath).fileName());
}

PictureFileDialog::PictureFileDialog(QObject* parent)
    : Panel(parent)
    , m_folder(StartFolder())
{
    txtTitle = MakeText(QStringLiteral("txtTitle"));
    txtFolder = MakeText(QStringLiteral("txtFolder"));
    listEntries = new RowList(this);
    inptPath = MakeInput(QStringLiteral("inptPath"));
    inptPath->setPlaceholder(QStringLiteral("Picture file"));
    txtError = MakeText(QStringLiteral("txtError"));
    btnUp = MakeButton(QStringLiteral("btnUp"));
    btnUp->setLabel(QStringLiteral("Up"));
    btnChoose = MakeButton(QStringLiteral("btnChoose"));
    btnChoose->setLabel(QStringLiteral("Choose"));
    btnCancel = MakeButton(QStringLiteral("btnCancel"));
    btnCancel->setLabel(QStringLiteral("Cancel"));
    btnUp->OnTap(this, &PictureFileDialog::OnUpButtonTap);
    btnChoose->OnTap(this, &PictureFileDialog::OnChooseButtonTap);
    btnCancel->OnTap(this, &PictureFileDialog::OnCancelButtonTap);
    connect(inptPath, &InputWidget::submitted, this, &PictureFileDialog::OnChooseButtonTap);
}

void PictureFileDialog::Ask(const QString& title, const QStringList& nameFilters, Answer answer)
{
    // A request still waiting gets an empty path before its callback is replaced, so its caller is
    // not left without an answer.
    if (m_answer)
        Finish(QString());
    m_answer = std::move(answer);
    m_filters = nameFilters;
    txtTitle->SetText(title);
    inptPath->SetText(QString());
    txtError->SetText(QString());
    // Comes after the filters are stored, because the listing uses them, and after the error is
    // cleared, so that a folder deleted since the last visit still shows its message.
    OpenFolder(m_folder.absolutePath());
    SetZ(kFrontmostZ);
    Show();
}

void PictureFileDialog::OpenFolder(const QString& folder)
{
    const QDir dir(folder);
    // Checked before anything changes: on failure m_folder and the listed entries stay as they
    // were.
    if (!dir.exists()) {
        txtError->SetText(QStringLiteral("That folder does not exist."));
        return;
    }
    // The argument may be the path of an entry in the list, so it is copied into dir and not read
    // again once the list is cleared.
    m_folder = dir;
    txtFolder->SetText(QDir::toNativeSeparators(dir.absolutePath()));
    txtError->SetText(QString());
    listEntries->Clear();
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    const QFileInfoList files = dir.entryInfoList(m_filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Sub-folders come first, then the files that match the filters, each group sorted by name
    // without regard to case.
    for (const QFileInfo& info : folders + files) {
        auto* entry = new PictureFileEntry(info.absoluteFilePath(), info.isDir());
        entry->btnEntry->OnTap(this, [this, entry] { OnEntryTap(entry); });
        listEntries->Append(entry);
    }
}

void PictureFileDialog::OnEntryTap(PictureFileEntry* entry)
{
    if (entry->isFolder)
        OpenFolder(entry->path);
    else
        inptPath->SetText(entry->path);
}

void PictureFileDialog::OnUpButtonTap()
{
    QDir up = m_folder;
    // cdUp works on a copy and fails at the root, where the tap then does nothing.
    if (up.cdUp())
        OpenFolder(up.absolutePath());
}

void PictureFileDialog::OnChooseButtonTap()
{
    const QString typed = inptPath->text().trimmed();
    if (typed.isEmpty()) {
        txtError->SetText(QStringLiteral("Choose a picture."));
        return;
    }
    // A relative name counts from the folder shown: "cat.png" typed in /home/me/Pictures becomes
    // /home/me/Pictures/cat.png.
    const QFileInfo file(QDir::isAbsolutePath(typed) ? typed : m_folder.absoluteFilePath(typed));
    // isFile is false for a folder too, so a typed folder path ends here as well.
    if (!file.isFile()) {
        txtError->SetText(QStringLiteral("There is no such file."));
        return;
    }
    Finish(file.absoluteFilePath());
}

void PictureFileDialog::OnCancelButtonTap()
{
    Finish(QString());
}

void PictureFileDialog::Finish(const QString& path)
{
    Hide();
    // The member is emptied before the call, so the callback may call Ask again without its new
    // request being cancelled or overwritten.
    Answer answer = std::exchange(m_answer, {});
    if (answer)
        answer(path);
}
