/*
 * Checks the serial log window against the log it shows, taking the expected text from the log's
 * own lines. A test builds a SerialLog, a ScriptedDialogs and a window over both, records bytes,
 * then clicks a button or saves a file and compares. Dialog answers are queued in dialogs.files
 * before the click that needs them, and dialogs.asked tells afterwards what was asked. A shown
 * view follows the log through the event loop, so checks after a record wait with the QTRY macros,
 * while showing the window and Clear must take effect at once.
 */
#include "app/SerialLogWindow.h"
#include "link/SerialLog.h"
#include "tests/support/FileContents.h"
#include "tests/support/FullDisk.h"
#include "tests/support/QuietFor.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

namespace {

// findChild gives null when there is no such child, so the window must already hold its text view.
QPlainTextEdit &viewOf(const SerialLogWindow &window)
{
    return *window.findChild<QPlainTextEdit *>();
}

// A caption that matches no button clicks nothing, and only the checks after the call would show
// it.
void click(const SerialLogWindow &window, const QString &caption)
{
    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        if (button->text() == caption)
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Joins without a closing line break, which matches toPlainText; a copied or saved log has one
// more at its end.
QString allLines(const SerialLog &log)
{
    return log.lastLines(SerialLog::LineLimit).join(u'\n');
}

} // namespace

class SerialLogWindowTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheLogLive();
    void catchesUpWhenShown();
    void holdsTheLastTenThousandLines();
    void clearEmptiesLogAndView();
    void copyAndSaveGiveEveryLine();
    void reportsAFileThatCannotBeSaved();
    void aFullDiskLeavesTheOldFile();
};

void SerialLogWindowTest::followsTheLogLive()
{
    // The log and the dialogs are declared before the window, so they outlive it.
    SerialLog log;
    log.record(LinkDirection::Sent, "@SETUP");
    ScriptedDialogs dialogs;
    SerialLogWindow window(log, dialogs);
    QCOMPARE(window.windowTitle(), QStringLiteral("Serial Log"));
    window.show();
    QPlainTextEdit &view = viewOf(window);
    QCOMPARE(view.toPlainText(), allLines(log));
    QVERIFY(view.isReadOnly());

    // The length is given because a plain literal would end at its NUL: 8 characters of text, CR,
    // LF and the NUL make 11.
    log.record(LinkDirection::Received, QByteArray("SETUP OK\r\n\0", 11));
    log.record(LinkDirection::Sent, "@DISP");
    // Four blocks: the first @SETUP, the reply up to its line feed, the NUL on a line of its own,
    // and @DISP.
    QTRY_COMPARE(view.blockCount(), 4);
    QCOMPARE(view.toPlainText(), allLines(log));
    QVERIFY(view.toPlainText().contains(u"<- SETUP OK<CR><LF> | 53 45 54 55 50 20 4F 4B 0D 0A\n"));
}

void SerialLogWindowTest::catchesUpWhenShown()
{
    SerialLog log;
    ScriptedDialogs dialogs;
    SerialLogWindow window(log, dialogs);
    window.show();
    log.record(LinkDirection::Sent, "@SETUP");
    QTRY_COMPARE(viewOf(window).toPlainText(), allLines(log));
    window.hide();
    log.record(LinkDirection::Received, "SETUP OK\r\n");
    log.record(LinkDirection::Sent, "@DISP");
    quietFor(20);
    window.show();
    // Compared once, without waiting: showing the window must itself bring in the two lines
    // recorded while it was hidden.
    QCOMPARE(viewOf(window).toPlainText(), allLines(log));
}

void SerialLogWindowTest::holdsTheLastTenThousandLines()
{
    SerialLog log;
    ScriptedDialogs dialogs;
    SerialLogWindow window(log, dialogs);
    window.show();
    // Fifty records over the limit, so the numbers 0 to 49 must have dropped out of log and view
    // at the end.
    constexpr int Lines = int(SerialLog::LineLimit) + 50;
    for (int i = 0; i < Lines; ++i) {
        log.record(LinkDirection::Sent, QByteArray::number(i));
        // With a limit of 10000 this happens at 0, 3000, 6000 and 9000, so the last lines reach a
        // view that is already nearly full and has to drop its oldest.
        if (i % 3000 == 0)
            QCoreApplication::processEvents(); // a few updates, as a flood gives
    }
    QTRY_COMPARE(viewOf(window).toPlainText(), allLines(log));
    QCOMPARE(viewOf(window).blockCount(), int(SerialLog::LineLimit));
}

