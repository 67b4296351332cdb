#pragma once

#include "cli/TrackerCommand.h"

namespace ve715::cli {

// "read": the Read exchange, the tracker's configuration saved as a file or printed. No file
// is written when the read fails.
class ReadCommand final : public TrackerCommand {
public:
    ReadCommand(PortEnvironment environment, LinkSource linkSource = LinkSource::serialPort());

    void start(const QStringList &arguments, const Finished &finished) override;

private:
    QList<QCommandLineOption> ownOptions() const override { return { m_output }; }

    QCommandLineOption m_output;
};

} // namespace ve715::cli
