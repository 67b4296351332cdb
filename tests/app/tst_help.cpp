#include "app/AppTexts.h"
#include "app/HelpWindow.h"
#include "app/UserGuide.h"
#include "aprs/FieldSymbols.h"
#include "editor/FieldHelp.h"
#include "fields/FieldTable.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/FileContents.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

using namespace ve715;

namespace {

// The guide's anchors and the headings that carry them, from lines such as
// `### <a name="Frequency">Tx/Rx</a>`; several of one name are all listed.
QList<std::pair<QString, QString>> headingAnchors(const QString &guide)
{
    static const QRegularExpression heading(QStringLiteral("^#+ <a name=\"([^\"]+)\">([^<]+)</a>$"),
        QRegularExpression::MultilineOption);
    QList<std::pair<QString, QString>> anchors;
    for (const QRegularExpressionMatch &match : heading.globalMatch(guide))
        anchors.append({ match.captured(1), match.captured(2) });
    return anchors;
}

QString fileText(const QString &path)
{
    return QString::fromUtf8(fileBytes(path));
}

// Whether the browser shows the heading: at the top, or below it where the guide ends
// too soon for the heading to go up there.
bool showsHeading(QTextBrowser &browser, const QString &heading)
{
    const QTextBlock top = browser.cursorForPosition(QPoint(4, 4)).block();
    if (top.text() == heading)
        return true;
    for (QTextBlock block = top; block.isValid(); block = block.next()) {
        if (block.text() == heading) {
            const QRect where = browser.cursorRect(QTextCursor(block));
            return browser.viewport()->rect().contains(where)
                && browser.verticalScrollBar()->value() == browser.verticalScrollBar()->maximum();
        }
    }
    return false;
}

} // namespace

// Help inside the program: the user guide in a window of the tool's own, F1 on a field at that
// field's section, every field explained by its tooltip, What's This and accessible
// description, and every guide with every field's section.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void f1OnAFieldShowsItsSection_data();
    void f1OnAFieldShowsItsSection();
    void theSearchFindsAndWrapsAround();
    void aMissingGuideIsSaid();
    void fieldsExplainThemselves();
    void everyGuideHoldsEveryFieldsSection_data();
    void everyGuideHoldsEveryFieldsSection();
};

void HelpTest::f1OnAFieldShowsItsSection_data()
{
    QTest::addColumn<QString>("control"); // the object name that takes the focus
    QTest::addColumn<QString>("anchor");  // empty: the guide's top
    QTest::newRow("a text box") << "Text1"
                                << "Callsign";
    QTest::newRow("an editable box's line edit") << "Combo5"
                                                 << "Ssid";
    QTest::newRow("an option button") << "Option2(1)"
                                      << "OutputMode";
    QTest::newRow("the virtual GPS text") << "Text2"
                                          << "VirtualGpsText";
    QTest::newRow("the frequency") << "Text3"
                                   << "Frequency";
    QTest::newRow("a button, which is no field") << "Command1" << QString();
}

void HelpTest::f1OnAFieldShowsItsSection()
{
    QFETCH(QString, control);
    QFETCH(QString, anchor);
    MainWindowRig rig;
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QWidget *target = rig.form().findChild<QWidget *>(control);
    QVERIFY(target);
    // Elsewhere first, so that a second F1 must move the window to the section.
    (anchor.isEmpty() ? rig.form().widget(Field::Beep) : rig.form().widget(Control::ReadConfig))
        ->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);

    auto *help = rig.window->findChild<HelpWindow *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->anchor(), anchor);
    QCOMPARE(help->browser().source().toLocalFile(), userGuidePath());
    QString heading;
    for (const auto &[name, text] : headingAnchors(fileText(userGuidePath()))) {
        if (name == anchor)
            heading = text;
    }
    if (anchor.isEmpty())
        heading = help->browser().document()->begin().text();
    QTRY_VERIFY2(showsHeading(help->browser(), heading), qPrintable(heading));
}

