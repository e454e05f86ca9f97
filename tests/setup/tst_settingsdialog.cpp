// The settings dialog driven as a player drives it: keys typed into the real
// name boxes, buttons clicked, and the game's values read afterwards.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "PlayerColours.h"
#include "Game.h"
#include "ScriptedRandom.h"
#include "SettingsDialog.h"

namespace {

// A GamePort whose every override does nothing, so the Game runs without sound, dice display or
// winner display.
class NullPort : public climbfall::GamePort {
public:
    void playSound(std::string_view) override {}
    void rollDie(int, int) override {}
    void showWinner(const std::string&) override {}
};

// One game and its dialog, wired as the main window wires them. `writes`
// counts the settings file being written, and `atWrite` is what the game
// held at that moment.
climbfall::GameSetup setupOf(const climbfall::Game& game)
{
    // Players are numbered from 1; each name and colour goes into the setup in that order, with
    // the game's current rules.
    climbfall::GameSetup setup{.rules = game.rules()};
    for (int i = 1; i <= game.players(); ++i)
        setup.players.push_back({game.nameOf(i), game.colourOf(i)});
    return setup;
}

// Members are built in declaration order: port and random before the game that takes them, and the
// game before the dialog whose callback uses it.
struct Fixture {
    NullPort port;
    climbfall::ScriptedRandom random;
    climbfall::Game game{port, random};
    int writes = 0;
    struct Snapshot {
        // -1 until the first write, so a write that never happened cannot match a real player
        // count.
        int playerCount = -1;
        bool soundOn = false, twoDice = false, exactFinish = false;
    } atWrite;
    // Runs on accept: players, then rules, are applied to the game, the write counted, and the
    // game's values taken, so tests see what was in force at the write.
    SettingsDialog dialog{[this](const climbfall::GameSetup& chosen) {
        game.setPlayers(chosen.players);
        game.setRules(chosen.rules);
        ++writes;
        atWrite = {game.players(), game.rules().soundOn, game.rules().twoDice, game.rules().exactFinish};
    }};
    Fixture()
    {
        // Forwards each change of the dialog's start state to the game, so the scene's start flag
        // follows names as they are typed.
        QObject::connect(&dialog, &SettingsDialog::startEnabledChanged, [this](bool enough) { game.allowStart(enough); });
    }

