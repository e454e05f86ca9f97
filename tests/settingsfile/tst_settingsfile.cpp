// The settings file as the program meets it: written by us, edited by hand,
// damaged, missing, or in a folder that is not there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsFile.h"

namespace {

// What stands at the settings path before a read: nothing, a regular file holding the row's bytes,
// or a directory with the file's name.
enum class Kind { Missing, File, Directory };
// Expected value of one option: on, off, or whatever it was before reading.
enum Expect { Off = 0, On = 1, Kept = 2 };

// Gives the temporary folder with a trailing separator; the tests pass this same prefix to the
// read and write calls and append "pexol.dat" to it to reach the file themselves.
QString folderOf(const QTemporaryDir& dir)
{
    return dir.path() + QDir::separator();
}

// On an open failure it returns a marker text instead of an empty array, so a comparison fails
// showing that marker rather than passing against an expected empty content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot open>";
    return file.readAll();
}

// Writes the bytes exactly as given, with no text-mode translation, and checks the whole length
// landed so that a short write cannot leave a row testing other content.
void writeRaw(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Files may grow to `bytes` at most while it lives: a write past that fails
// as on a full disk.
class FileSizeLimit {
public:
    // Lowers only the soft limit, keeping the hard limit read into `saved`, and the limit is per
    // process, so it also applies to the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the test
        // The old limits are kept so the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifting the limit at scope end lets the rest of the test, and every later test, write files
    // normally again.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

// Root may write anywhere; a folder's permissions are tried as someone else.
class AsSomeoneElse {
public:
    // When not root, nothing changes, because owner permission bits already bind the running user;
    // as root, the folder and file are handed to `nobody` and the effective user switched so those
    // bits are checked against that user.
    AsSomeoneElse(const QString& folder, const QString& file)
    {
        if (geteuid() != 0)
            return;
        const uid_t nobody = 65534;
        QVERIFY(chown(QFile::encodeName(folder).constData(), nobody, nobody) == 0);
        QVERIFY(chown(QFile::encodeName(file).constData(), nobody, nobody) == 0);
        // Only the effective user changes; the real user stays root, which is what lets the
        // destructor switch back.
        QVERIFY(seteuid(nobody) == 0);
        switched = true;
    }
    // Switches back to root only when the constructor switched away, so the folder's permissions
    // can be restored afterwards.
    ~AsSomeoneElse()
    {
        if (switched)
            QVERIFY(seteuid(0) == 0);
    }

private:
    // Set last in the constructor, so a failed chown or seteuid leaves it false and nothing is
    // undone.
    bool switched = false;
};

// Lists hidden and special entries too, so a leftover copy counts whether it is dot-named or a
// pipe, link or device.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}  // namespace

// Registers Kind with the meta-type system, which addColumn<Kind> and QFETCH need.
Q_DECLARE_METATYPE(Kind)

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void wholeNumberDecides_data();
    void wholeNumberDecides();
    void firstRunWritesDefaults();
    void writeRoundTrip_data();
    void writeRoundTrip();
    void writeReplacesWholeFile();
    void missingDataFolder();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void onlyRegularFilesAreReadOrReplaced_data();
    void onlyRegularFilesAreReadOrReplaced();
    void readOnlyFolderWritableFile();
};

// Each row gives what stands at the path, the bytes, whether the read reports success, and per
// option an Expect value kept in an int column; lines one to three map to soundOn, twoDice and
// exactFinish in that order.
void TestSettingsFile::read_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("soundOn");
    QTest::addColumn<int>("twoDice");
    QTest::addColumn<int>("exactFinish");

    // Rows where a regular file exists, so the read reports success even when none of its lines
    // parse, as in the "empty" row.
    const auto file = [](const char* name, const QByteArray& content, int sound, int dice, int exact) {
        QTest::newRow(name) << Kind::File << content << true << sound << dice << exact;
    };
    // With no regular file the read reports failure and every option keeps its value.
    QTest::newRow("missing file") << Kind::Missing << QByteArray() << false << int(Kept) << int(Kept) << int(Kept);
    QTest::newRow("a folder in its place") << Kind::Directory << QByteArray() << false << int(Kept) << int(Kept)
                                           << int(Kept);
    file("empty", "", Kept, Kept, Kept);
    file("as we write it", "-1\r\n0\r\n0\r\n", On, Off, Off);
    file("as we write it, flipped", "0\r\n-1\r\n-1\r\n", Off, On, On);
    file("only -1, no line end", "-1", On, Kept, Kept);
    file("only -1 with line end", "-1\r\n", On, Kept, Kept);
    file("blanks around numbers", " \t-1 \t\r\n  0  \r\n\t-1\t\r\n", On, Off, On);
    // A skipped line still uses up its place: "abc" leaves soundOn alone, "-1" on line two sets
    // twoDice, and "x1" leaves exactFinish alone.
    file("garbage lines are skipped", "abc\r\n-1\r\nx1\r\n", Kept, On, Kept);
    // An empty or blank-only line keeps its option, and the following line still maps to the third
    // option.
    file("empty line in the middle", "0\r\n\r\n-1\r\n", Off, Kept, On);
    file("blank-only line", "0\r\n   \r\n-1\r\n", Off, Kept, On);
    // Any nonzero numeral turns an option on however far it overflows, and a run of zero digits
    // alone turns it off.
    file("huge numbers", "99999999999999999999999999\r\n-18446744073709551617\r\n0000000000000000000000\r\n", On, On,
         Off);
    // The explicit length keeps the embedded NUL bytes, which a plain C string would treat as its
    // end.
    file("binary bytes", QByteArray("\x00\xff\r\n-1\x00\r\n\x01\r\n", 11), Kept, Kept, Kept);
    file("UTF-16 text", QByteArray("\xff\xfe-\x00" "1\x00\r\x00\n\x00", 10), Kept, Kept, Kept);
    // The byte order mark is skipped, so the first line still reads as 0 and soundOn goes off.
    file("UTF-8 byte order mark", "\xEF\xBB\xBF" "0\r\n-1\r\n0\r\n", Off, On, Off);
    file("no final line end", "0\r\n-1\r\n-1", Off, On, On);
    file("LF only", "0\n-1\n-1\n", Off, On, On);
    // A lone CR ends a line, just as LF and CRLF do.
    file("CR only", "0\r-1\r-1\r", Off, On, On);
    file("other numbers are true", "1\r\n5\r\n-2\r\n", On, On, On);
    file("signed zeros are false", "-0\r\n+0\r\n00\r\n", Off, Off, Off);
    file("plus sign", "+1\r\n0\r\n+7\r\n", On, Off, On);
    file("not whole numbers", "1.0\r\n0.5\r\n1e3\r\n", Kept, Kept, Kept);
    file("signs and blanks inside", "- 1\r\n1 1\r\n--1\r\n", Kept, Kept, Kept);
    file("words", "true\r\nfalse\r\nTrue\r\n", Kept, Kept, Kept);
    file("lone sign", "-\r\n+\r\n-\r\n", Kept, Kept, Kept);
    file("lines past the third are ignored", "0\r\n0\r\n0\r\n-1\r\n-1\r\n", Off, Off, Off);
    // The third line's "01" ends just before the read limit, at it, or one
    // byte past it, where the limit would leave "0": the value it cuts
    // is damaged and keeps its default, the lines before it still count.
    const auto thirdLineEndingAt = [](qint64 size) {
        const QByteArray start = "0\r\n0\r\n";
        // The two-line start is 6 bytes, so blanks fill the rest and "01" ends exactly at `size`;
        // at the read limit plus one the first `settingsReadLimit` bytes end in "0", a cut value
        // that must keep its default.
        return start + QByteArray(size - start.size() - 2, ' ') + "01";
    };
    file("a number ending a byte before the read limit", thirdLineEndingAt(settingsReadLimit - 1), Off, Off, On);
    file("a number ending at the read limit", thirdLineEndingAt(settingsReadLimit), Off, Off, On);
    file("a number the read limit cuts", thirdLineEndingAt(settingsReadLimit + 1), Off, Off, Kept);
}

