// Which layout the program finds at start-up, and where each keeps the
// settings: beside the executable when portable (creating no folder), in the
// user's data folder when installed (made when first written).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "AppFixture.h"
#include "Folders.h"
#include "Program.h"

namespace {

// mkpath also creates any missing parent folders; the first folder that cannot be made stops the
// loop and returns false.
bool makeFolders(const QString& root, const QStringList& folders)
{
    for (const QString& folder : folders)
        if (!QDir(root).mkpath(folder))
            return false;
    return true;
}

// Adds a trailing separator in native form, as the Folders paths have it; "/tmp/x/bin" becomes
// "/tmp/x/bin/" on Unix.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path) + QDir::separator();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Runs the start-up and lets the splash hand over to the main window;
// `applySettings` becomes what the settings dialog's OK hands its choice to.
void startUp(Program& program, std::function<void(const climbfall::GameSetup&)>* applySettings = nullptr)
{
    program.endProgram = [] {};
    program.splashTimer1Ms = 1;
    program.splashTimer2Ms = 1;
    // A stub replaces the real settings dialog. When a pointer is given, the callback that applies
    // settings is stored there, so a test can play the part of the dialog's OK.
    program.makeOptions = [applySettings](std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent) {
        if (applySettings)
            *applySettings = apply;
        // The static pointer is shared by every call of this factory in the test process.
        static StubOptions* made = nullptr;
        return stubOptionsFactory(&made)(apply, parent);
    };
    program.start();
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Climbfall")); }
    void findFolders_data();
    void findFolders();
    void installedSettingsGoToTheUsersFolder();
    void portableCreatesNoFolder();
};

void TestLayout::findFolders_data()
{
    QTest::addColumn<QStringList>("folders");  // made under the test's root
    QTest::addColumn<bool>("installed");
    const QStringList installedArt{"share/climbfall/Sounds", "share/climbfall/Images"};
    // Each row lists the folders made under the temporary root and whether they must be taken as
    // an installed layout.
    QTest::newRow("build tree") << QStringList{"bin/Sounds", "bin/Images", "bin/Data"} << false;
    QTest::newRow("unpacked, only Data") << QStringList{"bin/Data"} << false;
    QTest::newRow("installed") << installedArt << true;
    QTest::newRow("installed, only Images") << QStringList{"share/climbfall/Images"} << true;
    // Images beside the program make the layout portable even when installed art also exists.
    QTest::newRow("art beside the program wins") << (installedArt + QStringList{"bin/Images"}) << false;
    QTest::newRow("nothing anywhere: portable") << QStringList{"bin"} << false;
    // A share/climbfall folder without Sounds or Images is not taken as an installed layout.
    QTest::newRow("a share folder of other things") << QStringList{"share/climbfall/Data"} << false;
}

void TestLayout::findFolders()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, installed);
    QTemporaryDir root;
    // bin is always made, because FindFolders is given it as the program's folder.
    QVERIFY(makeFolders(root.path(), folders + QStringList{"bin"}));
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString user = root.filePath(QStringLiteral("home/.local/share/Climbfall"));

    // The arguments are the program's folder, the installed art relative to it, and the user's
    // folder that the data folder goes into.
    const Folders found = FindFolders(bin, QStringLiteral("../share/climbfall"), user);
    QCOMPARE(found.appFolder, native(bin));
    QCOMPARE(found.createDataFolder, installed);
    if (installed) {
        QCOMPARE(found.soundsFolder, native(root.filePath(QStringLiteral("share/climbfall/Sounds"))));
        QCOMPARE(found.imagesFolder, native(root.filePath(QStringLiteral("share/climbfall/Images"))));
        QCOMPARE(found.dataFolder, native(user + QStringLiteral("/Data")));
    } else {
        // The expected portable paths come from FoldersFor, so this test only checks that
        // FindFolders chose the portable layout.
        const Folders portable = FoldersFor(bin);
        QCOMPARE(found.soundsFolder, portable.soundsFolder);
        QCOMPARE(found.imagesFolder, portable.imagesFolder);
        QCOMPARE(found.dataFolder, portable.dataFolder);
    }
}

// The fault this mends: installed, the program's folder is not the user's,
// so the settings were never written and every run began with the defaults.
void TestLayout::installedSettingsGoToTheUsersFolder()
{
    QTemporaryDir root;
    QVERIFY(makeFolders(root.path(), {"usr/bin", "usr/share/climbfall/Sounds", "usr/share/climbfall/Images"}));
    const QString user = root.filePath(QStringLiteral("user"));
    // The user's data folder is sent into the temporary root, so the test never touches the real
    // home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(user));
    const QString settings = user + QStringLiteral("/Climbfall/Data/pexol.dat");

    {
        Program program(root.filePath(QStringLiteral("usr/bin")));
        QVERIFY(program.folders().createDataFolder);
        std::function<void(const climbfall::GameSetup&)> applySettings;
        startUp(program, &applySettings);
        QCOMPARE(contentOf(settings), QByteArray("-1\r\n0\r\n0\r\n"));  // the first run leaves the defaults
        QTRY_VERIFY(program.mainWindow() && applySettings);
        // Plays the part of OK with two dice set; the file must change from the defaults at once.
        applySettings({.rules = {.twoDice = true}});
        QCOMPARE(contentOf(settings), QByteArray("-1\r\n-1\r\n0\r\n"));
    }
    Program again(root.filePath(QStringLiteral("usr/bin")));
    startUp(again);
    // The second start reads the two-dice setting back from the user's folder.
    QVERIFY(again.settings().twoDice);
    // No Data folder has been made beside the installed executable.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("usr/bin/Data"))));
    qunsetenv("XDG_DATA_HOME");
}

void TestLayout::portableCreatesNoFolder()
{
    QTemporaryDir root;
    // With no Data folder in the program's folder, this layout counts as portable.
    QVERIFY(makeFolders(root.path(), {"Sounds", "Images"}));  // no Data/
    const QString user = root.filePath(QStringLiteral("user"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(user));
    Program program(root.path());
    QVERIFY(!program.folders().createDataFolder);
    std::function<void(const climbfall::GameSetup&)> applySettings;
    startUp(program, &applySettings);
    QTRY_VERIFY(program.mainWindow() && applySettings);
    // Applying a setup must create neither the Data folder nor the user's data folder.
    applySettings({});
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("Data"))));
    QVERIFY(!QFileInfo::exists(user));
    // After the empty setup is applied, sound is still on.
    QCOMPARE(program.settings().soundOn, true);
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
