// The game for players who cannot see the board, cannot tell its colours
// apart, or looked away: what a screen reader is told and when, the move
// log, the seat marks seen through colour-blind eyes, and the three choices.
#include <QAccessible>
#include <QBitArray>
#include <QScrollBar>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "Access.h"
#include "Board.h"
#include "AppFixture.h"
#include "HelpWindow.h"
#include "LiveText.h"
#include "MoveLog.h"
#include "ScriptedRandom.h"
#include "SpeechQueue.h"
#include "UserOptions.h"
#include "WinnerBox.h"

using climbfall::Millis;

namespace {

// Every accessible event the program sends, with the test clock's time.
struct Heard {
    // The accessible event's kind; text is filled only for text insertions, and empty for every
    // other kind.
    QAccessible::Event type;
    QString text;
    // The object that sent the event; told() keeps only those sent by the live text.
    QObject* object;
};
// Where hear() records events; it is non-null only while a Game exists, so events outside a game
// are dropped.
std::vector<Heard>* listening = nullptr;

// Installed in initTestCase both as Qt's update handler and as the live text's sink, so events
// from either path land in the same list, in the order sent.
void hear(QAccessibleEvent* event)
{
    if (!listening)
        return;
    QString text;
    // The cast is sound only because the type was checked first; insertion events alone carry the
    // inserted sentence.
    if (event->type() == QAccessible::TextInserted)
        text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    listening->push_back({event->type(), text, event->object()});
}

// A main window with two players, Anna and Bob, the dice chosen by the test.
struct Game : MainWindowFixture {
    // The dice faces the game will read, pushed one at a time by press() before each throw.
    climbfall::ScriptedRandom dice;
    std::vector<Heard> heard;

    // Passing true, unlike the real settings dialog chosen by false in focusableControlsHaveNames,
    // gives the options helper that types the names and confirms.
    Game() : MainWindowFixture(true, &dice)
    {
        // Listening starts before the window is shown, so sentences sent while the game first
        // appears are recorded too.
        listening = &heard;
        window->show();
        window->armFirstSettings();
        // The first settings dialog opens through the event loop, so typing waits until it is
        // visible.
        QTRY_VERIFY(options && options->isVisible());
        options->type({QStringLiteral("Anna"), QStringLiteral("Bob")});
        options->ok();
    }
    // Cleared so that events after the game is gone are not pushed into a destroyed vector.
    ~Game() { listening = nullptr; }

    // Command1 is the Start button, as the comments in moveLogListsTheGameBelowTheDice mark it.
    void start() { QTest::mouseClick(control("Command1"), Qt::LeftButton); }
    void press(int face)
    {
        // The face is queued before the click, so the throw it starts takes exactly this face.
        dice.push(face);
        QTest::mouseClick(control("ComDice"), Qt::LeftButton);
    }
    // Only the sentences inserted into the live text, oldest first; text events from other widgets
    // are left out.
    QStringList told() const
    {
        QStringList sentences;
        for (const Heard& h : heard)
            if (h.type == QAccessible::TextInserted && qobject_cast<LiveText*>(h.object))
                sentences << h.text;
        return sentences;
    }
    QString accessibleName(QWidget* widget) const
    {
        // A widget with no accessible interface gives an empty name rather than a null
        // dereference.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }
    MoveLog* log() const { return control<MoveLog>("MoveLog"); }
    // Finds a menu action by object name; returns null if no such action exists.
    QAction* option(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

// Colour-blindness simulation (severity 1) on the colour values as drawn.
using Matrix = std::array<std::array<double, 3>, 3>;
}  // namespace
Q_DECLARE_METATYPE(Matrix)
namespace {
// Each row gives one output channel (red, green, blue) as a weighted sum of the input red, green
// and blue; simulate() applies it.
const Matrix protanopia{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix tritanopia{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

QImage simulate(const QImage& source, const Matrix& m)
{
    // Converted to RGB32 so that each scan line can be read and written directly as QRgb values.
    QImage out = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const double c[3] = {double(qRed(line[x])), double(qGreen(line[x])), double(qBlue(line[x]))};
            int v[3];
            for (int i = 0; i < 3; ++i)
                v[i] = std::clamp(int(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2] + 0.5), 0, 255);
            line[x] = qRgb(v[0], v[1], v[2]);
        }
    }
    return out;
}

// What tells a token from the others once colour is gone: the pixels much
// lighter than the disc's own fill, which is taken as the middle brightness
// of the disc's inner square.
QBitArray lightPattern(const QImage& token)
{
    // A fifth is cut from each side: a 50-pixel token keeps columns and rows 10 to 39, a 30 by 30
    // square of 900 pixels.
    const QRect inner = token.rect().adjusted(token.width() / 5, token.height() / 5, -token.width() / 5,
                                              -token.height() / 5);
    std::vector<int> greys;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            greys.push_back(qGray(token.pixel(x, y)));
    // The median is found on a copy, since nth_element reorders it and greys must stay in pixel
    // order for the bit pattern.
    std::vector<int> sorted = greys;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    // The element at size/2: for 900 pixels the 451st lightest, the upper middle when the count is
    // even.
    const int fill = sorted[sorted.size() / 2];
    QBitArray bits(int(greys.size()));
    for (int i = 0; i < int(greys.size()); ++i)
        bits.setBit(i, greys[i] > fill + 60 || greys[i] < fill - 60);
    return bits;
}

}  // namespace

class TestAccess : public QObject {
    Q_OBJECT

