/*
 * Builds a modal-style chooser in which a source model holds the symbols, a proxy narrows them by
 * name and a list view shows what the proxy lets through. Typed text goes from the filter box to
 * the proxy, while arrow keys pressed in that box are handed to the list, so the focus can stay in
 * one place. The list's current index is the only record of the choice: the Ok button's state and
 * the result are both read from it. Each item carries its symbol's table and code, so a choice is
 * rebuilt without looking back at the symbol tables.
 */
#include "editor/SymbolPicker.h"

#include "aprs/Summaries.h"
#include "aprs/SymbolTable.h"
#include "editor/SymbolArt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace ve715 {

namespace {

// Numbered above Qt::UserRole, where Qt's own roles end, so they can't overwrite an item's text,
// icon or tooltip.
constexpr int TableRole = Qt::UserRole + 1;
constexpr int CodeRole = Qt::UserRole + 2;
constexpr int NamesRole = Qt::UserRole + 3; // what typing filters by

// The item has no owner until appendRow() hands it to the model.
QStandardItem *symbolItem(aprs::Symbol symbol)
{
    const QString name = aprs::symbolName(symbol);
    auto *item = new QStandardItem(symbolIcon(symbol, LargeSymbolSide),
        QStringLiteral("%1\n%2").arg(name, aprs::symbolText(symbol)));
    item->setData(aprs::symbolSummary(symbol), Qt::AccessibleTextRole);
    item->setData(aprs::symbolSummary(symbol), Qt::ToolTipRole);
    item->setData(symbol.table, TableRole);
    item->setData(symbol.code, CodeRole);
    // The English name too, so that the names of the APRS documents find their symbol.
    item->setData(QStringList { name, aprs::englishSymbolName(symbol) }.join(u'\n'), NamesRole);
    item->setEditable(false);
    return item;
}

// Home and End are left out, so they still move the cursor within the filter's text.
bool isArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right
        || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

SymbolPicker::SymbolPicker(
    std::optional<aprs::Symbol> current, const QString &note, QWidget *parent)
    : QDialog(parent)
    , m_symbols(new QStandardItemModel(this))
    , m_shown(new QSortFilterProxyModel(this))
    , m_filter(new QLineEdit(this))
    , m_list(new QListView(this))
{
    setWindowTitle(QCoreApplication::translate("SymbolPicker", "Choose Symbol"));
    QModelIndex currentIndex;
    for (const QChar table : { aprs::PrimaryTable, aprs::AlternateTable }) {
        for (const aprs::SymbolEntry &entry : aprs::symbolTable(table)) {
            const aprs::Symbol symbol { table, QChar::fromLatin1(entry.code) };
            const bool isCurrent = current && *current == symbol;
            // An empty current makes isCurrent false for every entry, so only assigned codes get
            // in.
            if (entry.use != aprs::SymbolUse::Assigned && !isCurrent)
                continue;
            m_symbols->appendRow(symbolItem(symbol));
            if (isCurrent)
                currentIndex = m_symbols->index(m_symbols->rowCount() - 1, 0);
        }
    }
    // The view sees only the proxy's indexes; currentIndex belongs to the source model and has to
    // be mapped before the list can use it.
    m_shown->setSourceModel(m_symbols);
    m_shown->setFilterRole(NamesRole);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto *noteLabel = new QLabel(note, this);
    noteLabel->setWordWrap(true);
    m_filter->setObjectName(QStringLiteral("symbolFilter"));
    m_filter->setPlaceholderText(
        QCoreApplication::translate("SymbolPicker", "Type to find a symbol by its name"));
    m_filter->setAccessibleName(QCoreApplication::translate("SymbolPicker", "Find"));
    m_filter->setClearButtonEnabled(true);
    m_filter->installEventFilter(this);
    m_list->setObjectName(QStringLiteral("symbolList"));
    m_list->setAccessibleName(QCoreApplication::translate("SymbolPicker", "Symbols"));
    m_list->setModel(m_shown);
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(true);
    m_list->setIconSize(QSize(LargeSymbolSide, LargeSymbolSide));
    m_list->setGridSize(QSize(LargeSymbolSide * 3, LargeSymbolSide * 2));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(noteLabel);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Six grid columns and 40 pixels over: with a 40-pixel picture, 40 * 3 * 6 + 40 = 760.
    resize(LargeSymbolSide * 3 * 6 + 40, 520);

    connect(m_filter, &QLineEdit::textChanged, this, &SymbolPicker::filter);
    connect(m_list, &QListView::activated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // Connected after setModel(), which gives the view a new selection model, and before the first
    // selection below, so that this one already sets Ok's state.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this, ok] { ok->setEnabled(chosen().has_value()); });

    // Nothing is filtered yet, so each source row has a place in the proxy. Without a current
    // symbol in the tables the first row is taken.
    m_list->setCurrentIndex(
        m_shown->mapFromSource(currentIndex.isValid() ? currentIndex : m_symbols->index(0, 0)));
    m_filter->setFocus();
}

std::optional<aprs::Symbol> SymbolPicker::chosen() const
{
    const QModelIndex index = m_list->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return aprs::Symbol { index.data(TableRole).toChar(), index.data(CodeRole).toChar() };
}

void SymbolPicker::filter(const QString &text)
{
    // A fixed string matches anywhere in the names and has no wildcards; an empty one brings every
    // symbol back. After a text that matched nothing, the current index is invalid and Ok
    // disabled, until a wider text selects the first row again.
    m_shown->setFilterFixedString(text.trimmed());
    // What is left begins selected, so that Enter picks the one a name found.
    if (!m_list->currentIndex().isValid() && m_shown->rowCount() > 0)
        m_list->setCurrentIndex(m_shown->index(0, 0));
}

// The arrow keys move through the symbols while the typing goes on in the filter.
bool SymbolPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress
        && isArrowKey(static_cast<QKeyEvent *>(event)->key())) {
        // Delivered at once, and the event stays its sender's. Returning true keeps the box from
        // also moving its cursor.
        QCoreApplication::sendEvent(m_list, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ve715
