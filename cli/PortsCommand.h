#pragma once

#include "cli/Command.h"
#include "link/PortRows.h"

#include <QList>
#include <QStringList>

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

// The table's lines as "ports" prints them, the header first; the Ports window shows the same.
QList<QStringList> portTableLines(const QList<PortRow> &rows);
// What the states in the table mean, once for each state that needs a word.
QStringList portTableNotes(const QList<PortRow> &rows);

} // namespace ve715::cli
