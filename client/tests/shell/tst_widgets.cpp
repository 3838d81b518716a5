/*
 * Drives the widget classes directly from code, through calls such as tap(), edit() and move(),
 * and reads the result from their state and signals. The two sample classes give the widgets an
 * owner, and their class names are part of the expected paths, so renaming either breaks those
 * checks. Each test builds its own objects, so no test needs another to run first.
 */
#include "ui/DemoNavigationScript.h"
#include "ui/FlyingLayer.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

class SamplePanel : public Panel
{
    Q_OBJECT
public:
    SamplePanel()
    {
        btnPlay = MakeButton(QStringLiteral("btnPlay"));
        inptName = MakeInput(QStringLiteral("inptName"));
    }
    ButtonWidget* btnPlay;
    InputWidget* inptName;
};

class SampleRowObject : public QObject
{
    Q_OBJECT
public:
    // The row object is the button's owner. That gives the button its path prefix, and later lets
    // the row's place in a RowList show as the button's index.
    SampleRowObject() { btnChat = new ButtonWidget(this, QStringLiteral("btnChat")); }
    ButtonWidget* btnChat;
};

} // namespace

// The widget states every panel builds on: their paths, what a tap or an edit does, and the
// numbering of list rows.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void pathsNameTheOwner();
    void buttonTapsOnlyWhenVisibleAndInteractable_data();
    void buttonTapsOnlyWhenVisibleAndInteractable();
    void inputEditsAreTypingAndKeepTheLimit();
    void sliderStaysInItsRange();
    void rowsTakeTheirPlaceAsIndex();
    void clearedRowsAreDestroyed();
    void flyingObjectsGoWithTheirOwner();
    void demoNavigationShowsOnePage();
};

void TestWidgets::pathsNameTheOwner()
{
    SamplePanel panel;
    QCOMPARE(panel.btnPlay->path(), QStringLiteral("SamplePanel/btnPlay"));
    QCOMPARE(panel.inptName->path(), QStringLiteral("SamplePanel/inptName"));
    QCOMPARE(panel.ClassName(), QStringLiteral("SamplePanel"));
    SampleRowObject row;
    QCOMPARE(row.btnChat->path(), QStringLiteral("SampleRowObject/btnChat"));
    // A row that is in no list has index -1, which no real place can have.
    QCOMPARE(row.btnChat->index(), -1);
}

void TestWidgets::buttonTapsOnlyWhenVisibleAndInteractable_data()
{
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("interactable");
    QTest::addColumn<int>("taps");
    // Only this row meets all three conditions. Each row below turns off a single one, so a
    // failure names the condition that was ignored.
    QTest::newRow("usable") << true << true << true << 1;
    QTest::newRow("hidden") << true << false << true << 0;
    QTest::newRow("not interactable") << true << true << false << 0;
    QTest::newRow("panel hidden") << false << true << true << 0;
}

void TestWidgets::buttonTapsOnlyWhenVisibleAndInteractable()
{
    QFETCH(bool, panelShown);
    QFETCH(bool, visible);
    QFETCH(bool, interactable);
    QFETCH(int, taps);
    SamplePanel panel;
    // The "panel hidden" case relies on a new panel counting as hidden until Show().
    if (panelShown)
        panel.Show();
    QSignalSpy tapped(panel.btnPlay, &ButtonWidget::tapped);
    panel.btnPlay->setVisible(visible);
    panel.btnPlay->setInteractable(interactable);
    panel.btnPlay->tap();
    QCOMPARE(tapped.count(), taps);
}

void TestWidgets::inputEditsAreTypingAndKeepTheLimit()
{
    SamplePanel panel;
    panel.Show();
    InputWidget* input = panel.inptName;
    QSignalSpy edited(input, &InputWidget::edited);
    input->setMaxLength(5);
    // Setting text from code is not typing, so "edited" stays silent.
    input->SetText(QStringLiteral("abc"));
    QCOMPARE(edited.count(), 0);
    // Eight letters against a limit of 5: the text is cut to "abcde" and signalled once. Typing
    // the same five again changes nothing, so the count stays at 1.
    input->edit(QStringLiteral("abcdefgh"));
    QCOMPARE(input->text(), QStringLiteral("abcde"));
    QCOMPARE(edited.count(), 1);
    input->edit(QStringLiteral("abcde"));
    QCOMPARE(edited.count(), 1);
    input->setInteractable(false);
    input->edit(QStringLiteral("x"));
    QCOMPARE(input->text(), QStringLiteral("abcde"));
}

