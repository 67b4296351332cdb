#include "app/CommandLine.h"
#include "app/WindowLibrary.h"

// The program links no Qt Widgets and no Qt Gui: a command runs on Qt Core and Qt SerialPort
// alone, and the window comes from its own library, loaded only when no command is given.
int main(int argc, char *argv[])
{
    const auto decided = ve715::handleCommandLine(argc, argv);
    if (const int *status = std::get_if<int>(&decided))
        return *status;
    return ve715::runWindowLibrary(argc, argv, std::get<ve715::WindowStart>(decided));
}
