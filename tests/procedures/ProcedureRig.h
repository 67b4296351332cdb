#pragma once

#include "EngineRig.h"
#include "link/SerialLink.h"
#include "tests/support/TrackerRig.h"

// The window's engine on the tool's side of the pseudo-terminal, with the simulated tracker on
// the other and the real clock: for the bytes on the line and the waits between them.
struct ProcedureRig : TrackerRig, EngineRig<ve715::SerialLink> {
    explicit ProcedureRig(ve715::sim::SimOptions options = {})
        : TrackerRig(options)
        , EngineRig(ve715::systemClock())
    {
        watch(link, engine.get());
    }

    void atCommand(int n, std::function<void()> action) override
    {
        TrackerRig::atCommand(n, std::move(action));
    }
};
