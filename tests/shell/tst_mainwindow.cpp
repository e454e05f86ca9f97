// The main window as a player meets it: its layout, the first settings
// dialog, "Start", "Stop", a throw, the winner's box and the menu.
#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cmath>

#include "Access.h"
#include "AnimatedGif.h"
#include "AppFixture.h"
#include "ChancesPanel.h"
#include "Disc.h"
#include "MoveLog.h"
#include "Scorekeeper.h"
#include "Twips.h"
#include "UserOptions.h"

using climbfall::Millis;

namespace {

// Where the turn banner begins, in twips, for a caption `labelWidth` pixels
// wide: the disc (615 twips with its gap) and the caption centred across the
// panel right of the board (4815 twips from its edge, less the label's
// margins).
double bannerLeft(int labelWidth)
{
    return climbfall::board::pictureWidth + (4815 - labelWidth * 15.0 - 630) / 2;
}

// The part of the board's box that the window shows, in the box's own pixels.
QRect shownPart(MainWindowFixture& f)
{
    auto* background = f.window->findChild<QWidget*>(QStringLiteral("Background"));
    return QRect(-background->pos(), f.window->centralWidget()->size()) & background->rect();
}

// Whether the screen holds the window at its loaded size, which the tests
// of what the window keeps room for need; ctest runs them
// on a screen of 1400 x 1000 whose windows have frames.
bool roomOnScreen(MainWindowFixture& f)
{
    const QSize room = f.window->screen()->availableGeometry().size();
    return room.width() >= 1300 && room.height() >= 950;
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Shows the window and runs its first settings dialog to its end.
    static void firstDialog(MainWindowFixture& f, const QStringList& names, bool ok)
    {
        f.window->show();
        f.window->armFirstSettings();
        QTRY_VERIFY(f.options && f.options->isVisible());
        f.options->type(names);
        ok ? f.options->ok() : f.options->cancel();
    }
    static void twoPlayers(MainWindowFixture& f) { firstDialog(f, {"Anna", "Bob"}, true); }

private slots:
    void layout_data();
    void layout();
    void titleMenuAndPlace();
    void resizeMovesTheBoard_data();
    void resizeMovesTheBoard();
    void firstDialog_data();
    void firstDialog();
    void cancelBringsStartBackToPlayersInForce();
    void startShowsTheBannerAndStopClears();
    void throwRollsTheDiceAndMovesTheToken();
    void winnerBoxEndsTheGame();
    void nothingIsTouchedWhenNothingChanged();
    void exitAndCloseEndTheProgram();
    void helpItemsOpenTheHelpWindow();
    void realDialogCancelKeepsStartDisabled();
    void traceFileFollowsTheGame();
    void unwritableTraceFileLeavesTheGameUntraced();
    void longNamesKeepTheirSizeOfType_data();
    void longNamesKeepTheirSizeOfType();
    void sidePanelsFitWhatTheWindowShows_data();
    void sidePanelsFitWhatTheWindowShows();
    void windowKeepsRoomForItsControls();
    void longNamesShowWholeInTheBanner_data();
    void longNamesShowWholeInTheBanner();
};

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipRect");  // left, top, width, height
    QTest::addColumn<bool>("shown");
    QTest::newRow("PlayerFrame") << "PlayerFrame" << QRect(12960, 5400, 4815, 540) << false;
    QTest::newRow("Stop") << "Command2" << QRect(14760, 1680, 1680, 615) << false;
    QTest::newRow("Start") << "Command1" << QRect(14760, 4320, 1680, 615) << true;
    QTest::newRow("ComDice") << "ComDice" << QRect(14280, 7080, 2775, 615) << true;
    QTest::newRow("DiceStop 0") << "DiceStop_0" << QRect(14400, 8160, 1125, 1125) << false;
    QTest::newRow("DiceStop 1") << "DiceStop_1" << QRect(15960, 8160, 1125, 1125) << false;
    QTest::newRow("DiceRoll 1") << "DiceRoll_1" << QRect(15960, 8160, 1125, 1125) << false;
    QTest::newRow("Shape 3") << "Shape_3" << QRect(0, 0, 495, 495) << false;
    QTest::newRow("Label3") << "Label3" << QRect(615, 60, -1, -1) << true;
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipRect);
    QFETCH(bool, shown);
    MainWindowFixture f;
    f.window->show();
    auto* widget = f.control(name.toLatin1().constData());
    QVERIFY(widget);
    QCOMPARE(widget->pos(), twips::point(twipRect.x(), twipRect.y()));
    if (twipRect.width() > 0)
        QCOMPARE(widget->size(), twips::size(twipRect.width(), twipRect.height()));
    QCOMPARE(widget->isVisibleTo(widget->parentWidget()), shown);

    auto* comDice = f.control<QPushButton>("ComDice");
    QVERIFY(!comDice->isEnabled());
    QCOMPARE(comDice->text(), QStringLiteral("Throw the dice"));
    QCOMPARE(comDice->font().pointSizeF(), 14.25);
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(f.control(QStringLiteral("Token_%1").arg(i).toLatin1()));
        QVERIFY(f.control(QStringLiteral("TwoTokens_%1").arg(i).toLatin1()));
    }
    QCOMPARE(f.control("Token_1")->size(), QSize(33, 33));
}