void TestSettingsFile::read()
{
    // Each row's columns are fetched in the order read_data declared them.
    QFETCH(Kind, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, opened);
    QFETCH(int, soundOn);
    QFETCH(int, twoDice);
    QFETCH(int, exactFinish);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The read and write calls take only the folder; the file name is fixed.
    const QString path = folderOf(dir) + "pexol.dat";
    if (kind == Kind::File)
        writeRaw(path, content);
    if (kind == Kind::Directory)
        QVERIFY(QDir(dir.path()).mkdir("pexol.dat"));

    // Both the start-up defaults and their opposites, so "kept" cannot pass by
    // a value merely happening to equal its default.
    for (const Settings defaults : {Settings{}, Settings{false, true, true}}) {
        // A fresh copy per round, since the read updates it in place and the comparison needs the
        // untouched defaults.
        Settings settings = defaults;
        QCOMPARE(ReadSettingsFile(folderOf(dir), settings), opened);
        // Kept maps to the value held before the read; otherwise On means true and Off false, e.g.
        // Kept under defaults {false, true, true} expects twoDice true.
        const auto expected = [](int expect, bool before) { return expect == Kept ? before : expect == On; };
        QCOMPARE(settings.soundOn, expected(soundOn, defaults.soundOn));
        QCOMPARE(settings.twoDice, expected(twoDice, defaults.twoDice));
        QCOMPARE(settings.exactFinish, expected(exactFinish, defaults.exactFinish));

        // The pure parser gives the same from the same bytes, all of which
        // are read.
        if (kind == Kind::File && content.size() <= settingsReadLimit) {
            // The cut-number row is excluded by the size check above it, because the parser given
            // the whole content would see "01" and turn the option on, unlike the file read.
            const Settings parsed = ParseSettings(content, defaults);
            QCOMPARE(parsed.soundOn, settings.soundOn);
            QCOMPARE(parsed.twoDice, settings.twoDice);
            QCOMPARE(parsed.exactFinish, settings.exactFinish);
        }
    }
    // Reading never changes the file.
    if (kind == Kind::File)
        QCOMPARE(readAll(path), content);
}

