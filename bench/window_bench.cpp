// The main window: opening and applying a configuration file, and how long the window takes
// to be mapped against the form alone, as the tool showed it before the main window, with the
// translation of the environment's language installed first.
#include "BenchEnvironment.h"
#include "FormWithEngine.h"
#include "app/MainWindow.h"
#include "editor/ConfigWindow.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "files/Languages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Two files that differ in every text, so that each open replaces the whole form.
double medianOpenMs(int rounds)
{
    QTemporaryDir folder;
    ve715::FieldRecord fields;
    ve715::loadFactoryValues(fields);
    const QString factory = folder.filePath(QStringLiteral("factory.ve715"));
    fields.setCheckValue(ve715::Field::VirtualGps, ve715::CheckValue::Checked);
    fields.setText(ve715::Field::StatusText, QStringLiteral("Grüße 你好"));
    const QString other = folder.filePath(QStringLiteral("other.ve715"));
    if (!writeFile(other, ve715::configBytes(fields, QStringLiteral("VE715 V1.3"))))
        return -1;
    ve715::loadFactoryValues(fields);
    if (!writeFile(factory, ve715::configBytes(fields, QString())))
        return -1;

    ve715::MainWindow window([] {});
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!window.openFile(i % 2 ? factory : other))
            return -1;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// From construction until the window system has mapped the window.
double mappedMs(const std::function<QWidget *()> &create)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window(create());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The form with the engine behind it, as the program showed it before the main window.
class FormAlone : public ve715::ConfigWindow {
public:
    FormAlone()
        : m_engine(*this)
    {
    }

private:
    FormWithEngine m_engine;
};

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);
    // As the program does before its first text, in the language the environment asks for.
    QElapsedTimer translationTimer;
    translationTimer.start();
    const QString language
        = ve715::installTranslations({ QStringLiteral(VE715_TRANSLATIONS_BUILT) });
    std::printf("Translations installed: %.3f ms (%s)\n",
        double(translationTimer.nsecsElapsed()) / 1e6,
        language.isEmpty() ? "English, none needed" : qPrintable(language));

    constexpr int OpenRounds = 200;
    std::printf("Open and apply a configuration file: median %.3f ms (%d rounds)\n",
        medianOpenMs(OpenRounds), OpenRounds);

    constexpr int MapRounds = 41;
    const auto formAlone = [] { return new FormAlone; };
    const auto mainWindow = [] { return new ve715::MainWindow([] {}); };
    // One of each first, so that neither pays for the first window's set-up alone; then in
    // turns, so that a change of the machine's load falls on both alike.
    mappedMs(formAlone);
    mappedMs(mainWindow);
    std::vector<double> formTimes;
    std::vector<double> mainTimes;
    for (int i = 0; i < MapRounds; ++i) {
        formTimes.push_back(mappedMs(formAlone));
        mainTimes.push_back(mappedMs(mainWindow));
    }
    const double form = median(formTimes);
    const double main = median(mainTimes);
    std::printf(
        "Mapped on %s: the form alone %.2f ms, the main window %.2f ms, %.2fx (%d rounds)\n",
        qPrintable(QGuiApplication::platformName()), form, main, main / form, MapRounds);
    return 0;
}