void TestMainWindow::titleMenuAndPlace()
{
    MainWindowFixture f;
    f.window->show();
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Climbfall"));
    QCOMPARE(f.window->frameGeometry().size(), QSize(1200, 877));

    // Centred in twips: (screen - window) / 2, whatever the screen's size.
    const QRect screen = f.window->screen()->geometry();
    const QPoint at = f.window->frameGeometry().topLeft() - screen.topLeft();
    QVERIFY(std::abs(at.x() - (screen.width() - 1200) / 2.0) <= 0.5);
    QVERIFY(std::abs(at.y() - (screen.height() - 877) / 2.0) <= 0.5);

    const QList<QAction*> bar = f.window->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->objectName(), QStringLiteral("mnuExit"));
    QCOMPARE(bar[0]->text(), QStringLiteral("&Exit"));
    QCOMPARE(bar[1]->objectName(), QStringLiteral("mnuOptions"));
    QCOMPARE(bar[1]->text(), QStringLiteral("Settings"));
    QVERIFY(bar[2]->menu());
    QCOMPARE(bar[2]->menu()->title(), QStringLiteral("Options"));
    QMenu* help = bar[3]->menu();
    QVERIFY(help);
    QCOMPARE(help->objectName(), QStringLiteral("mnuHelp"));
    QCOMPARE(help->title(), QStringLiteral("Help"));
    QCOMPARE(help->actions().size(), 2);
    QCOMPARE(help->actions()[0]->objectName(), QStringLiteral("mnuSnakesHelp"));
    QCOMPARE(help->actions()[0]->text(), QStringLiteral("Climbfall"));
    QCOMPARE(help->actions()[1]->objectName(), QStringLiteral("mnuAbout"));
    QCOMPARE(help->actions()[1]->text(), QStringLiteral("About this app"));
}

void TestMainWindow::resizeMovesTheBoard_data()
{
    QTest::addColumn<QSize>("outer");        // asked for
    QTest::addColumn<QSize>("kept");         // what the window takes
    QTest::addColumn<QPoint>("background");  // Top -1: the board in the middle under the menu
    // Half the outer size in twips, rounded half to even, less 9000 and 6570.
    QTest::newRow("loaded size: Left 0, Top 8 twips") << QSize(1200, 877) << QSize(1200, 877) << QPoint(0, 1);
    QTest::newRow("larger: towards the middle") << QSize(1400, 1000) << QSize(1400, 1000) << QPoint(100, -1);
    QTest::newRow("smaller: held at the loaded size") << QSize(1000, 700) << QSize(1200, 877) << QPoint(0, 1);
    // 1203 px: 9022.5 twips goes to 9022, Left 22 twips (1 px); rounding up would give 23 (2 px).
    QTest::newRow("a half goes to the even neighbour") << QSize(1203, 877) << QSize(1203, 877) << QPoint(1, 1);
}

// The window keeps the room its controls need; a larger one centres the
// board across, as the rule does, and in what it shows below its menu.
void TestMainWindow::resizeMovesTheBoard()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, kept);
    QFETCH(QPoint, background);
    MainWindowFixture f;
    f.window->show();
    if (!roomOnScreen(f))
        QSKIP("the screen is smaller than the window");
    QTRY_COMPARE(f.window->frameGeometry().size(), QSize(1200, 877));
    f.window->resize(outer - (f.window->frameGeometry().size() - f.window->size()));
    QCOMPARE(f.window->frameGeometry().size(), kept);
    auto* box = f.window->findChild<QWidget*>(QStringLiteral("Background"));
    QCOMPARE(box->x(), background.x());
    if (background.y() >= 0) {
        QCOMPARE(box->y(), background.y());
    } else {
        const int above = box->y();
        const int below = f.window->centralWidget()->height() - (box->y() + 787);
        QVERIFY2(std::abs(above - below) <= 1, qPrintable(QStringLiteral("%1 px above, %2 below").arg(above).arg(below)));
    }
}

