#pragma once

#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "link/Clock.h"
#include "link/StateFolder.h"
#include "procedures/Engine.h"
#include "procedures/WindowEnds.h"
#include "tests/support/MemoryView.h"
#include "tests/support/RunToEnd.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

// The backups kept so far.
inline QStringList backupFiles()
{
    return QDir(ve715::backupFolderPath()).entryList({ QStringLiteral("*.ve715") }, QDir::Files);
}

// The buttons and the port box of the window, as the rig presses and fills them.
enum class Control { ReadConfig, WriteConfig, Exit, LoadDefault, PortName };

// The engine on a link of type LinkType, with the fields and view of a window in memory,
// driven as the main window drives it: the Read button stops a running read or starts one,
// each end text comes from the window's own mapping of the outcome, a disabled button starts
// nothing. COM1 is the tracker. A click that starts a procedure returns once it has ended (the
// test runs the event loop meanwhile). What the tracker has received is the rig's to say
// (atCommand).
template <typename LinkType> struct EngineRig {
    // What the window would show: its fields and its status line, port and buttons.
    struct Form {
        ve715::FieldRecord fields;
        MemoryView view;

        QString statusText() const { return view.status; }
        void setStatusText(const QString &text) { view.status = text; }
        QString text(ve715::Field field) const { return fields.text(field); }
        void setText(ve715::Field field, const QString &text) { fields.setText(field, text); }
        QString text(Control) const { return view.port; } // PortName
        void setText(Control, const QString &text) { view.port = text; }
        ve715::CheckValue checkValue(ve715::Field field) const { return fields.checkValue(field); }
        void setCheckValue(ve715::Field field, ve715::CheckValue value)
        {
            fields.setCheckValue(field, value);
        }
        bool isEnabled(ve715::Field field) const { return fields.isEnabled(field); }
        QString versionText() const { return fields.versionText(); }
        bool isControlEnabled(Control control) const { return view.enabled[button(control)]; }
        void setControlEnabled(Control control, bool on) { view.enabled[button(control)] = on; }
        QString buttonCaption(Control control) const { return view.captions[button(control)]; }
        static int button(Control control) { return control == Control::WriteConfig ? 1 : 0; }
    };

    std::unique_ptr<Form> window = std::make_unique<Form>();
    LinkType link;
    int programEnded = 0;
    ve715::ReadOutcome lastRead; // of the latest Read Config that ended
    std::unique_ptr<ve715::Engine> engine;
    ve715::Engine *session = nullptr;

    explicit EngineRig(ve715::Clock &clock)
        : engine(std::make_unique<ve715::Engine>(
            link, clock, window->fields, window->view, [this] { ++programEnded; }))
        , session(engine.get())
    {
        window->view.port = QStringLiteral("COM1");
        window->view.answer = true;
        // The write tests see the field commands alone; the Read before a Write has tests of
        // its own that turn it on.
        engine->setReadBeforeWrite(false);
    }
    virtual ~EngineRig() = default;
    EngineRig(const EngineRig &) = delete; // its connections hold its address
    EngineRig &operator=(const EngineRig &) = delete;

    // Runs the action once the tracker has received its n-th command (counting from 1), in
    // the next pass of the event loop: inside the procedure's wait after that command.
    virtual void atCommand(int n, std::function<void()> action) = 0;

    // A click on the control, as the main window takes it.
    void click(Control control)
    {
        switch (control) {
        case Control::ReadConfig:
            if (!window->isControlEnabled(control))
                return;
            if (link.isOpen())
                engine->stop();
            else
                runToEnd<ve715::ReadOutcome>([this](auto done) { engine->readConfig(done); },
                    [this](const ve715::ReadOutcome &outcome) { showReadEnd(outcome); });
            return;
        case Control::WriteConfig:
            if (window->isControlEnabled(control))
                runToEnd<ve715::Outcome>([this](auto done) { engine->writeConfig(done); },
                    [this](const ve715::Outcome &outcome) {
                        ve715::showWriteEnd(window->view, outcome);
                    });
            return;
        case Control::Exit:
            runToEnd<ve715::Outcome>([this](auto done) { engine->exit(done); });
            return;
        case Control::LoadDefault:
            loadDefault();
            return;
        case Control::PortName:
            return;
        }
    }
    void showReadEnd(ve715::ReadOutcome outcome)
    {
        ve715::showReadEnd(window->view, link, outcome);
        lastRead = std::move(outcome);
    }
    // Load Default: the factory values, and both procedure buttons once no procedure holds them.
    void loadDefault()
    {
        ve715::loadFactoryValues(window->fields);
        engine->defaultsLoaded();
    }
    // A close request that the window has refused.
    void closeRequest()
    {
        runToEnd<ve715::Outcome>([this](auto done) { engine->closeRequested(done); });
    }

    // Starts an operation of the engine and runs the event loop until it has ended: its
    // outcome, or a Superseded one when it did not end.
    template <typename Outcome, typename Start> static Outcome ended(Start start)
    {
        if (std::optional<Outcome> outcome = ve715::test::runToEnd<Outcome>(std::move(start)))
            return *outcome;
        Outcome none;
        none.kind = Outcome::Kind::Superseded;
        return none;
    }

    // Starts an operation of the engine and runs the event loop until it has ended, handing
    // its outcome to `ended` as it ends.
    template <typename Outcome, typename Start>
    static void runToEnd(Start start, std::function<void(const Outcome &)> ended = {})
    {
        const std::optional<Outcome> outcome
            = ve715::test::runToEnd<Outcome>([&start, ended](ve715::Engine::Done<Outcome> done) {
                  start([done, ended](const Outcome &outcome) {
                      if (ended)
                          ended(outcome);
                      done(outcome);
                  });
              });
        QVERIFY2(outcome, "The procedure did not end.");
    }

    // The Read before a Write on, as the window has it, and no backup kept yet.
    void readBeforeWrite()
    {
        QDir(ve715::backupFolderPath()).removeRecursively();
        engine->setReadBeforeWrite(true);
    }

    void clickAtCommand(int n, Control control)
    {
        atCommand(n, [this, control] { click(control); });
    }

    bool idle() const
    {
        return !link.isOpen() && window->isControlEnabled(Control::ReadConfig)
            && window->isControlEnabled(Control::WriteConfig)
            && window->buttonCaption(Control::ReadConfig) == QLatin1String("Read Config");
    }
};
