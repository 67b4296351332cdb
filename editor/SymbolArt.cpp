#include "editor/SymbolArt.h"

#include "aprs/SymbolPictures.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>

#include <optional>

namespace ve715 {

namespace {

// What each letter of the file stands for. The letters' meanings follow Xastir, whose
// pictures these are; the colours are the usual ones of those names. "." and any other
// letter are transparent.
QRgb letterColour(char letter)
{
    switch (letter) {
    case 'q':
        return qRgb(0x00, 0x00, 0x00); // black
    case 'm':
        return qRgb(0xff, 0xff, 0xff); // white
    case 'c':
        return qRgb(0xcc, 0xcc, 0xcc); // light grey
    case 'p':
        return qRgb(0x45, 0x45, 0x45); // dark grey
    case 'n':
        return qRgb(0x87, 0x87, 0x87); // middle grey
    case 'o':
        return qRgb(0x5a, 0x5a, 0x5a); // grey
    case 'j':
        return qRgb(0xee, 0x00, 0x00); // red
    case 'd':
        return qRgb(0xcd, 0x00, 0x00); // dark red
    case 'e':
        return qRgb(0xff, 0x40, 0x40); // light red
    case 'f':
        return qRgb(0xcd, 0x33, 0x33); // brownish red
    case 'a':
        return qRgb(0xcd, 0x65, 0x00); // dark orange
    case 'h':
        return qRgb(0x00, 0xbf, 0xff); // sky blue
    case 'l':
        return qRgb(0x00, 0x00, 0xcd); // blue
    case 'g':
        return qRgb(0x00, 0x00, 0x8b); // dark blue
    case 'k':
        return qRgb(0x00, 0xcd, 0x00); // green
    case 'i':
        return qRgb(0x00, 0x64, 0x00); // dark green
    case 'r':
        return qRgb(0x32, 0xcd, 0x32); // lime green
    case '#':
        return qRgb(0xff, 0xff, 0x00); // yellow
    case 'b':
        return qRgb(0xa0, 0x20, 0xf0); // purple
    default:
        return 0; // transparent
    }
}

struct PictureStore {
    QString path = aprs::defaultSymbolPicturesPath();
    std::optional<aprs::SymbolPictures> pictures;
    QHash<quint64, QImage> images; // by symbol and side
};

PictureStore &store()
{
    static PictureStore pictureStore;
    return pictureStore;
}

const aprs::SymbolPictures &pictures()
{
    PictureStore &pictureStore = store();
    if (!pictureStore.pictures)
        pictureStore.pictures = aprs::SymbolPictures::read(pictureStore.path);
    return *pictureStore.pictures;
}

// The letters as an image of their own size, transparent where there is no colour.
QImage lettersImage(const QByteArray &letters)
{
    constexpr int Size = aprs::SymbolPictures::Size;
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Size; ++x)
            line[x] = letterColour(letters[y * Size + x]);
    }
    return image;
}

QImage paintedImage(aprs::Symbol symbol, int side)
{
    const QByteArray base = pictures().picture(aprs::baseTable(symbol), symbol.code);
    if (base.isEmpty())
        return {};
    QImage image = lettersImage(base);
    if (aprs::isOverlayCharacter(symbol.table)) {
        const QByteArray overlay
            = pictures().picture(aprs::SymbolPictures::OverlayTable, symbol.table);
        if (!overlay.isEmpty()) {
            QPainter painter(&image);
            painter.drawImage(0, 0, lettersImage(overlay));
        }
    }
    // Whole multiples keep the pixels square and sharp.
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
}

} // namespace

QImage symbolImage(aprs::Symbol symbol, int side)
{
    if (!aprs::isValid(symbol) || side <= 0)
        return {};
    const quint64 key = quint64(symbol.table.unicode()) << 32 | quint64(symbol.code.unicode()) << 16
        | quint64(side);
    QHash<quint64, QImage> &images = store().images;
    const auto found = images.constFind(key);
    if (found != images.constEnd())
        return *found;
    return images.insert(key, paintedImage(symbol, side)).value();
}

QIcon symbolIcon(aprs::Symbol symbol, int side)
{
    const QImage image = symbolImage(symbol, side);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QString symbolImageHtml(aprs::Symbol symbol, int side)
{
    const QImage image = symbolImage(symbol, side);
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(side);
}

bool symbolPicturesLoaded()
{
    return store().pictures.has_value();
}

void useSymbolPicturesFile(const QString &path)
{
    PictureStore &pictureStore = store();
    pictureStore.path = path;
    pictureStore.pictures.reset();
    pictureStore.images.clear();
}

} // namespace ve715
