#include "aprs/SymbolPictures.h"
#include "aprs/SymbolTable.h"
#include "editor/SymbolArt.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using namespace ve715;

class SymbolArtTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void paintsTheLettersInTheirColours();
    void drawsAnOverlayOverTheAlternatePicture();
    void everyLetterOfTheInstalledPicturesHasAColour();
};

namespace {

constexpr int Scale = 2;
constexpr int Side = aprs::SymbolPictures::Size * Scale;

// The colour a grab of a label showing the picture has at the file's pixel x, y.
QRgb grabbedAt(const QImage &grab, int x, int y)
{
    return grab.pixel(x * Scale + Scale / 2, y * Scale + Scale / 2) & 0xffffff;
}

QImage grabbed(aprs::Symbol symbol)
{
    QLabel label;
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    label.setPalette(palette);
    label.setContentsMargins(0, 0, 0, 0);
    label.setPixmap(QPixmap::fromImage(symbolImage(symbol, Side)));
    label.setFixedSize(Side, Side);
    return label.grab().toImage();
}

} // namespace

void SymbolArtTest::cleanup()
{
    useSymbolPicturesFile(aprs::defaultSymbolPicturesPath());
}

void SymbolArtTest::paintsTheLettersInTheirColours()
{
    useSymbolPicturesFile(QStringLiteral(VE715_PICTURES_FIXTURE));
    QVERIFY(!symbolPicturesLoaded());
    const QImage car = grabbed({ u'/', u'>' });
    QVERIFY(symbolPicturesLoaded());
    // Row 6 of the fixture's car: ".....qjjjjjjjq......", row 7 "....qjjmmjmmjjq.....",
    // row 13 "....qcq.....qcq.....".
    QCOMPARE(grabbedAt(car, 5, 6), 0x000000u);  // q, black
    QCOMPARE(grabbedAt(car, 6, 6), 0xee0000u);  // j, red
    QCOMPARE(grabbedAt(car, 7, 7), 0xffffffu);  // m, white
    QCOMPARE(grabbedAt(car, 5, 13), 0xccccccu); // c, light grey
    QCOMPARE(grabbedAt(car, 0, 0), 0x123456u);  // ".", the background through it
    // No picture: nothing to paint, and the caller shows the name.
    QVERIFY(symbolImage({ u'/', u'b' }, Side).isNull());
    QVERIFY(symbolImage({ u'x', u'>' }, Side).isNull());
    QVERIFY(symbolImageHtml({ u'/', u'b' }, Side).isEmpty());
    QVERIFY(symbolImageHtml({ u'/', u'>' }, Side).startsWith("<img src=\"data:image/png;base64,"));
}

void SymbolArtTest::drawsAnOverlayOverTheAlternatePicture()
{
    useSymbolPicturesFile(QStringLiteral(VE715_PICTURES_FIXTURE));
    const QImage overlaid = grabbed({ u'A', u'#' });
    QCOMPARE(grabbedAt(overlaid, 0, 0), 0xffff00u); // the alternate picture's yellow frame
    QCOMPARE(grabbedAt(overlaid, 3, 2), 0x00008bu); // its dark blue
    QCOMPARE(grabbedAt(overlaid, 9, 7), 0xffffffu); // the overlay's white "A"
    // The alternate picture alone where the file has no such overlay character.
    QCOMPARE(grabbedAt(grabbed({ u'B', u'#' }), 9, 7), 0x123456u);
}

void SymbolArtTest::everyLetterOfTheInstalledPicturesHasAColour()
{
    const QString path = aprs::defaultSymbolPicturesPath();
    if (!QFile::exists(path))
        QSKIP("The symbols' pictures are not installed (Debian: xastir-data).");
    const aprs::SymbolPictures pictures = aprs::SymbolPictures::read(path);
    int painted = 0;
    for (const QChar table : { aprs::PrimaryTable, aprs::AlternateTable }) {
        for (const aprs::SymbolEntry &entry : aprs::symbolTable(table)) {
            const aprs::Symbol symbol { table, QChar::fromLatin1(entry.code) };
            const QByteArray letters = pictures.picture(table, symbol.code);
            if (letters.isEmpty())
                continue;
            const QImage image = symbolImage(symbol, aprs::SymbolPictures::Size);
            for (int i = 0; i < int(letters.size()); ++i) {
                // "~" and a stray blank, as ".", are transparent.
                const bool clear = letters[i] == '.' || letters[i] == '~' || letters[i] == ' ';
                const bool opaque = qAlpha(image.pixel(i % aprs::SymbolPictures::Size,
                                        i / aprs::SymbolPictures::Size))
                    == 255;
                QVERIFY2(clear != opaque,
                    qPrintable(QStringLiteral("%1: letter %2")
                                   .arg(aprs::symbolText(symbol))
                                   .arg(QChar::fromLatin1(letters[i]))));
            }
            ++painted;
        }
    }
    QCOMPARE(painted, 85 + 74);
}

QTEST_MAIN(SymbolArtTest)
#include "tst_symbol_art.moc"
