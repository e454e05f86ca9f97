// Names pasted into the real settings dialog, followed to the turn banner and
// the winner's box of the real main window: long text, control characters,
// emoji and right-to-left scripts.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "AppFixture.h"

namespace {

QString repeated(const char32_t* text, int times)
{
    return QString::fromUcs4(text).repeated(times);
}

}  // namespace

class TestNames : public QObject {
    Q_OBJECT

private slots:
    void pastedName_data();
    void pastedName();
};

void TestNames::pastedName_data()
{
    const QString snake = QString::fromUcs4(U"\U0001F40D");
    const QString hebrew = QString::fromUcs4(U"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");  // two words
    const QString arabic = QString::fromUcs4(U"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name");  // what the box, the banner and the winner's box show
    // A name written right to left stands isolated in the banner's and the
    // winner's sentence, so that the sentence keeps its own direction.
    QTest::addColumn<bool>("isolated");

    QTest::newRow("1,000 characters") << repeated(U"Abcdefghij", 100) << repeated(U"Abcdefghij", 3).left(25) << false;
    QTest::newRow("tab") << "Ann\tLee" << "AnnLee" << false;
    QTest::newRow("newlines") << "Ann\r\nLee\n" << "AnnLee" << false;
    QTest::newRow("NUL") << QStringLiteral("Ann") + QChar(0) + "Lee" << "AnnLee" << false;
    QTest::newRow("ESC sequence") << "\x1b[1mAnn\x1b[0m" << "[1mAnn[0m" << false;
    QTest::newRow("U+0085 next line") << QString::fromUcs4(U"Ann\u0085Lee") << "AnnLee" << false;
    QTest::newRow("U+2028 line separator") << QString::fromUcs4(U"Ann\u2028Lee") << "AnnLee" << false;
    // Control characters do not use up the 25: the name keeps 25 letters.
    QTest::newRow("controls in a long paste") << "\t\n" + QString(30, u'z') << QString(25, u'z') << false;
    QTest::newRow("30 emoji: 12 whole ones") << snake.repeated(30) << snake.repeated(12) << false;
    QTest::newRow("an emoji on the limit") << QString(24, u'x') + snake << QString(24, u'x') << false;
    QTest::newRow("an accent on the limit") << QString(24, u'x') + QString::fromUcs4(U"e\u0301")
                                            << QString(24, u'x') << false;
    QTest::newRow("Hebrew") << hebrew << hebrew << true;
    QTest::newRow("Arabic") << arabic << arabic << true;
    QTest::newRow("Arabic and a name") << arabic + " (Sam)" << arabic + " (Sam)" << true;
    QTest::newRow("long Hebrew") << hebrew.repeated(4) << hebrew.repeated(4).left(25) << true;
}

void TestNames::pastedName()
{
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    QFETCH(bool, isolated);
    const QString inSentence = isolated ? QChar(0x2068) + name + QChar(0x2069) : name;
    MainWindowFixture f(false);  // the real settings dialog
    QDialog* dialog = f.openFirstSettings();
    QVERIFY(dialog);
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_0"));
    box->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), name);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_1")), QStringLiteral("bob"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(f.window->game().nameOf(1)), name);

    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    auto* label3 = f.control<QLabel>("Label3");
    QCOMPARE(label3->text(), inSentence + "'s turn.");
    // The whole banner shows, however wide the name.
    QVERIFY(f.control("PlayerFrame")->rect().contains(label3->geometry()));

    f.window->driver().input([&] { MainWindowProbe::game(*f.window).declareWinner(); });
    f.advance(1000);
    auto* box1 = f.window->findChild<QDialog*>(QStringLiteral("WinGame"));
    QVERIFY(box1->isVisible());
    auto* label1 = box1->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(label1->text(), inSentence + " wins.");
    // Every letter of it inside the box, on a second line if need be.
    const QRect needed = label1->fontMetrics().boundingRect(label1->contentsRect(),
                                                            Qt::AlignCenter | Qt::TextWrapAnywhere, label1->text());
    QVERIFY2(label1->contentsRect().contains(needed),
             qPrintable(QStringLiteral("%1 x %2 px of text").arg(needed.width()).arg(needed.height())));
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
