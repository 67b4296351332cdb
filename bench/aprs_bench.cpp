// The symbol picker and the form's start: how long Edit > Choose Symbol… takes to show its
// grid of pictures, reading the pictures' file the first time, and whether the form's start
// reads them at all (it must not) or pays for the symbol hints.
#include "aprs/FieldSymbols.h"
#include "aprs/SymbolPictures.h"
#include "editor/ConfigWindow.h"
#include "editor/SymbolArt.h"
#include "editor/SymbolPicker.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// From the action until the picker is mapped and painted; cold reads the pictures' file anew.
double pickerMs(QWidget &parent, bool cold)
{
    if (cold)
        ve715::useSymbolPicturesFile(ve715::aprs::defaultSymbolPicturesPath());
    QElapsedTimer timer;
    timer.start();
    auto picker = std::make_unique<ve715::SymbolPicker>(
        ve715::aprs::Symbol { u'/', u'>' }, QStringLiteral("Note"), &parent);
    picker->open();
    if (!QTest::qWaitForWindowExposed(picker.get()))
        return -1;
    // Every item painted, as the first frame shows them.
    (void)picker->grab();
    return elapsedMs(timer);
}

// The form from construction until it is mapped.
double formMs(bool &picturesRead)
{
    QElapsedTimer timer;
    timer.start();
    ve715::ConfigWindow form;
    form.runStartUp();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return -1;
    const double ms = elapsedMs(timer);
    picturesRead = picturesRead || ve715::symbolPicturesLoaded();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    constexpr int Rounds = 15;
    if (!QFile::exists(ve715::aprs::defaultSymbolPicturesPath()))
        std::printf("note: %s is not installed; the picker shows names alone\n",
            qPrintable(ve715::aprs::defaultSymbolPicturesPath()));

    // The form first, before anything has asked for a picture.
    bool picturesRead = false;
    std::vector<double> forms;
    for (int i = 0; i < Rounds; ++i)
        forms.push_back(formMs(picturesRead));
    std::printf("form mapped: %.1f ms median; pictures read by it: %s\n", median(forms),
        picturesRead ? "yes" : "no");

    ve715::FieldRecord fields;
    ve715::loadFactoryValues(fields);
    std::vector<double> hints;
    for (int i = 0; i < Rounds * 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        for (const ve715::Field field : { ve715::Field::Symbol, ve715::Field::Overlay })
            (void)ve715::aprs::symbolFieldExplanation(fields, field);
        hints.push_back(elapsedMs(timer));
    }
    std::printf("symbol hints of Symbol and Overlay: %.3f ms median\n", median(hints));

    QWidget parent;
    parent.show();
    if (!QTest::qWaitForWindowExposed(&parent))
        return 1;
    std::vector<double> cold;
    std::vector<double> warm;
    for (int i = 0; i < Rounds; ++i) {
        cold.push_back(pickerMs(parent, true));
        warm.push_back(pickerMs(parent, false));
    }
    std::printf("picker mapped, pictures read first: %.1f ms median, %.1f ms at most\n",
        median(cold), *std::max_element(cold.begin(), cold.end()));
    std::printf("picker mapped, pictures read before: %.1f ms median\n", median(warm));

    QElapsedTimer timer;
    timer.start();
    const ve715::aprs::SymbolPictures pictures
        = ve715::aprs::SymbolPictures::read(ve715::aprs::defaultSymbolPicturesPath());
    std::printf("reading the pictures' file: %.1f ms\n", elapsedMs(timer));
    return 0;
}
