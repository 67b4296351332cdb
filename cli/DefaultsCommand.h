#pragma once

#include "cli/Command.h"

namespace ve715::cli {

// "defaults": the tracker's factory values, as Load Default sets them, as a configuration file.
class DefaultsCommand final : public Command {
public:
    DefaultsCommand();

    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;

private:
    QCommandLineOption m_output;
};

} // namespace ve715::cli
