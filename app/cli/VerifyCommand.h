#pragma once

#include "app/cli/Command.h"
#include "app/cli/PortEnvironment.h"
#include "app/cli/TrackerOptions.h"

namespace ve715::cli {

// "verify": the Read exchange, and the tracker's configuration compared with a file's as
// Write would send it; the fields that differ are listed with both values.
class VerifyCommand final : public Command {
public:
    explicit VerifyCommand(PortEnvironment environment);

    QList<PositionalArgument> positionalArguments() const override;
    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;

private:
    PortEnvironment m_environment;
    TrackerOptions m_tracker;
};

} // namespace ve715::cli