void TestWidgets::sliderStaysInItsRange()
{
    QObject owner;
    SliderWidget slider(&owner, QStringLiteral("sliderBet"));
    slider.setMaximum(100);
    slider.setMinimum(10);
    // The value follows the lower bound up to 10 without any move.
    QCOMPARE(slider.value(), 10.0);
    QSignalSpy moved(&slider, &SliderWidget::moved);
    slider.move(250);
    QCOMPARE(slider.value(), 100.0);
    QCOMPARE(moved.count(), 1);
    // Lowering the maximum pulls the value along, from 100 to 50.
    slider.setMaximum(50);
    QCOMPARE(slider.value(), 50.0);
}

void TestWidgets::rowsTakeTheirPlaceAsIndex()
{
    RowList list;
    auto* a = new SampleRowObject;
    auto* b = new SampleRowObject;
    auto* c = new SampleRowObject;
    list.Append(a);
    list.Append(c);
    // Inserting at 1 pushes c from place 1 to 2, so rows behind the new one must be renumbered
    // too.
    list.Insert(1, b);
    QCOMPARE(list.count(), 3);
    QCOMPARE(a->btnChat->index(), 0);
    QCOMPARE(b->btnChat->index(), 1);
    QCOMPARE(c->btnChat->index(), 2);
    QCOMPARE(list.data(list.index(1), Qt::UserRole).value<QObject*>(), b);
    list.RemoveAt(0);
    QCOMPARE(b->btnChat->index(), 0);
    QCOMPARE(c->btnChat->index(), 1);
    QCOMPARE(list.AtAs<SampleRowObject>(1), c);
}

void TestWidgets::clearedRowsAreDestroyed()
{
    RowList list;
    QPointer<QObject> row = new SampleRowObject;
    list.Append(row);
    list.Append(new SampleRowObject);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    list.Clear();
    QCOMPARE(list.count(), 0);
    // Both rows leave in one removal signal, not one signal per row.
    QCOMPARE(removed.count(), 1);
    // No event loop runs here, so the pending deletions must be delivered by hand before the
    // pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(row.isNull());
}

void TestWidgets::flyingObjectsGoWithTheirOwner()
{
    FlyingLayer layer;
    // On the heap, so that the test can delete it while the layer lives on.
    auto* owner = new QObject;
    QObject other;
    FlyingObject* chip = layer.Spawn(QStringLiteral("qrc:/Velmora/ui/FlyingChipsView.qml"), QPointF(10, 20), owner);
    layer.Spawn(QStringLiteral("qrc:/Velmora/ui/FlyingChipsView.qml"), QPointF(0, 0), &other);
    QCOMPARE(chip->node->position(), QPointF(10, 20));
    QCOMPARE(layer.count(), 2);
    delete owner;
    QCOMPARE(layer.count(), 1);
    layer.DestroyAll(&other);
    QCOMPARE(layer.count(), 0);
}

void TestWidgets::demoNavigationShowsOnePage()
{
    QObject owner;
    NodeWidget prev(&owner, QStringLiteral("prev"));
    NodeWidget current(&owner, QStringLiteral("current"));
    NodeWidget next(&owner, QStringLiteral("next"));
    DemoNavigationScript pages;
    pages.prevObject = &prev;
    pages.currentObject = &current;
    pages.nextObject = &next;
    pages.OnNextButtonTap();
    QCOMPARE((QList<bool>{prev.visible(), current.visible(), next.visible()}), (QList<bool>{false, false, true}));
    // The page goes from next straight to prev: a tap shows that button's own page and does not
    // step through current.
    pages.OnPrevButtonTap();
    QCOMPARE((QList<bool>{prev.visible(), current.visible(), next.visible()}), (QList<bool>{true, false, false}));
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
