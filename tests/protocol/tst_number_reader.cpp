/*
 * Pins down which texts readDecimal() takes as a number, and with what value, and which it refuses
 * by returning an empty optional. Blanks around the number and a point at either end are accepted.
 */
#include "protocol/NumberReader.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace ve715;

class TestNumberReader : public QObject {
    Q_OBJECT

private slots:
    void readsPlainDecimals_data();
    void readsPlainDecimals();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
};

void TestNumberReader::readsPlainDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("digits") << "9" << 9.0;
    QTest::newRow("leading zeros") << "0015" << 15.0;
    QTest::newRow("minus") << "-16" << -16.0;
    QTest::newRow("blanks around") << "  -16 " << -16.0;
    QTest::newRow("tabs around") << "\t45\t" << 45.0;
    QTest::newRow("decimal point") << "144.6400" << 144.64;
    QTest::newRow("negative fraction") << "-0.5" << -0.5;
    QTest::newRow("point at the end") << "5." << 5.0;
    QTest::newRow("point at the start") << ".5" << 0.5;
    QTest::newRow("minus and point") << "-.5" << -0.5;
    // A well-formed number beyond the range of double is still read, as infinity, so a caller has
    // to check the range itself.
    QTest::newRow("far too large") << "1" + QString(400, u'0') << inf;
    QTest::newRow("far too large, negative") << "-1" + QString(400, u'0') << -inf;
    QTest::newRow("far too small") << "0." + QString(400, u'0') + "1" << 0.0;
}

void TestNumberReader::readsPlainDecimals()
{
    QFETCH(QString, text);
    QFETCH(double, number);

    const std::optional<double> read = readDecimal(text);
    // Must come before the comparison, since dereferencing an empty optional is undefined.
    QVERIFY(read.has_value());
    QCOMPARE(*read, number);
}

void TestNumberReader::refusesEverythingElse_data()
{
    QTest::addColumn<QString>("text");

    // Common number parsers take several of these, such as "1e3", "+9", "inf" and "nan".
    for (const char *text : { "", "   ", "-", ".", "-.", "+9", "1e3", "1E3", "1,5", "1.2.3", "9 9",
             "- 9", "--9", "9-", "0x1F", "inf", "-inf", "nan", "9a", "a9" })
        QTest::newRow(text) << QString::fromLatin1(text);
    // Unicode counts these as a space and as digits, so tests like QChar::isSpace() and
    // QChar::isDigit() would accept them. Only ASCII digits are read.
    QTest::newRow("no-break space") << QStringLiteral("\u00A09");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF19");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
}

void TestNumberReader::refusesEverythingElse()
{
    QFETCH(QString, text);

    QVERIFY(!readDecimal(text).has_value());
}

QTEST_APPLESS_MAIN(TestNumberReader)
#include "tst_number_reader.moc"
