// The program in other languages: the English texts stay exactly as they
// were, and every translation fits the fixed layouts.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include "AppFixture.h"
#include "HelpWindow.h"
#include "Language.h"
#include "Program.h"
#include "Splash.h"
#include "UserOptions.h"
#include "WindowTexts.h"

namespace {

// Plays the program through every window that shows texts: the settings
// dialog, a game with its banner, the help and about pages, the guide to the
// options, the winner's box and the splash, handing each view to `add` as it
// stands.
void playThroughEveryWindow(const std::function<void(const QString& view, QWidget* root)>& add)
{

    // QVERIFY in this helper returns only from the helper, not from the test. Callers therefore
    // check QTest::currentTestFailed() once the walk is over.
    MainWindowFixture f(false);
    QDialog* dialog = f.openFirstSettings();
    QVERIFY(dialog);
    // The names are typed in lower case. everyTextFits compares the game view's banner with one
    // built round "Anna", the first name here.
    f.typeNames(dialog, {QStringLiteral("anna"), QStringLiteral("bob")});
    // The settings view is handed over before either Command1 is clicked; the game view only after
    // both.
    add(QStringLiteral("settings"), dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    add(QStringLiteral("game"), f.window.get());

    // One Help dialog serves the help, about and guide views. It is looked up once and hidden
    // after each capture, before the next menu action.
    auto* help = f.window->findChild<QDialog*>(QStringLiteral("Help"));
    QWidget* page = help->findChild<QWidget*>(QStringLiteral("Picture1"));
    f.window->findChild<QAction*>(QStringLiteral("mnuSnakesHelp"))->trigger();
    // The page text may be set after the action returns, so QTRY_VERIFY polls until it is there
    // rather than checking once.
    QTRY_VERIFY(!page->property("text").toString().isEmpty());
    add(QStringLiteral("help"), help);
    help->hide();
    f.window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    // Picture1 may still hold the help text, so waiting for non-empty text could pass at once. The
    // wait is instead for a string that the about text holds.
    QTRY_VERIFY(page->property("text").toString().contains(QStringLiteral("2026")));
    add(QStringLiteral("about"), help);
    help->hide();
    f.window->findChild<QAction*>(QStringLiteral("mnuGuide"))->trigger();
    // The guide is a separate child of the same dialog, so it is waited for by its visibility
    // rather than by any text.
    QTRY_VERIFY(help->findChild<QWidget*>(QStringLiteral("Guide"))->isVisible());
    add(QStringLiteral("guide"), help);
    help->hide();

    // declareWinner runs through the window's driver, and advance(1000) moves the fixture on so
    // that the WinGame dialog can be looked up.
    f.window->driver().input([&] { MainWindowProbe::game(*f.window).declareWinner(); });
    f.advance(1000);
    add(QStringLiteral("winner"), f.window->findChild<QDialog*>(QStringLiteral("WinGame")));

    // The splash is built from the fixture's folder and handed over without being shown.
    Splash splash(f.dir.path(), {});
    add(QStringLiteral("splash"), &splash);
}

// Each view's texts under a key of its own.
void everyWindowsTexts(QMap<QString, QString>& texts)
{
    // Each key is prefixed with its view, so a key collected in both the help and about views,
    // which share one dialog, stays two entries. A key repeated within one view overwrites the
    // earlier entry.
    playThroughEveryWindow([&texts](const QString& view, QWidget* root) {
        const QMap<QString, QString> found = windowtexts::collect(root);
        for (auto it = found.begin(); it != found.end(); ++it)
            texts.insert(view + u':' + it.key(), it.value());
    });
}

// Removes each & not followed by another &, since a mnemonic marker is not drawn. "&Yes" gives
// "Yes", "N&o to All" gives "No to All", and "&&" gives "&".
QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The texts of `root` that do not fit the box they are given, as
// "object: text". A layout sizes its widgets to their texts, so only the
// widgets placed by hand are measured; a one-line text's height is the same
// in every language, so its width is what is checked.
QStringList misfits(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root is prepended so that the root itself is measured too.
    widgets.prepend(root);
    const auto report = [&found, root](QWidget* w, const QString& text) {
        found << windowtexts::keyOf(w, root) + QStringLiteral(": ") + text;
    };
    for (QWidget* w : widgets) {
        // A widget whose parent has a layout is skipped, since the layout sizes it to its text.
        if (w->parentWidget() && w->parentWidget()->layout())
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // contentsRect leaves out the frame and margins, which is the space the text may use.
            const QRect box = label->contentsRect();
            if (label->wordWrap()) {
                // With word wrap the text breaks between words, so boundingRect within the box's
                // width gives the height the wrapped text needs.
                const QRect needed = metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
                if (needed.height() > box.height())
                    report(w, label->text());
                // A word wider than the box cannot be broken, so it overflows sideways even when
                // the height fits. Each such word is reported on its own.
                for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts))
                    if (metrics.horizontalAdvance(word) > box.width())
                        report(w, word);
            } else {
                // Without word wrap each explicit line keeps its full width, so every line is
                // measured and each one too wide is reported.
                for (const QString& line : label->text().split(u'\n'))
                    if (metrics.horizontalAdvance(line) > box.width())
                        report(w, line);
            }
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            // The option mirrors the button's state, size and text, so subElementRect returns the
            // area the style keeps for the label.
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = button->rect();
            option.text = button->text();
            // Check boxes and radio buttons lose room to their indicator, so their own content
            // rectangle is used. Every other button kind is measured as a push button.
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(w))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton*>(w))
                contents = QStyle::SE_RadioButtonContents;
            const QRect box = button->style()->subElementRect(contents, &option, button);
            // The & markers are stripped before measuring, while the report still shows the raw
            // text.
            if (metrics.horizontalAdvance(withoutMnemonic(button->text())) > box.width())
                report(w, button->text());
        }
        // A menu bar whose preferred width exceeds its window's width cannot show all its entries
        // in one row.
        if (auto* bar = qobject_cast<QMenuBar*>(w); bar && bar->sizeHint().width() > root->width())
            report(w, QStringLiteral("the menu bar is wider than its window"));
        // A page printed line by line: every line within the page and clear
        // of the controls on it.
        if (auto* page = qobject_cast<HelpPage*>(w)) {
            // Lines are placed from the page's top-left corner, one lineSpacing apart, with no
            // margin.
            const QStringList lines = page->text().split(u'\n');
            for (int i = 0; i < lines.size(); ++i) {
                // A blank line draws nothing and is skipped, though it still takes its place in
                // the count.
                if (lines[i].trimmed().isEmpty())
                    continue;
                // With lineSpacing 16 and height 15, the fourth line (i = 3) spans y 48 to 62.
                // right() and bottom() are inclusive, so reaching the page's width or height means
                // the line leaves the page.
                const QRect line(0, i * metrics.lineSpacing(), metrics.horizontalAdvance(lines[i]), metrics.height());
                if (line.right() >= page->width() || line.bottom() >= page->height())
                    report(w, lines[i]);
                // Every child visible within the page that the line's rectangle touches is
                // reported by name, once for each line it meets.
                for (QWidget* control : page->findChildren<QWidget*>())
                    if (control->isVisibleTo(page) && control->geometry().intersects(line))
                        report(w, lines[i] + QStringLiteral(" (over ") + control->objectName() + u')');
            }
        }
    }
    return found;
}

