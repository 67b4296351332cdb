#pragma once

#include "app/cli/Command.h"
#include "app/cli/PortEnvironment.h"
#include "app/cli/TrackerOptions.h"

namespace ve715::cli {

// "read": the Read exchange, the tracker's configuration saved as a file or printed. No file
// is written when the read fails.
class ReadCommand final : public Command {
public:
    explicit ReadCommand(PortEnvironment environment);

    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;

private:
    PortEnvironment m_environment;
    TrackerOptions m_tracker;
    QCommandLineOption m_output;
};

} // namespace ve715::cli
