#pragma once

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>

namespace ve715::aprs {

// The symbols' pictures of a file in the format of Xastir's symbols.dat (Debian's
// xastir-data: /usr/share/xastir/symbols/symbols.dat):
//   TABLE /
//   APRS >             l Car
//   ....................      twenty rows of twenty letters, each letter a colour,
//   ...qqqqqqqq.........      "." transparent
//   ...
//   DONE
// "TABLE" names the table the pictures below it belong to: "/" and "\" the two symbol tables,
// "#" the overlay characters drawn over an alternate picture, "~" and "!" others of the
// program's own. Only the letters are kept: which colour a letter means is the painter's, and
// the descriptions after the code are not read.
class SymbolPictures {
public:
    static constexpr int Size = 20;
    static constexpr QChar OverlayTable = u'#';

    SymbolPictures() = default;

    // The pictures of the file at path; none when it is absent or cannot be read, and none of
    // the pictures it holds cut short.
    static SymbolPictures read(const QString &path);
    static SymbolPictures parse(const QByteArray &text);

    // Size x Size letters, row by row; empty when the file holds no picture for the code.
    QByteArray picture(QChar table, QChar code) const;
    int count(QChar table) const;
    bool isEmpty() const { return m_pictures.isEmpty(); }

private:
    QHash<quint32, QByteArray> m_pictures;
};

// Where the pictures are looked for unless told otherwise: the build's choice, Xastir's file
// on Debian.
QString defaultSymbolPicturesPath();

} // namespace ve715::aprs