void TestMainWindow::firstDialog_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("startEnabled");
    QTest::newRow("two names, OK") << QStringList{"Anna", "Bob"} << true << true;
    QTest::newRow("one name, OK") << QStringList{"Anna"} << true << false;
    QTest::newRow("nothing typed, Cancel") << QStringList{} << false << false;
    QTest::newRow("two names typed, Cancel") << QStringList{"Anna", "Bob"} << false << false;
}

void TestMainWindow::firstDialog()
{
    QFETCH(QStringList, names);
    QFETCH(bool, ok);
    QFETCH(bool, startEnabled);
    MainWindowFixture f;
    auto* start = f.control<QPushButton>("Command1");
    f.window->show();
    f.window->armFirstSettings();
    QTRY_VERIFY(f.options && f.options->isVisible());
    // Before the dialog: no players, "Start" off.
    QVERIFY(!start->isEnabled());
    QCOMPARE(f.window->game().players(), 0);
    QCOMPARE(f.window->game().nameOf(6), std::string(" "));

    f.options->type(names);
    QCOMPARE(start->isEnabled(), names.size() >= 2);  // follows the boxes live
    ok ? f.options->ok() : f.options->cancel();

    QCOMPARE(start->isEnabled(), startEnabled);
    QCOMPARE(f.control("DiceStop_0")->isVisibleTo(f.window.get()), startEnabled);
    if (startEnabled) {
        QCOMPARE(f.window->focusWidget(), start);
        QCOMPARE(f.control("DiceStop_0")->pos(), twips::point(15360, 8160));
        QCOMPARE(f.control<Disc>("Token_2")->fillColor(), QColor(0, 0, 255));
        QCOMPARE(f.control<Disc>("Shape_1")->fillColor(), QColor(255, 0, 0));
    }
    // "Start" never begins a game the players do not have.
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(f.window->game().gameRunning(), startEnabled);
}

void TestMainWindow::cancelBringsStartBackToPlayersInForce()
{
    MainWindowFixture f;
    twoPlayers(f);
    auto* start = f.control<QPushButton>("Command1");
    QAction* settings = f.window->findChild<QAction*>(QStringLiteral("mnuOptions"));

    // Emptying a box switches "Start" off while the dialog is open; Cancel
    // keeps Anna and Bob, so "Start" comes back.
    settings->trigger();
    QTRY_COMPARE(f.options->showings, 2);
    f.options->type({"Anna"});
    QVERIFY(!start->isEnabled());
    f.options->cancel();
    QVERIFY(start->isEnabled());
    QCOMPARE(f.window->focusWidget(), start);

    // Settings with "2 dice" applied lays out two resting dice.
    settings->trigger();
    f.options->rules.twoDice = true;
    f.options->ok();
    QCOMPARE(f.control("DiceStop_0")->pos(), twips::point(14520, 8160));
    QCOMPARE(f.control("DiceStop_1")->pos(), twips::point(16080, 8160));
    QVERIFY(f.control("DiceStop_1")->isVisibleTo(f.window.get()));
}

