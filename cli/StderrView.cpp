#include "cli/StderrView.h"

#include "procedures/StatusTexts.h"

#include <QTextStream>

namespace ve715::cli {
namespace {

// The status line's lines as a user reads them: "\r\n" starts a new one; the blanks at a
// line's end and empty lines show nothing.
QStringList visibleLines(const QString &status)
{
    QStringList lines;
    for (const QString &line : status.split(QStringLiteral("\r\n"))) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == u' ')
            --end;
        if (end > 0)
            lines << line.left(end);
    }
    return lines;
}

// A step under way ends in dots ("Writing ......"); anything else is a result, which stays.
bool isStepUnderWay(const QString &line)
{
    return line.endsWith(QStringLiteral("....."));
}

// Back to the start of the line, which is then rewritten and cleared after the text.
const QString ReturnToLineStart = QStringLiteral("\r");
const QString ClearToLineEnd = QStringLiteral("\x1b[K");

} // namespace

StderrView::StderrView(QTextStream &stream, bool inPlace)
    : m_stream(stream)
    , m_inPlace(inPlace)
{
}

StderrView::~StderrView()
{
    endOpenLine();
    m_stream.flush();
}

void StderrView::printNote(const QString &line)
{
    endOpenLine();
    m_stream << line << u'\n';
    m_stream.flush();
}

void StderrView::setStatusText(const QString &text)
{
    showStatus(text);
}

void StderrView::appendStatusText(const QString &text)
{
    showStatus(m_status + text);
}

// Prints the lines that differ from those shown at the same place before.
void StderrView::showStatus(const QString &text)
{
    m_status = text;
    m_progress.clear();
    if (m_quiet)
        return;
    const QStringList lines = visibleLines(text);
    qsizetype openIndex = m_lineOpen ? m_shownLines.size() - 1 : -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < m_shownLines.size() && m_shownLines[i] == lines[i])
            continue;
        printLine(lines[i], i == openIndex);
        openIndex = i;
    }
    m_shownLines = lines;
}

void StderrView::printLine(const QString &line, bool replacesOpenLine)
{
    if (!m_inPlace) {
        m_stream << line << u'\n';
        m_stream.flush();
        return;
    }
    if (!replacesOpenLine || !isStepUnderWay(m_openLine))
        endOpenLine();
    m_openLine = line;
    renderOpenLine();
}

void StderrView::renderOpenLine()
{
    if (m_lineOpen)
        m_stream << ReturnToLineStart;
    m_stream << m_openLine << m_progress << ClearToLineEnd;
    m_stream.flush();
    m_lineOpen = true;
}

void StderrView::endOpenLine()
{
    if (!m_lineOpen)
        return;
    m_stream << u'\n';
    m_lineOpen = false;
    m_openLine.clear();
}

void StderrView::showProgress(int done, int total)
{
    if (m_quiet) {
        // The prompt the user acts on, as the first attempt shows it.
        const QString prompt = status::attempt(1, total);
        if (!m_promptShown && done == 1 && visibleLines(m_status).contains(prompt)) {
            m_promptShown = true;
            printNote(prompt);
        }
        return;
    }
    const QString count = QStringLiteral("%1/%2").arg(done).arg(total);
    const QString progress = total > 0 && !m_openLine.contains(count)
        ? QStringLiteral("  [%1]").arg(count)
        : QString();
    if (progress == m_progress)
        return;
    m_progress = progress;
    if (m_inPlace && (m_lineOpen || !m_progress.isEmpty()))
        renderOpenLine();
}

QString StderrView::buttonCaption(ProcedureButton button) const
{
    return m_buttons[size_t(button)].caption;
}

void StderrView::setButtonCaption(ProcedureButton button, const QString &caption)
{
    m_buttons[size_t(button)].caption = caption;
}

bool StderrView::isButtonEnabled(ProcedureButton button) const
{
    return m_buttons[size_t(button)].enabled;
}

void StderrView::setButtonEnabled(ProcedureButton button, bool enabled)
{
    m_buttons[size_t(button)].enabled = enabled;
}

} // namespace ve715::cli