// A parser looking at one digit, or keeping only the low 32 or 64 bits, would call these zero:
// 4294967296 is 2^32, whose low 32 bits are all zero.
void TestSettingsFile::wholeNumberDecides_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("on");
    // Numbers whose first and last digits disagree about zero, and ones that
    // wrap to zero in 32 or 64 bits: only the whole number may decide.
    QTest::newRow("10") << QByteArray("10") << true;
    QTest::newRow("-10") << QByteArray("-10") << true;
    QTest::newRow("200") << QByteArray("200") << true;
    QTest::newRow("+100") << QByteArray("+100") << true;
    QTest::newRow("01, a leading zero") << QByteArray("01") << true;
    QTest::newRow("-0010") << QByteArray("-0010") << true;
    QTest::newRow("2^32") << QByteArray("4294967296") << true;
    QTest::newRow("-2^32") << QByteArray("-4294967296") << true;
    QTest::newRow("2^64") << QByteArray("18446744073709551616") << true;
    QTest::newRow("000") << QByteArray("000") << false;
    QTest::newRow("-000") << QByteArray("-000") << false;
}

void TestSettingsFile::wholeNumberDecides()
{
    QFETCH(QByteArray, number);
    QFETCH(bool, on);
    // The same number on every line, with blanks around it on the second.
    const QByteArray content = number + "\r\n \t" + number + "\t \r\n" + number + "\r\n";
    // Both default sets, so a line that was skipped cannot pass by leaving an option equal to its
    // expected value.
    for (const Settings defaults : {Settings{}, Settings{false, true, true}}) {
        const Settings read = ParseSettings(content, defaults);
        QCOMPARE(read.soundOn, on);
        QCOMPARE(read.twoDice, on);
        QCOMPARE(read.exactFinish, on);
    }
}

