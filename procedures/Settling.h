#pragma once

#include "procedures/Procedure.h"

namespace ve715 {

class Link;
class ProcedureView;

// startLink()'s last step on a link it has just opened: 200 ms for the tracker's first bytes, which
// are then dropped. Not settled when the link closed in the wait (a stop, or the device went
// away, which the status line then says).
class Settling final : public Procedure {
    Q_OBJECT

public:
    Settling(Clock &clock, ProcedureView &view, Link &link, QObject *parent);

    void start();
    bool settled() const { return m_settled; }

private:
    void proceed() override;

    ProcedureView &m_view;
    Link &m_link;
    bool m_settled = false;
};

} // namespace ve715