    template <typename T = QWidget>
    T* find(const QString& name)
    {
        // A missing widget name aborts the whole run with that name, instead of a null pointer
        // reaching the test.
        T* widget = dialog.findChild<T*>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    // Slots 0 to 5 are the boxes TextBox_0 to TextBox_5; OK is Command1 and Cancel Command2.
    QLineEdit* box(int slot) { return find<QLineEdit>(QStringLiteral("TextBox_%1").arg(slot)); }
    QPushButton* ok() { return find<QPushButton>("Command1"); }
    QPushButton* cancel() { return find<QPushButton>("Command2"); }

    // Sets the game's players directly, bypassing the dialog; names and colours are parallel
    // lists.
    void setPlayers(const QStringList& names, const QList<int>& colours)
    {
        std::vector<climbfall::Player> players;
        for (int i = 0; i < names.size(); ++i)
            players.push_back({names[i].toStdString(), colours[i]});
        game.setPlayers(players);
    }
    QStringList boxTexts()
    {
        QStringList texts;
        for (int s = 0; s < 6; ++s)
            texts << box(s)->text();
        return texts;
    }
    // Each showing gets a setup built afresh from the game, and waits until the window is exposed
    // so key and mouse events reach it.
    void show()
    {
        dialog.showSettings(setupOf(game));
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
};

// Types text key by key; QTest::keyClicks takes only ASCII.
void typeInto(QWidget* widget, const QString& text)
{
    // One QChar at a time, so only characters that fit in one UTF-16 unit arrive whole; the emoji
    // test sends its character as a single event instead.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        // A key with no key code but with text attached, which the line edit inserts as typed
        // text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The first showing after the splash: six single blanks and no players.
void firstShowing(Fixture& f)
{
    // Leaves the game with no players, so the dialog opens with empty boxes.
    f.game.forgetPlayers();
}

}  // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    void window();
    void capitals_data();
    void capitals();
    void focusKeys_data();
    void focusKeys();
    void enterInLastSlotApplies();
    void gapsClosedAndSlotsRestored();
    void liveEnabling();
    void cancelAppliesNothing();
    void cancelBringsStartBackInLine();
    void okAppliesOptions();
    void namesKeptExactly();
    void twentyFiveCharactersAtMost();
    void namesMendedWhateverWayTextComesIn();
    void escapeAndEnterDoNothing();
    void tabOrder_data();
    void tabOrder();
};

void TestSettingsDialog::window()
{
    // The owner's placement is the reference for the centring check below.
    QWidget owner;
    owner.setGeometry(100, 80, 1200, 877);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    NullPort port;
    climbfall::ScriptedRandom random;
    climbfall::Game game{port, random};
    // No apply callback is given; this test never accepts the dialog.
    SettingsDialog dialog(nullptr, &owner);
    dialog.showSettings({});
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.size(), QSize(569, 545));
    // Within one pixel, because the sizes can differ by an odd number, e.g. 1200 - 569 = 631,
    // which no whole-pixel position centres exactly.
    QVERIFY((dialog.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 1);
    QVERIFY(dialog.isModal());
    // Neither button is default or auto-default, so Return is not turned into a button click;
    // escapeAndEnterDoNothing relies on this.
    for (const char* name : {"Command1", "Command2"}) {
        auto* button = dialog.findChild<QPushButton*>(name);
        QVERIFY(button);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    QCOMPARE(dialog.findChild<QWidget*>("TextBox_3")->geometry(), QRect(168, 240, 241, 31));
    QCOMPARE(dialog.findChild<QWidget*>("Shape1_5")->geometry(), QRect(112, 352, 33, 33));
    // The first showing without players: OK off, nothing written.
    QVERIFY(!dialog.findChild<QPushButton*>("Command1")->isEnabled());

    // Colours are indexed 1 to 6, one per box in order.
    const QColor colours[] = {{255, 0, 0}, {0, 0, 255}, {255, 0, 255}, {255, 255, 0}, {0, 255, 255}, {0, 192, 0}};
    for (int index = 1; index <= 6; ++index)
        QCOMPARE(playerColour(index), colours[index - 1]);
}

// From the rows: a lowercase letter is capitalised when the box is empty or its text ends in a
// blank, wherever the caret is, which is why "ann lee" with the caret after the blank stays small
// and "Bob " with the caret at 0 gives "XBob ".
void TestSettingsDialog::capitals_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");  // -1: at the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("two words") << "" << -1 << "anna maria" << "Anna Maria";
    QTest::newRow("after a name stays small") << "Bob" << -1 << "x" << "Bobx";
    QTest::newRow("after a blank") << "Bob " << -1 << "x" << "Bob X";
    QTest::newRow("blank at the end, caret at the start") << "Bob " << 0 << "x" << "XBob ";
    QTest::newRow("no blank at the end, caret after one") << "ann lee" << 4 << "x" << "ann xlee";
    QTest::newRow("leading blanks") << "" << -1 << "  jo" << "  Jo";
    QTest::newRow("digits and signs pass") << "" << -1 << "1a-b" << "1a-b";
    QTest::newRow("capitals stay") << "" << -1 << "ANN" << "ANN";
    // Accented letters stay as typed even at the start or after a blank.
    QTest::newRow("accented letters pass") << "" << -1 << QString::fromUtf8("élan àla") << QString::fromUtf8("élan àla");
}

void TestSettingsDialog::capitals()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    Fixture f;
    f.show();
    QLineEdit* box = f.box(2);
    box->setText(before);
    // A caret of -1 becomes the text length, i.e. the end.
    box->setCursorPosition(caret < 0 ? int(before.size()) : caret);
    typeInto(box, typed);
    QCOMPARE(box->text(), after);
}

void TestSettingsDialog::focusKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Enter, keypad Enter and Down step forward, Up steps back; the ends do not wrap.
    for (int s = 0; s < 5; ++s) {
        QTest::addRow("Enter in %d", s) << s << int(Qt::Key_Return) << s + 1;
        QTest::addRow("keypad Enter in %d", s) << s << int(Qt::Key_Enter) << s + 1;
        QTest::addRow("Down in %d", s) << s << int(Qt::Key_Down) << s + 1;
        QTest::addRow("Up in %d", s + 1) << s + 1 << int(Qt::Key_Up) << s;
    }
    QTest::newRow("Up in 0 stays") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Down in 5 stays") << 5 << int(Qt::Key_Down) << 5;
}