// Reads the list format: one entry per non-empty line, with the key before the first tab and the
// text after it. A backslash-n becomes a newline and any other escaped character is taken as it
// stands, so a doubled backslash gives one. A missing file gives an empty map.
QMap<QString, QString> readTexts(const QString& fileName)
{
    QMap<QString, QString> texts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // Without a tab, indexOf gives -1, so mid(0) and left(-1) both return the whole line as
        // key and text.
        const qsizetype tab = line.indexOf(u'\t');
        QString text = line.mid(tab + 1);
        QString unescaped;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A backslash at the very end has nothing to escape and is kept.
            if (text[i] == u'\\' && i + 1 < text.size()) {
                unescaped += text[++i] == u'n' ? QChar(u'\n') : text[i];
                continue;
            }
            unescaped += text[i];
        }
        texts.insert(line.left(tab), unescaped);
    }
    return texts;
}

// An absent or unreadable file gives an empty array, which callers take to mean there is no file.
QByteArray contentOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 64 bytes past the header set at random, as a failing disk or a bad copy leaves them.
QByteArray damaged(QByteArray data, quint32 seed)
{
    // The generator is seeded, so each row damages the same bytes on every run.
    QRandomGenerator random(seed);
    // Positions fall in [16, size) and values in [0, 256). A position may be drawn twice, so at
    // most 64 bytes change.
    for (int i = 0; i < 64; ++i)
        data[16 + random.bounded(data.size() - 16)] = char(random.bounded(256));
    return data;
}

