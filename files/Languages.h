#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

// The language the tool speaks: English, its texts' own, unless the user's locale asks for
// another that the tool ships a translation of.
namespace ve715 {

// Whether the effective message locale (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX,
// or none is set: then the tool speaks English, whatever LANGUAGE says.
bool plainMessageLocale();

// The languages to look for translations in, most wanted first ("de_DE", "zh_CN", ...); they
// end before the first English one, and are empty under a plain message locale.
QStringList wantedLanguages();

// Where the tool's translations (ve715-config_LANG.qm) are looked for: a translations folder
// beside the program, as a build has it, then the installed data folder.
QStringList translationFolders();

// Installs the tool's translation and Qt's own (its dialogs' buttons, the command-line
// parser's help) for the first wanted language the tool has a translation of; needs the
// application object and comes before any text is built. Returns that language's file
// suffix ("de", "zh_CN"), or an empty text for English. The tool's translations are looked for in
// folders, in order.
QString installTranslations(const QStringList &folders = translationFolders());

// While one lives (and was asked to act), texts are built in English, their source language:
// the application's translators are set aside and put back when it ends. JSON output, which
// scripts read and compare, carries English texts only.
class EnglishTexts {
public:
    explicit EnglishTexts(bool act = true);
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

private:
    QList<QTranslator *> m_setAside;
};

} // namespace ve715
