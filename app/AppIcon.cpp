#include "app/AppIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace ve715 {

QIcon applicationIcon()
{
    // Unpacked from the PNGs at build time, in the format packaging/icons/IconPixels.cpp
    // describes: the window's start decodes no image.
    const QByteArray pixels
        = QResource(QStringLiteral(":/icons/window-icon.rgba")).uncompressedData();
    const auto *bytes = reinterpret_cast<const uchar *>(pixels.constData());
    QIcon icon;
    qsizetype at = 0;
    while (at + 4 <= pixels.size()) {
        const int width = bytes[at] | bytes[at + 1] << 8;
        const int height = bytes[at + 2] | bytes[at + 3] << 8;
        const qsizetype size = qsizetype(width) * height * 4;
        at += 4;
        if (width == 0 || height == 0 || size > pixels.size() - at)
            break;
        icon.addPixmap(QPixmap::fromImage(
            QImage(bytes + at, width, height, width * 4, QImage::Format_RGBA8888)));
        at += size;
    }
    return icon;
}

} // namespace ve715
