/*
 * Shows the serial log in a read-only text view that is fed in batches. The log's linesAdded
 * signal starts a single-shot timer, and its timeout appends the lines from m_nextLine on; showing
 * the window does the same at once. Copy and Save take their text from the log, not from the view,
 * so they include lines that still wait for the timer. Clear acts on the log, and the view follows
 * through the cleared signal.
 */
#include "app/SerialLogWindow.h"

#include "app/SerialLogTexts.h"
#include "app/ToolWindowKeys.h"
#include "app/WindowDialogs.h"
#include "files/AtomicSave.h"
#include "link/SerialLog.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ve715 {
namespace {

// The last line gets a line end too, so "a" and "b" give "a\nb\n", while an empty log gives empty
// text rather than a lone line end.
QString joined(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

} // namespace

SerialLogWindow::SerialLogWindow(SerialLog &log, WindowDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_log(log)
    , m_dialogs(dialogs)
    , m_view(new QPlainTextEdit(this))
{
    setWindowTitle(logview::WindowTitle());
    m_view->setReadOnly(true);
    m_view->setUndoRedoEnabled(false);
    // The hex column stays on its line; the view holds what the log holds.
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each log line is one block of the view, so beyond the limit the view drops its oldest lines
    // by itself.
    m_view->setMaximumBlockCount(int(SerialLog::LineLimit));
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto *copy = new QPushButton(logview::Copy(), this);
    auto *save = new QPushButton(logview::Save(), this);
    auto *clear = new QPushButton(logview::Clear(), this);
    auto *close = new QPushButton(logview::Close(), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(copy, &QPushButton::clicked, this, &SerialLogWindow::copyAll);
    connect(save, &QPushButton::clicked, this, &SerialLogWindow::askAndSave);
    // Connected to the log alone: the view is emptied in onCleared, whoever cleared the log.
    connect(clear, &QPushButton::clicked, &m_log, &SerialLog::clear);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscapeAndCtrlW(*this);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(RefreshInterval);
    connect(&m_refresh, &QTimer::timeout, this, &SerialLogWindow::showNewLines);
    connect(&m_log, &SerialLog::linesAdded, this, [this] {
        // A running timer is left alone, as a restart at each line would put the update off for as
        // long as lines keep coming. Lines at 0, 30 and 60 ms all appear with the one timeout at
        // 100 ms.
        if (!m_refresh.isActive())
            m_refresh.start();
    });
    connect(&m_log, &SerialLog::cleared, this, &SerialLogWindow::onCleared);
}

void SerialLogWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The widget already counts as visible during its show event, so the check in showNewLines
    // lets this call through.
    showNewLines();
}

// A hidden window lets the lines wait in the log and catches up when shown.
void SerialLogWindow::showNewLines()
{
    // m_nextLine stays put while hidden, which is what marks the lines still to be fetched.
    if (!isVisible())
        return;
    const QStringList lines = m_log.linesFrom(m_nextLine);
    m_nextLine = m_log.lineCount();
    if (!lines.isEmpty())
        m_view->appendPlainText(lines.join(u'\n')); // stays at the end if it was there
}

void SerialLogWindow::onCleared()
{
    m_view->clear();
    // The position comes from the log instead of being set to 0, so it holds whatever number the
    // log goes on from.
    m_nextLine = m_log.lineCount();
}

void SerialLogWindow::copyAll() const
{
    QGuiApplication::clipboard()->setText(joined(m_log.lastLines(SerialLog::LineLimit)));
}

bool SerialLogWindow::saveTo(const QString &path, QString *error) const
{
    QString reason;
    if (files::saveAtomically(path, joined(m_log.lastLines(SerialLog::LineLimit)).toUtf8(), &reason,
            files::LineEnds::Native))
        return true;
    // `error` may be null when the caller needs only the result.
    if (error)
        *error = logview::saveFailure(path, reason);
    return false;
}

void SerialLogWindow::askAndSave()
{
    const QString path = m_dialogs.askWhereToSave(this,
        { .title = logview::SaveDialogTitle(),
            .start = logview::SaveFileName,
            .filter = logview::SaveFilter() });
    // The user cancelled, which is no failure and gets no message.
    if (path.isEmpty())
        return;
    QString error;
    if (!saveTo(path, &error))
        m_dialogs.showMessage(
            this, WindowDialogs::Message::Warning, logview::SaveDialogTitle(), error);
}

} // namespace ve715
