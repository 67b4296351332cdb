#pragma once

#include "cli/TrackerCommand.h"

namespace ve715::cli {

// "write": a configuration file, with --set overrides, through Write's checks before the
// port opens; then the handshake, the window's sixteen paced commands and, unless
// --no-verify, the configuration read back on the same link and compared.
class WriteCommand final : public TrackerCommand {
public:
    explicit WriteCommand(PortEnvironment environment);

    QList<PositionalArgument> positionalArguments() const override;
    int execute(const QStringList &arguments) override;

private:
    QList<QCommandLineOption> ownOptions() const override { return { m_set, m_noVerify }; }

    QCommandLineOption m_set;
    QCommandLineOption m_noVerify;
};

} // namespace ve715::cli
