/*
 * Holds the state behind on-screen widgets and the list model that owns row objects. A setter
 * compares the new value with the stored one, returns without a signal if they are equal, and
 * otherwise stores first and emits after, so handlers read the new value and a binding that writes
 * the same value back ends there. User actions such as tap, edit and move first ask Usable and the
 * interactable flag, then go through the same setters where they change a value, and add a signal
 * of their own that plain setter calls never emit. The row list brackets its changes with the
 * model's begin and end calls, then renumbers the rows that shifted.
 */
#include "ui/Widgets.h"

#include "core/RichText.h"
#include "ui/Panel.h"

#include <algorithm>

namespace {

// A widget can be used only while it is visible and every panel it sits on is shown.
bool Usable(const WidgetState* widget)
{
    // Only the widget's own flag and the panels above it count: another hidden widget in the owner
    // chain does not block it.
    if (!widget->visible())
        return false;
    // The walk climbs through QObject parents, so a widget on a row object is covered too: Insert
    // makes the list the row's parent, and the list's own parents come next. One hidden panel at
    // any height is enough to refuse.
    for (const QObject* owner = widget->parent(); owner; owner = owner->parent()) {
        if (const auto* panel = qobject_cast<const Panel*>(owner); panel && !panel->IsShown())
            return false;
    }
    return true;
}

} // namespace

// --- WidgetState ---------------------------------------------------------------------------

WidgetState::WidgetState(QObject* owner, const QString& name, const QString& prefix)
    : QObject(owner)
    , m_path((prefix.isEmpty() ? QString::fromLatin1(owner->metaObject()->className()) : prefix) + QLatin1Char('/') +
             name)
    , m_name(name)
{ }

void WidgetState::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

int WidgetState::index() const
{
    return m_index;
}

void WidgetState::SetIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged();
}

// --- TextWidget ----------------------------------------------------------------------------

void TextWidget::SetText(const QString& text)
{
    // Escaping first keeps typed markup literal, while the comparison and the signal stay in
    // SetMarkup alone.
    SetMarkup(RichText::Escape(text));
}

void TextWidget::SetMarkup(const QString& markup)
{
    if (m_markup == markup)
        return;
    m_markup = markup;
    emit textChanged();
}

// Converted from the stored markup on each read, so there is no second copy to keep in step;
// textChanged covers all three text forms.
QString TextWidget::styledText() const
{
    return RichText::ToStyledText(m_markup);
}

QString TextWidget::plainText() const
{
    return RichText::ToPlainText(m_markup);
}

void TextWidget::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

// --- ButtonWidget --------------------------------------------------------------------------

void ButtonWidget::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    emit interactableChanged();
}

void ButtonWidget::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void ButtonWidget::tap()
{
    if (Usable(this) && m_interactable)
        emit tapped();
}

void ButtonWidget::press()
{
    if (Usable(this) && m_interactable)
        emit pressed();
}

// Unlike press, this has no check, so a button hidden or disabled while held down still reports
// its release. Handlers can therefore get released without a pressed before it.
void ButtonWidget::release()
{
    emit released();
}

// --- ImageWidget ---------------------------------------------------------------------------

void ImageWidget::setPicture(const QString& picture)
{
    if (m_picture == picture)
        return;
    m_picture = picture;
    emit pictureChanged();
}

void ImageWidget::setFillAmount(double fill)
{
    // Clamping before the comparison means 1.2 on a full picture becomes 1.0 and emits nothing.
    fill = std::clamp(fill, 0.0, 1.0);
    if (m_fill == fill)
        return;
    m_fill = fill;
    emit fillAmountChanged();
}

void ImageWidget::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
}

void ImageWidget::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

// --- ToggleWidget --------------------------------------------------------------------------

void ToggleWidget::SetChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void ToggleWidget::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    emit interactableChanged();
}

void ToggleWidget::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void ToggleWidget::tap()
{
    if (!Usable(this) || !m_interactable)
        return;
    // The flip comes before toggled, so checkedChanged arrives first and both signals find the new
    // state in place.
    SetChecked(!m_checked);
    emit toggled(m_checked);
}

// --- InputWidget ---------------------------------------------------------------------------

void InputWidget::SetText(const QString& text)
{
    // The cut comes before the comparison: with a limit of 3 and "abc" stored, setting "abcd"
    // changes nothing.
    const QString limited = text.left(m_maxLength);
    if (m_text == limited)
        return;
    m_text = limited;
    emit textChanged();
}

void InputWidget::setPlaceholder(const QString& placeholder)
{
    if (m_placeholder == placeholder)
        return;
    m_placeholder = placeholder;
    emit placeholderChanged();
}

void InputWidget::setPassword(bool password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit passwordChanged();
}

void InputWidget::setNumeric(bool numeric)
{
    if (m_numeric == numeric)
        return;
    m_numeric = numeric;
    emit numericChanged();
}

void InputWidget::setMaxLength(int maxLength)
{
    if (m_maxLength == maxLength)
        return;
    // A negative limit is stored as 0, which empties the text.
    m_maxLength = std::max(0, maxLength);
    emit maxLengthChanged();
    // Cuts the present text to the new limit: "hello" with limit 3 becomes "hel". This emits
    // textChanged but not edited, since nobody typed.
    SetText(m_text);
}

void InputWidget::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    emit interactableChanged();
}

