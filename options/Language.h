// The language the program speaks: the desktop's unless the player chose one
// in Options -> Language. The choice is kept in the user's settings, never in
// the game's own settings file, and takes hold at the next start.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

struct LanguageName {
    const char* code;        // as in the translation files' names: climbfall_<code>.qm
    const char* nativeName;  // how the language calls itself
};

// English first: the language of the program's own texts, with no file.
extern const LanguageName knownLanguages[6];

// Where the program's own translations are: compiled into it, so that no
// file beside the art can change or break what it says.
inline const QString builtInTranslations = QStringLiteral(":/translations");

// The codes among knownLanguages (besides English) with a translation in `folder`.
QStringList AvailableLanguages(const QString& folder = builtInTranslations);

// The language to speak: the chosen one when it is there; otherwise the
// first of the desktop's languages (QLocale::uiLanguages(), which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that is English or available.
// "en" when none is.
QString LanguageFor(const QString& chosen, const QStringList& uiLanguages, const QStringList& available);

// Installs the program's translation and Qt's own for `code` (none for
// English); says which language now speaks, for the board's picture. A
// translation that is missing or damaged is not installed: the program's
// own then leaves it in English, Qt's leaves Qt's texts in English.
class Translations {
public:
    // `qtFolder` empty: Qt's translations as installed on the system.
    explicit Translations(QString folder = builtInTranslations, QString qtFolder = {});
    ~Translations();
    void install(const QString& code);
    QString language() const { return current; }

private:
    struct Loaded;
    static std::unique_ptr<Loaded> load(const QString& fileName);
    void keep(std::unique_ptr<Loaded> loaded);
    void remove();
    QString folder;
    QString qtFolder;
    QString current = QStringLiteral("en");
    std::vector<std::unique_ptr<Loaded>> installed;
};

// The language now in use, for those that cannot be told it: "en" when no
// translation is installed.
QString CurrentLanguage();