void HelpTest::theSearchFindsAndWrapsAround()
{
    MainWindowRig rig;
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    rig.window->actions().userGuide->trigger();
    auto *help = rig.window->findChild<HelpWindow *>();
    QVERIFY(help);
    const QString text = help->browser().toPlainText();
    const qsizetype count = text.count(QStringLiteral("SmartBeaconing"), Qt::CaseInsensitive);
    QVERIFY(count >= 1);
    QTest::keyClicks(&help->searchBox(), QStringLiteral("smartbeaconing"));
    QList<int> found;
    for (qsizetype i = 0; i <= count; ++i) {
        QTest::keyClick(&help->searchBox(), Qt::Key_Return);
        const QTextCursor cursor = help->browser().textCursor();
        QCOMPARE(cursor.selectedText(), QStringLiteral("SmartBeaconing"));
        found << cursor.selectionStart();
    }
    // One more than there are: the first again.
    QCOMPARE(found.last(), found.first());
}

// Without a guide the window says where it belongs, and opens nothing.
void HelpTest::aMissingGuideIsSaid()
{
    QDir folder(QCoreApplication::applicationDirPath());
    QStringList hidden;
    for (const QString &name : folder.entryList({ QStringLiteral("guide*.md") }, QDir::Files)) {
        QVERIFY(folder.rename(name, name + QStringLiteral(".hidden")));
        hidden << name;
    }
    const auto restore = qScopeGuard([&folder, &hidden] {
        for (const QString &name : hidden)
            folder.rename(name + QStringLiteral(".hidden"), name);
    });
    QVERIFY(!hidden.isEmpty());
    QCOMPARE(userGuidePath(), QString());

    MainWindowRig rig;
    rig.window->actions().userGuide->trigger();
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        texts::noUserGuide(QDir::toNativeSeparators(installedUserGuidePath())));
    QVERIFY(!rig.window->findChild<HelpWindow *>());
}

void HelpTest::fieldsExplainThemselves()
{
    MainWindowRig rig;
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    for (const FieldInfo &info : fieldTable()) {
        const QString help = fieldHelp(info.field);
        QVERIFY(help.size() > 20);
        QList<QWidget *> controls { rig.form().widget(info.field) };
        if (info.field == Field::OutputMode)
            controls = { rig.form().widget(Control::KissOut),
                rig.form().widget(Control::WaypointOut), rig.form().widget(Control::UiOut) };
        // Symbol's and Overlay's words also name the symbol they make.
        const QString symbol = aprs::symbolFieldExplanation(rig.form(), info.field);
        const QString words = symbol.isEmpty() ? help : symbol;
        for (QWidget *control : controls) {
            QCOMPARE(control->toolTip(), words);
            QCOMPARE(control->whatsThis(), help);
            QCOMPARE(control->accessibleDescription(), words);
        }
    }

    // Shift+F1 on the focused field shows its explanation at once.
    rig.form().widget(Field::Frequency)->setFocus();
    QTRY_VERIFY(rig.form().widget(Field::Frequency)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    const auto shown = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QWhatsThat") && widget->isVisible())
                return true;
        }
        return false;
    };
    QTRY_VERIFY(shown());
}

void HelpTest::everyGuideHoldsEveryFieldsSection_data()
{
    QTest::addColumn<QString>("guide");
    const QDir docs(QStringLiteral(VE715_DOCS_FOLDER));
    const QStringList guides = docs.entryList({ QStringLiteral("guide*.md") }, QDir::Files);
    QVERIFY(guides.contains(QStringLiteral("guide.md")));
    QVERIFY(guides.contains(QStringLiteral("guide.de.md")));
    QVERIFY(guides.contains(QStringLiteral("guide.zh_CN.md")));
    for (const QString &name : guides)
        QTest::newRow(qPrintable(name)) << docs.filePath(name);
}

// Each field's heading carries its name as an anchor, once, and every link inside the guide
// leads to an anchor it has.
void HelpTest::everyGuideHoldsEveryFieldsSection()
{
    QFETCH(QString, guide);
    const QString text = fileText(guide);
    QStringList anchors;
    for (const auto &[name, heading] : headingAnchors(text))
        anchors << name;
    for (const FieldInfo &info : fieldTable())
        QVERIFY2(anchors.count(QString(info.name)) == 1, info.name.data());
    QCOMPARE(anchors.size(), QSet<QString>(anchors.begin(), anchors.end()).size());
    static const QRegularExpression link(QStringLiteral("\\]\\(#([^)]+)\\)"));
    for (const QRegularExpressionMatch &match : link.globalMatch(text))
        QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
