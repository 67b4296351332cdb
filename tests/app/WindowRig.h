#pragma once

#include "app/MainWindow.h"
#include "editor/ConfigWindow.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>

#include <memory>

// What the main window's rigs share: the window, the answers to its dialogs, and clicks that
// wait for the procedures they start. A rig that gives the window a link of its own resets
// the window before the link goes.
struct WindowRig {
    ScriptedDialogs dialogs;
    std::unique_ptr<ve715::MainWindow> window;
    int programEnded = 0;

    WindowRig() = default;
    WindowRig(const WindowRig &) = delete; // the window's end of the program holds its address
    WindowRig &operator=(const WindowRig &) = delete;

    ve715::ConfigWindow &form() const { return window->form(); }
    // For the tests of the field commands alone: a Write reads nothing first.
    void writeWithoutReadFirst() const { window->actions().readBeforeWrite->setChecked(false); }

    // A click on a control of the form. A test's click that starts a procedure returns once
    // every procedure has ended; one made while the rig waits for them (inside a procedure's
    // wait) returns at once, as a user's click does.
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

    // No procedure holds the link, and both procedure buttons are offered as at rest.
    bool idle() const
    {
        return !window->engine().link().isOpen()
            && form().isControlEnabled(ve715::Control::ReadConfig)
            && form().isControlEnabled(ve715::Control::WriteConfig)
            && form().buttonCaption(ve715::Control::ReadConfig) == QLatin1String("Read Config");
    }

private:
    bool m_settling = false;
};
