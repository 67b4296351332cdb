#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

// The package's MIME type file as a desktop reads it: Qt's MIME database takes the same
// freedesktop.org XML that shared-mime-info compiles for the file managers.
class MimeTypeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void configurationFilesAreKnownByName_data();
    void configurationFilesAreKnownByName();

private:
    QTemporaryDir m_data;
};

void MimeTypeTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    const QString packages = m_data.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral(VE715_MIME_FILE), packages + "/ve715-config.xml"));
    // Before the database's first use: the system's types stay in view for application/json.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
}

void MimeTypeTest::configurationFilesAreKnownByName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("isConfiguration");
    QTest::newRow("a configuration file") << "rover.ve715" << true;
    QTest::newRow("in capitals") << "ROVER.VE715" << true;
    QTest::newRow("another file") << "rover.json" << false;
    QTest::newRow("the extension inside the name") << "rover.ve715.bak" << false;
}

void MimeTypeTest::configurationFilesAreKnownByName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, isConfiguration);

    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    QCOMPARE(type.name() == QLatin1StringView("application/x-ve715-config"), isConfiguration);
    if (isConfiguration) {
        QCOMPARE(type.comment(), QStringLiteral("VE715 configuration"));
        QVERIFY(type.inherits(QStringLiteral("application/json")));
    }
}

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "tst_mimetype.moc"
