#pragma once

#include "app/MainWindow.h"
#include "editor/ConfigWindow.h"
#include "link/SettingsFile.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FakeTracker.h"
#include "tests/support/ScriptedDialogs.h"

#include <QEventLoop>
#include <QFile>
#include <QScopedValueRollback>
#include <QTest>

#include <memory>

// The main window as the program makes it, on a fake link whose tracker answers in the same
// process, with a fake clock: the window's logic in milliseconds. COM1 is the tracker; the test
// answers the window's dialogs.
struct FakeWindowRig {
    ve715::test::FakeClock clock;
    FakeLink link;
    ScriptedDialogs dialogs;
    std::unique_ptr<ve715::MainWindow> window;
    int programEnded = 0;

    explicit FakeWindowRig(ve715::test::FakeTracker tracker = {})
    {
        QFile::remove(ve715::settingsFilePath());
        QFile::remove(ve715::Preferences::defaultFilePath());
        ve715::test::playTracker(link, tracker);
        window
            = std::make_unique<ve715::MainWindow>(link, clock, dialogs, [this] { ++programEnded; });
        form().setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }

    ve715::ConfigWindow &form() const { return window->form(); }

    // A click on a control of the form; one that starts a procedure returns once every
    // procedure has ended.
    void click(ve715::Control control)
    {
        QTest::mouseClick(form().widget(control), Qt::LeftButton);
        if (!window->procedureRuns())
            return;
        QEventLoop loop;
        QObject::connect(
            window.get(), &ve715::MainWindow::proceduresEnded, &loop, &QEventLoop::quit);
        loop.exec();
    }
};
