/*
 * Checks how a pair of characters, one for the table and one for the code, leads to a symbol's
 * name, use and table entry. The first test takes its pairs from a list of rows, the second walks
 * both tables whole, and the last covers table names and pairs out of range. A helper splits a
 * row's text into the pair, so the rows stay readable as "/>" or "1#". The tests share no state
 * and can run in any order.
 */
#include "aprs/SymbolTable.h"

#include <QSet>
#include <QTest>

using namespace ve715::aprs;

// Test data columns keep their values by meta type. The macro has to stand at global scope, ahead
// of the first addColumn or QFETCH with SymbolUse.
Q_DECLARE_METATYPE(SymbolUse)

class TestSymbolTable : public QObject {
    Q_OBJECT

private slots:
    void namesAndUses_data();
    void namesAndUses();
    void assignedNamesDifferWithinATable_data();
    void assignedNamesDifferWithinATable();
    void tableNames();
};

namespace {

// Needs a text of at least two characters: the first is the table or overlay, the second the code.
// "\\#" in the source is a backslash and "#", so the alternate table's code "#".
Symbol symbolOf(const QString &text)
{
    return { text[0], text[1] };
}

} // namespace

void TestSymbolTable::namesAndUses_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<SymbolUse>("use");

    constexpr SymbolUse Assigned = SymbolUse::Assigned;
    // The two the tracker starts with: Symbol "/" and Overlay ">", and the Virtual GPS text's.
    QTest::newRow("car") << "/>"
                         << "Car" << Assigned;
    QTest::newRow("repeater") << "/r"
                              << "Repeater" << Assigned;
    // Both ends of both tables, and codes whose neighbours would show a shifted table.
    QTest::newRow("first primary") << "/!"
                                   << "Police or sheriff" << Assigned;
    QTest::newRow("last primary") << "/~"
                                  << "Reserved (TNC stream switch)" << SymbolUse::Reserved;
    QTest::newRow("first alternate") << "\\!"
                                     << "Emergency" << Assigned;
    QTest::newRow("last alternate") << "\\~"
                                    << "Reserved (TNC stream switch)" << SymbolUse::Reserved;
    QTest::newRow("primary reserved quote") << "/\""
                                            << "Reserved" << SymbolUse::Reserved;
    QTest::newRow("primary circle") << "/0"
                                    << "Circle (obsolete)" << Assigned;
    // An unassigned code still has an entry and a name; only its use sets it apart, so callers
    // must look at the use and not at an empty name.
    QTest::newRow("primary numbers unassigned") << "/5"
                                                << "Unassigned" << SymbolUse::Unassigned;
    QTest::newRow("primary D unassigned") << "/D"
                                          << "Unassigned" << SymbolUse::Unassigned;
    QTest::newRow("bicycle") << "/b"
                             << "Bicycle" << Assigned;
    QTest::newRow("person") << "/["
                            << "Person" << Assigned;
    QTest::newRow("direction finding") << "/\\"
                                       << "Direction finding station" << Assigned;
    QTest::newRow("weather station") << "/_"
                                     << "Weather station" << Assigned;
    QTest::newRow("digipeater") << "/#"
                                << "Digipeater" << Assigned;
    QTest::newRow("house") << "/-"
                           << "House" << Assigned;
    QTest::newRow("alternate digipeater") << "\\#"
                                          << "Digipeater" << Assigned;
    QTest::newRow("alternate gas") << "\\9"
                                   << "Filling station" << Assigned;
    QTest::newRow("alternate 7 unassigned") << "\\7"
                                            << "Unassigned" << SymbolUse::Unassigned;
    // Table and code are both a backslash here. With "/\\" above, the same code is looked up in
    // both tables and must give two different names.
    QTest::newRow("alternate GPS") << "\\\\"
                                   << "GPS receiver" << Assigned;
    QTest::newRow("alternate vehicle") << "\\>"
                                       << "Vehicle" << Assigned;
    QTest::newRow("alternate shelter") << "\\z"
                                       << "Shelter" << Assigned;
    // An overlay character draws the alternate table's picture with the character on it.
    QTest::newRow("overlay digit") << "1#"
                                   << "Digipeater with overlay 1" << Assigned;
    QTest::newRow("overlay letter") << "E>"
                                    << "Vehicle with overlay E" << Assigned;
}

void TestSymbolTable::namesAndUses()
{
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    QFETCH(SymbolUse, use);

    QCOMPARE(englishSymbolName(symbolOf(symbol)), name);
    // Without a translator the people's name is the English one.
    QCOMPARE(symbolName(symbolOf(symbol)), name);
    // QVERIFY leaves the function when it fails, so a null entry ends the row before the reads
    // below.
    const SymbolEntry *entry = symbolEntry(symbolOf(symbol));
    QVERIFY(entry);
    QCOMPARE(entry->use, use);
    // The entry must carry the code asked for, which shows a shifted table even where two
    // neighbours share a name. For "1#" that is "#"; the overlay is no part of the entry.
    QCOMPARE(QChar(entry->code), symbol[1]);
}

void TestSymbolTable::assignedNamesDifferWithinATable_data()
{
    QTest::addColumn<QChar>("table");
    QTest::newRow("primary") << PrimaryTable;
    QTest::newRow("alternate") << AlternateTable;
}

// Two codes of one table with one name could not be told apart in the picker.
void TestSymbolTable::assignedNamesDifferWithinATable()
{
    QFETCH(QChar, table);
    // One entry for each code from "!" (0x21) to "~" (0x7e): 0x7e - 0x21 + 1 = 94, unassigned and
    // reserved ones included.
    QCOMPARE(int(symbolTable(table).size()), 94);
    QSet<QString> names;
    for (const SymbolEntry &entry : symbolTable(table)) {
        // Codes such as "/5" and "/D" share the name "Unassigned", so only assigned names can be
        // held to being unique.
        if (entry.use != SymbolUse::Assigned)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

void TestSymbolTable::tableNames()
{
    QCOMPARE(tableName(u'/'), "primary table");
    QCOMPARE(tableName(u'\\'), "alternate table");
    QCOMPARE(tableName(u'7'), "overlay 7");
    QVERIFY(tableName(u'x').isEmpty());
    // Neither a table nor a code outside their ranges has a name.
    QVERIFY(englishSymbolName({ u'x', u'>' }).isEmpty());
    // Overlays are digits and capitals: "E" and "1" are found above, a small "a" is not.
    QVERIFY(englishSymbolName({ u'a', u'>' }).isEmpty());
    // The space (0x20) lies just below the first code and 0x7f just above the last, so these two
    // lines test both edges of the range.
    QVERIFY(englishSymbolName({ u'/', u' ' }).isEmpty());
    QVERIFY(englishSymbolName({ u'/', QChar(0x7f) }).isEmpty());
    QVERIFY(!symbolEntry({ u'/', QChar() }));
}

// Runs without an application object, so no test here may rely on an event loop.
QTEST_APPLESS_MAIN(TestSymbolTable)
#include "tst_symbol_table.moc"
