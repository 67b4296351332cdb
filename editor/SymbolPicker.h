#pragma once

#include "aprs/Symbol.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace ve715 {

// Edit > Choose Symbol…: the symbols of both tables as a grid of pictures and names. Typing
// filters them by name ("bic" leaves the bicycle), the arrow keys move through what is left
// and Enter picks; a screen reader reads each symbol's name. The codes the tables leave
// unassigned are not offered, unless one is the symbol the picker opens on.
class SymbolPicker : public QDialog {
    Q_OBJECT

public:
    // note says what the pick will change; current is selected when the picker opens.
    SymbolPicker(std::optional<aprs::Symbol> current, const QString &note, QWidget *parent);

    // The symbol selected; nullopt when none is (the filter leaves nothing).
    std::optional<aprs::Symbol> chosen() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);

    QStandardItemModel *m_symbols;
    QSortFilterProxyModel *m_shown;
    QLineEdit *m_filter;
    QListView *m_list;
};

} // namespace ve715