void TestMainWindow::startShowsTheBannerAndStopClears()
{
    MainWindowFixture f;
    twoPlayers(f);
    auto* start = f.control<QPushButton>("Command1");
    auto* stop = f.control<QPushButton>("Command2");
    auto* comDice = f.control<QPushButton>("ComDice");
    auto* frame = f.control("PlayerFrame");
    auto* label3 = f.control<QLabel>("Label3");
    QAction* settings = f.window->findChild<QAction*>(QStringLiteral("mnuOptions"));

    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!start->isEnabled());
    QVERIFY(stop->isVisible());
    QVERIFY(!settings->isEnabled());
    QVERIFY(comDice->isEnabled());
    QCOMPARE(f.window->focusWidget(), comDice);
    QVERIFY(frame->isVisible());
    QCOMPARE(label3->text(), QStringLiteral("Anna's turn."));
    QCOMPARE(label3->font().pointSizeF(), 14.25);  // a short name keeps the design size
    QVERIFY(f.control("Shape_1")->isVisible());
    QVERIFY(!f.control("Shape_2")->isVisible());
    // The disc and the name are centred in the panel right of the board.
    QCOMPARE(frame->pos(), twips::point(bannerLeft(label3->width()), 5400));
    QVERIFY(f.control("Token_1")->isVisible());
    QCOMPARE(f.control("Token_1")->pos(), twips::point(-780, 10920));

    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(start->isEnabled());
    QVERIFY(!stop->isVisible());
    QVERIFY(!frame->isVisible());
    QVERIFY(!comDice->isEnabled());
    QVERIFY(settings->isEnabled());
    QVERIFY(!f.control("Token_1")->isVisible());
    QVERIFY(f.control("DiceStop_0")->isVisible());
    QCOMPARE(f.window->focusWidget(), start);
    QVERIFY(!f.window->game().scheduler().anyEnabled());
    QVERIFY(!f.window->driver().timerActive());
}

void TestMainWindow::throwRollsTheDiceAndMovesTheToken()
{
    MainWindowFixture f;
    twoPlayers(f);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    auto* comDice = f.control<QPushButton>("ComDice");
    QTest::mouseClick(comDice, Qt::LeftButton);
    QVERIFY(!comDice->isEnabled());
    QVERIFY(f.control("DiceRoll_0")->isVisible());
    QVERIFY(!f.control("DiceStop_0")->isVisible());
    QCOMPARE(f.window->focusWidget(), f.window->findChild<QWidget*>(QStringLiteral("Background")));
    // The real timer is aimed at the first step, 3500 ms on for the first throw.
    QVERIFY(f.window->driver().timerActive());
    QCOMPARE(f.window->driver().timerInterval(), 3500);

    QWidget* token = f.control("Token_1");
    f.advance(3500 + 10 * 20);
    QCOMPARE(token->pos(), twips::point(-780 + 10 * 60, 10920));  // halfway across
    f.advance(12 * 20);
    QCOMPARE(token->pos(), twips::point(480, 10920));  // on square 1
}

void TestMainWindow::winnerBoxEndsTheGame()
{
    MainWindowFixture f;
    twoPlayers(f);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    f.window->driver().input([&] { MainWindowProbe::game(*f.window).declareWinner(); });
    auto* box = f.window->findChild<QDialog*>(QStringLiteral("WinGame"));
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    f.advance(999);
    QVERIFY(!box->isVisible());
    f.advance(1);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->size(), twips::size(4305, 2505));
    QVERIFY(box->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Anna wins."));
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Label1"))->font().pointSizeF(), 15.75);
    // Centred on the main window.
    QVERIFY((box->frameGeometry().center() - f.window->frameGeometry().center()).manhattanLength() <= 2);

    QTest::keyClick(box, Qt::Key_Escape);  // only "OK" closes it
    QVERIFY(box->isVisible());
    QVERIFY(f.window->game().gameRunning());

    QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(!box->isVisible());
    QVERIFY(!f.window->game().gameRunning());
    QVERIFY(f.control<QPushButton>("Command1")->isEnabled());
    QVERIFY(!f.control("Command2")->isVisible());
}

// Counts what a redraw does to the controls.
class ChangeCounter : public QObject {
public:
    int changes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            ++changes;
            break;
        default:
            break;
        }
        return false;
    }
};

void TestMainWindow::nothingIsTouchedWhenNothingChanged()
{
    MainWindowFixture f;
    twoPlayers(f);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    QTest::mouseClick(f.control("ComDice"), Qt::LeftButton);
    f.advance(3500 + 5 * 20);  // mid-step

    ChangeCounter counter;
    for (QWidget* child : f.window->findChildren<QWidget*>())
        child->installEventFilter(&counter);
    f.window->render();
    QCOMPARE(counter.changes, 0);
    f.advance(20);  // one animation tick moves one token
    QCOMPARE(counter.changes, 1);
    // Between ticks nothing is due, and nothing runs.
    f.advance(5);
    QCOMPARE(counter.changes, 1);
}

