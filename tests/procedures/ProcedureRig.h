#pragma once

#include "app/WindowSession.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/SettingsFile.h"
#include "procedures/Session.h"
#include "sim/SimTracker.h"
#include "tests/support/FactoryCommands.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>

// The tool's window and session on one side of a real pseudo-terminal, the simulated
// tracker on the other, both on the test's thread. COM1 is the tracker.
struct ProcedureRig {
    std::unique_ptr<ve715::sim::SimTracker> tracker;
    std::unique_ptr<ve715::ConfigWindow> window;
    std::unique_ptr<ve715::WindowSession> wiring;
    ve715::Session *session = nullptr;
    int programEnded = 0;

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
        window->setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }

    bool ready() const { return tracker->isOpen(); }

    void click(ve715::Control control) const
    {
        QTest::mouseClick(window->widget(control), Qt::LeftButton);
    }

    // Clicks the control once `ms` milliseconds have passed, from inside a running procedure.
    void clickAfter(int ms, ve715::Control control) const
    {
        QTimer::singleShot(ms, window.get(), [this, control] { click(control); });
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
};
