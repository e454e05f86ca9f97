// The program in other languages: the English texts stay exactly as they
// were, and every translation fits the fixed layouts.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "AppFixture.h"
#include "Start.h"
#include "WindowTexts.h"

namespace {

// Plays the program through every window that shows texts: the settings
// dialog, a game with its banner, the help and about pages, the winner's box
// and the splash. Each view's texts under a key of its own.
void everyWindowsTexts(QMap<QString, QString>& texts)
{
    const auto add = [&texts](const QString& view, QWidget* root) {
        const QMap<QString, QString> found = windowtexts::collect(root);
        for (auto it = found.begin(); it != found.end(); ++it)
            texts.insert(view + u':' + it.key(), it.value());
    };

    MainWindowFixture f(false);
    f.window->show();
    f.window->armTimer1();
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = f.window->findChild<QDialog*>(QStringLiteral("SnakeOptions"))) && dialog->isVisible());
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_0")), QStringLiteral("anna"));
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_1")), QStringLiteral("bob"));
    add(QStringLiteral("settings"), dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    add(QStringLiteral("game"), f.window.get());

    auto* help = f.window->findChild<QDialog*>(QStringLiteral("Help"));
    QWidget* page = help->findChild<QWidget*>(QStringLiteral("Picture1"));
    f.window->findChild<QAction*>(QStringLiteral("mnuSnakesHelp"))->trigger();
    QTRY_VERIFY(!page->property("text").toString().isEmpty());
    add(QStringLiteral("help"), help);
    help->hide();
    f.window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QTRY_VERIFY(page->property("text").toString().contains(QStringLiteral("2026")));
    add(QStringLiteral("about"), help);
    help->hide();

    f.window->driver().input([&] { f.window->game.declareWinner(); });
    f.advance(1000);
    add(QStringLiteral("winner"), f.window->findChild<QDialog*>(QStringLiteral("WinGame")));

    Start splash(f.dir.path(), {});
    add(QStringLiteral("splash"), &splash);
}

QMap<QString, QString> readTexts(const QString& fileName)
{
    QMap<QString, QString> texts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        QString text = line.mid(tab + 1);
        QString unescaped;
        for (qsizetype i = 0; i < text.size(); ++i) {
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

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuration.path());
    }
    void englishTextsAsBefore();

private:
    QTemporaryDir configuration;
};

// The English texts, window by window, against the list taken before the
// program could be translated. Set CLIMBFALL_WRITE_TEXTS to a file name to
// write the list anew.
void TestTranslations::englishTextsAsBefore()
{
    QMap<QString, QString> now;
    everyWindowsTexts(now);
    QVERIFY(!QTest::currentTestFailed() && !now.isEmpty());
    if (qEnvironmentVariableIsSet("CLIMBFALL_WRITE_TEXTS")) {
        QFile out(qEnvironmentVariable("CLIMBFALL_WRITE_TEXTS"));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(windowtexts::format(now).toUtf8());
        return;
    }
    const QMap<QString, QString> before = readTexts(QFINDTESTDATA("data/english-texts.txt"));
    QVERIFY(!before.isEmpty());
    for (auto it = before.begin(); it != before.end(); ++it) {
        QVERIFY2(now.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is gone")));
        QCOMPARE(now.value(it.key()), it.value());
    }
    for (auto it = now.begin(); it != now.end(); ++it)
        QVERIFY2(before.contains(it.key()) || it.key().contains(QStringLiteral("mnuLanguage")),
                 qPrintable(it.key() + QStringLiteral(" is new: ") + it.value()));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
