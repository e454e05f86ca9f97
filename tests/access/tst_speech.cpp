// Spoken commentary through the desktop's speech engine: the program as
// built finds an engine and hands it the game's sentences, and a start that
// finds none leaves the player's choice as it was.
#include <QAction>
#include <QProcess>
#include <QSettings>
#include <QTextToSpeech>
#include <QtTest>

#include "Access.h"
#include "AppFixture.h"
#include "Speaker.h"

namespace {

// Set in the child process that looks for engines where there are none.
const char* const withoutEngines = "CLIMBFALL_TEST_WITHOUT_SPEECH_ENGINES";

QSettings userChoices()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Climbfall"), QStringLiteral("Climbfall"));
}

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT

    QTemporaryDir configuration;
    QTemporaryDir noPlugins;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuration.path());
        // Engines are looked up once for the whole process, so the search
        // that finds none is made in a process of its own.
        if (qEnvironmentVariableIsSet(withoutEngines))
            QCoreApplication::setLibraryPaths({noPlugins.path()});
    }

    void sentencesReachTheEngine();
    void choiceKeptWhenNoEngineIsFound();
};

// What scripts/setup.sh installs is enough to speak: an engine plugin is
// found, and a sentence of the game goes to it. Where the machine has no
// sound device the engine says so once it has made the sound.
void TestSpeech::sentencesReachTheEngine()
{
    if (qEnvironmentVariableIsSet(withoutEngines))
        return;
    QVERIFY2(!QTextToSpeech::availableEngines().isEmpty(),
             "no speech engine plugin: scripts/setup.sh installs qt6-speech-flite-plugin");
    QVERIFY(Speaker::available());

    MainWindowFixture f;
    f.window->access().spokenCommentaryAction()->setChecked(true);
    f.window->show();
    f.window->armFirstSettings();
    QTRY_VERIFY(f.options && f.options->isVisible());
    f.options->type({QStringLiteral("Anna"), QStringLiteral("Bob")});
    f.options->ok();
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);  // "Anna's turn." is told

    QTextToSpeech* engine = nullptr;
    QTRY_VERIFY((engine = f.window->findChild<QTextToSpeech*>()));
    QVERIFY2(!engine->engine().isEmpty(), "no engine loaded");
    bool spoken = engine->state() == QTextToSpeech::Speaking;
    connect(engine, &QTextToSpeech::stateChanged, this, [&](QTextToSpeech::State state) {
        spoken = spoken || state == QTextToSpeech::Speaking;
    });
    const auto reached = [&] {
        return spoken || engine->errorReason() == QTextToSpeech::ErrorReason::Playback;
    };
    QTRY_VERIFY_WITH_TIMEOUT(reached(), 20000);
    QVERIFY2(engine->errorReason() == QTextToSpeech::ErrorReason::NoError
                 || engine->errorReason() == QTextToSpeech::ErrorReason::Playback,
             qPrintable(engine->errorString()));
}

void TestSpeech::choiceKeptWhenNoEngineIsFound()
{
    if (!qEnvironmentVariableIsSet(withoutEngines)) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(withoutEngines), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("choiceKeptWhenNoEngineIsFound")});
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
        return;
    }

    QVERIFY(!Speaker::available());
    userChoices().setValue(QStringLiteral("access/spokenCommentary"), true);
    for (int start = 0; start < 2; ++start) {
        MainWindowFixture f;
        QAction* speech = f.window->access().spokenCommentaryAction();
        QVERIFY(speech->text().contains(QStringLiteral("no speech engine")));
        QVERIFY(!speech->isChecked());
        QVERIFY(!speech->isEnabled());
    }
    // The choice stands for the next start that finds an engine.
    QCOMPARE(userChoices().value(QStringLiteral("access/spokenCommentary")).toString(), QStringLiteral("true"));
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
