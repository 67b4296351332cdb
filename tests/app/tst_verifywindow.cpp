/*
 * Checks Verify from the window's side: the result table, the copied text, the status lines, and
 * that a run without a comparison leaves everything alone. A test prepares the form, triggers the
 * verify action, lets the rig settle and only then reads the window. Where nothing may change, an
 * Untouched snapshot is taken after the last edit and before the trigger, and its changes() names
 * whatever moved. A run is stopped by clicking ReadConfig, so a stop has to be arranged before
 * Verify is triggered.
 */
#include "app/AppTexts.h"
#include "app/VerifyWindow.h"
#include "aprs/SymbolPictures.h"
#include "fields/FieldRecord.h"
#include "tests/app/FakeWindowRig.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/FieldComparison.h"
#include "tests/support/FileContents.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

using namespace ve715;

// Verify's result as a table, where the status line has room for a summary only. What the
// table shows runs on the fake link and clock; what a stop or a pulled cable leaves, and the
// device Verify asks, on the pseudo-terminal.
class VerifyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsEveryFieldWithBothValues();
    void manyDifferencesLeaveASummaryOnTheStatusLine();
    void incompleteReplyIsNamedNeverDifferences();
    void interruptedVerifyChangesNothing_data();
    void interruptedVerifyChangesNothing();
    void afterAReadTheLinksOwnPortIsVerified();
};

namespace {

// The index must be a row of the table and every cell of it must be filled, since item() gives
// null for a missing one.
QStringList row(const QTableWidget &table, int index)
{
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.item(index, column)->text();
    return cells;
}

// Gives -1 for a name that is not in the table, which row() cannot take; callers pass names they
// know to be there.
int rowOf(const QTableWidget &table, const QString &field)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        if (table.item(i, 0)->text() == field)
            return i;
    }
    return -1;
}

// A file that is missing or cannot be opened counts as empty, so a settings file absent both
// before and after is no change.
QByteArray settingsFileBytes()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What Verify must leave as it found it: the form, the settings file, the link's configuration
// and the procedure buttons; and where no comparison was made, no result and no mark.
struct Untouched {
    // Copies the state as it is now, so edits made later would count as changes. The rig is kept
    // by reference and has to outlive the snapshot.
    explicit Untouched(WindowRig &rig)
        : m_rig(rig)
        , m_form(rig.form())
        , m_settings(settingsFileBytes())
        , m_link(rig.window->engine().link().configuration())
        , m_writeEnabled(rig.form().isControlEnabled(Control::WriteConfig))
    {
    }

    // Compares the rig as it is now with the snapshot and gives one text for each difference, so
    // an empty list means nothing moved.
    QStringList changes() const
    {
        QStringList changes = fieldDifferences(m_rig.form(), m_form);
        if (settingsFileBytes() != m_settings)
            changes << QStringLiteral("the settings file");
        const Link &link = m_rig.window->engine().link();
        // An open link is a change whatever it was at the start: a finished or broken off run must
        // have closed it.
        if (link.isOpen() || link.portNumber() != m_link.portNumber
            || link.receiveThreshold() != m_link.receiveThreshold
            || link.lineSettings() != m_link.lineSettings)
            changes << QStringLiteral("the link");
        // WriteConfig is compared with the snapshot, but ReadConfig must be enabled and carry its
        // own caption in any case, because it also serves to stop a run and has to be ready for
        // the next Read.
        if (m_rig.form().isControlEnabled(Control::WriteConfig) != m_writeEnabled
            || !m_rig.form().isControlEnabled(Control::ReadConfig)
            || m_rig.form().buttonCaption(Control::ReadConfig) != QLatin1String("Read Config"))
            changes << QStringLiteral("the buttons");
        // The window may be absent, or present but hidden and without a result. After a Verify
        // that did compare, this entry is expected and the caller has to drop it.
        const auto *verifyWindow = m_rig.window->findChild<VerifyWindow *>();
        if (verifyWindow && (verifyWindow->hasResult() || verifyWindow->isVisible()))
            changes << QStringLiteral("the Verify window");
        for (const FieldInfo &info : fieldTable()) {
            // The text made with an empty value serves as the prefix, so a mark is found whatever
            // value it names. This needs the value to stay at the end of that text.
            if (m_rig.form().widget(info.field)->toolTip().startsWith(texts::trackerHolds({})))
                changes << QStringLiteral("a mark on ") + info.displayName;
        }
        return changes;
    }

private:
    WindowRig &m_rig;
    FieldRecord m_form;
    QByteArray m_settings;
    Link::Configuration m_link;
    bool m_writeEnabled;
};

} // namespace