void SerialLogWindowTest::clearEmptiesLogAndView()
{
    SerialLog log;
    log.record(LinkDirection::Sent, "@SETUP");
    log.record(LinkDirection::Received, "SET"); // a line begun
    ScriptedDialogs dialogs;
    SerialLogWindow window(log, dialogs);
    window.show();
    click(window, QStringLiteral("Clear"));
    QVERIFY(viewOf(window).toPlainText().isEmpty());
    QVERIFY(log.lastLines(SerialLog::LineLimit).isEmpty());

    // Ends the line that SET began before Clear; what arrives now must make one line, the same in
    // log and view.
    log.record(LinkDirection::Received, "UP OK\r\n");
    QTRY_VERIFY(!viewOf(window).toPlainText().isEmpty());
    QCOMPARE(log.lastLines(SerialLog::LineLimit).size(), 1);
    QCOMPARE(viewOf(window).toPlainText(), allLines(log));
}

void SerialLogWindowTest::copyAndSaveGiveEveryLine()
{
    SerialLog log;
    log.record(LinkDirection::Sent, "@SETUP");
    log.record(LinkDirection::Received, "\xe9\r\n");
    ScriptedDialogs dialogs;
    SerialLogWindow window(log, dialogs);
    window.show();
    // Copy and Save end the last line as well, so the text can be appended to.
    const QString expected = allLines(log) + u'\n';

    click(window, QStringLiteral("Copy"));
    QCOMPARE(QApplication::clipboard()->text(), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.log"));
    // With an older file in place, the exact comparison below also shows that its text is gone and
    // was not added to.
    QVERIFY(writeFile(path, "replaced\n"));
    // Save asks where, offering the log's own name; the dialog asks before it replaces a file.
    dialogs.files << path;
    click(window, QStringLiteral("Save"));
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked.first().ask, ScriptedDialogs::Ask::WhereToSave);
    QCOMPARE(dialogs.asked.first().file.title, QStringLiteral("Save Serial Log"));
    QCOMPARE(dialogs.asked.first().file.start, QStringLiteral("ve715-serial.log"));
    QVERIFY(dialogs.asked.first().file.dialogAsksToReplace);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected.toUtf8());
}

void SerialLogWindowTest::reportsAFileThatCannotBeSaved()
{
    SerialLog log;
    log.record(LinkDirection::Sent, "@SETUP");
    ScriptedDialogs dialogs;
    const SerialLogWindow window(log, dialogs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/saved.log"));
    QString error;
    // Called without the button, saveTo asks nothing, so the two dialogs counted below both come
    // from the click: where to save, then the warning.
    QVERIFY(!window.saveTo(path, &error));
    QCOMPARE(error,
        QStringLiteral("The serial log cannot be saved to %1 , the folder %2 does not exist .")
            .arg(path, dir.filePath(QStringLiteral("missing"))));

    // Save says so in a warning.
    dialogs.files << path;
    click(window, QStringLiteral("Save"));
    QCOMPARE(dialogs.asked.size(), 2);
    QCOMPARE(dialogs.asked.last().message, WindowDialogs::Message::Warning);
    QCOMPARE(dialogs.asked.last().title, QStringLiteral("Save Serial Log"));
    QCOMPARE(dialogs.asked.last().text, error);
}

void SerialLogWindowTest::aFullDiskLeavesTheOldFile()
{
    FullDisk disk;
    // A reason from whyNot means no full disk can be had here, so the test is skipped and does not
    // fail.
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.path(QStringLiteral("serial.log"));
    QVERIFY(writeFile(path, "the log saved before\n"));
    // The old file has to be written before this, while there is still room for it.
    QVERIFY(disk.fill());
    SerialLog log;
    // A thousand lines of at least 7 bytes need far more than the 21 bytes the old file takes, so
    // the log cannot fit in its place.
    for (int i = 0; i < 1000; ++i)
        log.record(LinkDirection::Sent, "@SETUP");
    ScriptedDialogs dialogs;
    const SerialLogWindow window(log, dialogs);
    QString error;
    QVERIFY(!window.saveTo(path, &error));
    QCOMPARE(error,
        QStringLiteral("The serial log cannot be saved to %1 , No space left on device .")
            .arg(path));
    QCOMPARE(fileBytes(path), QByteArray("the log saved before\n"));
    // No partly written or temporary file may stay beside the old one.
    QCOMPARE(disk.entries(), QStringList { QStringLiteral("serial.log") });
}

// The test class has Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(SerialLogWindowTest)
#include "tst_seriallogwindow.moc"