void TestMainWindow::exitAndCloseEndTheProgram()
{
    MainWindowFixture f;
    f.window->show();
    f.window->findChild<QAction*>(QStringLiteral("mnuExit"))->trigger();
    QCOMPARE(f.ended, 1);
    f.window->close();
    QCOMPARE(f.ended, 2);
}

void TestMainWindow::helpItemsOpenTheHelpWindow()
{
    MainWindowFixture f;
    twoPlayers(f);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    QTest::mouseClick(f.control("ComDice"), Qt::LeftButton);
    auto* help = f.window->findChild<QDialog*>(QStringLiteral("Help"));
    QVERIFY(help);
    QVERIFY(!help->isVisible());
    f.window->findChild<QAction*>(QStringLiteral("mnuSnakesHelp"))->trigger();
    QTRY_VERIFY(help->isVisible());
    QVERIFY(help->isModal());
    // The first step goes on behind it.
    f.advance(3500 + 22 * 20);
    QCOMPARE(f.control("Token_1")->pos(), twips::point(480, 10920));
    help->hide();
    f.window->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QTRY_VERIFY(help->isVisible());
}

void TestMainWindow::realDialogCancelKeepsStartDisabled()
{
    MainWindowFixture f(false);
    auto* start = f.control<QPushButton>("Command1");
    QDialog* dialog = f.openFirstSettings();
    QVERIFY(dialog);
    f.typeNames(dialog, {QStringLiteral("anna"), QStringLiteral("bob")});
    QVERIFY(start->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!start->isEnabled());
    QCOMPARE(f.window->game().players(), 0);

    // "Settings" is the way in: this time OK.
    f.window->findChild<QAction*>(QStringLiteral("mnuOptions"))->trigger();
    QTRY_VERIFY(dialog->isVisible());
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_2")), QStringLiteral("cleo"));
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_4")), QStringLiteral("dan"));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QVERIFY(start->isEnabled());
    QCOMPARE(f.window->focusWidget(), start);
    QCOMPARE(f.window->game().nameOf(1), std::string("Cleo"));
    QCOMPARE(f.control<Disc>("Token_1")->fillColor(), QColor(255, 0, 255));
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(f.control<QLabel>("Label3")->text(), QStringLiteral("Cleo's turn."));
}

void TestMainWindow::traceFileFollowsTheGame()
{
    QTemporaryDir traceDir;
    const QString path = traceDir.filePath(QStringLiteral("game.jsonl"));
    qputenv("CLIMBFALL_TRACE", path.toLocal8Bit());
    MainWindowFixture f;
    qunsetenv("CLIMBFALL_TRACE");
    twoPlayers(f);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    QTest::mouseClick(f.control("ComDice"), Qt::LeftButton);
    f.advance(3500 + 22 * 20);  // the first step, ended with its note

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 5);  // four lines, each ending in a newline
    QVERIFY(lines.last().isEmpty());
    QList<QJsonObject> events;
    for (const QByteArray& line : lines.mid(0, 4)) {
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(line, &error);
        QVERIFY2(json.isObject(), qPrintable(error.errorString() + ": " + line));
        events << json.object();
    }
    QCOMPARE(events[0]["event"].toString(), QStringLiteral("turn"));
    QCOMPARE(events[0]["name"].toString(), QStringLiteral("Anna"));
    QCOMPARE(events[0]["t"].toInteger(-1), 0);
    QCOMPARE(events[1]["event"].toString(), QStringLiteral("throw"));
    const int face = f.window->game().scene().dice[0].face;
    QCOMPARE(events[1]["dice"].toArray(), QJsonArray{face});
    QCOMPARE(events[2]["event"].toString(), QStringLiteral("step"));
    QCOMPARE(events[2]["square"].toInt(), 1);
    QCOMPARE(events[3]["event"].toString(), QStringLiteral("sound"));
    QCOMPARE(events[3]["file"].toString(), QStringLiteral("Note1.wav"));
    // Real milliseconds since the first line, never running backwards.
    for (int i = 1; i < events.size(); ++i)
        QVERIFY(events[i]["t"].toInteger(-1) >= events[i - 1]["t"].toInteger());
}

void TestMainWindow::unwritableTraceFileLeavesTheGameUntraced()
{
    QTemporaryDir dir;
    qputenv("CLIMBFALL_TRACE", dir.filePath(QStringLiteral("no such folder/game.jsonl")).toLocal8Bit());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot write the trace file")));
    MainWindowFixture f;
    qunsetenv("CLIMBFALL_TRACE");
    twoPlayers(f);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    QTest::mouseClick(f.control("ComDice"), Qt::LeftButton);
    f.advance(3500 + 22 * 20);
    QCOMPARE(f.control("Token_1")->pos(), twips::point(480, 10920));
}

