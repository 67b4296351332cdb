#pragma once

#include "cli/TrackerCommand.h"

namespace ve715::cli {

// "verify": the Read exchange, and the tracker's configuration compared with a file's as
// Write would send it; the fields that differ are listed with both values.
class VerifyCommand final : public TrackerCommand {
public:
    explicit VerifyCommand(PortEnvironment environment);

    QList<PositionalArgument> positionalArguments() const override;
    int execute(const QStringList &arguments) override;

private:
    QList<QCommandLineOption> ownOptions() const override;
};

} // namespace ve715::cli
