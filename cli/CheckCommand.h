#pragma once

#include "cli/FileCommand.h"

namespace ve715::cli {

// "check": Write's checks on a configuration file, with no tracker: every value Write would
// refuse, named (exit code 5), or that Write takes them all. For files kept in version control.
class CheckCommand final : public FileCommand {
public:
    CheckCommand();

    QList<QCommandLineOption> options() const override;

private:
    int executeWithFile(const QCommandLineParser &parser, const FileArgument &file) override;
};

} // namespace ve715::cli
