/*
 * Checks what a screen reader is told about the main window after a read has filled the form. The
 * test reads from the simulated tracker through MainWindowRig, then asks Qt's accessible
 * interfaces of the form and the status bar for names, roles, values and labels. The helpers take
 * plain objects, so the checks can start from whatever findChild returns.
 */
#include "app/AppTexts.h"
#include "app/PathLabel.h"
#include "tests/app/MainWindowRig.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

using namespace ve715;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// An object without an interface gives a placeholder text, so the comparison fails with a readable
// message instead of following a null pointer.
QString nameOf(QObject *object)
{
    QAccessibleInterface *interface = accessible(object);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// The objects that label the interface, as a screen reader asks for them.
QList<QObject *> labelsOf(QObject *object)
{
    QList<QObject *> labels;
    for (const auto &[label, relation] : accessible(object)->relations(QAccessible::Label))
        labels << label->object();
    return labels;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesAfterARead();
};

void AccessibleNamesTest::namesAfterARead()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    ConfigWindow &form = rig.form();
    // The click returns only when the read has ended, so the status can be checked without
    // waiting.
    QVERIFY(form.statusText().endsWith(QStringLiteral("Read successfully")));
    // Pins the value that the text box inside Combo5 must report further down.
    QCOMPARE(form.text(Field::Ssid), QStringLiteral("9"));

    // Each combo box by its name, whatever its value; those with a caption labelled by it.
    const std::tuple<const char *, const char *, const char *> comboBoxes[] = {
        { "Combo5", "SSID", "Label8" },
        { "Combo1", "Digi Path", "Label5" },
        { "Combo7", "Symbol", "Label6" },
        { "Combo2", "PTT Delay", "Label10" },
        { "Combo3", "trans Mode", "Label14" },
        { "Combo6", "Map fix Lon", "Label15" },
        { "Combo4", "Map fix Lat", "Label16" },
        { "CmbCommPort", "Serial port", nullptr },
    };
    for (const auto &[name, accessibleName, caption] : comboBoxes) {
        auto *box = form.findChild<QComboBox *>(QLatin1StringView(name));
        // An empty box would prove nothing about its value, as two empty strings also compare
        // equal.
        QVERIFY2(!box->currentText().isEmpty(), name);
        QCOMPARE(accessible(box)->role(), QAccessible::ComboBox);
        QCOMPARE(nameOf(box), QLatin1StringView(accessibleName));
        QCOMPARE(accessible(box)->text(QAccessible::Value), box->currentText());
        if (caption) {
            auto *label = form.findChild<QLabel *>(QLatin1StringView(caption));
            QVERIFY2(labelsOf(box).contains(label), name);
            // No accelerator came with the caption.
            QVERIFY2(!label->text().contains(u'&'), caption);
        }
    }
    // An editable box still offers its list and its text box to the reader.
    QAccessibleInterface *ssid = accessible(form.findChild<QComboBox *>("Combo5"));
    // Child 0 is the list and child 1 the text box, whose value is the 9 that was read.
    QCOMPARE(ssid->childCount(), 2);
    QCOMPARE(ssid->child(1)->text(QAccessible::Value), QStringLiteral("9"));
    QVERIFY(ssid->state().editable);

    QCOMPARE(nameOf(form.findChild<QWidget *>("Frame8")), QStringLiteral("VER"));

    QStatusBar *bar = rig.window->statusBar();
    QCOMPARE(nameOf(bar->findChild<PathLabel *>()), texts::PathLabelName());
    QCOMPARE(nameOf(bar->findChild<QProgressBar *>()), texts::ProgressName());
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessiblenames.moc"
