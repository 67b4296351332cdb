/*
 * Checks that the recent files list and the verify-after-write flag survive in one preferences
 * file. Each test writes through one Preferences object, with RecentFiles working on top of it,
 * and often reads back through a second object on the same path, so the result comes from disk and
 * not from memory. The tests share one temporary folder, but the preferences file in it is deleted
 * before each of them.
 */
#include "app/Preferences.h"
#include "app/RecentFiles.h"
#include "link/SettingsFile.h"
#include "tests/support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

namespace {

// Creates an empty file, or empties an existing one; the QFile closes itself on return. False
// means it could not be opened.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

} // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void livesBesideTheSettingsFile();
    void keepsTheLastEightNewestFirst();
    void pathsComeBackWhole_data();
    void pathsComeBackWhole();
    void dropsAFileThatHasGone();
    void verifyAfterWriteIsOffUntilTurnedOn();

private:
    QTemporaryDir m_dir;
    QString m_prefs;
};

// Qt Test runs this before each test function and each data row, so a list left by one cannot show
// up in the next.
void RecentFilesTest::init()
{
    QVERIFY(m_dir.isValid());
    m_prefs = m_dir.filePath(QStringLiteral("ve715-config.conf"));
    QFile::remove(m_prefs);
}

void RecentFilesTest::livesBesideTheSettingsFile()
{
    const QString expected = QFileInfo(settingsFilePath()).absolutePath() + "/ve715-config.conf";
    QCOMPARE(Preferences::defaultFilePath(), expected);

    // Writing the preferences leaves ZIVIver.ini alone: it keeps only the tracker tool's keys.
    QFile::remove(settingsFilePath());
    Preferences preferences;
    RecentFiles(preferences).add(m_dir.filePath("a.ve715"));
    preferences.setVerifyAfterWrite(true);
    QVERIFY(QFileInfo::exists(expected));
    QVERIFY(!QFileInfo::exists(settingsFilePath()));
    QFile::remove(expected);
}

void RecentFilesTest::keepsTheLastEightNewestFirst()
{
    Preferences preferences(m_prefs);
    RecentFiles recent(preferences);
    QVERIFY(recent.files().isEmpty());

    QStringList paths;
    for (int i = 1; i <= 10; ++i)
        paths << m_dir.filePath(QStringLiteral("tracker%1.ve715").arg(i));
    for (const QString &path : paths)
        recent.add(path);
    // Of trackers 1 to 10, this expects 10 down to 3: the two oldest fell off. None of these files
    // exists, so adding does not require that.
    QStringList expected;
    for (int i = 10; i >= 3; --i)
        expected << paths[i - 1];
    QCOMPARE(recent.files(), expected);

    // Opening one again moves it to the front instead of listing it twice.
    recent.add(paths[4]);
    expected.removeAll(paths[4]);
    expected.prepend(paths[4]);
    QCOMPARE(recent.files(), expected);

    // A path given from the working folder is kept with its folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The list is full, so this entry pushes out the oldest, tracker3, and the size stays at the
    // capacity.
    recent.add(QStringLiteral("relative.ve715"));
    QCOMPARE(recent.files().first(), m_dir.filePath("relative.ve715"));
    QCOMPARE(recent.files().size(), RecentFiles::Capacity);
}

void RecentFilesTest::pathsComeBackWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Latin-1 beyond ASCII") << QStringLiteral("/home/jörg/Konfiguration ä.ve715");
    QTest::newRow("CJK") << QStringLiteral("/home/用户/追踪器/配置.ve715");
    QTest::newRow("commas, quotes, equals, semicolons and backslashes")
        << QStringLiteral("/tmp/a, b \"c\" = d; e\\f.ve715");
    QTest::newRow("longer than the settings file's 254 characters")
        << QStringLiteral("/tmp/") + QString(2000, u'x') + QStringLiteral(".ve715");
}

void RecentFilesTest::pathsComeBackWhole()
{
    QFETCH(QString, path);
    {
        // The block ends this object's life before the file is read again.
        Preferences preferences(m_prefs);
        RecentFiles(preferences).add(path);
    }
    Preferences again(m_prefs);
    QCOMPARE(RecentFiles(again).files(), QStringList { path });
    // Stored as UTF-8 text, readable in any editor, not as escapes.
    if (path.contains(u'用'))
        QVERIFY(fileBytes(m_prefs).contains(path.toUtf8()));
}

void RecentFilesTest::dropsAFileThatHasGone()
{
    const QString kept = m_dir.filePath("kept.ve715");
    const QString gone = m_dir.filePath("gone.ve715");
    const QString older = m_dir.filePath("older.ve715");
    QVERIFY(touch(kept));
    QVERIFY(touch(gone));
    QVERIFY(touch(older));
    Preferences preferences(m_prefs);
    RecentFiles recent(preferences);
    // Added oldest first, so the file that goes sits in the middle and its neighbours must keep
    // their order.
    recent.add(older);
    recent.add(gone);
    recent.add(kept);

    QVERIFY(!recent.dropIfGone(kept));
    QCOMPARE(recent.files(), (QStringList { kept, gone, older }));

    QVERIFY(QFile::remove(gone));
    QVERIFY(recent.dropIfGone(gone));
    QCOMPARE(recent.files(), (QStringList { kept, older }));
    // What is dropped stays dropped for the next run.
    Preferences again(m_prefs);
    // The first Preferences is still alive here, so the drop must reach the file without waiting
    // for its destructor.
    QCOMPARE(RecentFiles(again).files(), (QStringList { kept, older }));
}

void RecentFilesTest::verifyAfterWriteIsOffUntilTurnedOn()
{
    Preferences preferences(m_prefs);
    QVERIFY(!preferences.verifyAfterWrite());
    preferences.setVerifyAfterWrite(true);
    QVERIFY(Preferences(m_prefs).verifyAfterWrite());
    // The list and the flag share the file: adding a path must not reset the flag, nor clearing
    // the flag lose the path.
    RecentFiles(preferences).add(m_dir.filePath("a.ve715"));
    QVERIFY(Preferences(m_prefs).verifyAfterWrite());
    preferences.setVerifyAfterWrite(false);
    QVERIFY(!Preferences(m_prefs).verifyAfterWrite());
    QCOMPARE(RecentFiles(preferences).files(), QStringList { m_dir.filePath("a.ve715") });
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(RecentFilesTest)
#include "tst_recentfiles.moc"
