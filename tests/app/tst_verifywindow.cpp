#include "app/AppTexts.h"
#include "app/VerifyWindow.h"
#include "tests/app/MainWindowRig.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace ve715;

// Verify's result as a table, where the status line has room for a summary only.
class VerifyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsEveryFieldWithBothValues();
    void manyDifferencesLeaveASummaryOnTheStatusLine();
};

namespace {

QStringList row(const QTableWidget &table, int index)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.item(index, column)->text();
    return cells;
}

int rowOf(const QTableWidget &table, const QString &field)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        if (table.item(i, 0)->text() == field)
            return i;
    }
    return -1;
}

} // namespace

void VerifyWindowTest::showsEveryFieldWithBothValues()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::LoadDefault);
    rig.form().setText(Field::Callsign, QStringLiteral("DL1ABC"));
    rig.form().setCheckValue(Field::SavePower, CheckValue::Grey);
    rig.window->actions().verify->trigger();

    auto *window = rig.window->findChild<VerifyWindow *>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto *table = window->findChild<QTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 21);
    QCOMPARE(row(*table, rowOf(*table, QStringLiteral("Callsign"))),
        QStringList({ "Callsign", "DL1ABC", "NOCALL", "differs" }));
    QCOMPARE(row(*table, rowOf(*table, QStringLiteral("Save Power"))),
        QStringList({ "Save Power", "grey", "checked", "not compared: Write would not send it" }));
    QCOMPARE(row(*table, rowOf(*table, QStringLiteral("Beep"))),
        QStringList({ "Beep", "checked", "checked", "same" }));
    QVERIFY(!table->accessibleName().isEmpty());

    // Copy: the summary, the header and a line a field, tab-separated.
    QPushButton *copy = nullptr;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == texts::CopyButton())
            copy = button;
    }
    QVERIFY(copy);
    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith(window->summary() + u'\n'));
    const QStringList lines
        = copied.mid(window->summary().size() + 1).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 21);
    QCOMPARE(lines[0], QStringLiteral("Field\tWindow\tTracker\tResult"));
    QVERIFY(lines.contains(QStringLiteral("Callsign\tDL1ABC\tNOCALL\tdiffers")));
    // View > Verify Result opens it again once closed.
    window->close();
    rig.window->actions().verifyResult->trigger();
    QVERIFY(window->isVisible());
}

void VerifyWindowTest::manyDifferencesLeaveASummaryOnTheStatusLine()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    ConfigWindow &form = rig.form();
    rig.click(Control::LoadDefault);
    const std::pair<Field, const char *> texts[] = { { Field::Callsign, "DL1ABC" },
        { Field::Ssid, "5" }, { Field::DelayTime, "0030" }, { Field::StatusText, "hello" },
        { Field::CommentText, "world" }, { Field::Frequency, "145.8250" },
        { Field::MapFixLon, "5" }, { Field::MapFixLat, "-5" } };
    for (const auto &[field, text] : texts)
        form.setText(field, QString::fromLatin1(text));
    form.setCheckValue(Field::MapFix, CheckValue::Checked);
    form.setCheckValue(Field::Beep, CheckValue::Unchecked);
    form.setCheckValue(Field::DigiEnable, CheckValue::Checked);
    form.setCheckValue(Field::MicE, CheckValue::Unchecked);
    form.setOutputMode(OutputMode::UiOut);
    rig.window->actions().verify->trigger();

    QCOMPARE(
        form.statusText(), QStringLiteral("Verify: 13 fields differ ; see the Verify window ."));
    auto *table = rig.window->findChild<VerifyWindow *>()->findChild<QTableWidget *>();
    int differing = 0;
    for (int i = 0; i < table->rowCount(); ++i)
        differing += table->item(i, 3)->text() == u"differs";
    QCOMPARE(differing, 13);
}

QTEST_MAIN(VerifyWindowTest)
#include "tst_verifywindow.moc"
