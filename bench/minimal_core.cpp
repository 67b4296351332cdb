// The least a command of the tool could cost: a QCoreApplication that prints one line and
// ends, the yardstick for the start-up of a command that needs no window.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << QCoreApplication::applicationName() << '\n';
    return 0;
}
