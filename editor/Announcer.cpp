/*
 * Queues texts for a screen reader and says them joined into one, once per pass of the event loop.
 * announce adds a line and starts the timer, whose timeout runs sayPending; announceChange first
 * cuts a status change down to what is new and withdraws queued status lines it replaces.
 */
#include "editor/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegularExpression>

namespace ve715 {

namespace {

QAccessibleInterface *announcers(const QString &, QObject *object)
{
    // Null for other objects lets Qt go on to its other factories.
    auto *announcer = qobject_cast<Announcer *>(object);
    return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

// The text with every number taken out: a prompt that only counts on stays the same.
QString withoutNumbers(const QString &text)
{
    static const QRegularExpression numbers(QStringLiteral("[0-9]+"));
    return QString(text).replace(numbers, QStringLiteral("#"));
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcers);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    m_nextPass.setSingleShot(true);
    m_nextPass.setInterval(0);
    connect(&m_nextPass, &QTimer::timeout, this, &Announcer::sayPending);
}

void Announcer::announce(const QString &text)
{
    // One line, as a reader speaks it: the status line's line breaks become spaces.
    const QString line = text.simplified();
    // A line already waiting is not queued twice.
    if (line.isEmpty() || m_pending.contains(line))
        return;
    m_pending << line;
    m_nextPass.start();
}

void Announcer::announceChange(const QString &before, const QString &after)
{
    const auto announceStatus = [this](const QString &text) {
        // announce may drop the text, so the size tells whether the last line is really this
        // status text.
        const qsizetype pending = m_pending.size();
        announce(text);
        if (m_pending.size() > pending)
            m_pendingStatus << m_pending.last();
    };
    // From "Reading" to "Reading done" only "done" is queued.
    if (!before.isEmpty() && after.startsWith(before)) {
        announceStatus(after.mid(before.size()));
        return;
    }
    for (const QString &unseen : std::as_const(m_pendingStatus))
        m_pending.removeOne(unseen);
    m_pendingStatus.clear();
    // "Attempt 2 of 5" and "Attempt 3 of 5" both become "Attempt # of #", so the second stays
    // unsaid.
    if (after != before && withoutNumbers(after) == withoutNumbers(before))
        return;
    announceStatus(after);
}

void Announcer::sayPending()
{
    const QString text = m_pending.join(u' ');
    m_pending.clear();
    m_pendingStatus.clear();
    if (text.isEmpty())
        return;
    setAccessibleName(text);
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace ve715
