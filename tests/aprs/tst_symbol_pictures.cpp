#include "aprs/SymbolPictures.h"
#include "aprs/SymbolTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715::aprs;

class TestSymbolPictures : public QObject {
    Q_OBJECT

private slots:
    void readsTheFixture();
    void readsNothingWhereThereIsNoFile();
    void readsTheInstalledFile();
};

void TestSymbolPictures::readsTheFixture()
{
    const SymbolPictures pictures = SymbolPictures::read(QStringLiteral(VE715_PICTURES_FIXTURE));
    // The car (rows ending in CR LF), the alternate table's picture whose first row begins
    // with "#" and whose last is short, an overlay character; not the picture cut short by
    // the next TABLE line, nor the one after DONE.
    QCOMPARE(pictures.count(u'/'), 1);
    QCOMPARE(pictures.count(u'\\'), 1);
    QCOMPARE(pictures.count(SymbolPictures::OverlayTable), 1);

    const QByteArray car = pictures.picture(u'/', u'>');
    QCOMPARE(car.size(), SymbolPictures::Size * SymbolPictures::Size);
    QCOMPARE(car.mid(5 * SymbolPictures::Size, SymbolPictures::Size), "......qqqqqqq.......");
    QCOMPARE(car.mid(13 * SymbolPictures::Size, SymbolPictures::Size), "....qcq.....qcq.....");
    QVERIFY(!car.contains('\r'));
    const QByteArray star = pictures.picture(u'\\', u'#');
    QCOMPARE(star.left(SymbolPictures::Size), "#########...........");
    QCOMPARE(star.right(SymbolPictures::Size), "qq..................");
    QCOMPARE(pictures.picture(u'#', u'A').mid(8 * SymbolPictures::Size, SymbolPictures::Size),
        "........m..m........");
    QVERIFY(pictures.picture(u'/', u'b').isEmpty());
    QVERIFY(pictures.picture(u'/', u'r').isEmpty());
}

void TestSymbolPictures::readsNothingWhereThereIsNoFile()
{
    QTemporaryDir folder;
    QVERIFY(SymbolPictures::read(folder.filePath(QStringLiteral("absent.dat"))).isEmpty());
    QVERIFY(SymbolPictures::read(folder.path()).isEmpty());
    QVERIFY(SymbolPictures::parse("TABLE /\nAPRS >\n").isEmpty());
    // Rows before any TABLE line belong to no table.
    QVERIFY(SymbolPictures::parse("APRS >\n" + QByteArray(20, '.').append('\n').repeated(20))
                .isEmpty());
}

void TestSymbolPictures::readsTheInstalledFile()
{
    const QString path = QStringLiteral(VE715_INSTALLED_PICTURES);
    if (!QFile::exists(path))
        QSKIP("The symbols' pictures are not installed (Debian: xastir-data).");
    const SymbolPictures pictures = SymbolPictures::read(path);
    // xastir-data 2.1.8's file.
    QCOMPARE(pictures.count(u'/'), 85);
    QCOMPARE(pictures.count(u'\\'), 74);
    for (char overlay : QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        QVERIFY(
            !pictures.picture(SymbolPictures::OverlayTable, QChar::fromLatin1(overlay)).isEmpty());
    QVERIFY(!pictures.picture(u'/', u'>').isEmpty());
    QVERIFY(!pictures.picture(u'/', u'r').isEmpty());
    // Every assigned code of the primary table but a few has a picture; no unassigned one
    // needs one.
    int assignedWithout = 0;
    for (const SymbolEntry &entry : symbolTable(PrimaryTable)) {
        if (entry.use == SymbolUse::Assigned
            && pictures.picture(PrimaryTable, QChar::fromLatin1(entry.code)).isEmpty())
            ++assignedWithout;
    }
    QVERIFY2(assignedWithout <= 4, qPrintable(QString::number(assignedWithout)));
}

QTEST_APPLESS_MAIN(TestSymbolPictures)
#include "tst_symbol_pictures.moc"
