#pragma once

#include "ui/Panel.h"

#include <QDir>
#include <QStringList>

#include <functional>

// One entry of the file dialog's folder: a sub-folder (opened by a tap) or a picture file
// (chosen by a tap).
class PictureFileEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their list")
    Q_PROPERTY(TextWidget* txtName MEMBER txtName CONSTANT)
    Q_PROPERTY(ButtonWidget* btnEntry MEMBER btnEntry CONSTANT)
    Q_PROPERTY(bool isFolder MEMBER isFolder CONSTANT)
public:
    PictureFileEntry(const QString& path, bool folder);

    TextWidget* txtName;
    ButtonWidget* btnEntry;
    QString path;
    bool isFolder;
};

// The desktop stand-in of the device's image picker: a file dialog over the computer's folders
// that lists the sub-folders and the picture files of one folder. A picture is chosen by a tap
// or by its path typed into the field. It stands in front of everything, as the phone's gallery
// would.
class PictureFileDialog : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the dialog belongs to the image picker stand-in")
    Q_PROPERTY(TextWidget* txtTitle MEMBER txtTitle CONSTANT)
    Q_PROPERTY(TextWidget* txtFolder MEMBER txtFolder CONSTANT)
    Q_PROPERTY(RowList* listEntries MEMBER listEntries CONSTANT)
    Q_PROPERTY(InputWidget* inptPath MEMBER inptPath CONSTANT)
    Q_PROPERTY(TextWidget* txtError MEMBER txtError CONSTANT)
    Q_PROPERTY(ButtonWidget* btnUp MEMBER btnUp CONSTANT)
    Q_PROPERTY(ButtonWidget* btnChoose MEMBER btnChoose CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCancel MEMBER btnCancel CONSTANT)
public:
    using Answer = std::function<void(const QString& path)>;

    explicit PictureFileDialog(QObject* parent = nullptr);

    TextWidget* txtTitle;
    TextWidget* txtFolder;
    RowList* listEntries;
    InputWidget* inptPath;
    TextWidget* txtError;
    ButtonWidget* btnUp;
    ButtonWidget* btnChoose;
    ButtonWidget* btnCancel;

    // Shows the dialog in the pictures folder (or the last one shown); `answer` gets the chosen
    // file's path, or empty on cancel.
    void Ask(const QString& title, const QStringList& nameFilters, Answer answer);
    void OpenFolder(const QString& folder);

    Q_INVOKABLE void OnUpButtonTap();
    Q_INVOKABLE void OnChooseButtonTap();
    Q_INVOKABLE void OnCancelButtonTap();

private:
    void OnEntryTap(PictureFileEntry* entry);
    void Finish(const QString& path);

    QStringList m_filters;
    QDir m_folder;
    Answer m_answer;
};
