// The same-form yardstick loaded as the tool loads its window: a program that links Qt Core and
// Qt SerialPort only loads the window's library, with Qt Widgets and Qt Gui, through QLibrary.
// Against it the tool's map time is what the tool does beyond its form, without the cost of
// that way of loading, which the plain yardstick does not pay.
#include <QFileInfo>
#include <QLibrary>
#include <QSerialPort>

#include <cstdio>

int main(int argc, char *argv[])
{
    // As the tool's program does, it links the serial port's library too.
    [[maybe_unused]] const auto serialPortStaticMetaObject = &QSerialPort::staticMetaObject;
    QLibrary library(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath()
        + QStringLiteral("/ve715-bench-same-form"));
    using Run = int (*)(int &, char **);
    const auto run = reinterpret_cast<Run>(library.resolve("ve715BenchRunSameForm"));
    if (!run) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 1;
    }
    return run(argc, argv);
}
