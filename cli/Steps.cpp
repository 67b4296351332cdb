/*
 * Runs asynchronous steps one at a time: each step receives a continuation that calls advance
 * again, and that continuation shares ownership of the Run, which therefore outlives runSteps
 * while a step waits.
 */
#include "cli/Steps.h"

#include "cli/ExitCodes.h"

#include <memory>

namespace ve715::cli {

namespace {

struct Run {
    QList<Step> steps;
    Next last;
    qsizetype next = 0;
};

void advance(const std::shared_ptr<Run> &run, int exitCode)
{
    if (exitCode != exitcode::Done || run->next == run->steps.size()) {
        const Next last = std::move(run->last);
        return last(exitCode);
    }
    const Step step = run->steps.at(run->next++);
    step([run](int code) { advance(run, code); });
}

} // namespace

void runSteps(QList<Step> steps, Next last)
{
    advance(std::make_shared<Run>(Run { std::move(steps), std::move(last) }), exitcode::Done);
}

} // namespace ve715::cli