// Context and text are kept as UTF-8 bytes, the form the translate calls take. counted marks a
// message that has plural forms.
struct SourceText {
    QByteArray context, text;
    bool counted = false;
};

// Every text of a translation's source file.
QList<SourceText> sourceTexts(const QString& tsFile)
{
    // Relies on the .ts order: a context's name comes before its messages, and a message's start
    // tag before its source. Each source therefore takes the latest context and numerus flag. A
    // file that cannot be opened yields an empty list.
    QList<SourceText> texts;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QByteArray context;
    bool counted = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("message"))
            counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            texts.append({context, xml.readElementText().toUtf8(), counted});
    }
    return texts;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSettings on Unix keeps its files under XDG_CONFIG_HOME. Pointing it at the temporary
        // folder before any test runs keeps stored choices, such as the language, out of the
        // user's own configuration.
        qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    }
    void englishTextsAsBefore();
    void everyTextFits_data();
    void everyTextFits();
    void languageFollowsChoiceThenDesktop_data();
    void languageFollowsChoiceThenDesktop();
    void rightToLeftNamesAreIsolated_data();
    void rightToLeftNamesAreIsolated();
    void languageMenuKeepsTheChoice();
    void diceChoiceInWords_data();
    void diceChoiceInWords();
    void germanAddressesThePlayersInformally();
    void damagedFilesBesideTheProgramAreNotRead_data();
    void damagedFilesBesideTheProgramAreNotRead();
    void damagedQtTranslationIsLeftOut_data();
    void damagedQtTranslationIsLeftOut();

private:
    // The folder is removed with the test object, taking every setting written during the run with
    // it.
    QTemporaryDir configuration;
};

// The English texts, window by window, against the list taken before the
// program could be translated. Set CLIMBFALL_WRITE_TEXTS to a file name to
// write the list anew.
void TestTranslations::englishTextsAsBefore()
{
    QMap<QString, QString> now;
    everyWindowsTexts(now);
    // A failed check inside the walk only left the helper, hence the explicit check. An empty
    // result means nothing was collected at all.
    QVERIFY(!QTest::currentTestFailed() && !now.isEmpty());
    // In writing mode the list is written out and the comparison is skipped.
    if (qEnvironmentVariableIsSet("CLIMBFALL_WRITE_TEXTS")) {
        QFile out(qEnvironmentVariable("CLIMBFALL_WRITE_TEXTS"));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(windowtexts::format(now).toUtf8());
        return;
    }
    const QMap<QString, QString> before = readTexts(QFINDTESTDATA("data/english-texts.txt"));
    QVERIFY(!before.isEmpty());
    // Every earlier text must still be there, word for word; the first difference ends the test.
    for (auto it = before.begin(); it != before.end(); ++it) {
        QVERIFY2(now.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is gone")));
        QCOMPARE(now.value(it.key()), it.value());
    }
    // Nothing new may appear, except the language menu's entries, whose keys contain mnuLanguage.
    for (auto it = now.begin(); it != now.end(); ++it)
        QVERIFY2(before.contains(it.key()) || it.key().contains(QStringLiteral("mnuLanguage")),
                 qPrintable(it.key() + QStringLiteral(" is new: ") + it.value()));
}

void TestTranslations::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    // English is included so the layouts are also checked against the texts they were made for.
    for (const char* code : {"en", "de", "fr", "es", "nl", "it"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Each translation in the windows laid out for the English texts: every
// label, button, check box and page line whole in its box.
void TestTranslations::everyTextFits()
{
    QFETCH(QString, language);
    Translations translations;
    translations.install(language);
    // install must settle on the requested code; a fallback to another language would mean
    // measuring the wrong texts.
    QCOMPARE(translations.language(), language);
    QStringList found;
    QString banner;
    // misfits runs while each view is still showing, before the walk hides it and moves on.
    playThroughEveryWindow([&found, &banner](const QString& view, QWidget* root) {
        for (const QString& misfit : misfits(root))
            found << view + u':' + misfit;
        // The game view's Label3 holds the banner.
        if (view == QLatin1String("game"))
            banner = root->findChild<QLabel*>(QStringLiteral("Label3"))->text();
    });
    QVERIFY(!QTest::currentTestFailed());
    // The banner speaks the language too, built round the name.
    QCOMPARE(banner, QCoreApplication::translate("Banner", "%1's turn.").arg(QStringLiteral("Anna")));
    // Only English may read exactly "Anna's turn." For every other code the banner must differ, so
    // an untranslated banner fails.
    QCOMPARE(banner == QStringLiteral("Anna's turn."), language == QLatin1String("en"));
    // All misfits from every view are listed in a single failure message.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TestTranslations::languageFollowsChoiceThenDesktop_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("en-GB")};
    // Only de, fr and nl are available. A choice wins when it is available or is en. Otherwise the
    // first desktop locale with an available language decides, en counting as available. No match,
    // or the C locale, gives en.
    QTest::newRow("desktop's first") << QString() << german << "de";
    QTest::newRow("chosen over desktop") << "fr" << german << "fr";
    QTest::newRow("English chosen") << "en" << german << "en";
    // pt is not available, so the desktop's first entry, de-DE, decides.
    QTest::newRow("chosen but missing") << "pt" << german << "de";
    // pt-BR is passed over as untranslated, and nl_BE gives nl, so both separators are read.
    QTest::newRow("first translated one") << QString() << QStringList{"pt-BR", "nl_BE"} << "nl";
    // en-US comes first, so English wins over the translated de-DE.
    QTest::newRow("English before the rest") << QString() << QStringList{"en-US", "de-DE"} << "en";
    QTest::newRow("C locale") << QString() << QStringList{"C"} << "en";
    QTest::newRow("none translated") << QString() << QStringList{"ja-JP"} << "en";
}

void TestTranslations::languageFollowsChoiceThenDesktop()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, desktop);
    QFETCH(QString, expected);
    const QStringList available{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("nl")};
    QCOMPARE(LanguageFor(chosen, desktop, available), expected);
}

void TestTranslations::rightToLeftNamesAreIsolated_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isolated");
    QTest::newRow("latin") << QStringLiteral("Anna") << false;
    QTest::newRow("digits and marks") << QStringLiteral("R2-D2 (42)") << false;
    QTest::newRow("hebrew") << QStringLiteral("דוד") << true;
    QTest::newRow("arabic") << QStringLiteral("ليلى") << true;
    QTest::newRow("mixed") << QStringLiteral("Anna ليلى") << true;
}