void TestMainWindow::longNamesKeepTheirSizeOfType_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("short") << "Anna";
    QTest::newRow("25 letters in words") << "Maximiliana Wolfensteiner";
    QTest::newRow("25 letters in one word") << "Maximilianawolfensteinerr";
    QTest::newRow("markup is shown as typed") << "<b>Bo</b><i>x</i>";
}

void TestMainWindow::longNamesKeepTheirSizeOfType()
{
    QFETCH(QString, name);
    MainWindowFixture f;
    firstDialog(f, {name, "Bob"}, true);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);

    // The banner's label keeps 14.25 points and takes its caption's width; a
    // long name moves the banner left of the panel's centre.
    auto* label3 = f.control<QLabel>("Label3");
    auto* frame = f.control("PlayerFrame");
    const QString caption = name + "'s turn.";
    QCOMPARE(label3->text(), caption);
    QCOMPARE(label3->font().pointSizeF(), 14.25);
    QVERIFY(label3->width() >= label3->fontMetrics().horizontalAdvance(caption));
    QCOMPARE(frame->pos(), twips::point(bannerLeft(label3->width()), 5400));
    QVERIFY(frame->rect().contains(label3->geometry()));  // every letter shows

    // The winner's box keeps 15.75 points; a long name goes on a second line.
    f.window->driver().input([&] { MainWindowProbe::game(*f.window).declareWinner(); });
    f.advance(1000);
    auto* label1 = f.window->findChild<QDialog*>(QStringLiteral("WinGame"))->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(label1->text(), name + " wins.");
    QCOMPARE(label1->font().pointSizeF(), 15.75);
    const QRectF needed = label1->fontMetrics().boundingRect(label1->contentsRect(), Qt::AlignCenter | Qt::TextWrapAnywhere,
                                                             label1->text());
    QVERIFY2(label1->contentsRect().contains(needed.toAlignedRect()),
             qPrintable(QStringLiteral("%1 x %2 px of text").arg(needed.width()).arg(needed.height())));
    // Drawn, not only fitted: the label shows text on the second line when the name needs one.
    const QImage shown = label1->grab().toImage();
    const auto inkBelowOneLine = [&] {  // one centred line ends well above the last quarter
        for (int y = shown.height() * 3 / 4; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 96)
                    return true;
        return false;
    };
    QCOMPARE(inkBelowOneLine(), label1->fontMetrics().horizontalAdvance(label1->text()) > label1->contentsRect().width());
}

void TestMainWindow::sidePanelsFitWhatTheWindowShows_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("chances");
    for (int players = 2; players <= 6; ++players) {
        QTest::addRow("%d players", players) << players << false;
        QTest::addRow("%d players, chances", players) << players << true;
    }
}

// The move log and the chances end above the window's lower edge, whatever
// the menu bar and the frame take, and the newest line of the log shows whole.
void TestMainWindow::sidePanelsFitWhatTheWindowShows()
{
    QFETCH(int, players);
    QFETCH(bool, chances);
    MainWindowFixture f;
    Scorekeeper& keeper = f.window->scorekeeper();
    QAction* logOption = f.window->access().moveLogAction();
    const auto restore = qScopeGuard([&] {
        logOption->setChecked(false);
        keeper.setShowChances(false);
    });
    logOption->setChecked(true);
    keeper.setShowChances(chances);
    firstDialog(f, QStringList{"Anna", "Bob", "Cleo", "Dan", "Eve", "Finn"}.mid(0, players), true);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);
    MoveLog* log = f.window->access().moveLog();
    auto* comDice = f.control<QPushButton>("ComDice");
    for (int i = 0; i < 400 && log->count() < 16 && f.window->game().winner().empty(); ++i) {
        if (comDice->isEnabled())
            QTest::mouseClick(comDice, Qt::LeftButton);
        f.advance(500);
    }
    QVERIFY(log->count() >= 16);

    const auto fits = [&] {
        const QRect shown = shownPart(f);
        QVERIFY2(shown.contains(log->geometry()),
                 qPrintable(QStringLiteral("log bottom %1, shown to %2").arg(log->geometry().bottom()).arg(shown.bottom())));
        QVERIFY(log->height() >= 3 * log->fontMetrics().lineSpacing());
        ChancesPanel* panel = keeper.chancesPanel();
        QCOMPARE(panel->isVisible(), chances);
        if (chances) {
            QVERIFY(shown.contains(panel->geometry()));
            QVERIFY(panel->geometry().bottom() < log->geometry().top());
            for (QWidget* part : panel->findChildren<QWidget*>())
                if (part->isVisibleTo(panel))
                    QVERIFY2(panel->rect().contains(part->geometry()), qPrintable(part->metaObject()->className()));
        }
        // The newest line, whole.
        QTRY_VERIFY(log->viewport()->rect().contains(log->visualItemRect(log->item(log->count() - 1))));
    };
    fits();
    if (QTest::currentTestFailed())
        return;
    f.window->resize(f.window->size() + QSize(100, 120));
    fits();
}

