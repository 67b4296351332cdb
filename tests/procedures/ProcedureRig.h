#pragma once

#include "app/WindowSession.h"
#include "editor/ConfigWindow.h"
#include "link/Clock.h"
#include "link/IniFile.h"
#include "link/SettingsFile.h"
#include "procedures/Session.h"
#include "sim/SimTracker.h"
#include "tests/support/FactoryCommands.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The tool's window and session on one side of a real pseudo-terminal, the simulated
// tracker on the other, both on the test's thread. COM1 is the tracker.
//
// The tests must hold on a busy machine, where every event comes late by an amount nobody
// knows. So the pauses are checked where the tool makes them, between its sends on its own
// clock (sends); at the tracker they are only loose lower bounds. And whatever a test does
// inside a running procedure follows an event of the exchange (atCommand, onceReceived),
// never the clock.
struct ProcedureRig {
    // A command as the tool sent it, and when on its clock (clockMs).
    struct Sent {
        QByteArray bytes;
        quint32 atMs;
    };

    std::unique_ptr<ve715::sim::SimTracker> tracker;
    std::unique_ptr<ve715::ConfigWindow> window;
    std::unique_ptr<ve715::WindowSession> wiring;
    ve715::Session *session = nullptr;
    int programEnded = 0;
    QList<Sent> sends;

    explicit ProcedureRig(ve715::sim::SimOptions options = {})
        : tracker(std::make_unique<ve715::sim::SimTracker>(options))
    {
        QFile::remove(ve715::settingsFilePath());
        if (tracker->start())
            ve715::WriteINI(QStringLiteral("Ports"), QStringLiteral("COM1"), tracker->slavePath(),
                ve715::settingsFilePath());
        window = std::make_unique<ve715::ConfigWindow>();
        wiring = std::make_unique<ve715::WindowSession>(*window, [this] { ++programEnded; });
        session = &wiring->session();
        QObject::connect(&session->link(), &ve715::SerialLink::traffic, window.get(),
            [this](ve715::LinkDirection direction, const QByteArray &bytes) {
                if (direction == ve715::LinkDirection::Sent)
                    sends.append({ bytes, ve715::clockMs() });
            });
        window->setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }
    ProcedureRig(const ProcedureRig &) = delete; // its connections hold its address
    ProcedureRig &operator=(const ProcedureRig &) = delete;

    bool ready() const { return tracker->isOpen(); }

    void click(ve715::Control control) const
    {
        QTest::mouseClick(window->widget(control), Qt::LeftButton);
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
    void clickAtCommand(int n, ve715::Control control)
    {
        atCommand(n, [this, control] { click(control); });
    }

    // Runs the action in the next pass of the event loop after the first receive notification
    // that the tool has decoded and that leaves `ready` true.
    void onceReceived(std::function<bool()> ready, std::function<void()> action)
    {
        once(&session->link(), &ve715::SerialLink::received, std::move(ready), std::move(action));
    }

    // Clicks the control in the next pass of the event loop. Asked for before a click that
    // starts a procedure, it lands inside that procedure's first wait.
    void clickInTheFirstWait(ve715::Control control) const
    {
        QTimer::singleShot(0, window.get(), [this, control] { click(control); });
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

    bool idle() const
    {
        return !session->link().isOpen() && window->isControlEnabled(ve715::Control::ReadConfig)
            && window->isControlEnabled(ve715::Control::WriteConfig)
            && window->buttonCaption(ve715::Control::ReadConfig) == QLatin1String("Read Config");
    }

private:
    template <typename Sender, typename Signal>
    void once(
        Sender *sender, Signal signal, std::function<bool()> ready, std::function<void()> action)
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(sender, signal, window.get(), [=, this] {
            if (!ready())
                return;
            QObject::disconnect(*connection);
            QTimer::singleShot(0, window.get(), action);
        });
    }
};
