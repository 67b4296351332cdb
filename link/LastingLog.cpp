/*
 * Follows a SerialLog by a running line index and appends what is new to a file. New lines, a
 * procedure's opening line and destruction all lead to appendNewLines(), which joins the pending
 * lines into one block for append(). From there write() checks the path, makes the folder, rotates
 * if needed and appends; a failure comes back as a text.
 */
#include "link/LastingLog.h"

#include "files/OwnLink.h"
#include "link/LinkTexts.h"
#include "link/SerialLog.h"
#include "link/StateFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace ve715 {

// Lines made before construction are skipped, as the index starts at the current count.
LastingLog::LastingLog(const SerialLog &log, QString path, QObject *parent)
    : QObject(parent)
    , m_log(log)
    , m_path(std::move(path))
    , m_nextLine(log.lineCount())
{
    connect(&log, &SerialLog::linesAdded, this, &LastingLog::appendNewLines);
}

LastingLog::~LastingLog()
{
    appendNewLines();
}

QString LastingLog::defaultPath()
{
    return stateFolderPath() + QStringLiteral("/serial.log");
}

void LastingLog::beginProcedure(
    const QString &procedure, const QString &port, const QString &device)
{
    appendNewLines();
    const QString when = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    const QString where
        = device.isEmpty() || device == port ? port : QStringLiteral("%1 (%2)").arg(port, device);
    append(QStringLiteral("=== %1 %2 on %3\n").arg(when, procedure, where).toUtf8());
}

void LastingLog::appendNewLines()
{
    const QStringList lines = m_log.linesFrom(m_nextLine);
    // Moved on before the write, so lines that fail to be written are not tried again.
    m_nextLine = m_log.lineCount();
    if (!lines.isEmpty())
        append((lines.join(u'\n') + u'\n').toUtf8());
}

bool LastingLog::rotateIfFull(qint64 adding)
{
    // The limit itself still fits: 1048000 bytes plus 576 does not rotate, plus 577 does.
    const auto full = [&] {
        const QFileInfo current(m_path);
        return current.exists() && current.size() + adding > RotateAt;
    };
    if (!full())
        return true;
    // Only one program rotates at a time; another one's lines still go in, to the file it finds.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(0) || !full()) // or another program has just rotated it
        return true;
    // Oldest first: .1 moves to .2, then the log to .1; the reverse order would delete .1 before
    // it moved.
    for (int older = KeptFiles - 1; older > 0; --older) {
        const QString to = m_path + u'.' + QString::number(older);
        const QString from = older == 1 ? m_path : m_path + u'.' + QString::number(older - 1);
        QFile::remove(to);
        if (QFile::exists(from) && !QFile::rename(from, to))
            return false;
    }
    return true;
}

QString LastingLog::write(const QByteArray &text)
{
    // A link that is not all the user's own is not followed.
    if (const QString problem = files::foreignLinkProblem(m_path); !problem.isEmpty())
        return problem;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return lastingLogFolderUnmade();
    QFile file(m_path);
    if (!rotateIfFull(text.size()))
        return lastingLogNotRotated();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    // Buffered bytes may fail only at the flush, so both results count.
    if (file.write(text) != text.size() || !file.flush())
        return file.errorString();
    return {};
}

void LastingLog::append(const QByteArray &text)
{
    if (m_path.isEmpty())
        return;
    const QString reason = write(text);
    if (reason.isEmpty() || m_failed)
        return;
    // Set before the signal, so a slot that leads back here cannot raise it twice.
    m_failed = true;
    emit failed(lastingLogFailureText(m_path, reason));
}

} // namespace ve715
