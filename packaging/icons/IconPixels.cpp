// Unpacks the icon's PNGs into one file of raw pixels at build time, which the window's library
// carries: its window icon then needs no image decoder at every start.
//
//   ve715_icon_pixels OUTPUT PNG ...
//
// OUTPUT holds the images one after the other, each as its width and height (16 bits each,
// least significant byte first) and its pixels, row by row, as the bytes red, green, blue and
// alpha (not premultiplied): Qt's QImage::Format_RGBA8888 on every byte order.
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT PNG ...\n", argv[0]);
        return 2;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(output.errorString()));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QImage image
            = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_RGBA8888);
        if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff) {
            std::fprintf(stderr, "%s: not an image this format can hold\n", argv[i]);
            return 1;
        }
        const char size[] = { char(image.width() & 0xff), char(image.width() >> 8),
            char(image.height() & 0xff), char(image.height() >> 8) };
        output.write(size, sizeof size);
        for (int row = 0; row < image.height(); ++row)
            output.write(reinterpret_cast<const char *>(image.constScanLine(row)),
                qsizetype(image.width()) * 4);
    }
    if (!output.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