void VerifyWindowTest::showsEveryFieldWithBothValues()
{
    FakeWindowRig rig;
    rig.click(Control::LoadDefault);
    // Three edits for three kinds of row: Callsign differs, a grey Save Power is left out of the
    // comparison, and Overlay changes the symbol that Symbol and Overlay make together.
    rig.form().setText(Field::Callsign, QStringLiteral("DL1ABC"));
    rig.form().setCheckValue(Field::SavePower, CheckValue::Grey);
    rig.form().setText(Field::Overlay, QStringLiteral("b"));
    rig.window->actions().verify->trigger();
    rig.settle();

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
    // Symbol and Overlay name the APRS symbol they make, beside its picture.
    const int symbolRow = rowOf(*table, QStringLiteral("Symbol"));
    // Symbol is the same on both sides, the character /, and yet the names differ: each cell
    // describes the pair with its own side's Overlay, so / with b is the bicycle and / with > is
    // the car. The result goes by the field's value alone.
    QCOMPARE(row(*table, symbolRow),
        QStringList({ "Symbol", "/ — Bicycle in the primary table", "/ — Car in the primary table",
            "same" }));
    QCOMPARE(row(*table, rowOf(*table, QStringLiteral("Overlay"))),
        QStringList({ "Overlay", "b — Bicycle in the primary table", "> — Car in the primary table",
            "differs" }));
    // The pictures may not be installed on this machine; the texts above must be right without
    // them.
    if (QFile::exists(aprs::defaultSymbolPicturesPath())) {
        QVERIFY(!table->item(symbolRow, 1)->icon().isNull());
        QVERIFY(!table->item(symbolRow, 2)->icon().isNull());
    }
    // A field that is no part of the symbol has no picture, whether or not the pictures are
    // installed.
    QVERIFY(table->item(rowOf(*table, QStringLiteral("Beep")), 1)->icon().isNull());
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
    // Skips the summary and its line break, then splits the rest; the empty piece after the last
    // line break is dropped so that it does not count as a line.
    const QStringList lines
        = copied.mid(window->summary().size() + 1).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 21);
    QCOMPARE(lines[0], QStringLiteral("Field\tWindow\tTracker\tResult"));
    QVERIFY(lines.contains(QStringLiteral("Callsign\tDL1ABC\tNOCALL\tdiffers")));
    QVERIFY(lines.contains(QStringLiteral(
        "Overlay\tb — Bicycle in the primary table\t> — Car in the primary table\tdiffers")));
    // View > Verify Result opens it again once closed.
    window->close();
    // The pointer from before is used again, so closing must only hide the window, and the action
    // must show the same one.
    rig.window->actions().verifyResult->trigger();
    QVERIFY(window->isVisible());
}

// Changes 13 fields against a tracker that holds the defaults: 8 texts, 4 check boxes and the
// output mode. The status line then gives the count and the first field, and the table has to mark
// the same 13 rows.
void VerifyWindowTest::manyDifferencesLeaveASummaryOnTheStatusLine()
{
    FakeWindowRig rig;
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
    rig.settle();

    QCOMPARE(form.statusText(),
        QStringLiteral(
            "Verify: 13 fields differ , the first is Callsign ; see the Verify window ."));
    auto *table = rig.window->findChild<VerifyWindow *>()->findChild<QTableWidget *>();
    int differing = 0;
    for (int i = 0; i < table->rowCount(); ++i) {
        // Column 3 is the result. Rows that are the same, or were not compared, must have neither
        // bold cells nor the sign.
        const bool differs = table->item(i, 3)->text() == u"differs";
        differing += differs;
        // Not by colour alone: bold, and a warning sign before the result.
        for (int column = 0; column < table->columnCount(); ++column)
            QCOMPARE(table->item(i, column)->font().bold(), differs);
        QCOMPARE(table->item(i, 3)->icon().isNull(), !differs);
    }
    QCOMPARE(differing, 13);
}

