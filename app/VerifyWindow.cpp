/*
 * Presents a Verify result as a summary line over a four-column table, and the same as
 * tab-separated text. showResult keeps the rows and fills the table from them; asText builds its
 * text from the kept rows, not from the table. Both take their cells from cellsOf, so the window
 * and the clipboard say the same. The summary label is the only store of the summary, which
 * showEvent announces, so showResult has to come before the window is shown.
 */
#include "app/VerifyWindow.h"

#include "app/AppTexts.h"
#include "app/AprsEditTexts.h"
#include "app/ToolWindowKeys.h"
#include "aprs/Summaries.h"
#include "editor/Contrast.h"
#include "editor/SymbolArt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ve715 {
namespace {

constexpr int SymbolPictureSide = 20;

// NotCompared leaves the switch for the last return, the one result whose text needs the row's
// reason.
QString resultText(const VerifyRow &row)
{
    switch (row.result) {
    case VerifyRow::Result::Same:
        return texts::VerifySameResult();
    case VerifyRow::Result::Differs:
        return texts::VerifyDiffersResult();
    case VerifyRow::Result::NotCompared:
        break;
    }
    return texts::notComparedResult(row.why);
}

// A value, with the name of the symbol it makes where it makes one.
QString valueCell(const QString &value, const std::optional<aprs::Symbol> &symbol)
{
    const QString summary = symbol ? aprs::symbolSummary(*symbol) : QString();
    // The value stands alone when there is no symbol or the symbol has no summary.
    return summary.isEmpty() ? value : texts::valueWithSymbol(value, summary);
}

QStringList cellsOf(const VerifyRow &row)
{
    // The order must match the header labels in the constructor and in asText, and the columns 1
    // and 2 that get symbol pictures in showResult.
    return { row.field, valueCell(row.windowValue, row.windowSymbol),
        valueCell(row.trackerValue, row.trackerSymbol), resultText(row) };
}

// A differing row stands out by more than its colour: in bold, with a warning sign before its
// result, on a tint of the selection colour.
void markDiffering(QTableWidget &table, int row)
{
    const QPalette palette = table.palette();
    // Mixed from the table's own palette, so the tint suits light and dark themes alike.
    const QColor tint
        = look::mix(palette.color(QPalette::Base), palette.color(QPalette::Highlight), 0.25);
    for (int column = 0; column < table.columnCount(); ++column) {
        // item() is null for a cell never set, so the row must be filled before it is marked.
        QTableWidgetItem *item = table.item(row, column);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(tint);
    }
    table.item(row, table.columnCount() - 1)
        ->setIcon(table.style()->standardIcon(QStyle::SP_MessageBoxWarning));
}

} // namespace

VerifyWindow::VerifyWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_summary(new QLabel(this))
    , m_table(new QTableWidget(this))
{
    setWindowTitle(texts::VerifyWindowTitle());
    m_summary->setWordWrap(true);
    // As plain text the summary appears literally, even where it holds characters that look like
    // markup.
    m_summary->setTextFormat(Qt::PlainText);
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({ texts::VerifyFieldColumn(), texts::VerifyWindowColumn(),
        texts::VerifyTrackerColumn(), texts::VerifyResultColumn() });
    m_table->setAccessibleName(texts::VerifyWindowTitle());
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);

    auto *copy = new QPushButton(texts::CopyButton(), this);
    auto *close = new QPushButton(texts::CloseButton(), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    resize(640, 560);

    connect(copy, &QPushButton::clicked, this,
        [this] { QGuiApplication::clipboard()->setText(asText()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscapeAndCtrlW(*this);
}

void VerifyWindow::showResult(const QString &summary, const QList<VerifyRow> &rows)
{
    // Kept for asText and hasResult; an empty list therefore counts as no result.
    m_rows = rows;
    m_summary->setText(summary);
    // Rows left over from a longer earlier result are removed here. The setItem calls below
    // replace the remaining cells with new items, which the table owns, so no bold type, tint or
    // picture carries over.
    m_table->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const VerifyRow &row = rows[i];
        const QStringList cells = cellsOf(row);
        for (int column = 0; column < 4; ++column)
            m_table->setItem(i, column, new QTableWidgetItem(cells[column]));
        if (row.windowSymbol)
            m_table->item(i, 1)->setIcon(symbolIcon(*row.windowSymbol, SymbolPictureSide));
        if (row.trackerSymbol)
            m_table->item(i, 2)->setIcon(symbolIcon(*row.trackerSymbol, SymbolPictureSide));
        if (row.result == VerifyRow::Result::Differs)
            markDiffering(*m_table, i);
    }
    // Done after the marking, since bold type and icons make cells wider.
    m_table->resizeColumnsToContents();
    // Gives the arrow keys and screen readers a cell to start from.
    if (!rows.isEmpty())
        m_table->setCurrentCell(0, 0);
}

void VerifyWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Sent at each show event, not by showResult: a new result in a window already open changes
    // the label without an announcement.
    emit announcement(m_summary->text());
}

QString VerifyWindow::summary() const
{
    return m_summary->text();
}

QString VerifyWindow::asText() const
{
    QStringList lines { m_summary->text() };
    lines << QStringList { texts::VerifyFieldColumn(), texts::VerifyWindowColumn(),
        texts::VerifyTrackerColumn(), texts::VerifyResultColumn() }
                 .join(u'\t');
    // Pictures, bold type and tint are lost in text, but the symbol's name and the result column
    // still carry their meaning.
    for (const VerifyRow &row : m_rows)
        lines << cellsOf(row).join(u'\t');
    return lines.join(u'\n') + u'\n';
}

} // namespace ve715
