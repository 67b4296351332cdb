#include "link/IniFile.h"

#include "files/AtomicSave.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace ve715 {
namespace {

// Values are read through a buffer of 255 characters, one of them the closing NUL.
constexpr qsizetype MaxValueLength = 254;

// An editor's UTF-8 mark at the start of the file is not part of the first line.
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";

struct Line {
    enum Kind { Other, Section, Key };

    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0;   // end of its text, before CR LF or LF
    qsizetype next = 0;  // first byte of the next line
    Kind kind = Other;
    QByteArray name;  // section name or key, trimmed
    QByteArray value; // the text after "=", trimmed
};

Line parseLine(const QByteArray &data, qsizetype begin, qsizetype end, qsizetype next)
{
    Line line;
    line.begin = begin;
    line.end = end;
    line.next = next;
    const QByteArray text = data.mid(begin, end - begin).trimmed();
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        if (close > 0) {
            line.kind = Line::Section;
            line.name = text.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (text.isEmpty() || text.startsWith(';'))
        return line;
    const qsizetype equals = text.indexOf('=');
    line.name = text.left(equals).trimmed(); // the whole text when there is no "="
    if (equals >= 0)
        line.value = text.mid(equals + 1).trimmed();
    if (!line.name.isEmpty())
        line.kind = Line::Key;
    return line;
}

QList<Line> parseLines(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype begin = data.startsWith(Utf8Mark) ? Utf8Mark.size() : 0;
    while (begin < data.size()) {
        const qsizetype lineFeed = data.indexOf('\n', begin);
        const qsizetype next = lineFeed < 0 ? data.size() : lineFeed + 1;
        qsizetype end = lineFeed < 0 ? data.size() : lineFeed;
        if (end > begin && data.at(end - 1) == '\r')
            --end;
        lines.append(parseLine(data, begin, end, next));
        begin = next;
    }
    return lines;
}

bool sameName(const QByteArray &stored, const QString &wanted)
{
    return QString::fromLatin1(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The lines of the first section of that name: from its header to the next header.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
    bool found() const { return header >= 0; }
};

SectionRange findSection(const QList<Line> &lines, const QString &section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !sameName(lines[i].name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section)
            ++end;
        return { i, end };
    }
    return {};
}

qsizetype findKey(const QList<Line> &lines, SectionRange range, const QString &key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind == Line::Key && sameName(lines[i].name, key))
            return i;
    }
    return -1;
}

QString readValue(const Line &line)
{
    QByteArray value = line.value;
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return QString::fromLatin1(value.left(MaxValueLength));
}

IniFileStatus problem(IniFileStatus::Problem problem, const QString &filename)
{
    return { problem, filename };
}

// Whether the nearest folder above the file that exists is a folder: a file standing where a
// folder should be makes the path unusable, not merely missing.
bool folderCanHold(const QString &filename)
{
    QFileInfo above(QFileInfo(filename).absolutePath());
    while (!above.exists() && !above.isRoot())
        above.setFile(above.absolutePath());
    return above.isDir();
}

// The file's bytes: empty for a missing file.
IniFileRead readFileNow(const QString &filename)
{
    using Problem = IniFileStatus::Problem;
    const QFileInfo info(filename);
    if (!info.exists()) {
        // A link to nothing, or a file where a folder should be, is no missing file.
        if (info.isSymLink() || !folderCanHold(filename))
            return { {}, problem(Problem::Unreadable, filename) };
        return {};
    }
    // Judged before opening: opening a FIFO blocks until a writer comes.
    if (!info.isFile())
        return { {}, problem(Problem::NotRegularFile, filename) };
    if (info.size() > MaxIniFileSize)
        return { {}, problem(Problem::TooLarge, filename) };

    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, problem(Problem::Unreadable, filename) };
    // One byte more than allowed tells a file that grew since it was judged.
    QByteArray data = file.read(MaxIniFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return { {}, problem(Problem::Unreadable, filename) };
    if (data.size() > MaxIniFileSize)
        return { {}, problem(Problem::TooLarge, filename) };
    return { std::move(data), {} };
}

// A value is one line of the file: a line break or NUL in it would end the value there anyway,
// and must not start a line (a section or a key) of its own.
QByteArray storedValue(const QString &value)
{
    QByteArray bytes = value.toLatin1(); // a character above U+00FF becomes "?"
    for (const char stop : { '\r', '\n', '\0' }) {
        const qsizetype at = bytes.indexOf(stop);
        if (at >= 0)
            bytes.truncate(at);
    }
    return bytes;
}

