#pragma once

#include "procedures/Procedure.h"

namespace ve715 {

class Link;

// The exit request, twice, each after 200 ms, while the link is open; the requests sent.
class ExitRequests final : public Procedure {
    Q_OBJECT

public:
    ExitRequests(Clock &clock, Link &link, QObject *parent);

    void start();
    int sent() const { return m_sent; }

private:
    void proceed() override;

    Link &m_link;
    int m_requests = 0;
    int m_sent = 0;
};

} // namespace ve715
