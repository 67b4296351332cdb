// The whole tool in a process of its own, for the tests of leaving it: the main window as the
// program makes it, on a serial port and the system's clock, whose exit ends the process. It
// drives itself, as told by its argument, answers every exit question with Yes (a question
// about saving a modified form with Discard) and prints each question's text ("question:
// TEXT") and each command that the tool sends, in hex, with the time on the tool's clock
// ("sent HEX at MS"). A process that returns from its event loop did not end through the exit
// procedure and says so by its exit code.
#include "app/MainWindow.h"
#include "editor/ConfigWindow.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace ve715;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ve715-config"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    ScriptedDialogs dialogs;
    dialogs.onAsk = [&dialogs](const ScriptedDialogs::Asked &asked) {
        if (asked.ask == ScriptedDialogs::Ask::SaveChanges) {
            dialogs.saveChoices << WindowDialogs::SaveChoice::Discard;
            return;
        }
        std::printf("question: %s\n", qPrintable(asked.text));
        std::fflush(stdout);
        dialogs.yesOrNo << true;
    };
    SerialLink link;
    MainWindow main(link, systemClock(), dialogs, {});
    ConfigWindow &window = main.form();
    main.show();
    int sends = 0;
    QObject::connect(
        &link, &Link::traffic, &window, [&](LinkDirection direction, const QByteArray &bytes) {
            if (direction != LinkDirection::Sent)
                return;
            ++sends;
            std::printf("sent %s at %u\n", bytes.toHex().constData(), unsigned(clockMs()));
            std::fflush(stdout);
        });

    const auto click
        = [&window](Control control) { QTest::mouseClick(window.widget(control), Qt::LeftButton); };
    if (mode == QLatin1String("button")) {
        QTimer::singleShot(100, &window, [&] { click(Control::Exit); });
    } else if (mode == QLatin1String("close")) {
        QTimer::singleShot(100, &window, [&] { main.close(); });
    } else if (mode == QLatin1String("during-write")) {
        // Exit in the pause after the write's third command; the write reads nothing first.
        main.actions().readBeforeWrite->setChecked(false);
        QObject::connect(&link, &Link::traffic, &window, [&](LinkDirection direction) {
            if (direction == LinkDirection::Sent && sends == 3)
                QTimer::singleShot(0, &window, [&] { click(Control::Exit); });
        });
        QTimer::singleShot(100, &window, [&] {
            window.loadDefaults();
            click(Control::WriteConfig);
        });
    } else {
        return 2;
    }
    QApplication::exec();
    return 3;
}