void TestSettingsDialog::focusKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    Fixture f;
    f.show();
    f.box(from)->setFocus();
    // Text is set so the check below can show Enter inserts nothing.
    f.box(from)->setText("Name");
    QTest::keyClick(f.box(from), Qt::Key(key));
    QCOMPARE(f.dialog.focusWidget(), f.box(to));
    // Enter is swallowed: nothing typed, the dialog stays up.
    QCOMPARE(f.box(from)->text(), QString("Name"));
    QVERIFY(f.dialog.isVisible());
}

// With one name OK is disabled, yet Return in the last box still accepts and applies that single
// player.
void TestSettingsDialog::enterInLastSlotApplies()
{
    Fixture f;
    firstShowing(f);
    f.show();
    QSignalSpy finished(&f.dialog, &QDialog::finished);
    QTest::keyClicks(f.box(0), "solo");
    QVERIFY(!f.ok()->isEnabled());

    // Return in slots 0 to 4 only moves focus, as focusKeys shows; only slot 5 applies.
    QTest::keyClick(f.box(5), Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.writes, 1);
    QCOMPARE(f.game.players(), 1);
    QCOMPARE(f.game.nameOf(1), std::string("Solo"));
    // A player's colour is its slot number plus one, so box 0 gives colour 1.
    QCOMPARE(f.game.colourOf(1), 1);
    for (int i = 2; i <= 6; ++i)
        QCOMPARE(f.game.nameOf(i), std::string());
    QCOMPARE(f.box(5)->text(), QString());
    // One player is not enough to start.
    QVERIFY(!f.game.scene().startEnabled);
}

// Names in slots 2 and 5 become players 1 and 2 with colours 3 and 6; the next showing puts each
// back in box colour - 1.
void TestSettingsDialog::gapsClosedAndSlotsRestored()
{
    Fixture f;
    firstShowing(f);
    f.show();
    QTest::keyClicks(f.box(2), "mia");
    QTest::keyClicks(f.box(5), "gus");
    QTest::mouseClick(f.ok(), Qt::LeftButton);

    QCOMPARE(f.game.players(), 2);
    QCOMPARE(f.game.nameOf(1), std::string("Mia"));
    QCOMPARE(f.game.colourOf(1), 3);
    QCOMPARE(f.game.nameOf(2), std::string("Gus"));
    QCOMPARE(f.game.colourOf(2), 6);
    QCOMPARE(f.game.nameOf(3), std::string());

    // Scramble the boxes behind the dialog's back: the next showing rebuilds them.
    f.box(0)->setText("stale");
    f.show();
    QCOMPARE(f.boxTexts(), (QStringList{"", "", "Mia", "", "", "Gus"}));
    QCOMPARE(f.dialog.namedSlotCount(), 2);
    QVERIFY(f.ok()->isEnabled());
    QVERIFY(f.game.scene().startEnabled);
}

