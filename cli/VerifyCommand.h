#pragma once

#include "cli/TrackerCommand.h"

namespace ve715::cli {

// "verify": the Read exchange, and the tracker's configuration compared with a file's as
// Write would send it; the fields that differ are listed with both values.
class VerifyCommand final : public TrackerCommand {
public:
    VerifyCommand(PortEnvironment environment, LinkSource linkSource = LinkSource::serialPort());

    QList<PositionalArgument> positionalArguments() const override;
    void start(const QStringList &arguments, const Finished &finished) override;

private:
    QList<QCommandLineOption> ownOptions() const override;
};

} // namespace ve715::cli