// In the banner and the winner's box, as the players see them.
void TestTranslations::rightToLeftNamesAreIsolated()
{
    QFETCH(QString, name);
    QFETCH(bool, isolated);
    MainWindowFixture f;
    f.window->show();
    f.window->armFirstSettings();
    // armFirstSettings comes before the wait, and the wait holds until f.options is set and its
    // dialog is visible.
    QTRY_VERIFY(f.options && f.options->isVisible());
    f.options->type({name, QStringLiteral("Bob")});
    f.options->ok();
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    // U+2068 and U+2069 are the first-strong isolate and its closing pop; they keep a
    // right-to-left name from reordering the text round it. Only names with right-to-left letters
    // get them, and a mixed name counts as one.
    const QString shown = isolated ? QChar(0x2068) + name + QChar(0x2069) : name;
    QCOMPARE(f.control<QLabel>("Label3")->text(), shown + QStringLiteral("'s turn."));
    f.window->driver().input([&] { MainWindowProbe::game(*f.window).declareWinner(); });
    f.advance(1000);
    auto* box = f.window->findChild<QDialog*>(QStringLiteral("WinGame"));
    // The winner's box must show the same isolated name.
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), shown + QStringLiteral(" wins."));
}

void TestTranslations::languageMenuKeepsTheChoice()
{
    MainWindowFixture f;
    auto* note = f.window->findChild<QAction*>(QStringLiteral("mnuLanguageNote"));
    QVERIFY(note && !note->isVisible());
    // Reads the same ini file UserOptions writes; sync() before each check picks up what the
    // program wrote.
    QSettings settings(UserOptions::fileName(), QSettings::IniFormat);
    f.window->findChild<QAction*>(QStringLiteral("mnuLanguage_en"))->trigger();
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("language/name")).toString(), QStringLiteral("en"));
    QVERIFY(note->isVisible());  // nothing changes until the next start, and the menu says so
    // Choosing the system language removes the key rather than storing an empty value.
    f.window->findChild<QAction*>(QStringLiteral("mnuLanguage_system"))->trigger();
    settings.sync();
    QVERIFY(!settings.contains(QStringLiteral("language/name")));

    // The translations are the program's own, whatever lies beside it (the
    // fixture's folder holds none): each is offered by its own name, the
    // choice ticked.
    for (const LanguageName& language : knownLanguages) {
        QAction* item = f.window->findChild<QAction*>(QStringLiteral("mnuLanguage_%1").arg(QLatin1String(language.code)));
        QVERIFY2(item, language.code);
        QCOMPARE(item->text(), QString::fromUtf8(language.nativeName));
    }
    // With nl stored, a freshly built window must tick Dutch and leave the system entry unticked.
    settings.setValue(QStringLiteral("language/name"), QStringLiteral("nl"));
    settings.sync();
    MainWindow window(FoldersFor(f.dir.path()), [] {});
    QAction* dutch = window.findChild<QAction*>(QStringLiteral("mnuLanguage_nl"));
    QVERIFY(dutch && dutch->isChecked());
    QCOMPARE(dutch->text(), QStringLiteral("Nederlands"));
    QVERIFY(!window.findChild<QAction*>(QStringLiteral("mnuLanguage_system"))->isChecked());
}