void TestSettingsDialog::liveEnabling()
{
    Fixture f;
    firstShowing(f);
    f.show();
    // The spy keeps every emitted state, so last() is the state after the latest key.
    QSignalSpy start(&f.dialog, &SettingsDialog::startEnabledChanged);

    QTest::keyClicks(f.box(1), "ann");
    QVERIFY(!f.ok()->isEnabled());
    QVERIFY(!f.game.scene().startEnabled);
    QCOMPARE(start.last().at(0).toBool(), false);

    // Typed into an empty box, the "b" becomes "B", and two named slots now enable OK.
    QTest::keyClick(f.box(4), Qt::Key_B);
    QCOMPARE(f.dialog.namedSlotCount(), 2);
    QVERIFY(f.ok()->isEnabled());
    QVERIFY(f.game.scene().startEnabled);
    QCOMPARE(start.last().at(0).toBool(), true);

    QTest::keyClick(f.box(4), Qt::Key_Backspace);
    QCOMPARE(f.dialog.namedSlotCount(), 1);
    QVERIFY(!f.ok()->isEnabled());
    QVERIFY(!f.game.scene().startEnabled);
    QCOMPARE(start.last().at(0).toBool(), false);

    // A name of blanks alone is a name.
    QTest::keyClicks(f.box(5), "   ");
    // The blanks are neither trimmed nor followed by capitalisation.
    QCOMPARE(f.box(5)->text(), QString("   "));
    QVERIFY(f.ok()->isEnabled());
    QVERIFY(f.game.scene().startEnabled);
    QCOMPARE(start.last().at(0).toBool(), true);
    QTest::mouseClick(f.ok(), Qt::LeftButton);
    QCOMPARE(f.game.players(), 2);
    QCOMPARE(f.game.nameOf(2), std::string("   "));
}

void TestSettingsDialog::cancelAppliesNothing()
{
    Fixture f;
    // Colours 1 and 4 place Ann in box 0 and Bob in box 3.
    f.setPlayers({"Ann", "Bob"}, {1, 4});
    f.game.setRules({.soundOn = true, .twoDice = false, .exactFinish = false});
    f.show();
    QSignalSpy finished(&f.dialog, &QDialog::finished);

    QTest::keyClicks(f.box(2), "cy");
    f.box(0)->clear();
    // From okAppliesOptions, Option4 selects two dice, Check1 is exactFinish and Check2 is
    // soundOn.
    QTest::mouseClick(f.find<QRadioButton>("Option4"), Qt::LeftButton);
    QTest::mouseClick(f.find<QCheckBox>("Check1"), Qt::LeftButton);
    QTest::mouseClick(f.find<QCheckBox>("Check2"), Qt::LeftButton);
    QTest::mouseClick(f.cancel(), Qt::LeftButton);

    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.writes, 0);
    QCOMPARE(f.game.players(), 2);
    QCOMPARE(f.game.nameOf(1), std::string("Ann"));
    QCOMPARE(f.game.colourOf(2), 4);
    QVERIFY(f.game.rules().soundOn && !f.game.rules().twoDice && !f.game.rules().exactFinish);

    f.show();
    // The boxes and options come back from the game, with none of the cancelled edits.
    QCOMPARE(f.boxTexts(), (QStringList{"Ann", "", "", "Bob", "", ""}));
    QVERIFY(f.find<QRadioButton>("Option3")->isChecked());
    QVERIFY(!f.find<QCheckBox>("Check1")->isChecked());
    QVERIFY(f.find<QCheckBox>("Check2")->isChecked());
}

void TestSettingsDialog::cancelBringsStartBackInLine()
{
    // Two names typed at the first showing and then cancelled must not leave
    // "Start" on with no players in force...
    Fixture f;
    // The spy is attached after the first show, so only states emitted during the typing and the
    // cancel are recorded.
    firstShowing(f);
    f.show();
    QSignalSpy start(&f.dialog, &SettingsDialog::startEnabledChanged);
    QTest::keyClicks(f.box(0), "ann");
    QTest::keyClicks(f.box(1), "bob");
    QVERIFY(f.game.scene().startEnabled);
    QTest::mouseClick(f.cancel(), Qt::LeftButton);
    // Cancel must also send the start state matching the game's players, here none.
    QCOMPARE(f.game.players(), 0);
    QVERIFY(!f.game.scene().startEnabled);
    QCOMPARE(start.last().at(0).toBool(), false);
    QCOMPARE(f.dialog.namedSlotCount(), 0);

    // ...and emptying boxes of players in force, then cancelling, must not
    // leave it off while they still are.
    f.setPlayers({"Ann", "Bob"}, {1, 2});
    f.show();
    // Clearing one of two names turns start off while the dialog is still open.
    f.box(0)->clear();
    QVERIFY(!f.game.scene().startEnabled);
    QTest::mouseClick(f.cancel(), Qt::LeftButton);
    // Cancelling sends the start state again from the two players in force.
    QVERIFY(f.game.scene().startEnabled);
    QCOMPARE(start.last().at(0).toBool(), true);
    QCOMPARE(f.dialog.namedSlotCount(), 2);
}

