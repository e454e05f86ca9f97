/*
 * Works out which translations exist and which language to speak, then loads and installs the
 * translation files and keeps them alive. AvailableLanguages checks the folder for files, and
 * LanguageFor picks among the codes it returns. Translations::install removes whatever is
 * installed, then loads Qt's file and the program's own file for the code. The translator
 * installed last is asked first, so the program's own is installed after Qt's. The file-scope
 * currentLanguage mirrors Translations::current, so CurrentLanguage answers without a Translations
 * object.
 */
#include "Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "TranslationFile.h"

namespace {

// Written only by Translations::remove and install, so it always matches the last Translations
// object changed.
QString currentLanguage = QStringLiteral("en");

}  // namespace

const LanguageName knownLanguages[6] = {
    {"en", "English"},     {"de", "Deutsch"},    {"fr", "Français"},
    {"es", "Español"},     {"nl", "Nederlands"}, {"it", "Italiano"},
};

QStringList AvailableLanguages(const QString& folder)
{
    QStringList available;
    const QDir dir(folder);
    for (const LanguageName& language : knownLanguages) {
        const QString code = QString::fromLatin1(language.code);
        // English has no file and is never listed; the rest keep the order of knownLanguages.
        if (code != QLatin1String("en") && dir.exists(QStringLiteral("climbfall_%1.qm").arg(code)))
            available << code;
    }
    return available;
}

QString LanguageFor(const QString& chosen, const QStringList& uiLanguages, const QStringList& available)
{
    // An empty choice (the desktop's) is never in `available`, so it falls through. With chosen
    // "fr" not available, uiLanguages {"de-CH", "en-US"} and available {"de"}, "de-CH" becomes
    // "de", which is returned.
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

// QTranslator reads the data in place: it lives as long as the translator.
struct Translations::Loaded {
    QByteArray data;
    QTranslator translator;
};

Translations::Translations(QString folder, QString qtFolder)
    : folder(std::move(folder)),
      qtFolder(qtFolder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : std::move(qtFolder))
{
}

Translations::~Translations()
{
    remove();
}

std::unique_ptr<Translations::Loaded> Translations::load(const QString& fileName)
{
    QFile file(fileName);
    // The size is checked before anything is read. Reading one byte past the limit lets
    // WellFormedTranslation refuse a file that grew after the check.
    if (!QFileInfo(file).isFile() || file.size() > translationSizeLimit || !file.open(QIODevice::ReadOnly))
        return nullptr;
    auto loaded = std::make_unique<Loaded>();
    loaded->data = file.read(translationSizeLimit + 1);
    // The bytes are checked before QTranslator sees them. The translator keeps pointing into
    // `data`, which is why both live in one Loaded.
    if (!WellFormedTranslation(loaded->data)
        || !loaded->translator.load(reinterpret_cast<const uchar*>(loaded->data.constData()),
                                    static_cast<int>(loaded->data.size())))
        return nullptr;
    return loaded;
}

void Translations::keep(std::unique_ptr<Loaded> loaded)
{
    // Loaded is held by pointer, so the translator's address handed to Qt stays fixed when the
    // vector grows.
    QCoreApplication::installTranslator(&loaded->translator);
    installed.push_back(std::move(loaded));
}

void Translations::remove()
{
    for (const auto& loaded : installed)
        QCoreApplication::removeTranslator(&loaded->translator);
    installed.clear();
    // Ends in English, so an install whose own file fails to load leaves "en" as the language.
    current = QStringLiteral("en");
    currentLanguage = current;
}

void Translations::install(const QString& code)
{
    remove();
    if (code.isEmpty() || code == QLatin1String("en"))
        return;
    std::unique_ptr<Loaded> own = load(QDir(folder).filePath(QStringLiteral("climbfall_%1.qm").arg(code)));
    if (!own)
        return;  // the program stays in English
    // Qt's own texts (the file dialog, the standard buttons) from Qt's
    // translations, when they are installed. Installed first, as the
    // translator installed last is asked first.
    if (std::unique_ptr<Loaded> qt = load(QDir(qtFolder).filePath(QStringLiteral("qtbase_%1.qm").arg(code))))
        keep(std::move(qt));
    keep(std::move(own));
    current = code;
    currentLanguage = current;
}

QString CurrentLanguage()
{
    return currentLanguage;
}
