#pragma once

#include "link/SerialLink.h"
#include "tests/app/WindowRig.h"
#include "tests/support/TrackerRig.h"

#include <QAbstractButton>
#include <QFile>

// The tool's main window, as the program makes it, on the tool's side of the pseudo-terminal;
// COM1 is the tracker. The window starts as the program starts it, with no preferences and no
// recent files; the test answers its dialogs.
struct MainWindowRig : TrackerRig, WindowRig {
    ve715::SerialLink link;

    explicit MainWindowRig(ve715::sim::SimOptions options = {})
        : TrackerRig(options)
    {
        QFile::remove(ve715::Preferences::defaultFilePath());
        remakeWindow();
    }
    ~MainWindowRig() { window.reset(); }

    // A window in place of the first, as another start of the program would make it.
    void remakeWindow()
    {
        window.reset();
        window = std::make_unique<ve715::MainWindow>(
            link, ve715::systemClock(), dialogs, [this] { ++programEnded; });
        watch(link, window.get());
        form().setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }

    ve715::Engine &engine() const { return window->engine(); }

    void clickAtCommand(int n, ve715::Control control)
    {
        atCommand(n, [this, control] { click(control); });
    }
    void clickInTheFirstWait(ve715::Control control)
    {
        inTheFirstWait([this, control] { click(control); });
    }
};
