/*
 * Collects the program's texts and passes only the latest to the box. setText() stores it and
 * starts a single-shot timer; the timeout, or an event that acts on the text, sends it through
 * TypingLimit.
 */
#include "editor/ProgramText.h"

#include "editor/TypingLimit.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace ve715 {

namespace {

// What lets the user act on the box's text: typing, clicks, input methods, drops, and the
// focus, which may select the whole text.
bool actsOnTheText(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
    case QEvent::InputMethodQuery:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::FocusIn:
        return true;
    default:
        return event->isInputEvent();
    }
}

} // namespace

ProgramText::ProgramText(TypingLimit &limit, QLineEdit *box)
    : QObject(box)
    , m_limit(limit)
    , m_box(box)
{
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &ProgramText::showLatest);
    box->installEventFilter(this);
}

QString ProgramText::text() const
{
    return m_latest ? *m_latest : m_box->text();
}

void ProgramText::setText(const QString &text)
{
    m_latest = text;
    // A running timer is not restarted, so a steady stream of texts cannot put off the display.
    if (m_showTimer.isActive())
        return;
    // The first text waits 0 ms; one set 5 ms after the last display waits 11.
    const qint64 sinceShown = m_sinceShown.isValid() ? m_sinceShown.elapsed() : FrameMs;
    m_showTimer.start(int(std::max<qint64>(0, FrameMs - sinceShown)));
}

bool ProgramText::eventFilter(QObject *watched, QEvent *event)
{
    if (m_latest && actsOnTheText(event))
        showLatest();
    return QObject::eventFilter(watched, event);
}

void ProgramText::showLatest()
{
    m_showTimer.stop();
    if (!m_latest)
        return;
    // Emptied before the box changes, so a setText() called from the box's signals is not lost.
    const QString latest = *std::exchange(m_latest, std::nullopt);
    m_limit.setProgramText(latest);
    m_sinceShown.start();
}

} // namespace ve715
