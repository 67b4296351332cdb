/*
 * Gives named combo boxes an accessibility interface that offers the shown text as a read-only
 * text, selected whole. install registers a factory with Qt, which makes one ComboBoxAccessible
 * for each such box. The queries read the box afresh at each call; only the last reported text is
 * stored, to tell real changes from repeats. Queries about the shown text go through shownText, so
 * text, length and selection agree.
 */
#include "editor/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace ve715 {

namespace {

QAccessibleInterface *namedComboBoxes(const QString &className, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    // Qt asks with each class name up the inheritance chain, so a subclass of QComboBox is served
    // when the turn comes to that name. A box without a name yet gets null here and falls to Qt's
    // own interface.
    if (className != QLatin1StringView("QComboBox") || !box || box->accessibleName().isEmpty())
        return nullptr;
    return new ComboBoxAccessible(box);
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
    , m_reported(shownText())
{
    // An editable box's text box reports its own changes; a list-only box has only this text.
    // Its new text is reported as inserted, selected whole, which readers speak as it comes;
    // a deletion of the old text before it would be spoken as "Selection deleted".
    m_textChanges = QObject::connect(box, &QComboBox::currentTextChanged, box, [this] {
        const QString now = shownText();
        if (this->box()->isEditable() || now == m_reported)
            return;
        // Stored before the event goes out, so a repeat of the signal with the same text is
        // dropped by the test above.
        m_reported = now;
        QAccessibleTextInsertEvent inserted(this->box(), 0, now);
        QAccessible::updateAccessibility(&inserted);
    });
}

ComboBoxAccessible::~ComboBoxAccessible()
{
    // The lambda holds this interface, but its context object is the box; without this a box that
    // outlives the interface would call into a deleted object.
    QObject::disconnect(m_textChanges);
}

void *ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is a second base class, so the cast is needed to give the right address
    // behind the void pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ComboBoxAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxes);
        return true;
    }();
    Q_UNUSED(installed);
}

QComboBox *ComboBoxAccessible::box() const
{
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::shownText() const
{
    return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = box()->isEditable();
    state.expandable = true;
    // The view is visible just while the list is open, so no state of its own has to be kept;
    // collapsed is the exact opposite.
    state.expanded = box()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

// The list first, then the text box of an editable combo box, as in Qt's own interface.
QList<QObject *> ComboBoxAccessible::children() const
{
    QList<QObject *> objects { box()->view() };
    if (box()->isEditable())
        objects << box()->lineEdit();
    return objects;
}

int ComboBoxAccessible::childCount() const
{
    return int(children().size());
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    const QList<QObject *> objects = children();
    // An index outside the list gives null: a list-only box has one child, so 1 is already
    // outside.
    return index >= 0 && index < objects.size()
        ? QAccessible::queryAccessibleInterface(objects[index])
        : nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Also -1 when the child's object is not one of the box's two, as indexOf finds nothing.
    return child ? int(children().indexOf(child->object())) : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    // Both names lead to the same toggle in doAction; the base class adds its own, which doAction
    // passes back to it.
    return QStringList { QAccessibleActionInterface::showMenuAction(),
        QAccessibleActionInterface::pressAction() }
    + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::showMenuAction()
        || actionName == QAccessibleActionInterface::pressAction()) {
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// The whole text is the item chosen: readers speak a new text that is selected as it comes.
void ComboBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 && selectionCount() > 0 ? characterCount() : 0;
}

int ComboBoxAccessible::selectionCount() const
{
    // There is one selection or none: an empty text has nothing to select.
    return characterCount() > 0 ? 1 : 0;
}

void ComboBoxAccessible::addSelection(int, int) { }

void ComboBoxAccessible::removeSelection(int) { }

void ComboBoxAccessible::setSelection(int, int, int) { }

int ComboBoxAccessible::cursorPosition() const
{
    // The box has no caret of its own to report, so this stays at the start and setCursorPosition
    // does nothing.
    return 0;
}

void ComboBoxAccessible::setCursorPosition(int) { }

QString ComboBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    startOffset = std::clamp(startOffset, 0, int(shown.size()));
    // A negative end means the end of the text. With "9600", (1, 3) gives "60" and (2, -1) gives
    // "00"; (5, 9) is clamped to (4, 4) and (3, 1) to (3, 3), both empty.
    endOffset
        = endOffset < 0 ? int(shown.size()) : std::clamp(endOffset, startOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int ComboBoxAccessible::characterCount() const
{
    return int(shownText().size());
}

QRect ComboBoxAccessible::characterRect(int) const
{
    // No geometry is given for single characters, hence the empty rectangle here and the -1 of
    // offsetAtPoint.
    return {};
}

int ComboBoxAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void ComboBoxAccessible::scrollToSubstring(int, int) { }

QString ComboBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // An empty range with no attributes: the text carries no formatting to describe.
    return {};
}

} // namespace ve715
