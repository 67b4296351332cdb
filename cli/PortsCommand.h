#pragma once

#include "cli/Command.h"
#include "cli/PortEnvironment.h"

namespace ve715::cli {

// "ports": each COM number that maps to a device now, with the device, its USB adapter's
// description and whether it opens or another program holds it.
class PortsCommand final : public Command {
public:
    explicit PortsCommand(PortEnvironment environment);

    QList<QCommandLineOption> options() const override;

    int execute(const QStringList &arguments) override;

private:
    PortEnvironment m_environment;
};

} // namespace ve715::cli