    QTemporaryDir configuration;

private slots:
    void initTestCase()
    {
        // Qt passes nothing on while no reader is attached, as on the
        // offscreen platform: the live text's own events are heard here.
        QAccessible::installUpdateHandler(hear);
        // The live text's own events are routed to the same recorder, since Qt passes nothing on
        // without a reader attached.
        LiveText::setSink(hear);
        // The configuration home points at a temporary folder that lasts the whole run, so no test
        // touches the user's real settings.
        qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    }
    // Every test starts with the choices as a new user has them: all off.
    void init() { QFile::remove(UserOptions::fileName()); }

    void focusableControlsHaveNames_data();
    void focusableControlsHaveNames();
    void namesFollowTheGame();
    void sentencesReachTheReaderAsTheBoardShowsThem();
    void moveLogListsTheGameBelowTheDice();
    void moveLogMakesRoomForTheChances();
    void allOffLooksAsBefore();
    void choicesAreRemembered();
    void marksSurviveColourBlindness_data();
    void marksSurviveColourBlindness();
    void speechQueue_data();
    void speechQueue();
};

void TestAccess::focusableControlsHaveNames_data()
{
    // One row per top-level window whose focusable controls must all carry names.
    QTest::addColumn<QString>("which");
    for (const char* which : {"main", "settings", "help", "winner"})
        QTest::newRow(which) << which;
}

void TestAccess::focusableControlsHaveNames()
{
    QFETCH(QString, which);
    MainWindowFixture f(false);  // the real settings dialog
    QDialog* dialog = f.openFirstSettings();
    QVERIFY(dialog);
    QWidget* top = dialog;
    // For every row but settings, names are typed and confirmed on the dialog, then Start is
    // clicked on the main window, so the check runs on a game in progress.
    if (which != "settings") {
        f.typeNames(dialog, {QStringLiteral("anna"), QStringLiteral("bob")});
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
        top = f.window.get();
    }
    if (which == "help") {
        auto* help = f.window->findChild<HelpWindow*>();
        help->showPage(1);
        // The help page's picture gets its name only after loading, hence the retried check.
        QTRY_VERIFY(help->findChild<QWidget*>(QStringLiteral("Picture1"))->accessibleName().contains(
            QStringLiteral("Throw the dice")));
        top = help;
    } else if (which == "winner") {
        // The winner is declared through the window's driver, then a second of test time lets the
        // winner box appear.
        f.window->driver().input([&] { MainWindowProbe::game(*f.window).declareWinner(); });
        f.advance(1000);
        top = f.window->findChild<WinnerBox*>();
        QTRY_VERIFY(top->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(top->findChild<QLabel*>(QStringLiteral("Label1")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Anna wins."));
    }
    QStringList unnamed;
    QList<QWidget*> all = top->findChildren<QWidget*>();
    all << top;
    for (QWidget* w : all) {
        // Skips widgets hidden within top, never focusable, or in another dialog than top's
        // window; for the main window both casts are null, so only its own widgets count.
        if (!w->isVisibleTo(top) || w->focusPolicy() == Qt::NoFocus || qobject_cast<QDialog*>(w->window()) != qobject_cast<QDialog*>(top->window()))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        // A name made only of spaces counts as missing; the failure message lists each such widget
        // by object name and class.
        if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << w->objectName() + " (" + w->metaObject()->className() + ")";
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Beyond having names, the first name field's name must say which player it is for.
    if (which == "settings")
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_0")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Name of the red player"));
}

void TestAccess::namesFollowTheGame()
{
    Game g;
    g.start();
    QCOMPARE(g.accessibleName(g.control("Token_1")), QStringLiteral("Anna's red token, waiting beside the board"));
    QCOMPARE(g.accessibleName(g.control("PlayerFrame")), QStringLiteral("Anna's turn."));
    g.press(1);
    // While the dice roll, their face is not given away.
    QCOMPARE(g.accessibleName(g.control("DiceRoll_0")), QStringLiteral("Die 1, rolling"));
    // With face 1 no further steps follow, so this is the face-5 timing of the next test without
    // its four extra steps of 1020 ms.
    g.advance(3500 + 22 * 20);
    QCOMPARE(g.accessibleName(g.control("DiceRoll_0")), QStringLiteral("Die 1 showing 1"));
    QCOMPARE(g.accessibleName(g.control("Token_1")), QStringLiteral("Anna's red token, on square 1"));
    // Another 1500 ms passes the turn on to Bob.
    g.advance(1500);
    QCOMPARE(g.accessibleName(g.control("PlayerFrame")), QStringLiteral("Bob's turn."));
}

void TestAccess::sentencesReachTheReaderAsTheBoardShowsThem()
{
    Game g;
    g.start();
    QCOMPARE(g.told(), QStringList{"Anna's turn."});
    g.press(5);
    // For face 5, 3500 + 4 * 1020 + 21 * 20 ms, one 20 ms tick short of the moment the throw's
    // sentence is sent.
    g.advance(3500 + 4 * 1020 + 21 * 20);
    QCOMPARE(g.told().size(), 1);  // one tick before the fifth step ends
    g.advance(20);
    QCOMPARE(g.told().last(), QStringLiteral("Anna throws 5 and moves to 5."));
    g.advance(1500 - 22 * 20);
    // The whole history of the live text: the turn, the throw, then the next turn, each just once.
    QCOMPARE(g.told(), (QStringList{"Anna's turn.", "Anna throws 5 and moves to 5.", "Bob's turn."}));
    // The live text holds the newest sentence as its name, for a reader who asks again.
    QCOMPARE(g.accessibleName(g.window->findChild<LiveText*>()), QStringLiteral("Bob's turn."));
    QCOMPARE(QAccessible::queryAccessibleInterface(g.window->findChild<LiveText*>())->role(), QAccessible::StatusBar);
}

void TestAccess::moveLogListsTheGameBelowTheDice()
{
    Game g;
    g.option("mnuMoveLog")->trigger();
    MoveLog* log = g.log();
    QVERIFY(log->isVisible());
    // Below the dice, clear of every other control of the panel.
    QCOMPARE(log->geometry().top() > g.control("DiceStop_1")->geometry().bottom(), true);
    // Only visible direct children of the background are compared; the live text and the tokens
    // are left out of the overlap check.
    for (QWidget* other : g.window->findChild<QWidget*>(QStringLiteral("Background"))->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != log && other->isVisibleTo(other->parentWidget()) && other->objectName() != "LiveText" &&
            !other->objectName().startsWith("Token") &&
            !other->objectName().startsWith("TwoTokens"))
            QVERIFY2(!other->geometry().intersects(log->geometry()), qPrintable(other->objectName()));
    // The log's right edge stays inside the background's width.
    QVERIFY(log->geometry().right() < g.window->findChild<QWidget*>(QStringLiteral("Background"))->width());

    g.start();
    // Fourteen throws of 1, each followed by 4000 + 22 * 20 + 1500 ms, give more sentences than
    // the log shows at once.
    for (int i = 0; i < 14; ++i) {
        g.press(1);
        g.advance(4000 + 22 * 20 + 1500);
    }
    // The log must hold every sentence the reader was told, in the same order.
    QCOMPARE(log->sentences(), g.told());
    QVERIFY(log->count() > 10);
    // Retried, since the scroll bar's range and position follow the log's layout through the event
    // loop.
    QTRY_VERIFY(log->verticalScrollBar()->maximum() > 0);
    QTRY_COMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());  // newest in view
    QCOMPARE(g.accessibleName(log), QStringLiteral("Move log"));

    QTest::mouseClick(g.control("Command2"), Qt::LeftButton);  // "Stop"
    QTest::mouseClick(g.control("Command1"), Qt::LeftButton);  // "Start" empties it
    // After Stop and Start the log holds only the newest sentence told, the one sent on starting
    // again.
    QCOMPARE(log->sentences(), QStringList{g.told().last()});
}

void TestAccess::moveLogMakesRoomForTheChances()
{
    Game g;
    g.option("mnuMoveLog")->trigger();
    g.option("mnuShowChances")->trigger();
    g.start();
    auto* chances = g.window->findChild<QWidget*>(QStringLiteral("ChancesPanel"));
    QVERIFY(chances);
    QTRY_VERIFY(chances->isVisible());
    QVERIFY(g.log()->isVisible());
    QVERIFY(g.log()->geometry().top() > chances->geometry().bottom());
    // The log keeps a usable height, more than 60 pixels, below the chances panel.
    QVERIFY(g.log()->height() > 60);

    g.option("mnuShowChances")->trigger();
    QTRY_VERIFY(!chances->isVisible());
    QVERIFY(g.log()->geometry().top() < chances->geometry().bottom());  // the whole space again
}

void TestAccess::allOffLooksAsBefore()
{
    // The same game shown with the three choices off, and with the marks and
    // the log switched on and off again: not a pixel differs.
    Game g;
    g.start();
    g.press(4);
    // The grab is taken partway through Anna's four-step move, so tokens and dice are off their
    // starting places.
    g.advance(4000 + 3 * 1020 + 22 * 20 + 10);
    QWidget* background = g.window->findChild<QWidget*>(QStringLiteral("Background"));
    QVERIFY(!g.log()->isVisible());
    const QImage before = background->grab().toImage();
    g.option("mnuMarkTokens")->setChecked(true);
    g.option("mnuMoveLog")->setChecked(true);
    // Switching the choices on must change the picture, or the comparison below would prove
    // nothing.
    QVERIFY(background->grab().toImage() != before);
    g.option("mnuMarkTokens")->setChecked(false);
    g.option("mnuMoveLog")->setChecked(false);
    QCOMPARE(background->grab().toImage(), before);
}

void TestAccess::choicesAreRemembered()
{
    {
        MainWindowFixture f;
        QVERIFY(!f.window->access().markTokensAction()->isChecked());
        QVERIFY(!f.window->access().moveLogAction()->isChecked());
        QVERIFY(!f.window->access().spokenCommentaryAction()->isChecked());
        f.window->access().markTokensAction()->setChecked(true);
        f.window->access().moveLogAction()->setChecked(true);
        // The choices are kept apart from the game's own settings file in the fixture's folder.
        QVERIFY(!QFile::exists(f.dir.filePath("Data/pexol.dat")));  // nowhere near the game's settings file
        // The next run, over the same configuration.
        auto again = std::make_unique<MainWindow>(FoldersFor(f.dir.path()), [] {});
        QVERIFY(again->access().markTokensAction()->isChecked());
        QVERIFY(again->access().moveLogAction()->isChecked());
        QVERIFY(!again->access().spokenCommentaryAction()->isChecked());
        QVERIFY(again->findChild<MoveLog*>()->isVisibleTo(again.get()));
    }
}

void TestAccess::marksSurviveColourBlindness_data()
{
    QTest::addColumn<Matrix>("simulation");
    QTest::newRow("protanopia") << protanopia;
    QTest::newRow("deuteranopia") << deuteranopia;
    QTest::newRow("tritanopia") << tritanopia;
}

void TestAccess::marksSurviveColourBlindness()
{
    QFETCH(Matrix, simulation);
    MainWindowFixture f;
    f.window->show();
    f.window->armFirstSettings();
    QTRY_VERIFY(f.options && f.options->isVisible());
    // Six players give six tokens, one per seat colour, all drawn at once.
    f.options->type({"A", "B", "C", "D", "E", "F"});
    f.options->ok();
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    // Six tokens side by side on the bottom row.
    f.window->driver().input([&] {
        // Player p's token goes on square p + 2, squares 3 to 8.
        for (int p = 1; p <= 6; ++p)
            MainWindowProbe::game(*f.window).placeToken(p, p + 2);
    });
    const auto patterns = [&] {
        // The whole window is grabbed and filtered once; each token is then cut out at its
        // position mapped into window coordinates.
        const QImage seen = simulate(f.window->grab().toImage(), simulation);
        std::vector<QBitArray> found;
        for (int p = 1; p <= 6; ++p) {
            QWidget* token = f.control(qPrintable(QStringLiteral("Token_%1").arg(p)));
            const QRect at(token->mapTo(f.window.get(), QPoint(0, 0)), token->size());
            found.push_back(lightPattern(seen.copy(at)));
        }
        return found;
    };
    // Without marks, the discs have little but their colour.
    for (const QBitArray& bare : patterns())
        QVERIFY2(bare.count(true) < bare.size() / 20, qPrintable(QString::number(bare.count(true))));

    f.window->access().markTokensAction()->setChecked(true);
    const auto marked = patterns();
    for (int a = 0; a < 6; ++a) {
        // With marks, more than a tenth of each inner square stands out, and every pair of tokens
        // differs in more than a twelfth of the positions, counted by XOR.
        QVERIFY2(marked[a].count(true) > marked[a].size() / 10, "the mark stands out from its disc");
        for (int b = a + 1; b < 6; ++b)
            QVERIFY2((marked[a] ^ marked[b]).count(true) > marked[a].size() / 12,
                     qPrintable(QStringLiteral("tokens %1 and %2 look alike").arg(a + 1).arg(b + 1)));
    }
}

void TestAccess::speechQueue_data()
{
    // Steps: "+text" a new sentence, "." the speaking one ends.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("spoken");
    // Steps run in order: after "+a" and "+b", each "." ends the sentence being spoken and the
    // next waiting one is said.
    QTest::newRow("one after the other") << QStringList{"+a", "+b", ".", "."} << QStringList{"a", "b"};
    QTest::newRow("idle speaks at once") << QStringList{"+a", ".", "+b"} << QStringList{"a", "b"};
    // With a speaking, b, c and d are added; b is lost, so only c and d are said after a.
    QTest::newRow("oldest waiting dropped") << QStringList{"+a", "+b", "+c", "+d", ".", ".", "."}
                                            << QStringList{"a", "c", "d"};
    // An end while nothing is being spoken says nothing and does not stop the next sentence from
    // being spoken at once.
    QTest::newRow("an end with nothing waiting") << QStringList{".", "+a", "."} << QStringList{"a"};
}

void TestAccess::speechQueue()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, spoken);
    QStringList said;
    SpeechQueue queue([&](const QString& s) { said << s; });
    for (const QString& step : steps)
        step == "." ? queue.finished() : queue.add(step.mid(1));
    QCOMPARE(said, spoken);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
