#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

// The state of the widgets a panel (or a row object) drives. A widget state belongs to its owner
// and knows its path "<OwnerClass>/<widgetName>"; the QML component that draws it takes its
// objectName from that path, so views and automation name widgets alike. The owner changes
// these states; views only bind to them and forward taps.
class WidgetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
public:
    // `owner` names the path by its class unless `prefix` is given (the dialog instances, whose
    // paths start with their field names).
    WidgetState(QObject* owner, const QString& name, const QString& prefix = {});

    QString path() const { return m_path; }
    QString name() const { return m_name; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // Which of the items sharing this path it is: the slot or row number its owner gives (see
    // RowList and SetIndex), or -1 when its place is its order of creation.
    int index() const;
    void SetIndex(int index);

signals:
    void visibleChanged();
    void indexChanged();

private:
    QString m_path;
    QString m_name;
    bool m_visible = true;
    int m_index = -1;
};

// A text: markup of the app's own rich text (see RichText.h), colour.
class TextWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ plainText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool hasColor READ hasColor NOTIFY colorChanged)
public:
    using WidgetState::WidgetState;

    // Shows `text` exactly as given: any markup characters in it are shown as typed.
    void SetText(const QString& text);
    // Shows app-built markup (<b>, <color=...>); every piece of outside text in it must have gone
    // through RichText::Escape.
    void SetMarkup(const QString& markup);

    QString text() const { return m_markup; }
    QString styledText() const;
    QString plainText() const;

    QColor color() const { return m_color; }
    bool hasColor() const { return m_color.isValid(); }
    void setColor(const QColor& color);

signals:
    void textChanged();
    void colorChanged();

private:
    QString m_markup;
    QColor m_color;
};

// A button: tapping it (from its view, a test, or automation through the view) emits tapped()
// only while it is visible, interactable and on a shown panel; the owner connects tapped() to its
// handler. The same holds for every widget a person acts on (toggle, input, slider).
class ButtonWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    using WidgetState::WidgetState;

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    QString label() const { return m_label; }
    void setLabel(const QString& label);

    // Connects `handler` to taps; the usual way an owner wires a button to its On...Tap handler.
    template <typename Receiver, typename Handler>
    void OnTap(Receiver* receiver, Handler handler)
    {
        connect(this, &ButtonWidget::tapped, receiver, handler);
    }

    Q_INVOKABLE void tap();
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();

signals:
    void interactableChanged();
    void labelChanged();
    void tapped();
    void pressed();
    void released();

private:
    bool m_interactable = true;
    QString m_label;
};

// A picture: an image source ("image://cards/AS", "qrc:/Velmora/assets/..."), the amount of it
// filled (0 to 1, for bars and timers), a tint.
class ImageWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(double fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillAmountChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
public:
    using WidgetState::WidgetState;

    QString picture() const { return m_picture; }
    void setPicture(const QString& picture);
    double fillAmount() const { return m_fill; }
    void setFillAmount(double fill);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // A spinner over the picture while a download runs.
    bool loading() const { return m_loading; }
    void setLoading(bool loading);

signals:
    void pictureChanged();
    void fillAmountChanged();
    void colorChanged();
    void loadingChanged();

private:
    QString m_picture;
    double m_fill = 1.0;
    QColor m_color = Qt::white;
    bool m_loading = false;
};

// An on/off switch. A tap flips it and emits toggled(on); SetChecked changes it silently.
class ToggleWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(bool checked READ checked WRITE SetChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
public:
    using WidgetState::WidgetState;

    bool checked() const { return m_checked; }
    void SetChecked(bool checked);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    QString label() const { return m_label; }
    void setLabel(const QString& label);

    Q_INVOKABLE void tap();

signals:
    void checkedChanged();
    void interactableChanged();
    void labelChanged();
    void toggled(bool on);

private:
    bool m_checked = false;
    bool m_interactable = true;
    QString m_label;
};

// A text input. edit() is what typing does (emits edited); SetText changes it silently.
class InputWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(QString text READ text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool numeric READ numeric WRITE setNumeric NOTIFY numericChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
public:
    using WidgetState::WidgetState;

    QString text() const { return m_text; }
    void SetText(const QString& text);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);
    bool password() const { return m_password; }
    void setPassword(bool password);
    bool numeric() const { return m_numeric; }
    void setNumeric(bool numeric);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);

    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void submit();

signals:
    void textChanged();
    void placeholderChanged();
    void passwordChanged();
    void numericChanged();
    void maxLengthChanged();
    void interactableChanged();
    void edited(const QString& text);
    void submitted();

private:
    QString m_text;
    QString m_placeholder;
    bool m_password = false;
    bool m_numeric = false;
    int m_maxLength = 32767;
    bool m_interactable = true;
};

// A slider between minimum and maximum. move() is what dragging does (emits moved).
class SliderWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(double value READ value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY interactableChanged)
public:
    using WidgetState::WidgetState;

    double value() const { return m_value; }
    void SetValue(double value);
    double minimum() const { return m_min; }
    void setMinimum(double minimum);
    double maximum() const { return m_max; }
    void setMaximum(double maximum);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);

    Q_INVOKABLE void move(double value);

signals:
    void valueChanged();
    void rangeChanged();
    void interactableChanged();
    void moved(double value);

private:
    double Clamped(double value) const;

    double m_value = 0;
    double m_min = 0;
    double m_max = 1;
    bool m_interactable = true;
};

// An object that moves on the design canvas: position (of its centre, in canvas units), scale,
// rotation in degrees (in the canvas's plane) and turn in degrees (about its vertical axis, as a
// card is flipped). Motion sequences step it on the clock.
class NodeWidget : public WidgetState
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("widget states belong to their panel")
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double turn READ turn WRITE setTurn NOTIFY turnChanged)
public:
    using WidgetState::WidgetState;

    QPointF position() const { return m_position; }
    void setPosition(const QPointF& position);
    double scale() const { return m_scale; }
    void setScale(double scale);
    double rotation() const { return m_rotation; }
    void setRotation(double rotation);
    double turn() const { return m_turn; }
    void setTurn(double turn);

signals:
    void positionChanged();
    void scaleChanged();
    void rotationChanged();
    void turnChanged();

private:
    QPointF m_position;
    double m_scale = 1.0;
    double m_rotation = 0.0;
    double m_turn = 0.0;
};

// A list of row objects (BuddyRowObject, ...), owned by the list: rows are inserted and removed
// one by one, never replaced wholesale, and destroyed when removed. Each row's widgets take the
// row's place in the list as their index. Views use it as a ListView/Repeater model with the role
// "row".
class RowList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("row lists belong to their panel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RowList(QObject* parent = nullptr);
    ~RowList() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_rows.size()); }
    QObject* At(int index) const;
    template <typename T>
    T* AtAs(int index) const
    {
        return qobject_cast<T*>(At(index));
    }
    int IndexOf(const QObject* row) const;

    // Takes ownership of `row`.
    void Append(QObject* row);
    void Insert(int index, QObject* row);
    void RemoveAt(int index);
    void Remove(QObject* row);
    void Clear();

signals:
    void countChanged();
    // Asks the view to scroll to the first or the last row (Utility::ScrollToTop / ScrollToBottom).
    void scrollToTopRequested();
    void scrollToBottomRequested();

private:
    void Renumber(int from);

    std::vector<QObject*> m_rows;
};