// Shrunk, the window keeps its loaded size: every control shows whole.
void TestMainWindow::windowKeepsRoomForItsControls()
{
    MainWindowFixture f;
    f.window->show();
    if (!roomOnScreen(f))
        QSKIP("the screen is smaller than the window");
    QTRY_COMPARE(f.window->frameGeometry().size(), QSize(1200, 877));
    const QSize loaded = f.window->size();
    f.window->resize(700, 500);
    QCOMPARE(f.window->size(), loaded);
    QCOMPARE(f.window->minimumSize(), loaded);
    const QRect shown = shownPart(f);
    for (const char* name : {"Command1", "Command2", "ComDice", "PlayerFrame", "DiceStop_0", "DiceStop_1"})
        QVERIFY2(shown.contains(f.control(name)->geometry()), name);
    QVERIFY(shown.contains(QRect(0, 0, 862, 787)));  // the board's picture
}

void TestMainWindow::longNamesShowWholeInTheBanner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("computer");  // the seat's banner adds " (computer)"
    QTest::newRow("short: the window as loaded") << "Anna" << true;
    QTest::newRow("25 letters in words") << "Maximiliana Wolfensteiner" << false;
    QTest::newRow("25 letters in one word") << "Maximilianawolfensteinerr" << false;
    QTest::newRow("25 letters, played by the computer") << "Maximiliana Wolfensteiner" << true;
    QTest::newRow("25 broad letters") << "Wolfgang Mumm Wagenmacher" << false;
}

// The banner keeps its rule (its size of type, centred on the panel right
// of the board) and the window widens until it shows whole.
void TestMainWindow::longNamesShowWholeInTheBanner()
{
    QFETCH(QString, name);
    QFETCH(bool, computer);
    MainWindowFixture f;
    const auto restore = qScopeGuard([&] { f.window->userOptions().setComputerSeats({}); });
    std::array<bool, 7> seats{};
    seats[1] = computer;  // red: the first row
    f.window->userOptions().setComputerSeats(seats);
    f.window->show();
    if (!roomOnScreen(f))
        QSKIP("the screen is smaller than the window");
    QTRY_COMPARE(f.window->frameGeometry().size(), QSize(1200, 877));
    const QSize loaded = f.window->size();
    firstDialog(f, {name, "Bob"}, true);
    QTest::mouseClick(f.control("Command1"), Qt::LeftButton);

    auto* label3 = f.control<QLabel>("Label3");
    auto* frame = f.control("PlayerFrame");
    QVERIFY(label3->text().startsWith(name));
    QCOMPARE(label3->text().endsWith(QStringLiteral(" (computer)")), computer);
    QCOMPARE(frame->pos(), twips::point(bannerLeft(label3->width()), 5400));
    QVERIFY(frame->rect().contains(label3->geometry()));
    // The disc and every letter (the banner's grey box may reach on, unseen).
    const QRect words(frame->pos(), QPoint(frame->x() + label3->geometry().right(), frame->geometry().bottom()));
    const QRect shown = shownPart(f);
    QVERIFY2(shown.contains(words),
             qPrintable(QStringLiteral("words to %1, shown to %2").arg(words.right()).arg(shown.right())));
    if (words.right() < 1200 - 15)
        QCOMPARE(f.window->size(), loaded);  // room enough as loaded: nothing changes
    QVERIFY(f.window->frameGeometry().right() <= f.window->screen()->availableGeometry().right());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
