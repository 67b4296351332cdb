/*
 * Lists the backups folder in a table and turns the selected rows into file paths, which its
 * signals hand on to whoever compares or writes. refresh fills the table and m_paths together, row
 * for row, and selectedPaths relies on that match to get from a row to its file. Each change of
 * the selection runs updateButtons, which lets a button be pressed only with the number of rows it
 * needs.
 */
#include "app/BackupsWindow.h"

#include "app/AppTexts.h"
#include "app/ToolWindowKeys.h"
#include "fields/Backups.h"
#include "fields/ConfigFile.h"
#include "fields/FieldRecord.h"
#include "link/StateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ve715 {
namespace {

// "20261225-153146-123-DL1ABC-9-TTYUSB0.ve715": the date as the name gives it, and the
// device part.
QString dateOf(const QString &name)
{
    // The first 19 characters are the date, the time and the milliseconds: "20261225-153146-123"
    // gives "2026-12-25 15:31:46". A name that does not parse gives an empty cell, and its row
    // stays.
    const QDateTime when
        = QDateTime::fromString(name.left(19), QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    return when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// Takes the name by value because it cuts it down, and expects a backup's name: the last six
// characters go without a look at what they are.
QString deviceOf(QString name)
{
    name.chop(QStringLiteral(".ve715").size());
    // The last underscore and what follows it are dropped before the split, so "…-9-TTYUSB0_2" and
    // "…-9-TTYUSB0" both give "TTYUSB0".
    const qsizetype suffix = name.lastIndexOf(u'_');
    if (suffix > 0)
        name.truncate(suffix);
    // The time takes three dash-separated parts, then callsign, SSID and device, of which
    // only the device may hold dashes of its own: it is what follows the callsign and SSID.
    return name.section(u'-', 5);
}

} // namespace

BackupsWindow::BackupsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_table(new QTableWidget(this))
    , m_compareWithForm(new QPushButton(texts::CompareWithFormButton(), this))
    , m_compareTwo(new QPushButton(texts::CompareTwoButton(), this))
    , m_write(new QPushButton(texts::WriteBackupButton(), this))
{
    setWindowTitle(texts::BackupsWindowTitle());
    const QStringList header = texts::backupsHeader();
    // The columns have to exist before their labels are set, since labels go only to columns that
    // are there.
    m_table->setColumnCount(int(header.size()));
    m_table->setHorizontalHeaderLabels(header);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, because selectedPaths asks for the selected rows, and a row counts there only
    // when all its cells are selected.
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(texts::BackupsWindowTitle());

    auto *close = new QPushButton(texts::CloseButton(), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_compareWithForm);
    buttons->addWidget(m_compareTwo);
    buttons->addWidget(m_write);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &BackupsWindow::updateButtons);
    connect(m_compareWithForm, &QPushButton::clicked, this,
        [this] { emit compareWithForm(selectedPaths().value(0)); });
    connect(m_compareTwo, &QPushButton::clicked, this, [this] {
        // The two come in the order in which the selection lists them, which need not be the order
        // of their dates.
        const QStringList paths = selectedPaths();
        emit compareTwo(paths.value(0), paths.value(1));
    });
    connect(m_write, &QPushButton::clicked, this,
        [this] { emit writeToTracker(selectedPaths().value(0)); });
    closeOnEscapeAndCtrlW(*this);
    resize(720, 360);
    // Comes last, since it needs the columns and the buttons. It also sets the buttons' first
    // state.
    refresh();
}

void BackupsWindow::refresh()
{
    const QDir folder(backupFolderPath());
    QFileInfoList files;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        if (isBackupFileName(file.fileName()))
            files << file;
    }
    // Newest first, by when they were written.
    std::sort(files.begin(), files.end(),
        [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    // Emptied and refilled in the order of the rows. The table must not be sorted on its own, or a
    // row would lead to another backup's path.
    m_paths.clear();
    m_table->setRowCount(int(files.size()));
    for (int row = 0; row < int(files.size()); ++row) {
        const QFileInfo &file = files[row];
        m_paths << file.absoluteFilePath();
        // A file that does not load keeps its row, with the date and device from its name and the
        // other two cells empty.
        const ConfigLoad load = loadConfigFile(file.absoluteFilePath());
        const QString callsign = load.config ? load.config->fields.text(Field::Callsign).trimmed()
                + u'-' + load.config->fields.text(Field::Ssid).trimmed()
                                             : QString();
        // In the order of backupsHeader.
        const QStringList cells { dateOf(file.fileName()), callsign, deviceOf(file.fileName()),
            load.config ? load.config->trackerVersion : QString() };
        for (int column = 0; column < int(cells.size()); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    // The refill can take selected rows away, so the buttons are judged again.
    updateButtons();
}

QStringList BackupsWindow::selectedPaths() const
{
    QStringList paths;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        paths << m_paths.value(index.row());
    return paths;
}

void BackupsWindow::updateButtons()
{
    // With none or more than two selected, all three buttons are off.
    const qsizetype selected = selectedPaths().size();
    m_compareWithForm->setEnabled(selected == 1);
    m_write->setEnabled(selected == 1);
    m_compareTwo->setEnabled(selected == 2);
}

} // namespace ve715
