/*
 * Checks when a document counts as modified, which file it belongs to and how the title bar shows
 * both. modifiedRules replays a list of steps on a fresh DocumentState and compares only the state
 * at the end. title goes through a real window, so Qt's treatment of its "[*]" marker is tested
 * along with the text that DocumentState supplies.
 */
#include "app/DocumentState.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace ve715;

class DocumentStateTest : public QObject {
    Q_OBJECT

private slots:
    void modifiedRules_data();
    void modifiedRules();
    void title_data();
    void title();
};

void DocumentStateTest::modifiedRules_data()
{
    // Steps: edit (by the user), default (Load Default), read (Read Config changed the form),
    // open:P, save:P, write (a successful Write), undo:P:0|1 (Undo back to that state).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("file");

    QTest::newRow("a fresh window") << QStringList {} << false << "";
    QTest::newRow("the user's edit") << QStringList { "edit" } << true << "";
    QTest::newRow("Load Default") << QStringList { "default" } << true << "";
    QTest::newRow("Read Config") << QStringList { "read" } << true << "";
    QTest::newRow("Open after edits")
        << QStringList { "edit", "open:/t/a.ve715" } << false << "/t/a.ve715";
    QTest::newRow("edit after Open")
        << QStringList { "open:/t/a.ve715", "edit" } << true << "/t/a.ve715";
    QTest::newRow("Save") << QStringList { "default", "save:/t/b.ve715" } << false << "/t/b.ve715";
    // Opening names the file, the read marks it modified, and the write clears the mark but leaves
    // the name.
    QTest::newRow("a successful Write keeps the file")
        << QStringList { "open:/t/a.ve715", "read", "write" } << false << "/t/a.ve715";
    // A write clears the mark without naming a file, so the read that follows marks a document
    // that is still untitled.
    QTest::newRow("Read Config after a Write")
        << QStringList { "default", "write", "read" } << true << "";
    // Opening c has already replaced the name and cleared the mark, so both a's name and its
    // modified state must come from the undo step.
    QTest::newRow("Undo back to a modified file")
        << QStringList { "open:/t/a.ve715", "edit", "open:/t/c.ve715", "undo:/t/a.ve715:1" } << true
        << "/t/a.ve715";
    // "undo::0" splits into "undo", an empty path and "0": no file, not modified.
    QTest::newRow("Undo back to an untouched window")
        << QStringList { "default", "undo::0" } << false << "";
}

void DocumentStateTest::modifiedRules()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, modified);
    QFETCH(QString, file);

    DocumentState document;
    for (const QString &step : steps) {
        // A path in a step must not hold a colon, as it would be cut there and only its first part
        // used.
        const QStringList parts = step.split(u':');
        // These three steps differ in the rows' wording only; the document is told the same thing
        // for each.
        if (parts[0] == u"edit" || parts[0] == u"default" || parts[0] == u"read")
            document.changed();
        else if (parts[0] == u"open")
            document.opened(parts[1]);
        else if (parts[0] == u"save")
            document.saved(parts[1]);
        else if (parts[0] == u"write")
            document.written();
        else if (parts[0] == u"undo")
            document.restore(parts[1], parts[2] == u"1");
        else
            QFAIL(qPrintable("unknown step " + step));
    }
    QCOMPARE(document.isModified(), modified);
    QCOMPARE(document.filePath(), file);
}

void DocumentStateTest::title_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("shown");

    QTest::newRow("untitled") << "" << false << "Untitled - Duvidav VE715 APRS Tracker";
    QTest::newRow("untitled, modified") << "" << true << "Untitled* - Duvidav VE715 APRS Tracker";
    QTest::newRow("a file") << "/home/x/Rover 1.ve715" << false
                            << "Rover 1.ve715 - Duvidav VE715 APRS Tracker";
    QTest::newRow("a file, modified")
        << "/home/x/Rover 1.ve715" << true << "Rover 1.ve715* - Duvidav VE715 APRS Tracker";
    // Qt takes a single "[*]" in a window title as the place for its modified mark, so one that
    // belongs to the file name has to be escaped to appear as it stands.
    QTest::newRow("a name holding the marker itself")
        << "/t/a[*]b.ve715" << true << "a[*]b.ve715* - Duvidav VE715 APRS Tracker";
}

void DocumentStateTest::title()
{
    QFETCH(QString, file);
    QFETCH(bool, modified);
    QFETCH(QString, shown);

    DocumentState document;
    // An untitled document is one never opened, so an empty name skips the call. Opening comes
    // before the change because it clears the modified mark.
    if (!file.isEmpty())
        document.opened(file);
    if (modified)
        document.changed();
    QWidget window;
    window.setWindowTitle(document.windowTitle());
    window.setWindowModified(document.isModified());
    // Asking for the id creates the native window without showing it; before that, windowHandle()
    // would be null.
    window.winId();
    // What the window system is given, with Qt's modified marker worked in.
    QCOMPARE(window.windowHandle()->title(), shown);
}

QTEST_MAIN(DocumentStateTest)
#include "tst_documentstate.moc"
