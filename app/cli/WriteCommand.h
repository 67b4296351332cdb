#pragma once

#include "app/cli/Command.h"
#include "app/cli/PortEnvironment.h"
#include "app/cli/TrackerOptions.h"

namespace ve715::cli {

// "write": a configuration file, with --set overrides, through Write's checks before the
// port opens; then the handshake, the window's sixteen paced commands and, unless
// --no-verify, the configuration read back on the same link and compared.
class WriteCommand final : public Command {
public:
    explicit WriteCommand(PortEnvironment environment);

    QList<PositionalArgument> positionalArguments() const override;
    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;

private:
    PortEnvironment m_environment;
    TrackerOptions m_tracker;
    QCommandLineOption m_set;
    QCommandLineOption m_noVerify;
};

} // namespace ve715::cli
