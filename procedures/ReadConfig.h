#pragma once

#include "procedures/Outcome.h"
#include "procedures/Procedure.h"

namespace ve715 {

class ReadExchange;
class Settling;
struct EngineParts;

// The window's Read Config into the fields: stores the port settings, runs startLink() and the Read
// exchange of twenty attempts. A stop in the display wait keeps what came.
class ReadConfig final : public Procedure {
    Q_OBJECT

public:
    ReadConfig(EngineParts &parts, QObject *parent);

    void start();
    const ReadOutcome &outcome() const { return m_outcome; }

private:
    void proceed() override { }
    void settled();
    // startLink() could not open the port, or the link closed in the settling wait.
    void notStarted();
    void exchanged();

    EngineParts &m_parts;
    Settling *m_settling;
    ReadExchange *m_exchange;
    ReadOutcome m_outcome;
};

// A complete reply of the device open now, kept as a backup in `outcome`: it counts as the
// backup for this device's next Write.
void keepTrackerBackup(EngineParts &parts, ReadOutcome &outcome);

} // namespace ve715