void TestSettingsDialog::okAppliesOptions()
{
    Fixture f;
    firstShowing(f);
    // Only soundOn is set here; the clicks below invert all three options.
    f.game.setRules({.soundOn = true});
    f.show();
    QSignalSpy accepted(&f.dialog, &QDialog::accepted);
    QTest::keyClicks(f.box(0), "ann");
    QTest::keyClicks(f.box(3), "bob");
    QTest::mouseClick(f.find<QRadioButton>("Option4"), Qt::LeftButton);
    QTest::mouseClick(f.find<QCheckBox>("Check1"), Qt::LeftButton);
    QTest::mouseClick(f.find<QCheckBox>("Check2"), Qt::LeftButton);
    QTest::mouseClick(f.ok(), Qt::LeftButton);

    QCOMPARE(accepted.size(), 1);
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.game.players(), 2);
    QVERIFY(f.game.rules().twoDice);
    QVERIFY(f.game.rules().exactFinish);
    QVERIFY(!f.game.rules().soundOn);
    // Written once, with the new values already in force.
    QCOMPARE(f.writes, 1);
    // The snapshot shows the callback ran after players and rules were applied.
    QCOMPARE(f.atWrite.playerCount, 2);
    QVERIFY(f.atWrite.twoDice && f.atWrite.exactFinish && !f.atWrite.soundOn);

    // The next showing starts from them.
    f.show();
    QVERIFY(f.find<QRadioButton>("Option4")->isChecked());
    QVERIFY(f.find<QCheckBox>("Check1")->isChecked());
    QVERIFY(!f.find<QCheckBox>("Check2")->isChecked());
}

void TestSettingsDialog::namesKeptExactly()
{
    // setText bypasses typing, so no capitalisation or mending applies; blanks, accents and quotes
    // must pass through the game and back unchanged.
    Fixture f;
    f.show();
    const QString names[] = {"  Zed  ", QString::fromUtf8("Zoë Ånström"), "O'Neil \"Big\""};
    for (int s = 0; s < 3; ++s)
        f.box(s)->setText(names[s]);
    QTest::mouseClick(f.ok(), Qt::LeftButton);
    QCOMPARE(f.game.players(), 3);
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(QString::fromStdString(f.game.nameOf(i)), names[i - 1]);
    f.show();
    QCOMPARE(f.boxTexts().mid(0, 3), (QStringList{names[0], names[1], names[2]}));
}

