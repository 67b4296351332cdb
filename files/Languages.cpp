#include "files/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace ve715 {

namespace {

const QString TranslationPrefix = QStringLiteral("ve715-config_");

// A locale name without its encoding and modifier: "de_DE.UTF-8@euro" is "de_DE".
QByteArray withoutEncoding(const QByteArray &name)
{
    qsizetype end = name.size();
    for (const char mark : { '.', '@' }) {
        const qsizetype at = name.indexOf(mark);
        if (at >= 0)
            end = std::min(end, at);
    }
    return name.left(end);
}

bool isEnglish(const QString &language)
{
    return language == u"en" || language.startsWith(u"en_");
}

// The translator that holds the file of the language, or of the shortest name before it
// ("zh_Hans_CN" tries "zh_Hans" and "zh" too), from the first folder that has one.
// The application object owns it.
QTranslator *loaded(const QString &prefix, const QString &language, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &folder : folders) {
        if (translator->load(prefix + language, folder)) {
            translator->setParent(QCoreApplication::instance());
            return translator.release();
        }
    }
    return nullptr;
}

} // namespace

bool plainMessageLocale()
{
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            const QByteArray name = withoutEncoding(value);
            return name == "C" || name == "POSIX";
        }
    }
    return true;
}

QStringList wantedLanguages()
{
    if (plainMessageLocale())
        return {};
    QStringList languages;
    for (QString language : QLocale::system().uiLanguages()) {
        language.replace(u'-', u'_');
        if (isEnglish(language))
            break;
        languages << language;
    }
    return languages;
}

QStringList translationFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return { programFolder.filePath(QStringLiteral("translations")),
        QDir::cleanPath(
            programFolder.filePath(QStringLiteral("../share/ve715-config/translations"))) };
}

QString installTranslations(const QStringList &folders)
{
    for (const QString &language : wantedLanguages()) {
        QTranslator *own = loaded(TranslationPrefix, language, folders);
        if (!own)
            continue;
        QCoreApplication::installTranslator(own);
        const QString chosen
            = QFileInfo(own->filePath()).completeBaseName().mid(TranslationPrefix.size());
        // Qt's own texts in the same language, where Qt ships them.
        if (QTranslator *qt = loaded(QStringLiteral("qtbase_"), chosen,
                { QLibraryInfo::path(QLibraryInfo::TranslationsPath) }))
            QCoreApplication::installTranslator(qt);
        return chosen;
    }
    return {};
}

EnglishTexts::EnglishTexts(bool act)
{
    if (!act || !QCoreApplication::instance())
        return;
    // Installed in this order, so that putting them back in it gives the same precedence.
    m_setAside
        = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : m_setAside)
        QCoreApplication::removeTranslator(translator);
}

EnglishTexts::~EnglishTexts()
{
    for (QTranslator *translator : m_setAside)
        QCoreApplication::installTranslator(translator);
}

} // namespace ve715
