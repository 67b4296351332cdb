// The window icon that the program builds in: every PNG size up to 128 px, pixel for pixel.
#include "app/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

using namespace ve715;

namespace {
// Every PNG of packaging/icons but the 256 px one, which the window system is never handed.
constexpr int IconSizes[] = { 16, 22, 24, 32, 48, 64, 128 };
} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void sizes();
    void pixels_data();
    void pixels();
};

void AppIconTest::sizes()
{
    QList<QSize> expected;
    for (const int size : IconSizes)
        expected << QSize(size, size);
    QCOMPARE(applicationIcon().availableSizes(), expected);
}

void AppIconTest::pixels_data()
{
    QTest::addColumn<int>("size");
    for (const int size : IconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void AppIconTest::pixels()
{
    QFETCH(int, size);
    const QImage png = QImage(QDir(QStringLiteral(VE715_ICON_FOLDER))
                                  .filePath(QStringLiteral("ve715-config-%1.png").arg(size)))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!png.isNull());
    const QImage shown = applicationIcon()
                             .pixmap(QSize(size, size))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), png.size());
    QCOMPARE(shown, png);
}

QTEST_MAIN(AppIconTest)
#include "tst_appicon.moc"
