// The same-form yardstick as one program, Qt Widgets linked at its start.
#include "SameFormWindow.h"

int main(int argc, char *argv[])
{
    return runSameFormWindow(argc, argv);
}
