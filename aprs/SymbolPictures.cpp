#include "aprs/SymbolPictures.h"

#include "files/RegularFile.h"

#include <QList>

namespace ve715::aprs {

namespace {

// The installed file is about 100 KB; anything many times larger is not it.
constexpr qsizetype FileLimit = 4 * 1024 * 1024;

constexpr char Transparent = '.';

bool startsAnEntry(const QByteArray &line)
{
    return line.startsWith("APRS ") || line.startsWith("TABLE ") || line.startsWith("DONE");
}

quint32 keyOf(QChar table, QChar code)
{
    return quint32(table.unicode()) << 16 | code.unicode();
}

} // namespace

SymbolPictures SymbolPictures::read(const QString &path)
{
    const files::FileRead file = files::readRegularFile(path, FileLimit);
    if (!file.ok() || file.bytes.size() > FileLimit)
        return {};
    return parse(file.bytes);
}

SymbolPictures SymbolPictures::parse(const QByteArray &text)
{
    SymbolPictures pictures;
    const QList<QByteArray> lines = text.split('\n');
    const auto lineAt = [&lines](qsizetype at) {
        QByteArray line = lines.at(at);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    char table = 0;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QByteArray line = lineAt(at);
        if (line.startsWith("DONE"))
            break;
        if (line.startsWith("TABLE ") && line.size() > 6) {
            table = line[6];
            continue;
        }
        if (!line.startsWith("APRS ") || line.size() < 6 || table == 0)
            continue;
        // The rows follow at once, whatever their first letter ("#" is a colour there too);
        // a short row is transparent to its end. A picture cut short by the next entry is
        // left out.
        QByteArray letters;
        qsizetype row = at + 1;
        for (; row < lines.size() && row <= at + Size; ++row) {
            const QByteArray rowText = lineAt(row);
            if (startsAnEntry(rowText))
                break;
            letters += rowText.left(Size).leftJustified(Size, Transparent);
        }
        const QChar code = QChar::fromLatin1(line[5]);
        if (letters.size() == Size * Size && code >= u'!' && code <= u'~')
            pictures.m_pictures.insert(keyOf(QChar::fromLatin1(table), code), letters);
        at = row - 1;
    }
    return pictures;
}

QByteArray SymbolPictures::picture(QChar table, QChar code) const
{
    return m_pictures.value(keyOf(table, code));
}

int SymbolPictures::count(QChar table) const
{
    int found = 0;
    for (auto it = m_pictures.keyBegin(); it != m_pictures.keyEnd(); ++it) {
        if (*it >> 16 == table.unicode())
            ++found;
    }
    return found;
}

QString defaultSymbolPicturesPath()
{
    return QStringLiteral(VE715_SYMBOL_PICTURES);
}

} // namespace ve715::aprs