// The expected bytes show the written format: each option on its own line, -1 for on and 0 for
// off, each line ending CRLF, with Settings{} giving soundOn only.
void TestSettingsFile::firstRunWritesDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // What the start-up does: defaults, read, and on failure write them.
    Settings settings;
    // There is no file yet, so the read reports failure and `settings` keeps its defaults for the
    // write.
    QVERIFY(!ReadSettingsFile(folderOf(dir), settings));
    QVERIFY(WriteSettingsFile(folderOf(dir), settings));
    QCOMPARE(readAll(folderOf(dir) + "pexol.dat"), QByteArray("-1\r\n0\r\n0\r\n"));
    // Nothing else is left behind (no temporary file from the atomic write).
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"pexol.dat"});

    // Starts opposite to what was written, so every option must be overwritten for the check to
    // pass.
    Settings next{false, true, true};
    QVERIFY(ReadSettingsFile(folderOf(dir), next));
    QVERIFY(next.soundOn && !next.twoDice && !next.exactFinish);
}

// Expected bytes are exact, so line order, the -1/0 values and CRLF endings are all pinned.
void TestSettingsFile::writeRoundTrip_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("twoDice");
    QTest::addColumn<bool>("exactFinish");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("defaults") << true << false << false << QByteArray("-1\r\n0\r\n0\r\n");
    QTest::newRow("two dice, exact, silent") << false << true << true << QByteArray("0\r\n-1\r\n-1\r\n");
    QTest::newRow("all off") << false << false << false << QByteArray("0\r\n0\r\n0\r\n");
    QTest::newRow("all on") << true << true << true << QByteArray("-1\r\n-1\r\n-1\r\n");
}

void TestSettingsFile::writeRoundTrip()
{
    QFETCH(bool, soundOn);
    QFETCH(bool, twoDice);
    QFETCH(bool, exactFinish);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Settings is filled in the order soundOn, twoDice, exactFinish.
    QVERIFY(WriteSettingsFile(folderOf(dir), Settings{soundOn, twoDice, exactFinish}));
    QCOMPARE(readAll(folderOf(dir) + "pexol.dat"), content);

    // Reading back under both default sets shows every line is taken from the file.
    for (const Settings defaults : {Settings{}, Settings{false, true, true}}) {
        Settings read = defaults;
        QVERIFY(ReadSettingsFile(folderOf(dir), read));
        QCOMPARE(read.soundOn, soundOn);
        QCOMPARE(read.twoDice, twoDice);
        QCOMPARE(read.exactFinish, exactFinish);
    }
}

// The old file is over 5000 bytes and the new content 10, so any tail of the old bytes left behind
// would show in the comparison.
void TestSettingsFile::writeReplacesWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = folderOf(dir) + "pexol.dat";
    writeRaw(path, QByteArray(5000, 'x') + "\r\n-1\r\n-1\r\n");
    QVERIFY(WriteSettingsFile(folderOf(dir), Settings{}));
    QCOMPARE(readAll(path), QByteArray("-1\r\n0\r\n0\r\n"));
}

void TestSettingsFile::missingDataFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder path, with trailing separator, that does not exist.
    const QString data = dir.path() + QDir::separator() + "Data" + QDir::separator();

    Settings settings{false, true, true};
    // The failed read leaves every option as it was.
    QVERIFY(!ReadSettingsFile(data, settings));
    QVERIFY(!settings.soundOn && settings.twoDice && settings.exactFinish);

    // The write reports failure and creates nothing: neither the folder nor any other entry
    // appears.
    QVERIFY(!WriteSettingsFile(data, Settings{}));
    QVERIFY(!QDir(dir.path() + "/Data").exists());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// The new content is 10 bytes, so a room of 0 fails the first write and a room of 5 lets part of
