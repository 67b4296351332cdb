#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace ve715 {

// What a screen reader learns of a combo box that has an accessible name: that name,
// whatever the box shows, and the box's text as a read-only text. Qt's own interface
// reports the value as the name on Linux, so that every box of the form would be announced
// by its number or path; and Qt's bridge to AT-SPI carries no value of a combo box, nor
// any selection, so that a reader such as Orca finds the value only in a text interface.
// A new text is reported as inserted into that text. The list and the text box inside stay
// as Qt reports them.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox *box);
    ~ComboBoxAccessible() override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // The text interface: the box's text, selected whole, which the reader can neither select
    // otherwise nor edit here.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Serves every combo box of the program that has an accessible name; installed once,
    // before the first box is asked for.
    static void install();

private:
    QComboBox *box() const;
    QString shownText() const;
    QList<QObject *> children() const;

    QString m_reported; // the text as the reader was last told of it
    QMetaObject::Connection m_textChanges;
};

} // namespace ve715
