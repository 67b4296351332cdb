#pragma once

#include "cli/Command.h"

namespace ve715::cli {

// "position": the Virtual GPS text of a position, for scripts:
//   ve715-config position 30.5833N 114.2833E --symbol /r --phg 1010
//   !3035.00N/11417.00ErPHG1010
class PositionCommand final : public Command {
public:
    PositionCommand();

    QList<PositionalArgument> positionalArguments() const override;
    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;

private:
    QCommandLineOption m_symbol;
    QCommandLineOption m_phg;
    QCommandLineOption m_comment;
    QCommandLineOption m_messaging;
    QCommandLineOption m_ambiguity;
};

} // namespace ve715::cli
