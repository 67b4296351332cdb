#pragma once

#include "link/SettingsFile.h"
#include "tests/app/WindowRig.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FakeTracker.h"

#include <QFile>

#include <functional>
#include <memory>

// The main window as the program makes it, on a fake link whose tracker answers in the same
// process, with a fake clock: the window's logic in milliseconds. COM1 is the tracker; the test
// answers the window's dialogs.
struct FakeWindowRig : WindowRig {
    ve715::test::FakeClock clock;
    FakeLink link;

    explicit FakeWindowRig(ve715::test::FakeTracker tracker = {})
    {
        QFile::remove(ve715::settingsFilePath());
        QFile::remove(ve715::Preferences::defaultFilePath());
        ve715::test::playTracker(link, tracker);
        window
            = std::make_unique<ve715::MainWindow>(link, clock, dialogs, [this] { ++programEnded; });
        form().setText(ve715::Control::PortName, QStringLiteral("COM1"));
    }
    ~FakeWindowRig() { window.reset(); }

    // Runs the action once the tool has sent its n-th command (counting from 1), in the next
    // pass of the event loop: inside the procedure's wait after that command.
    void afterSend(int n, std::function<void()> action)
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&link, &ve715::Link::traffic, window.get(),
            [this, n, connection, action = std::move(action)](ve715::LinkDirection direction) {
                if (direction != ve715::LinkDirection::Sent || link.sent.size() < n)
                    return;
                QObject::disconnect(*connection);
                QTimer::singleShot(0, window.get(), action);
            });
    }
};
