#include "editor/ConfigWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTranslator>

using namespace ve715;

namespace {

// The room a control gives its caption, in its own coordinates.
QRect captionRoom(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement element = button->inherits("QCheckBox")
            ? QStyle::SE_CheckBoxContents
            : button->inherits("QRadioButton") ? QStyle::SE_RadioButtonContents
                                               : QStyle::SE_PushButtonContents;
        return button->style()->subElementRect(element, &option, button);
    }
    return widget->contentsRect();
}

QString captionOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return {};
}

// Where a frame draws its title, with the style's margins around it.
QRect titleArea(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return frame->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

// The first caption of the window that does not fit its place, or an empty text.
QString firstCaptionThatDoesNotFit(const ConfigWindow &window)
{
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const QString caption = captionOf(widget);
        // The hover label is sized to its text; the status line wraps what it is given.
        if (caption.isEmpty() || widget->objectName() == "Label20"
            || widget->objectName() == "Label19")
            continue;
        const double needed = QFontMetricsF(widget->font()).horizontalAdvance(caption);
        const auto *frame = qobject_cast<const QGroupBox *>(widget);
        const bool fits = frame ? frame->rect().contains(titleArea(frame))
                                : needed <= captionRoom(widget).width();
        if (!fits) {
            return QStringLiteral("%1 \"%2\" needs %3 pixels in %4 (in %5 %6 pt)")
                .arg(widget->objectName(), caption)
                .arg(needed, 0, 'f', 2)
                .arg(frame ? frame->width() : captionRoom(widget).width())
                .arg(QFontInfo(widget->font()).family())
                .arg(widget->font().pointSizeF());
        }
    }
    return {};
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionFits_data();
    void everyCaptionFits();
};

void CaptionsTest::everyCaptionFits_data()
{
    QTest::addColumn<QString>("translation"); // none for English, the texts of the source

    QTest::newRow("en") << QString();
    // Every language the sources hold, in the translation the build made of it.
    const QDir sources(QStringLiteral(VE715_TRANSLATION_SOURCES));
    for (const QFileInfo &source : sources.entryInfoList({ QStringLiteral("*.ts") }, QDir::Files)) {
        QTest::newRow(qPrintable(source.baseName()))
            << QDir(QStringLiteral(VE715_TRANSLATIONS_BUILT))
                   .filePath(source.completeBaseName() + QStringLiteral(".qm"));
    }
}

void CaptionsTest::everyCaptionFits()
{
    QFETCH(QString, translation);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY2(translator.load(translation), qPrintable(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    ConfigWindow window;
    window.runStartUp();
    const QString misfit = firstCaptionThatDoesNotFit(window);
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