void TestTranslations::damagedFilesBesideTheProgramAreNotRead_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<quint32>("seed");
    // German gets three damage patterns and each other language one. Every row damages all known
    // files with its seed.
    for (quint32 seed : {1, 2, 3})
        QTest::addRow("de, damage %u", seed) << "de" << seed;
    QTest::newRow("fr") << "fr" << 4u;
    QTest::newRow("es") << "es" << 5u;
    QTest::newRow("nl") << "nl" << 6u;
    QTest::newRow("it") << "it" << 7u;
}

// Translation files damaged where the program once read them, beside the
// art: it speaks its language all the same, every text as translated.
void TestTranslations::damagedFilesBesideTheProgramAreNotRead()
{
    QFETCH(QString, language);
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
    // Every known translation is copied, damaged, into a translations folder inside the folder the
    // program is started from.
    for (const LanguageName& known : knownLanguages) {
        const QString name = QStringLiteral("climbfall_%1.qm").arg(QLatin1String(known.code));
        const QByteArray intact = contentOf(QStringLiteral(CLIMBFALL_TRANSLATIONS_DIR "/") + name);
        QFile file(dir.filePath(QStringLiteral("translations/") + name));
        // A language with no built .qm file, whose content is empty, is skipped rather than
        // failing.
        QVERIFY(intact.isEmpty() || (file.open(QIODevice::WriteOnly) && file.write(damaged(intact, seed)) > 0));
    }
    QTranslator intact;
    // The undamaged build output is the reference that the running program must match.
    QVERIFY(intact.load(QStringLiteral("climbfall_") + language, QStringLiteral(CLIMBFALL_TRANSLATIONS_DIR)));
    const QList<SourceText> texts = sourceTexts(QStringLiteral(CLIMBFALL_TS_DIR "/climbfall_%1.ts").arg(language));
    // More than 100 sources guards against a missing or misread .ts file, which would leave the
    // loop checking nothing.
    QVERIFY(texts.size() > 100);
    // The choice is stored before the program starts, so it is the language picked at start.
    UserOptions().setLanguage(language);
    {
        // The block ends the program before the stored choice is cleared.
        Program program(dir.path());
        program.start();
        for (const SourceText& source : texts) {
            // Plural messages are looked up with n = 2, all others with -1, the value for no
            // number.
            const int n = source.counted ? 2 : -1;
            QString expected = intact.translate(source.context, source.text, nullptr, n);
            // An empty translation means the text is untranslated, and Qt then shows the source
            // text.
            if (expected.isEmpty())
                expected = QString::fromUtf8(source.text);
            // QCoreApplication::translate fills %n with the number but QTranslator::translate does
            // not, so the expected text is filled in by hand: "%n throws" would become "2 throws".
            if (source.counted)
                expected.replace(QStringLiteral("%n"), QString::number(n));
            QCOMPARE(QCoreApplication::translate(source.context, source.text, nullptr, n), expected);
        }
    }
    // Clears the stored choice for the tests that follow.
    UserOptions().setLanguage({});
}

void TestTranslations::damagedQtTranslationIsLeftOut_data()
{
    QTest::addColumn<quint32>("seed");
    // Seed 0 writes the file unchanged, and the checks then demand German throughout.
    QTest::newRow("intact") << 0u;
    // Each of these, loaded as it is, crashes at the first lookups.
    for (quint32 seed : {124, 154, 186, 259, 288})
        QTest::addRow("damage %u", seed) << seed;
}

