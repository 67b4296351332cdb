// The same-form yardstick's window in a library of its own, for same_form_loaded.
#include "SameFormWindow.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int ve715BenchRunSameForm(int &argc, char **argv)
{
    return runSameFormWindow(argc, argv);
}
