#pragma once

#include "link/Link.h"
#include "procedures/Outcome.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRun.h"

namespace ve715 {

class FieldValues;
class ReadExchange;
class Settling;
struct EngineParts;

// Verify: the Read exchange on the port Write would use (after a Read or Write the link's own
// device, otherwise PortName's), with the tracker's lines decoded into a record of its own,
// compared with `intended`. Needs the complete reply; changes neither the fields nor the
// settings file, the procedure buttons included, and leaves the link's configuration as it
// found it.
class Verify final : public Procedure {
    Q_OBJECT

public:
    Verify(EngineParts &parts, QObject *parent);

    void start(const FieldValues &intended);
    const VerifyOutcome &outcome() const { return m_outcome; }

private:
    void proceed() override { }
    void settled();
    void notOpened();
    void exchanged();
    void wrapUp() override;

    EngineParts &m_parts;
    Settling *m_settling;
    ReadExchange *m_exchange;
    const FieldValues *m_intended = nullptr;
    ProcedureRun::Buttons m_buttonsBefore {};
    bool m_configuredBefore = false;
    Link::Configuration m_configurationFound;
    VerifyOutcome m_outcome;
};

} // namespace ve715