void InputWidget::edit(const QString& text)
{
    if (!Usable(this) || !m_interactable)
        return;
    const QString before = m_text;
    SetText(text);
    // Compares the stored text, not the typed one, so input that the length limit cuts back to the
    // old text emits no edited.
    if (m_text != before)
        emit edited(m_text);
}

void InputWidget::submit()
{
    if (Usable(this) && m_interactable)
        emit submitted();
}

// --- SliderWidget --------------------------------------------------------------------------

double SliderWidget::Clamped(double value) const
{
    // std::clamp needs a lower bound no greater than the upper one, yet the two bounds are set one
    // at a time. With maximum 1 and minimum just raised to 10, the upper bound counts as 10 and
    // the value becomes 10; the minimum wins until the maximum follows.
    return std::clamp(value, m_min, std::max(m_min, m_max));
}

void SliderWidget::SetValue(double value)
{
    value = Clamped(value);
    if (m_value == value)
        return;
    m_value = value;
    emit valueChanged();
}

void SliderWidget::setMinimum(double minimum)
{
    if (m_min == minimum)
        return;
    m_min = minimum;
    emit rangeChanged();
    // Pulls the value into the new range after rangeChanged. A correction emits valueChanged, not
    // moved.
    SetValue(m_value);
}

void SliderWidget::setMaximum(double maximum)
{
    if (m_max == maximum)
        return;
    m_max = maximum;
    emit rangeChanged();
    SetValue(m_value);
}

void SliderWidget::setInteractable(bool interactable)
{
    if (m_interactable == interactable)
        return;
    m_interactable = interactable;
    emit interactableChanged();
}

void SliderWidget::move(double value)
{
    if (!Usable(this) || !m_interactable)
        return;
    const double before = m_value;
    SetValue(value);
    // Dragging past an end that is already reached clamps to the same value and emits no moved.
    if (m_value != before)
        emit moved(m_value);
}

// --- NodeWidget ----------------------------------------------------------------------------

void NodeWidget::setPosition(const QPointF& position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit positionChanged();
}

void NodeWidget::setScale(double scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    emit scaleChanged();
}

void NodeWidget::setRotation(double rotation)
{
    if (m_rotation == rotation)
        return;
    m_rotation = rotation;
    emit rotationChanged();
}

void NodeWidget::setTurn(double turn)
{
    if (m_turn == turn)
        return;
    m_turn = turn;
    emit turnChanged();
}

// --- RowList -------------------------------------------------------------------------------

RowList::RowList(QObject* parent)
    : QAbstractListModel(parent)
{ }

RowList::~RowList()
{
    // A row deleted here leaves the list's QObject children, so the base destructor does not
    // delete it again. Removed rows still waiting for deleteLater are no longer in m_rows but
    // remain children, and go with the base destructor.
    for (QObject* row : m_rows)
        delete row;
}

int RowList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant RowList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || !index.isValid() || index.row() >= count())
        return {};
    return QVariant::fromValue(m_rows[static_cast<size_t>(index.row())]);
}

QHash<int, QByteArray> RowList::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("row")}};
}

QObject* RowList::At(int index) const
{
    return index >= 0 && index < count() ? m_rows[static_cast<size_t>(index)] : nullptr;
}

int RowList::IndexOf(const QObject* row) const
{
    const auto it = std::find(m_rows.begin(), m_rows.end(), row);
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

void RowList::Append(QObject* row)
{
    Insert(count(), row);
}

void RowList::Insert(int index, QObject* row)
{
    if (!row)
        return;
    // Out-of-range positions go to the nearest end: with 3 rows, index 10 appends at 3 and -1
    // inserts at 0.
    index = std::clamp(index, 0, count());
    row->setParent(this);
    beginInsertRows({}, index, index);
    m_rows.insert(m_rows.begin() + index, row);
    endInsertRows();
    // Inserting at 1 in a list of 3 moves old rows 1 and 2 to 2 and 3; row 0 keeps its number. It
    // runs before countChanged, so those handlers see correct indexes.
    Renumber(index);
    emit countChanged();
}

void RowList::RemoveAt(int index)
{
    if (index < 0 || index >= count())
        return;
    beginRemoveRows({}, index, index);
    QObject* row = m_rows[static_cast<size_t>(index)];
    m_rows.erase(m_rows.begin() + index);
    endRemoveRows();
    // Deletion waits for the event loop, so a row may be removed from within a signal of its own
    // button.
    row->deleteLater();
    Renumber(index);
    emit countChanged();
}

void RowList::Remove(QObject* row)
{
    // An unknown or null row gives index -1, which RemoveAt ignores.
    RemoveAt(IndexOf(row));
}

void RowList::Clear()
{
    if (m_rows.empty())
        return;
    beginRemoveRows({}, 0, count() - 1);
    std::vector<QObject*> rows;
    // Empties m_rows before endRemoveRows, so views reacting to the removal already count zero
    // rows, while the local copy keeps the pointers for deletion.
    rows.swap(m_rows);
    endRemoveRows();
    for (QObject* row : rows)
        row->deleteLater();
    emit countChanged();
}

void RowList::Renumber(int from)
{
    for (int i = from; i < count(); ++i) {
        // Direct children only: widgets deeper down, such as those in a list nested in the row,
        // keep the index their own owner gave.
        const auto widgets = m_rows[static_cast<size_t>(i)]->findChildren<WidgetState*>(Qt::FindDirectChildrenOnly);
        for (WidgetState* widget : widgets)
            widget->SetIndex(i);
    }
}
