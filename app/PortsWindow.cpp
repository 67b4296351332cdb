/*
 * Shows a table of ports with notes below it, filled from a callback that is asked again at each
 * refresh. Showing the window refreshes at once and starts a repeating timer; hiding it stops the
 * timer, so a hidden window asks for nothing. Both the table's lines and the notes come from the
 * same answer of the callback, so they agree with each other.
 */
#include "app/PortsWindow.h"

#include "app/AppTexts.h"
#include "app/ToolWindowKeys.h"
#include "cli/PortsCommand.h"
#include "cli/Texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ve715 {

PortsWindow::PortsWindow(std::function<QList<PortRow>()> rows, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_rows(std::move(rows))
    , m_table(new QTableWidget(this))
    , m_notes(new QLabel(this))
{
    setWindowTitle(texts::PortsWindowTitle());
    const QStringList header = cli::texts::portsHeader();
    m_table->setColumnCount(int(header.size()));
    m_table->setHorizontalHeaderLabels(header);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(texts::PortsTableName());
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto *close = new QPushButton(texts::CloseButton(), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(m_notes);
    layout->addLayout(buttons);
    resize(760, 260);

    connect(close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscapeAndCtrlW(*this);
    m_refresh.setInterval(RefreshInterval);
    connect(&m_refresh, &QTimer::timeout, this, &PortsWindow::refresh);
}

void PortsWindow::refresh()
{
    const QList<PortRow> rows = m_rows();
    const QList<QStringList> lines = cli::portTableLines(rows);
    // The first of the lines is the header, which the constructor has already set, so it takes no
    // row here: three lines make two rows, and lines[1] goes to row 0.
    m_table->setRowCount(int(lines.size() - 1));
    for (int row = 1; row < lines.size(); ++row) {
        for (int column = 0; column < lines[row].size(); ++column) {
            // A cell of a newly added row has no item yet; the table owns each item once it is
            // set, and rows cut off by setRowCount take theirs with them.
            QTableWidgetItem *item = m_table->item(row - 1, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row - 1, column, item);
            }
            // Set only when it changed, so that a selection or the reader's place stays.
            if (item->text() != lines[row][column])
                item->setText(lines[row][column]);
        }
    }
    m_table->resizeColumnsToContents();
    m_notes->setText(
        rows.isEmpty() ? cli::texts::noPortFound() : cli::portTableNotes(rows).join(u'\n'));
}

void PortsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timer's first tick comes a whole interval later, so without this look the window would
    // open empty or with old rows.
    refresh();
    m_refresh.start();
}

void PortsWindow::hideEvent(QHideEvent *event)
{
    m_refresh.stop();
    QWidget::hideEvent(event);
}

} // namespace ve715
