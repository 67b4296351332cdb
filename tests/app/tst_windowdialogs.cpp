/*
 * Checks how the program's message boxes are built, one table row per box. Each row holds a
 * function that makes the box, not the box itself, beside the expected icon, title, button
 * captions and default button. The test function runs once per row, calls that function and
 * compares the result.
 */
#include "app/AppTexts.h"
#include "app/MessageBoxDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ve715;

using BoxMaker = std::function<std::unique_ptr<QMessageBox>()>;
Q_DECLARE_METATYPE(BoxMaker)

// The boxes that the program shows for the window's questions, made without being shown.
class WindowDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
};

void WindowDialogsTest::boxes_data()
{
    QTest::addColumn<BoxMaker>("make");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons"); // in the order of the standard buttons
    QTest::addColumn<QString>("defaultButton");

    const QString name = QApplication::applicationDisplayName();
    // The explicit BoxMaker matters: a bare lambda has a type of its own, which would not match
    // the column's.
    QTest::newRow("save changes") << BoxMaker([] {
        return saveChangesBox(nullptr, QStringLiteral("text"));
    }) << QMessageBox::Warning << name
                                  << QStringList { texts::SaveButton(), texts::DiscardButton(),
                                         texts::CancelButton() }
                                  << texts::SaveButton();
    QTest::newRow("yes or no") << BoxMaker([] {
        return yesOrNoBox(nullptr, QStringLiteral("text"));
    }) << QMessageBox::Question << name
                               << QStringList { "&Yes", "&No" } << "&No";
    // The empty last value expects a box without a default button.
    QTest::newRow("information") << BoxMaker([] {
        return messageBox(nullptr, WindowDialogs::Message::Information, QStringLiteral("Check"),
            QStringLiteral("text"));
    }) << QMessageBox::Information
                                 << "Check" << QStringList { "Close" } << QString();
    QTest::newRow("warning") << BoxMaker([] {
        return messageBox(nullptr, WindowDialogs::Message::Warning, QStringLiteral("Save"),
            QStringLiteral("text"));
    }) << QMessageBox::Warning
                             << "Save" << QStringList { "OK" } << "OK";
}

void WindowDialogsTest::boxes()
{
    QFETCH(BoxMaker, make);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);

    // The box has no parent, so this pointer alone frees it, also when a failed comparison returns
    // early.
    const std::unique_ptr<QMessageBox> box = make();
    QCOMPARE(box->text(), QStringLiteral("text"));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->windowTitle(), title);
    QStringList shown;
    for (QAbstractButton *button : box->buttons())
        shown << button->text();
    // The box lists its buttons in an order that can vary with the platform's layout, so both
    // lists are sorted: "&Yes", "&No" becomes "&No", "&Yes" on either side.
    std::sort(shown.begin(), shown.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(shown, buttons);
    // A null default button is compared as an empty string.
    QCOMPARE(box->defaultButton() ? box->defaultButton()->text() : QString(), defaultButton);
}

QTEST_MAIN(WindowDialogsTest)
#include "tst_windowdialogs.moc"
