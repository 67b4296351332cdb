#pragma once

#include "app/MainWindow.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/SettingsFile.h"
#include "sim/SimTracker.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>

// The tool's main window on one side of a real pseudo-terminal, the simulated tracker on the
// other, both on the test's thread. COM1 is the tracker. The window starts as the program
// starts it, with no preferences and no recent files.
struct MainWindowRig {
    std::unique_ptr<ve715::sim::SimTracker> tracker;
    std::unique_ptr<ve715::MainWindow> window;
    int programEnded = 0;

    explicit MainWindowRig(ve715::sim::SimOptions options = {})
        : tracker(std::make_unique<ve715::sim::SimTracker>(options))
    {
        QFile::remove(ve715::settingsFilePath());
        QFile::remove(ve715::Preferences::defaultFilePath());
        if (tracker->start())
            ve715::WriteINI(QStringLiteral("Ports"), QStringLiteral("COM1"), tracker->slavePath(),
                ve715::settingsFilePath());
        window = std::make_unique<ve715::MainWindow>([this] { ++programEnded; });
        form().setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }

    bool ready() const { return tracker->isOpen(); }
    ve715::ConfigWindow &form() const { return window->form(); }

    void click(ve715::Control control) const
    {
        QTest::mouseClick(form().widget(control), Qt::LeftButton);
    }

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
};