// What the text up to `end` lacks to finish its last line, so that text added there starts
// a line of its own.
QByteArray missingLineEnd(const QByteArray &data, qsizetype end)
{
    if (end == 0 || data.at(end - 1) == '\n')
        return {};
    return data.at(end - 1) == '\r' ? QByteArray("\n") : QByteArray("\r\n");
}

IniFileStatus saveFile(const QString &filename, const QByteArray &data)
{
    const bool saved = QDir().mkpath(QFileInfo(filename).absolutePath())
        && files::saveAtomically(filename, data, nullptr);
    return saved ? IniFileStatus() : problem(IniFileStatus::Problem::Unwritable, filename);
}

// The outermost living snapshot, which readFile() answers from; null while none lives.
IniReadSnapshot *currentSnapshot = nullptr;

} // namespace

// The file as it is now, or as the outermost living IniReadSnapshot first read it.
IniFileRead readFile(const QString &filename)
{
    if (!currentSnapshot)
        return readFileNow(filename);
    QHash<QString, IniFileRead> &reads = currentSnapshot->m_reads;
    const auto known = reads.constFind(filename);
    if (known != reads.cend())
        return *known;
    return *reads.insert(filename, readFileNow(filename));
}

void forgetReading(const QString &filename)
{
    if (currentSnapshot)
        currentSnapshot->m_reads.remove(filename);
}

// One inside another holds nothing of its own: the outermost one keeps the readings.
IniReadSnapshot::IniReadSnapshot()
{
    if (!currentSnapshot)
        currentSnapshot = this;
}

IniReadSnapshot::~IniReadSnapshot()
{
    if (currentSnapshot == this)
        currentSnapshot = nullptr;
}

IniFileStatus checkIniFile(const QString &filename)
{
    return readFile(filename).status;
}

QString readIniValue(const QString &section, const QString &key, const QString &filename)
{
    const QList<Line> lines = parseLines(readFile(filename).bytes);
    const SectionRange range = findSection(lines, section);
    if (!range.found())
        return {};
    const qsizetype at = findKey(lines, range, key);
    return at < 0 ? QString() : readValue(lines[at]);
}

QByteArray readIniBytes(const QString &filename, IniFileStatus *status)
{
    IniFileRead read = readFile(filename);
    if (status)
        *status = read.status;
    return std::move(read.bytes);
}

QList<IniEntry> readIniSection(const QString &section, const QString &filename)
{
    const QList<Line> lines = parseLines(readFile(filename).bytes);
    const SectionRange range = findSection(lines, section);
    QList<IniEntry> entries;
    if (!range.found())
        return entries;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (lines[i].kind != Line::Key)
            continue;
        const QString key = QString::fromLatin1(lines[i].name);
        if (findKey(lines, range, key) == i)
            entries.append({ key, readValue(lines[i]) });
    }
    return entries;
}

IniFileStatus writeIniValue(
    const QString &section, const QString &key, const QString &value, const QString &filename)
{
    // Nowhere to write to, rather than nothing to read from.
    if (!folderCanHold(filename))
        return problem(IniFileStatus::Problem::Unwritable, filename);
    // Written from what the file holds now, which a snapshot's reading no longer says after.
    forgetReading(filename);
    IniFileRead existing = readFileNow(filename);
    if (!existing.status.ok())
        return existing.status; // never replace what could not be read whole
    QByteArray data = std::move(existing.bytes);

    const QList<Line> lines = parseLines(data);
    const SectionRange range = findSection(lines, section);
    const QByteArray keyLine = key.toLatin1() + '=' + storedValue(value);

    if (!range.found()) {
        data += missingLineEnd(data, data.size());
        data += '[' + section.toLatin1() + "]\r\n" + keyLine + "\r\n";
    } else if (const qsizetype at = findKey(lines, range, key); at >= 0) {
        // The key keeps its spelling in the file; only the line's text changes.
        const Line &line = lines[at];
        data.replace(line.begin, line.end - line.begin, line.name + '=' + storedValue(value));
    } else {
        // After the section's last line that is not blank, before any blank lines that
        // separate it from what follows.
        qsizetype last = range.header;
        for (qsizetype i = range.header + 1; i < range.end; ++i) {
            if (!data.mid(lines[i].begin, lines[i].end - lines[i].begin).trimmed().isEmpty())
                last = i;
        }
        const qsizetype insertAt = lines[last].next;
        data.insert(insertAt, missingLineEnd(data, insertAt) + keyLine + "\r\n");
    }
    return saveFile(filename, data);
}

} // namespace ve715
