#include "app/AppTexts.h"
#include "editor/FieldHelp.h"
#include "tests/app/FakeWindowRig.h"
#include "tests/support/WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QtTest>

using namespace ve715;

namespace {

// Whether the control's top right corner shows the advice's amber triangle.
bool showsTriangle(QWidget *control)
{
    const QImage image = control->grab().toImage();
    const QColor corner = image.pixelColor(image.width() - 2, 1);
    return corner.red() > 200 && corner.green() > 100 && corner.green() < 170 && corner.blue() < 60;
}

} // namespace

// The advice in the window: a triangle on the field and the advice in its tooltip and
// accessible description, Tracker > Check... listing it, and a Write that goes as before.
class AdviceMarksTest : public QObject {
    Q_OBJECT

private slots:
    void anAutoModeEveryFifteenSecondsIsMarked();
    void theSsidSaysWhatItMeans();
};

void AdviceMarksTest::anAutoModeEveryFifteenSecondsIsMarked()
{
    FakeWindowRig rig;
    rig.window->show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    rig.click(Control::LoadDefault);
    QWidget *delayTime = rig.form().widget(Field::DelayTime);
    QCOMPARE(delayTime->toolTip(), fieldHelp(Field::DelayTime));
    QVERIFY(!showsTriangle(delayTime));

    // The user picks Auto: every 15 s is 240 packets an hour.
    auto *transMode = qobject_cast<QComboBox *>(rig.form().widget(Field::TransMode));
    transMode->setFocus();
    QTest::keyClick(transMode, Qt::Key_Down);
    QCOMPARE(rig.form().text(Field::TransMode), QStringLiteral("Auto"));
    QVERIFY2(delayTime->toolTip().startsWith(fieldHelp(Field::DelayTime)
                 + "\nAdvice: In the Auto "
                   "modes"),
        qPrintable(delayTime->toolTip()));
    QVERIFY(delayTime->toolTip().contains(QStringLiteral("every 15 s is 240 packets an hour")));
    QCOMPARE(delayTime->accessibleDescription(), delayTime->toolTip());
    QVERIFY(showsTriangle(delayTime));

    // Tracker > Check... lists it; the file is one Write takes.
    const QList<ScriptedDialogs::Asked> &asked = rig.dialogs.asked;
    rig.window->actions().check->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().message, WindowDialogs::Message::Information);
    QCOMPARE(asked.first().title, texts::CheckTitle());
    QVERIFY2(asked.first().text.startsWith("Delay Time(s) : In the Auto modes"),
        qPrintable(asked.first().text));
    QVERIFY(asked.first().text.endsWith(texts::WriteTakesEveryValue()));

    // Write asks nothing about it.
    rig.click(Control::WriteConfig);
    QTRY_VERIFY_WITH_TIMEOUT(rig.idle(), 30'000);
    QCOMPARE(rig.form().statusText(), QStringLiteral("Write successful !"));
    QCOMPARE(asked.size(), 1);

    // A minute is customary: the mark goes.
    typeInto(delayTime, QStringLiteral("0060"));
    QTRY_COMPARE(delayTime->toolTip(), fieldHelp(Field::DelayTime));
    QVERIFY(!showsTriangle(delayTime));
    rig.window->actions().check->trigger();
    QCOMPARE(asked.last().text, texts::NothingToSay());
}

void AdviceMarksTest::theSsidSaysWhatItMeans()
{
    FakeWindowRig rig;
    rig.click(Control::LoadDefault);
    QWidget *ssid = rig.form().widget(Field::Ssid);
    QCOMPARE(ssid->toolTip(), fieldHelp(Field::Ssid) + "\nSSID 9: a car, the primary mobile.");
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    typeInto(ssid, QStringLiteral("7"));
    QTRY_COMPARE(ssid->toolTip(), fieldHelp(Field::Ssid) + "\nSSID 7: a handheld.");
    QCOMPARE(ssid->accessibleDescription(), ssid->toolTip());
    // Overlay names the symbol that it and Symbol make.
    QVERIFY2(
        rig.form().widget(Field::Overlay)->toolTip().contains("Now: Car in the primary table."),
        qPrintable(rig.form().widget(Field::Overlay)->toolTip()));
}

QTEST_MAIN(AdviceMarksTest)
#include "tst_advicemarks.moc"
