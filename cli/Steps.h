#pragma once

#include <QList>

#include <functional>

namespace ve715::cli {

// A tracker command's steps, one after the other, each ending in the event loop with the exit
// code to end with, 0 to go on.
using Next = std::function<void(int exitCode)>;
using Step = std::function<void(const Next &next)>;

// Runs the steps in turn while each ends with 0; then `last` with the exit code that ended
// them, 0 after all of them.
void runSteps(QList<Step> steps, Next last);

} // namespace ve715::cli
