#include "app/AppTexts.h"
#include "tests/app/FakeWindowRig.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

namespace {

QString statusLine(const MainWindow &window)
{
    return const_cast<MainWindow &>(window).form().statusText();
}

} // namespace

// The main window's logic on a fake link with a fake clock: what the procedures' outcomes do
// to the form, the document and the status line. The bytes and waits are the pseudo-terminal
// tests' business.
class WindowLogicTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readAndWriteSetTheModifiedState();

private:
    std::unique_ptr<QTemporaryDir> m_dir; // a fresh one for every test
};

void WindowLogicTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void WindowLogicTest::readAndWriteSetTheModifiedState()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString file = m_dir->filePath(QStringLiteral("read.ve715"));
    QVERIFY(window.saveFile(file));

    // The tracker answers at once: its factory values replace the empty form.
    rig.click(Control::ReadConfig);
    QVERIFY(statusLine(window).endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.document().undoName(), texts::ReadConfigName());

    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(window), QStringLiteral("Write successful !"));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document().state().filePath(), file);

    // A read of the same values changes nothing and leaves nothing to undo.
    rig.click(Control::ReadConfig);
    QVERIFY(statusLine(window).endsWith(QStringLiteral("Read successfully")));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document().undoName(), texts::ReadConfigName());
    window.actions().undo->trigger();
    QCOMPARE(rig.form().text(Field::Callsign), QString());
    QVERIFY(!window.document().canUndo());
}

QTEST_MAIN(WindowLogicTest)
#include "tst_windowlogic.moc"
