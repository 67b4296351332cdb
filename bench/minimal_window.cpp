// The least the tool's window could cost: a Qt Widgets main window with a menu bar and a
// 345x545 central widget, the yardstick for the tool's start-up to its mapped window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    auto *central = new QWidget(&window);
    central->setFixedSize(345, 545);
    window.setCentralWidget(central);
    window.show();
    return QApplication::exec();
}
