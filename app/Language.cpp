/*
 * Chooses and installs the user-interface language and wraps names for captions.
 * AvailableLanguages lists the known codes whose translation files are present, LanguageFor picks
 * among the saved choice, the system's UI languages and English, and Translations::install loads
 * the matching translators and records the code in a file-wide variable that CurrentLanguage
 * reads.
 */
#include "Language.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString currentLanguage = QStringLiteral("en");

}  // namespace

const LanguageName knownLanguages[6] = {
    {"en", "English"},     {"de", "Deutsch"},    {"fr", "Français"},
    {"es", "Español"},     {"nl", "Nederlands"}, {"it", "Italiano"},
};

// English is never listed: it is built into the source texts and has no file.
QStringList AvailableLanguages(const QString& folder)
{
    QStringList available;
    const QDir dir(folder);
    for (const LanguageName& language : knownLanguages) {
        const QString code = QString::fromLatin1(language.code);
        if (code != QLatin1String("en") && dir.exists(QStringLiteral("climbfall_%1.qm").arg(code)))
            available << code;
    }
    return available;
}

// With "fr" chosen but not available, UI languages ["de-CH", "fr"] and "de" available, the answer
// is "de". The first UI language that is English or available wins, so an English entry ahead of
// German gives English.
QString LanguageFor(const QString& chosen, const QStringList& uiLanguages, const QStringList& available)
{
    if (chosen == QLatin1String("en") || available.contains(chosen))
        return chosen;
    for (const QString& ui : uiLanguages) {
        // "de-CH" and "de_CH" speak German; "C" and "POSIX" speak English.
        const QString code = ui.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == QLatin1String("en") || code == QLatin1String("c") || code == QLatin1String("posix"))
            return QStringLiteral("en");
        if (available.contains(code))
            return code;
    }
    return QStringLiteral("en");
}

Translations::~Translations()
{
    remove();
}

// Leaves the program in English with no translators installed, deleting each translator it owned.
void Translations::remove()
{
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    current = QStringLiteral("en");
    currentLanguage = current;
}

// The program's translator goes in after Qt's, and Qt searches the most recently installed first,
// so its texts win where both translate one string.
void Translations::install(const QString& code)
{
    remove();
    if (code.isEmpty() || code == QLatin1String("en"))
        return;
    auto* own = new QTranslator;
    if (!own->load(QStringLiteral("climbfall_%1").arg(code), folder)) {
        delete own;
        return;  // a missing translation leaves the program in English
    }
    // Qt's own texts (the file dialog, the standard buttons) from Qt's
    // translations, when they are installed.
    auto* qt = new QTranslator;
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed << qt;
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(own);
    installed << own;
    current = code;
    currentLanguage = current;
}

QString CurrentLanguage()
{
    return currentLanguage;
}

// Wraps a right-to-left name in first-strong isolate and pop directional isolate marks, so it
// cannot reorder the caption text around it, such as "'s turn.".
QString IsolatedName(const QString& name)
{
    // Only a name with a right-to-left letter needs it: every other name
    // stays byte for byte as typed.
    for (const QChar c : name) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL) {
            return QChar(0x2068) + name + QChar(0x2069);
        }
    }
    return name;
}

QString TurnCaption(const QString& name)
{
    return QCoreApplication::translate("Banner", "%1's turn.").arg(IsolatedName(name));
}

QString WinnerCaption(const QString& name)
{
    return QCoreApplication::translate("Banner", "%1 wins.").arg(IsolatedName(name));
}