// A reply that stops before line 09: Verify names the lines missing and compares nothing, where
// the form's Callsign would have differed.
void VerifyWindowTest::incompleteReplyIsNamedNeverDifferences()
{
    FakeWindowRig rig({ .replyLines = 9 });
    rig.click(Control::LoadDefault);
    rig.form().setText(Field::Callsign, QStringLiteral("DL1ABC"));
    // Taken after the Callsign edit, so that edit must survive and is itself no change.
    const Untouched untouched(rig);
    rig.window->actions().verify->trigger();
    rig.settle();

    QCOMPARE(rig.form().statusText(),
        QStringLiteral("Verify: the tracker's reply lacks lines 09, 10, 12, 13, 14, 15, 16, 17 , "
                       "nothing was compared ."));
    QCOMPARE(untouched.changes(), QStringList());
    // One @DISP only: the short reply is reported and not asked for again, and nothing is written
    // to the tracker.
    QCOMPARE(rig.link.sent, (QList<QByteArray> { "@SETUP", "@SETUP", "@DISP" }));
}

void VerifyWindowTest::interruptedVerifyChangesNothing_data()
{
    // Two ways to break off, each at two moments. An empty statusBar column means that the bar
    // must still show its message about the port.
    QTest::addColumn<int>("hangupAfter"); // 0: a Stop click instead of a pulled cable
    QTest::addColumn<bool>("inTheDisplayWait");
    QTest::addColumn<QString>("statusLine");
    QTest::addColumn<QString>("statusBar");

    const QString lost = QStringLiteral("ComPortCOM1 Error , The port went away .");
    QTest::newRow("Stop in the attempts")
        << 0 << false << "Please restart VE715......Connection 2/20Times......"
        << texts::VerifyStopped();
    QTest::newRow("Stop in the display wait") << 0 << true << "Connection is successful\r\n"
                                              << texts::VerifyStopped();
    QTest::newRow("cable pulled in the attempts") << 1 << false << lost << QString();
    // Verify sends @SETUP twice and then @DISP, as the test above lists, so 3 falls in the display
    // wait and 1 still in the attempts.
    QTest::newRow("cable pulled in the display wait") << 3 << true << lost << QString();
}

void VerifyWindowTest::interruptedVerifyChangesNothing()
{
    QFETCH(int, hangupAfter);
    QFETCH(bool, inTheDisplayWait);
    QFETCH(QString, statusLine);
    QFETCH(QString, statusBar);

    // Acknowledging only from the third request keeps the attempts going long enough to be broken
    // off there; from the first, the run gets on to the display wait.
    MainWindowRig rig({ .ackFrom = inTheDisplayWait ? 1 : 3, .hangupAfter = hangupAfter });
    QVERIFY(rig.ready());
    const QString device = rig.tracker->slavePath(); // gone once the tracker hangs up
    rig.click(Control::LoadDefault);
    rig.form().setText(Field::Callsign, QStringLiteral("DL1ABC"));
    const Untouched untouched(rig);
    // Both ways of stopping are set up before the trigger, since they have to fire while the run
    // is under way.
    if (hangupAfter == 0) {
        if (inTheDisplayWait)
            rig.onceReceived([&] { return rig.engine().receiveState().configLines > 0; },
                [&] { rig.click(Control::ReadConfig); });
        else
            rig.clickAtCommand(1, Control::ReadConfig);
    }
    rig.window->actions().verify->trigger();
    rig.settle();

    QCOMPARE(rig.form().statusText(), statusLine);
    // Nothing else to say: the status bar still names the device COM1 meant.
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        statusBar.isEmpty() ? QStringLiteral("COM1 is ") + device : statusBar);
    QCOMPARE(untouched.changes(), QStringList());
}

// After a Read the link keeps its own device: Verify asks that tracker, whatever PortName says
// now, and leaves the settings file as the Read stored it.
void VerifyWindowTest::afterAReadTheLinksOwnPortIsVerified()
{
    // Runs a whole Read first, which leaves the link with a device that worked and the settings
    // file written.
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    // COM99 is set before the snapshot, so the form keeping it is right. A Verify that went by
    // PortName would not reach the tracker the Read used.
    rig.form().setText(Control::PortName, QStringLiteral("COM99"));
    const Untouched untouched(rig);
    rig.window->actions().verify->trigger();
    rig.settle();

    QVERIFY2(rig.form().statusText().startsWith(texts::VerifySame()),
        qPrintable(rig.form().statusText()));
    // Asking for the display is the last thing sent; nothing follows it that could alter the
    // tracker.
    QCOMPARE(rig.commandBytes().last(), QByteArray("@DISP"));
    QStringList changes = untouched.changes();
    changes.removeAll(QStringLiteral("the Verify window")); // it shows this Verify's result
    QCOMPARE(changes, QStringList());
}

QTEST_MAIN(VerifyWindowTest)
#include "tst_verifywindow.moc"
