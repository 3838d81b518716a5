// The desktop picture picker: the file dialog's folders and pictures, choosing by a tap or a
// typed path, cancelling; the name filters of a type filter; loading a picture scaled down.
#include "platform/PicturePicker.h"
#include "platform/PicturePickerDesktop.h"
#include "shell/PictureFileDialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstPicturePicker : public QObject
{
    Q_OBJECT

private slots:
    void nameFiltersOfImages()
    {
        const QStringList filters = PicturePickerDesktop::NameFilters(QStringLiteral("image/*"));
        QVERIFY(filters.contains(QStringLiteral("*.png")));
        QVERIFY(filters.contains(QStringLiteral("*.jpg")));
        QVERIFY(!filters.contains(QStringLiteral("*.txt")));
        QCOMPARE(PicturePickerDesktop::NameFilters(QStringLiteral("image/png")), QStringList{QStringLiteral("*.png")});
    }

    void loadsScaledDownNeverUp_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("loaded");
        QTest::newRow("wide") << QSize(3000, 1500) << QSize(1024, 512);
        QTest::newRow("tall") << QSize(600, 2048) << QSize(300, 1024);
        QTest::newRow("small") << QSize(200, 100) << QSize(200, 100);
    }
    void loadsScaledDownNeverUp()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, loaded);
        QTemporaryDir dir;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString file = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(picture.save(file));
        QCOMPARE(LoadPictureAtPath(file, 1024).size(), loaded);
        QVERIFY(LoadPictureAtPath(dir.filePath(QStringLiteral("missing.png")), 1024).isNull());
    }

    void dialogBrowsesAndChooses()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Holiday")));
        for (const char* name : {"b.png", "a.JPG", "notes.txt", "Holiday/beach.png"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PictureFileDialog dialog;
        QStringList answers;
        int answered = 0;
        const auto ask = [&] {
            dialog.Ask(QStringLiteral("Select a image"), PicturePickerDesktop::NameFilters(QStringLiteral("image/*")),
                       [&](const QString& path) {
                           answers.append(path);
                           ++answered;
                       });
            dialog.OpenFolder(dir.path());
        };
        ask();
        QVERIFY(dialog.IsShown());
        QCOMPARE(dialog.txtTitle->text(), QStringLiteral("Select a image"));
        QStringList names;
        for (int i = 0; i < dialog.listEntries->count(); ++i)
            names.append(dialog.listEntries->AtAs<PictureFileEntry>(i)->txtName->plainText());
        QCOMPARE(names, (QStringList{QStringLiteral("Holiday"), QStringLiteral("a.JPG"), QStringLiteral("b.png")}));

        // Into a folder and back up; a tap on a picture fills the path, Choose gives it.
        dialog.listEntries->AtAs<PictureFileEntry>(0)->btnEntry->tap();
        QCOMPARE(dialog.listEntries->count(), 1);
        dialog.btnUp->tap();
        QCOMPARE(dialog.listEntries->count(), 3);
        dialog.listEntries->AtAs<PictureFileEntry>(2)->btnEntry->tap();
        dialog.btnChoose->tap();
        QCOMPARE(answers, QStringList{QFileInfo(dir.filePath(QStringLiteral("b.png"))).absoluteFilePath()});
        QVERIFY(!dialog.IsShown());

        // A typed name that is no file is refused; a typed relative name is found in the folder.
        ask();
        dialog.inptPath->edit(QStringLiteral("nothing.png"));
        dialog.btnChoose->tap();
        QVERIFY(dialog.IsShown());
        QCOMPARE(dialog.txtError->text(), QStringLiteral("There is no such file."));
        dialog.inptPath->edit(QStringLiteral("Holiday/beach.png"));
        dialog.inptPath->submit();
        QCOMPARE(answers.last(), QFileInfo(dir.filePath(QStringLiteral("Holiday/beach.png"))).absoluteFilePath());

        // Cancel answers nothing chosen; asking again while open cancels the earlier ask.
        ask();
        ask();
        QCOMPARE(answers.last(), QString());
        dialog.btnCancel->tap();
        QCOMPARE(answered, 4);
        QCOMPARE(answers.last(), QString());
    }
};

QTEST_MAIN(TstPicturePicker)
#include "tst_picture_picker.moc"
