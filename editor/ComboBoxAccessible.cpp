/*
 * Describes named combo boxes to assistive tools. A factory registered with Qt hands out this
 * interface for a box with an accessible name and declines everything else. The number, the lookup
 * and the index of children all come from the same list, so they agree with each other, while
 * states and actions build on those of Qt's plain widget interface.
 */
#include "editor/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace ve715 {

namespace {

// Null makes Qt go on looking elsewhere. Qt asks with the class name and then those of the base
// classes, so a subclass of QComboBox can arrive here too. Qt keeps the interface it got for an
// object, so the accessible name has to be set before the first query.
QAccessibleInterface *namedComboBoxes(const QString &className, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    if (className != QLatin1StringView("QComboBox") || !box || box->accessibleName().isEmpty())
        return nullptr;
    return new ComboBoxAccessible(box);
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox *box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

void ComboBoxAccessible::install()
{
    // The initialiser of the static runs once, however often install() is called.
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

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    // Only the value is answered here; the name comes from the base class, which returns the
    // accessible name.
    if (t == QAccessible::Value)
        return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = box()->isEditable();
    state.expandable = true;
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
    return index >= 0 && index < objects.size()
        ? QAccessible::queryAccessibleInterface(objects[index])
        : nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Gives -1 for null and for an object that is not in the list, such as the text box once the
    // box is no longer editable.
    return child ? int(children().indexOf(child->object())) : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return QStringList { QAccessibleActionInterface::showMenuAction(),
        QAccessibleActionInterface::pressAction() }
    + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == QAccessibleActionInterface::showMenuAction()
        || actionName == QAccessibleActionInterface::pressAction()) {
        // Both actions toggle: on an open list they close it.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

} // namespace ve715
