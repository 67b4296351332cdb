#pragma once

#include "link/Clock.h"
#include "link/IniFile.h"
#include "link/Link.h"
#include "link/SettingsFile.h"
#include "sim/SimTracker.h"
#include "tests/support/QuietFor.h"

#include <QFile>
#include <QList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The simulated tracker on one side of a real pseudo-terminal, mapped as COM1 in a settings
// file of its own, and the tool's link on the other, both on the test's thread; the base of
// the procedure and main-window rigs.
//
// The tests must hold on a busy machine, where every event comes late by an amount nobody
// knows. So the pauses are checked where the tool makes them, between its sends on its own
// clock (sends); at the tracker they are only loose lower bounds. And whatever a test does
// inside a running procedure follows an event of the exchange (atCommand, onceReceived),
// never the clock. Nothing is compared inside those actions: they note what they see, and the
// test compares it once the procedure has ended.
struct TrackerRig {
    // A command as the tool sent it, and when on its clock (clockMs).
    struct Sent {
        QByteArray bytes;
        quint32 atMs;
    };

    std::unique_ptr<ve715::sim::SimTracker> tracker;
    QList<Sent> sends;

    explicit TrackerRig(ve715::sim::SimOptions options)
        : tracker(std::make_unique<ve715::sim::SimTracker>(options))
    {
        QFile::remove(ve715::settingsFilePath());
        if (tracker->start())
            ve715::writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM1"),
                tracker->slavePath(), ve715::settingsFilePath());
    }
    TrackerRig(const TrackerRig &) = delete; // its connections hold its address
    TrackerRig &operator=(const TrackerRig &) = delete;

    bool ready() const { return tracker->isOpen(); }

    // The tool's link, once the rig has made it, and the object its hooks live with.
    void watch(ve715::Link &link, QObject *context)
    {
        m_link = &link;
        m_context = context;
        QObject::connect(&link, &ve715::Link::traffic, context,
            [this](ve715::LinkDirection direction, const QByteArray &bytes) {
                if (direction == ve715::LinkDirection::Sent)
                    sends.append({ bytes, ve715::clockMs() });
            });
    }

    // Runs the action once the tracker has received its n-th command (counting from 1), in
    // the next pass of the event loop: inside the procedure's wait after that command rather
    // than inside the tracker's handling of it.
    void atCommand(int n, std::function<void()> action)
    {
        once(
            tracker.get(), &ve715::sim::SimTracker::commandReceived,
            [this, n] { return tracker->commands().size() >= n; }, std::move(action));
    }

    // Runs the action in the next pass of the event loop after the first receive notification
    // that the tool has decoded and that leaves `ready` true.
    void onceReceived(std::function<bool()> ready, std::function<void()> action)
    {
        once(m_link, &ve715::Link::received, std::move(ready), std::move(action));
    }

    // Runs the action in the next pass of the event loop. Asked for before a click that starts
    // a procedure, it lands inside that procedure's first wait.
    void inTheFirstWait(std::function<void()> action) const
    {
        QTimer::singleShot(0, m_context, std::move(action));
    }

    // The gaps between the tool's sends, on its clock.
    QList<quint32> sendGaps() const
    {
        QList<quint32> gaps;
        for (qsizetype i = 1; i < sends.size(); ++i)
            gaps.append(sends[i].atMs - sends[i - 1].atMs);
        return gaps;
    }
    // The gaps between the commands' first bytes at the tracker, on its clock.
    QList<qint64> arrivalGaps() const
    {
        QList<qint64> gaps;
        const auto &received = tracker->commands();
        for (qsizetype i = 1; i < received.size(); ++i)
            gaps.append(received[i].firstByteMs - received[i - 1].firstByteMs);
        return gaps;
    }

    QList<QByteArray> commandBytes() const
    {
        QList<QByteArray> bytes;
        for (const auto &command : tracker->commands())
            bytes.append(command.bytes);
        return bytes;
    }

private:
    template <typename Sender, typename Signal>
    void once(
        Sender *sender, Signal signal, std::function<bool()> ready, std::function<void()> action)
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(sender, signal, m_context, [=, this] {
            if (!ready())
                return;
            QObject::disconnect(*connection);
            QTimer::singleShot(0, m_context, action);
        });
    }

    ve715::Link *m_link = nullptr;
    QObject *m_context = nullptr;
};
