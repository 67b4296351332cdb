#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace ve715 {

// What a screen reader learns of a combo box that has an accessible name: that name,
// whatever the box shows. Qt's own interface reports the value as the name on Linux, so
// that every box of the form would be announced by its number or path. The value, the
// list and the text box inside stay as Qt reports them.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *box);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Serves every combo box of the program that has an accessible name; installed once,
    // before the first box is asked for.
    static void install();

private:
    QComboBox *box() const;
    QList<QObject *> children() const;
};

} // namespace ve715