void TestSettingsDialog::twentyFiveCharactersAtMost()
{
    Fixture f;
    f.show();
    // Only 25 characters fit: the first is capitalised and the remaining five are dropped.
    QTest::keyClicks(f.box(0), QString(30, u'k'));
    QCOMPARE(f.box(0)->text(), "K" + QString(24, u'k'));

    QGuiApplication::clipboard()->setText(QString(40, u'p'));
    // keyClicks targets the box directly; focus is set before the paste shortcut.
    QTest::keyClicks(f.box(1), "ab");
    f.box(1)->setFocus();
    QTest::keyClick(f.box(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.box(1)->text().size(), 25);
    // The paste fills only the 23 places left after "Ab".
    QCOMPARE(f.box(1)->text(), "Ab" + QString(23, u'p'));
}

void TestSettingsDialog::namesMendedWhateverWayTextComesIn()
{
    Fixture f;
    f.show();
    // A character outside the basic plane, taking two UTF-16 units.
    const QString snake = QString::fromUcs4(U"\U0001F40D");

    // The box's own menu pastes past the paste keys.
    f.box(0)->setText(QStringLiteral("AnnLee"));
    f.box(0)->setCursorPosition(3);
    // Tab and newline are dropped from pasted text, so only "-" goes in and the caret stays just
    // after it at 4.
    QGuiApplication::clipboard()->setText(QStringLiteral("\t-\n"));
    f.box(0)->paste();
    QCOMPARE(f.box(0)->text(), QStringLiteral("Ann-Lee"));
    QCOMPARE(f.box(0)->cursorPosition(), 4);

    QGuiApplication::clipboard()->setText(snake.repeated(30));
    f.box(1)->paste();
    // Twelve snakes fill 24 units; a thirteenth would need 26 of the 25 allowed, and a pair is
    // never split.
    QCOMPARE(f.box(1)->text(), snake.repeated(12));

    // An emoji typed goes in whole where there is room for it, and not at
    // all into the last free place.
    auto typeSnake = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, snake);
        QApplication::sendEvent(f.box(2), &press);
    };
    f.box(2)->setText(QString(23, u'x'));
    typeSnake();
    QCOMPARE(f.box(2)->text(), QString(23, u'x') + snake);
    f.box(2)->setText(QString(24, u'x'));
    typeSnake();
    // 24 + 2 units would exceed 25, so the emoji is refused whole rather than half inserted.
    QCOMPARE(f.box(2)->text(), QString(24, u'x'));
    QTest::mouseClick(f.ok(), Qt::LeftButton);
    // The boxes are in slots 0 to 2, so player 2 is box 1 with its twelve snakes.
    QCOMPARE(QString::fromStdString(f.game.nameOf(2)), snake.repeated(12));
}

void TestSettingsDialog::escapeAndEnterDoNothing()
{
    Fixture f;
    f.setPlayers({"Ann", "Bob"}, {1, 2});
    f.show();
    QSignalSpy finished(&f.dialog, &QDialog::finished);
    // The cast gives the braced list one element type, QWidget*.
    for (QWidget* target : {static_cast<QWidget*>(f.box(0)), f.find("Check1"), f.find("Picture1"),
                            static_cast<QWidget*>(&f.dialog)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        // Return in box 0 is skipped, since there it moves focus to the next box instead.
        if (target != f.box(0))
            QTest::keyClick(target, Qt::Key_Return);
    }
    // No key closed the dialog or wrote anything.
    QCOMPARE(finished.size(), 0);
    QVERIFY(f.dialog.isVisible());
    QCOMPARE(f.writes, 0);
}

void TestSettingsDialog::tabOrder_data()
{
    QTest::addColumn<bool>("twoDice");
    QTest::addColumn<QString>("dice");
    // Only the checked dice button takes part in the tab chain, so the expected stop depends on
    // the rule.
    QTest::newRow("one die") << false << "Option3";
    QTest::newRow("two dice") << true << "Option4";
}

void TestSettingsDialog::tabOrder()
{
    QFETCH(bool, twoDice);
    QFETCH(QString, dice);

    Fixture f;
    f.setPlayers({"Ann", "Bob"}, {1, 2});
    f.game.setRules({.twoDice = twoDice});
    f.show();
    // The dialog must be active for focusWidget to report the start of the chain, Picture1.
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    QCOMPARE(f.dialog.focusWidget(), f.find("Picture1"));

    const QStringList order{"Check1", dice, "Command1", "Command2", "Check2", "TextBox_0", "TextBox_1",
                            "TextBox_2", "TextBox_3", "TextBox_4", "TextBox_5", "Picture1"};
    // Two rounds show the chain wraps from Picture1 back to Check1.
    for (int round = 0; round < 2; ++round)
        for (const QString& name : order) {
            QTest::keyClick(f.dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(f.dialog.focusWidget()->objectName(), name);
        }
    // Backwards the same way.
    for (int i = int(order.size()) - 2; i >= 0; --i) {
        QTest::keyClick(f.dialog.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.dialog.focusWidget()->objectName(), order[i]);
    }
}

// Widgets need a full QApplication here, unlike the settings file tests.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
