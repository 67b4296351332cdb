#pragma once

// The same-form yardstick's window, from QApplication to the end of its event loop: linked into
// a program of its own, or loaded from a library as the tool loads its window.
int runSameFormWindow(int &argc, char **argv);
