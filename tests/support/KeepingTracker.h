#pragma once

#include "sim/TrackerConfig.h"
#include "tests/support/FakeLink.h"

#include <memory>

namespace ve715::test {

// Makes the link answer as a tracker that keeps what it is written, from the factory values:
// "SETUP OK" to a setup request, OK to each field command, which changes what the display
// request shows from then on, and nothing to the exit request. Its includer links ve715sim.
inline void playKeepingTracker(FakeLink &link)
{
    using sim::TrackerConfig;
    auto config = std::make_shared<TrackerConfig>();
    link.answer = [config](const QByteArray &sent) -> QByteArray {
        if (sent == "@SETUP")
            return "SETUP OK\r\n";
        if (sent == "@DISP") {
            QByteArray lines = "00:VE715 V1.3\r\n";
            for (const int field : TrackerConfig::fieldNumbers())
                lines += TrackerConfig::fieldDigits(field) + ':' + config->value(field) + "\r\n";
            return lines;
        }
        const int field = TrackerConfig::fieldNumber(sent.mid(1, 2));
        if (!sent.startsWith('@') || !TrackerConfig::isFieldNumber(field))
            return {};
        config->applyCommand(field, sent.mid(3));
        return "OK\r\n";
    };
}

} // namespace ve715::test