// it land before failing.
void TestSettingsFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("room");  // bytes a file may hold before the disk is "full"
    QTest::newRow("nothing written") << 0;
    QTest::newRow("part written") << 5;
}

void TestSettingsFile::failedWriteKeepsTheOldFile()
{
    QFETCH(int, room);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = folderOf(dir) + "pexol.dat";
    writeRaw(path, "0\r\n-1\r\n-1\r\n");
    {
        // The limit is in force only inside this block, so the checks below it run unlimited.
        FileSizeLimit full{rlim_t(room)};
        QVERIFY(!WriteSettingsFile(folderOf(dir), Settings{}));
    }
    // The old 11 bytes must survive whether the write failed at once or midway.
    QCOMPARE(readAll(path), QByteArray("0\r\n-1\r\n-1\r\n"));
    QCOMPARE(entries(dir.path()), QStringList{"pexol.dat"});  // no half-written copy left behind
}

// The kind is a case name, or a device path that the settings name is linked to.
void TestSettingsFile::onlyRegularFilesAreReadOrReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a pipe") << "link to a pipe";
    QTest::newRow("link to an endless device") << "/dev/zero";
    QTest::newRow("link to an empty device") << "/dev/null";
    QTest::newRow("link to nothing") << "nothing";
}

void TestSettingsFile::onlyRegularFilesAreReadOrReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = folderOf(dir) + "pexol.dat";
    const QString pipe = folderOf(dir) + "pipe";
    // The pipe is made in every row; only the "pipe" row moves it into the settings name, the link
    // rows point at it or elsewhere.
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    if (kind == "pipe")
        QVERIFY(QFile::rename(pipe, path));
    else if (kind == "link to a pipe")
        QVERIFY(QFile::link(pipe, path));
    else if (kind == "nothing")
        QVERIFY(QFile::link(folderOf(dir) + "missing", path));
    else
        QVERIFY(QFile::link(kind, path));
    // Taken before the calls so the link's presence and target can be compared after the write
    // attempt.
    const QFileInfo before(path);

    // A pipe with no writer would block the open, a device the read, for ever.
    Settings settings{false, true, true};
    // Both calls must report failure and return rather than wait on the pipe or device.
    QVERIFY(!ReadSettingsFile(folderOf(dir), settings));
    QVERIFY(!settings.soundOn && settings.twoDice && settings.exactFinish);

    // The write must not replace the pipe or link with a regular file.
    QVERIFY(!WriteSettingsFile(folderOf(dir), Settings{}));
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
    // Writing through the dangling link must not create its target.
    QVERIFY(!QFileInfo(folderOf(dir) + "missing").exists());
    struct stat status {};
    if (kind == "pipe") {
        // lstat, so the name itself is checked rather than anything it might point to.
        QVERIFY(lstat(QFile::encodeName(path).constData(), &status) == 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
}

// The folder takes no new entry but the file stays writable, so the write can succeed only by
// writing into the existing file; the old file has 14 bytes over five lines, so it must also be
// cut down to the new 10.
void TestSettingsFile::readOnlyFolderWritableFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = folderOf(dir) + "pexol.dat";
    writeRaw(path, "0\r\n0\r\n-1\r\n\r\n\r\n");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Owner read and search only, so no file can be created in the folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // Root ignores permission bits, so the check and write run as another user when the test
        // runs as root.
        AsSomeoneElse user(dir.path(), path);
        QVERIFY(!QFile(folderOf(dir) + "probe").open(QIODevice::WriteOnly));  // the folder takes no new file
        QVERIFY(WriteSettingsFile(folderOf(dir), Settings{true, true, false}));
    }
    // Write permission is given back so the temporary folder can be removed.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(readAll(path), QByteArray("-1\r\n-1\r\n0\r\n"));
}

// The settings file code needs no GUI application object.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
