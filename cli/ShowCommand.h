#pragma once

#include "cli/FileCommand.h"

namespace ve715::cli {

// "show": a configuration file's fields as a two-column table under their captions in the
// window, each value that Write would refuse marked with the reason.
class ShowCommand final : public FileCommand {
public:
    ShowCommand();

    QList<QCommandLineOption> options() const override;

private:
    int executeWithFile(const QCommandLineParser &parser, const FileArgument &file) override;
};

} // namespace ve715::cli
