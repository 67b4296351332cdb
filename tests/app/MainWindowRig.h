#pragma once

#include "app/MainWindow.h"
#include "editor/ConfigWindow.h"
#include "link/SerialLink.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TrackerRig.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QFile>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>

#include <memory>

// The tool's main window, as the program makes it, on the tool's side of the pseudo-terminal;
// COM1 is the tracker. The window starts as the program starts it, with no preferences and no
// recent files; the test answers its dialogs.
struct MainWindowRig : TrackerRig {
    ScriptedDialogs dialogs;
    ve715::SerialLink link;
    std::unique_ptr<ve715::MainWindow> window;
    int programEnded = 0;

    explicit MainWindowRig(ve715::sim::SimOptions options = {})
        : TrackerRig(options)
    {
        QFile::remove(ve715::Preferences::defaultFilePath());
        remakeWindow();
    }

    // A window in place of the first, as another start of the program would make it.
    void remakeWindow()
    {
        window.reset();
        window = std::make_unique<ve715::MainWindow>(
            link, ve715::systemClock(), dialogs, [this] { ++programEnded; });
        watch(link, window.get());
        form().setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }

    ve715::ConfigWindow &form() const { return window->form(); }
    // For the tests of the field commands alone: a Write reads nothing first.
    void writeWithoutReadFirst() const { window->actions().readBeforeWrite->setChecked(false); }
    ve715::Engine &engine() const { return window->engine(); }

    // A click on a control of the form. A test's click that starts a procedure returns once
    // every procedure has ended; one made while the rig waits for them (inside a procedure's
    // wait, as atCommand() makes them) returns at once, as a user's click does.
    void click(ve715::Control control)
    {
        QTest::mouseClick(form().widget(control), Qt::LeftButton);
        settle();
    }
    // Runs the event loop until no procedure of the window runs; nothing while it does so
    // already.
    void settle()
    {
        if (!window->procedureRuns() || m_settling)
            return;
        const QScopedValueRollback settling(m_settling, true);
        QEventLoop loop;
        QObject::connect(
            window.get(), &ve715::MainWindow::proceduresEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void clickAtCommand(int n, ve715::Control control)
    {
        atCommand(n, [this, control] { click(control); });
    }
    void clickInTheFirstWait(ve715::Control control)
    {
        inTheFirstWait([this, control] { click(control); });
    }

    bool m_settling = false;

    bool idle() const
    {
        return !window->engine().link().isOpen()
            && form().isControlEnabled(ve715::Control::ReadConfig)
            && form().isControlEnabled(ve715::Control::WriteConfig)
            && form().buttonCaption(ve715::Control::ReadConfig) == QLatin1String("Read Config");
    }
};
