#pragma once

#include "cli/TrackerCommand.h"

namespace ve715::cli {

// "write": a configuration file, with --set overrides, through Write's checks before the
// port opens; then the handshake, unless --no-backup the tracker's configuration read and kept
// as a backup (the fields of --keep, and with --keep-missing those the file lacks, taken from it
// and checked again), the window's sixteen
// paced commands and, unless --no-verify, the configuration read back on the same link and
// compared.
class WriteCommand final : public TrackerCommand {
public:
    WriteCommand(PortEnvironment environment, LinkSource linkSource = LinkSource::serialPort());

    QList<PositionalArgument> positionalArguments() const override;
    void start(const QStringList &arguments, const Finished &finished) override;

private:
    QStringList repeatableOptions() const override
    {
        return { QStringLiteral("set"), QStringLiteral("keep") };
    }
    QList<QCommandLineOption> ownOptions() const override
    {
        return { m_set, m_keep, m_keepMissing, m_noBackup, m_noVerify };
    }

    QCommandLineOption m_set;
    QCommandLineOption m_keep;
    QCommandLineOption m_keepMissing;
    QCommandLineOption m_noBackup;
    QCommandLineOption m_noVerify;
};

} // namespace ve715::cli