// Qt's own translations stay the system's: a damaged one is left out and
// Qt's texts stay English, the program's own still translated.
void TestTranslations::damagedQtTranslationIsLeftOut()
{
    QFETCH(quint32, seed);
    const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    const QByteArray content = contentOf(system);
    // Without the system file there is nothing to damage, so the test is skipped.
    if (content.isEmpty())
        QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
    QTemporaryDir qt;
    QFile file(qt.filePath(QStringLiteral("qtbase_de.qm")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(seed ? damaged(content, seed) : content) > 0);
    file.close();
    QTranslator intact;
    QVERIFY(intact.load(system));

    // Qt's translation is read from the temporary folder holding the copy; the program's own come
    // from builtInTranslations.
    Translations translations(builtInTranslations, qt.path());
    translations.install(QStringLiteral("de"));
    QCOMPARE(translations.language(), QStringLiteral("de"));
    // The program's own text is German even when Qt's translation is dropped.
    QCOMPARE(QCoreApplication::translate("Banner", "%1's turn."), QStringLiteral("%1 ist am Zug."));
    // The button box is built after install, so its buttons take their texts from the translation
    // now in place.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    for (const char* text : {"OK", "Save", "Save All", "Open", "&Yes", "Yes to &All", "&No", "N&o to All", "Abort",
                             "Retry", "Ignore", "Close", "Cancel", "Discard", "Help", "Apply", "Reset",
                             "Restore Defaults"}) {
        const QString shown = QCoreApplication::translate("QPlatformTheme", text);
        const QString german = intact.translate("QPlatformTheme", text);
        // A damaged file may be left out as a whole, so each Qt text is either German or the
        // English source, never anything else.
        QVERIFY2(shown == german || shown == QLatin1String(text), qPrintable(shown));
        if (!seed)
            QCOMPARE(shown, german);
    }
    const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
    // The real Cancel button follows the same rule: German, or English only when the file was
    // damaged.
    QVERIFY2(cancel == intact.translate("QPlatformTheme", "Cancel") || (seed && cancel == QLatin1String("Cancel")),
             qPrintable(cancel));
}

void TestTranslations::diceChoiceInWords_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"en", "de", "fr", "es", "nl", "it"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The settings dialog's dice choice says its number of dice in words, as
// the English does, not with die faces (whether they fit is everyTextFits').
void TestTranslations::diceChoiceInWords()
{
    QFETCH(QString, language);
    // The build's translation folder is passed directly instead of the built-in set.
    Translations translations(QStringLiteral(CLIMBFALL_TRANSLATIONS_DIR));
    translations.install(language);
    for (const char* source : {"1 dice", "2 dice"}) {
        const QString text = QCoreApplication::translate("SettingsDialog", source);
        // Each text needs at least one letter and nothing from U+2680 to U+2685, the six die
        // faces.
        QVERIFY2(std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }), qPrintable(text));
        QVERIFY2(std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2680 && c.unicode() <= 0x2685; }),
                 qPrintable(text));
    }
    // The two choices must still be told apart.
    QVERIFY(QCoreApplication::translate("SettingsDialog", "1 dice") != QCoreApplication::translate("SettingsDialog", "2 dice"));
}

// The German texts speak to the players as the help does, informally: never
// with "Sie" and its forms. Those are told by their capital in the middle
// of a sentence; at a sentence's start "Sie" may be "she", "it" or "they".
void TestTranslations::germanAddressesThePlayersInformally()
{
    // The source .ts file is read rather than the compiled one, so the check sees the translators'
    // own text.
    QFile file(QFINDTESTDATA("../../translations/climbfall_de.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString ts = QString::fromUtf8(file.readAll());
    // Non-greedy with dot matching newlines, so each translation element is taken whole, even
    // across lines, and no match runs into the next.
    const QRegularExpression translation(QStringLiteral("<translation>(.*?)</translation>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // A pronoun counts only after a lowercase letter, comma or semicolon and a space: "wenn Sie
    // würfeln" is caught, but "Sie würfeln" at the start or after a full stop is not. \b stops a
    // longer word that merely begins with one, such as Siegen, from counting.
    const QRegularExpression formal(QStringLiteral("(?<=[\\p{Ll},;] )(Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\\b"));
    QStringList found;
    int texts = 0;
    for (const QRegularExpressionMatch& m : translation.globalMatch(ts)) {
        ++texts;
        if (formal.match(m.captured(1)).hasMatch())
            found << m.captured(1);
    }
    // More than 100 texts guards against a wrong or empty file passing.
    QVERIFY(texts > 100);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
