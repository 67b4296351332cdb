#include "editor/ConfigWindow.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"
#include "tests/support/WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace ve715;

// How the program's texts reach the boxes: a reply line decoded byte by byte reads back at
// once, character by character, and the box takes only the latest text; whatever the user
// types, clicks or pastes acts on that latest text.
class ProgramTextTest : public QObject {
    Q_OBJECT

private slots:
    void growingLineReachesTheBoxOnce_data();
    void growingLineReachesTheBoxOnce();
    void userEditsTheLatestText();
    void repeatedSsidLeavesTheBoxAsItIs();
};

void ProgramTextTest::growingLineReachesTheBoxOnce_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<Field>("field");
    QTest::newRow("status text") << QByteArray("09") << Field::StatusText;
    QTest::newRow("comment text") << QByteArray("10") << Field::CommentText;
    QTest::newRow("delay time") << QByteArray("08") << Field::DelayTime;
}

void ProgramTextTest::growingLineReachesTheBoxOnce()
{
    QFETCH(QByteArray, kind);
    QFETCH(Field, field);
    ConfigWindow window;
    window.runStartUp();
    ReceiveState state;
    ReceiveHandler handler(window, state);
    auto *box = qobject_cast<QLineEdit *>(window.widget(field));
    QSignalSpy newTexts(box, &QLineEdit::textChanged);

    QString text;
    handler.handleReceived(kind + ' ');
    for (int i = 0; i < 1000; ++i) {
        const char character = char('a' + i % 26);
        handler.handleReceived(QByteArray(1, character));
        text += QLatin1Char(character);
        QCOMPARE(window.text(field), text);
    }
    handler.handleReceived("\r\n");

    QTRY_COMPARE(box->text(), text);
    QCOMPARE(newTexts.count(), 1);
    QCOMPARE(box->cursorPosition(), 0); // the text shows from its beginning
    QCOMPARE(window.text(field), text);
}

void ProgramTextTest::userEditsTheLatestText()
{
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    QWidget *box = window.widget(Field::StatusText);

    window.setText(Field::StatusText, QStringLiteral("ABC"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("D"));
    QCOMPARE(window.text(Field::StatusText), QStringLiteral("ABCD"));

    window.setText(Field::StatusText, QStringLiteral("WXYZ"));
    QTest::keyClick(box, Qt::Key_Backspace); // the cursor is at the beginning
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(window.text(Field::StatusText), QStringLiteral("XYZ"));
    QCOMPARE(qobject_cast<QLineEdit *>(box)->text(), QStringLiteral("XYZ"));
}

void ProgramTextTest::repeatedSsidLeavesTheBoxAsItIs()
{
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    auto *ssid = qobject_cast<QComboBox *>(window.widget(Field::Ssid));
    QSignalSpy newTexts(ssid->lineEdit(), &QLineEdit::textChanged);

    // A long "01" line sets the Ssid of its tenth character again with every further byte.
    for (int byte = 0; byte < 100; ++byte)
        window.setText(Field::Ssid, QStringLiteral("72"));
    QCOMPARE(window.text(Field::Ssid), QStringLiteral("72"));
    QCOMPARE(newTexts.count(), 1);

    // A text the user typed meanwhile is replaced all the same, as is a picked item.
    typeInto(ssid, QStringLiteral("7"));
    window.setText(Field::Ssid, QStringLiteral("72"));
    QCOMPARE(window.text(Field::Ssid), QStringLiteral("72"));
    ssid->setCurrentIndex(ssid->findText(QStringLiteral("3")));
    window.setText(Field::Ssid, QStringLiteral("72"));
    QCOMPARE(window.text(Field::Ssid), QStringLiteral("72"));
    QCOMPARE(ssid->currentIndex(), -1);
}

QTEST_MAIN(ProgramTextTest)
#include "tst_program_text.moc"
