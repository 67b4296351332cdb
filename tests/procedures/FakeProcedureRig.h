#pragma once

#include "EngineRig.h"
#include "link/SettingsFile.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FakeTracker.h"
#include "tests/support/SettingsFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

// The clock comes before the window's engine, which takes it.
struct FakeClockOwner {
    ve715::test::FakeClock clock;
};

// The window's engine on a fake link that plays the tracker, with the fake clock: for the
// procedures' logic, in milliseconds. The link maps its ports as the serial link does; COM1 is
// the tracker's device, a file of the rig's own, mapped in a settings file of its own.
struct FakeProcedureRig : FakeClockOwner, EngineRig<FakeLink> {
    QTemporaryDir folder;

    explicit FakeProcedureRig(ve715::test::FakeTracker tracker = {})
        : EngineRig(clock)
    {
        QFile::remove(ve715::settingsFilePath());
        link.mapsPorts = true;
        ve715::test::playTracker(link, tracker);
        QFile device(trackerDevice());
        if (device.open(QIODevice::WriteOnly))
            putSettingsFile("[Ports]\r\n" + portLine(1, trackerDevice()));
    }

    // The device behind COM1; another one of the rig's folder for `name`.
    QString trackerDevice(const QString &name = QStringLiteral("tracker")) const
    {
        return folder.filePath(name);
    }
    bool ready() const { return QFile::exists(ve715::settingsFilePath()); }

    // The tracker's commands: all the tool sent.
    const QList<QByteArray> &commandBytes() const { return link.sent; }

    void atCommand(int n, std::function<void()> action) override
    {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&link, &ve715::Link::traffic, engine.get(),
            [this, n, connection, action](ve715::LinkDirection direction, const QByteArray &) {
                if (direction != ve715::LinkDirection::Sent || link.sent.size() < n)
                    return;
                QObject::disconnect(*connection);
                QTimer::singleShot(0, engine.get(), action);
            });
    }
};
