// The window icon that the program builds in: every PNG size up to 128 px, pixel for pixel.
#include "app/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

using namespace ve715;

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void sizes();
    void pixels_data();
    void pixels();
};

void AppIconTest::sizes()
{
    const QList<QSize> expected { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 },
        { 64, 64 }, { 128, 128 } };
    QCOMPARE(applicationIcon().availableSizes(), expected);
}

void AppIconTest::pixels_data()
{
    QTest::addColumn<int>("size");
    for (const int size : { 16, 22, 24, 32, 48, 64, 128 })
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
