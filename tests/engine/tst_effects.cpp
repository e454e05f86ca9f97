// What squares do: climbs, slides, back and forward moves, missed turns,
// another throw, the bounce at the last square and the win.
#include <QtTest>

#include "EngineFixture.h"

using namespace climbfall;
using namespace climbfall::testing;

namespace {
// Lets the effect of the square the current player stands on happen, as the
// end of a move would.
void applyEffect(Table& table)
{
    // Only the sounds of the effect should remain, so the effect tests compare the whole list
    // against the slide or climb sound followed by blank.wav.
    table.port.sounds.clear();
    // With "Throw the dice" off, settle() keeps running the clock until the effect's chain enables
    // it again, which is how the end of the effect is detected.
    table.midMove();
    // Arming continueEffect directly stands in for the last step of a walk, with the token already
    // placed by Table::place.
    table.game.scheduler().setEnabled(table.game.timer.continueEffect, true);
    table.settle();
}

// Turns the recorded sound files into a QStringList, so that QCOMPARE can show both lists when
// they differ.
QStringList played(const RecordingPort& port)
{
    QStringList files;
    for (const auto& file : port.soundFiles())
        files << QString::fromStdString(file);
    return files;
}

// Gives the squares of the Step events in the order they came, which is the path the token walked
// square by square.
QList<int> stepSquares(const RecordingPort& port)
{
    QList<int> squares;
    for (const auto* e : port.eventsOf(GameEvent::Type::Step))
        squares << e->square;
    return squares;
}
}  // namespace

class EffectsTest : public QObject {
    Q_OBJECT

private slots:
    // ticks, left and topTwips are the Climb event's fields: the number of animation ticks and
    // where the token ends, in twips. The longest climb and the straight one take their own
    // sounds.
    void everyLadderClimbsToItsTop_data()
    {
        QTest::addColumn<int>("foot");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("topTwips");
        QTest::addColumn<QString>("sound");
        QTest::newRow("2 to 37") << 2 << 37 << 60 << 4320.0f << 7410.0f << "slideup.wav";
        QTest::newRow("4 to 14, almost level") << 4 << 14 << 57 << 8130.0f << 9750.0f << "slideup.wav";
        QTest::newRow("9 to 31") << 9 << 31 << 60 << 11970.0f << 7410.0f << "slideup.wav";
        QTest::newRow("21 to 42") << 21 << 42 << 40 << 1770.0f << 6240.0f << "slideup.wav";
        QTest::newRow("28 to 84, the longest") << 28 << 84 << 116 << 4320.0f << 1560.0f << "slideuplong.wav";
        QTest::newRow("32 to 49, straight up") << 32 << 49 << 20 << 10680.0f << 6240.0f << "slideupshort.wav";
        QTest::newRow("51 to 67") << 51 << 67 << 25 << 8130.0f << 3900.0f << "slideup.wav";
        QTest::newRow("71 to 91") << 71 << 91 << 39 << 11970.0f << 390.0f << "slideup.wav";
        QTest::newRow("79 to 98, only Left set at the end") << 79 << 98 << 40 << 3030.0f << 390.0f << "slideup.wav";
    }

    void everyLadderClimbsToItsTop()
    {
        QFETCH(int, foot);
        QFETCH(int, top);
        QFETCH(int, ticks);
        QFETCH(float, left);
        QFETCH(float, topTwips);
        QFETCH(QString, sound);
        Table table(2);
        table.game.start();
        table.place(1, foot);
        // The time is taken before the effect is armed, so that the blank.wav at the end of the
        // climb can be timed from it.
        const Millis armed = table.game.now();
        applyEffect(table);

        const auto climbs = table.port.eventsOf(GameEvent::Type::Climb);
        QCOMPARE(int(climbs.size()), 1);
        QCOMPARE(climbs[0]->from, foot);
        QCOMPARE(climbs[0]->to, top);
        QCOMPARE(climbs[0]->ticks, ticks);
        QCOMPARE(climbs[0]->left, left);
        QCOMPARE(climbs[0]->top, topTwips);
        QCOMPARE(table.game.squareOf(1), top);
        QCOMPARE(played(table.port), (QStringList{sound, "blank.wav"}));
        // The test expects a 1500 ms wait and then one 20 ms tick per animation step. For the
        // climb from 2 to 37, with 60 ticks, blank.wav comes at armed + 1500 + 1200 = armed +
        // 2700.
        QCOMPARE(table.port.sounds[1].t, armed + 1500 + 20 * ticks);
        QCOMPARE(table.game.turn(), 2);  // no ladder top has an effect: the turn passed
    }

    void everySnakeSlidesToItsTail_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QString>("sound");
        // The slide from 17 ends at Top 10972, 52 twips below the 10920 resting Top that the slide
        // from 27 to 8 reaches on the same row of squares.
        QTest::newRow("17 to 7, ending 52 twips low") << 17 << 7 << 68 << 8130.0f << 10972.0f << "slidedown.wav";
        QTest::newRow("27 to 8") << 27 << 8 << 54 << 9420.0f << 10920.0f << "slidedown.wav";
        QTest::newRow("44 to 25, the shortest") << 44 << 25 << 52 << 5580.0f << 8580.0f << "slidedown.wav";
        QTest::newRow("54 to 34") << 54 << 34 << 65 << 8130.0f << 7410.0f << "slidedown.wav";
        QTest::newRow("62 to 19") << 62 << 19 << 107 << 1770.0f << 9750.0f << "slidedown.wav";
        QTest::newRow("64 to 60") << 64 << 60 << 67 << 480.0f << 5070.0f << "slidedown.wav";
        QTest::newRow("87 to 24, the longest") << 87 << 24 << 142 << 4320.0f << 8580.0f << "slidedownlong.wav";
        QTest::newRow("93 to 68") << 93 << 68 << 88 << 9420.0f << 3900.0f << "slidedown.wav";
        QTest::newRow("95 to 75") << 95 << 75 << 74 << 6870.0f << 2730.0f << "slidedown.wav";
        QTest::newRow("99 to 80") << 99 << 80 << 56 << 480.0f << 2730.0f << "slidedown.wav";
    }

    void everySnakeSlidesToItsTail()
    {
        QFETCH(int, head);
        QFETCH(int, tail);
        QFETCH(int, ticks);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QString, sound);
        Table table(2);
        table.game.start();
        table.place(1, head);
        applyEffect(table);

        const auto slides = table.port.eventsOf(GameEvent::Type::Slide);
        QCOMPARE(int(slides.size()), 1);
        QCOMPARE(slides[0]->from, head);
        QCOMPARE(slides[0]->to, tail);
        QCOMPARE(slides[0]->ticks, ticks);
        QCOMPARE(slides[0]->left, left);
        QCOMPARE(slides[0]->top, top);
        QCOMPARE(played(table.port), (QStringList{sound, "blank.wav"}));
        QCOMPARE(table.game.turn(), 2);
    }

    // After the 1500 ms wait, eleven ticks of 20 ms have run on the slide from 27, and then single
    // ticks and a run of five are checked against scripted positions.
    void slidesFollowTheirScriptsTickByTick()
    {
        Table table(2);
        Game& game = table.game;
        game.start();
        table.place(1, 27);
        game.scheduler().setEnabled(game.timer.continueEffect, true);
        table.advanceBy(1500 + 20 * 11);
        QCOMPARE(game.scene().tokens[1].left, 8790.0f);
        QCOMPARE(game.scene().tokens[1].top, 8745.0f);
        table.advanceBy(20);  // Left from Top, then Top from the new Left
        QCOMPARE(game.scene().tokens[1].left, 8805.0f);
        QCOMPARE(game.scene().tokens[1].top, 8809.5f);
        table.advanceBy(20 * 5);
        QCOMPARE(game.scene().tokens[1].left, 9127.5f);
        QCOMPARE(game.scene().tokens[1].top, 9132.0f);
        QCOMPARE(game.squareOf(1), 27);  // still on the head until the final tick

        // A fresh table checks only the first tick of the slide from 99, which already moves the
        // token to Left 1800, Top 600.
        Table top(2);
        top.game.start();
        top.place(1, 99);
        top.game.scheduler().setEnabled(top.game.timer.continueEffect, true);
        top.advanceBy(1500 + 20);
        QCOMPARE(top.game.scene().tokens[1].left, 1800.0f);
        QCOMPARE(top.game.scene().tokens[1].top, 600.0f);
    }

    void aClimbingTokenFirstDropsItsSharedSquareOffset()
    {
        Table table(3);
        Game& game = table.game;
        game.start();
        // Making player 3 current before arranging the shared square gives that player the Up
        // shift on square 2.
        game.currentPlayer = 3;
        for (int p = 1; p <= 3; ++p)
            table.place(p, 2);
        game.arrangeSharedTokens();
        QVERIFY(game.shiftOf(3) == Shift::Up);

        game.view.comDiceEnabled = false;
        game.scheduler().setEnabled(game.timer.continueEffect, true);
        // One tick after the 1500 ms wait, the climbing token has shed its Up shift and moved 60
        // twips up from square 2's resting Top of 10920.
        table.advanceBy(1500 + 20);
        QVERIFY(game.shiftOf(3) != Shift::Up);
        QCOMPARE(game.scene().tokens[3].top, 10920.0f - 60);  // from the resting position
        QVERIFY(game.scene().icons[1].visible);                 // the foot keeps its icon during the climb
        // settle() runs the rest of the climb and the turn change that follows it.
        table.settle();

        const auto climb = table.port.eventsOf(GameEvent::Type::Climb);
        // The climb keeps the 60 ticks of a lone climb from 2 to 37, as in the ladder data, so
        // dropping the shift does not change the climb's length.
        QCOMPARE(climb[0]->ticks, 60);
        QCOMPARE(game.scene().tokens[3].left, 4320.0f);
        QCOMPARE(game.scene().tokens[3].top, 7410.0f);
        QVERIFY(game.scene().icons[1].visible);  // players 1 and 2 still share square 2
        // Player 1 is back at square 2's resting Top because the climber has left the square.
        QCOMPARE(game.scene().tokens[1].top, 10920.0f);
    }

    void aTokenKeepsTheDeviationOfTheSlideFrom17()
    {
        Table table(2);
        Game& game = table.game;
        game.start();
        table.place(1, 17);
        // The slide ends 52 twips below square 7's resting position, and the token keeps that
        // offset.
        applyEffect(table);  // slides to 7 at Top 10972; player 2's turn
        table.play({2});     // player 2 to square 2, climbs to 37
        // A plain step from 7 to 8 keeps Top 10972 rather than square 8's resting 10920 (the tail
        // Top of the slide from 27).
        table.play({1});     // player 1 steps from 7 to 8
        QCOMPARE(game.squareOf(1), 8);
        QCOMPARE(game.scene().tokens[1].left, 9420.0f);
        QCOMPARE(game.scene().tokens[1].top, 10972.0f);
    }

    // Each row gives a square with a back or forward move, the square that move lands on (via),
    // and where the ladder or snake there carries the token (end).
    void everyFollowOnMoveEndsOnALadderOrSnake_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<int>("via");
        QTest::addColumn<int>("end");
        QTest::newRow("Back 1 on 3 to the ladder at 2") << 3 << 2 << 37;
        QTest::newRow("Forward 1 on 20 to the ladder at 21") << 20 << 21 << 42;
        QTest::newRow("Forward 1 on 26 to the snake at 27") << 26 << 27 << 8;
        QTest::newRow("Forward 3 on 41 to the snake at 44") << 41 << 44 << 25;
        QTest::newRow("Forward 1 on 50 to the ladder at 51") << 50 << 51 << 67;
        QTest::newRow("Back 3 on 57 to the snake at 54") << 57 << 54 << 34;
        QTest::newRow("Back 2 on 73 to the ladder at 71") << 73 << 71 << 91;
        QTest::newRow("Forward 1 on 92 to the snake at 93") << 92 << 93 << 68;
        QTest::newRow("Back 2 on 97 to the snake at 95") << 97 << 95 << 75;
    }

    void everyFollowOnMoveEndsOnALadderOrSnake()
    {
        QFETCH(int, square);
        QFETCH(int, via);
        QFETCH(int, end);
        Table table(2);
        table.game.start();
        table.place(1, square);
        // The throw total is set as if a throw of 1 had just ended, before the square's effect
        // runs.
        table.game.throwTotal = 1;
        applyEffect(table);

        // The last Step is the landing square of the follow-on move, and the ladder or snake there
        // then moves the token without Step events.
        QCOMPARE(stepSquares(table.port).last(), via);
        QCOMPARE(table.game.squareOf(1), end);
        QCOMPARE(table.game.scene().tokens[1].left, board::restingLeft(end));
        QCOMPARE(table.game.scene().tokens[1].top, board::restingTop(end));
        QCOMPARE(table.game.turn(), 2);
    }

    // The throw's own notes rise one per step from Note1, and the follow-on move carries on from
    // the last of them. For example, 52 + 5 lands on 57, where "Back 3" plays Note4, Note3 and
    // Note2 after Note5.
    void followOnNotesContinueFromTheThrow_data()
    {
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<QStringList>("notesAfterTheThrow");
        QTest::newRow("Back 3 after a 5 goes on down from the last note")
            << false << 52 << QList<int>{5} << QStringList{"Note4.wav", "Note3.wav", "Note2.wav"};
        QTest::newRow("Back 3 after a 2 runs down to the first note")
            << false << 55 << QList<int>{2} << QStringList{"Note3.wav", "Note2.wav", "Note1.wav"};
        QTest::newRow("Forward 3 after a 6 rises on")
            << false << 35 << QList<int>{6} << QStringList{"Note7.wav", "Note8.wav", "Note9.wav"};
        // Twelve steps from 29 land on 41, where "Forward 3" follows Note12 with three Note13s, so
        // the notes stop rising at Note13.
        QTest::newRow("Forward 3 after a 12 stays on the highest note")
            << true << 29 << QList<int>{6, 6, 6} << QStringList{"Note13.wav", "Note13.wav", "Note13.wav"};
        // From the waiting place (square 0), a 3 lands on square 3, and its "Back 1" plays Note2,
        // one below the throw's Note3.
        QTest::newRow("Back 1 after a 3 from the waiting place")
            << false << 0 << QList<int>{3} << QStringList{"Note2.wav"};
    }

    void followOnNotesContinueFromTheThrow()
    {
        QFETCH(bool, twoDice);
        QFETCH(int, from);
        QFETCH(QList<int>, faces);
        QFETCH(QStringList, notesAfterTheThrow);
        Table table(2);
        table.game.setRules(withRule(table.game.rules(), &climbfall::Rules::twoDice, twoDice));
        table.game.start();
        table.place(1, from);
        table.dice.push(faces);
        table.game.throwDice();
        table.settle();

        // With two dice, only the first two pushed faces make up the throw's steps.
        const int throwSteps = twoDice ? faces[0] + faces[1] : faces[0];
        QStringList notes;
        for (const auto& file : played(table.port))
            if (file.startsWith("Note"))
                notes << file;
        // The notes after the throw's own steps are the follow-on move's notes.
        QCOMPARE(notes.mid(throwSteps), notesAfterTheThrow);
        // The throw's own notes must be Note1 up to Note(throwSteps), one per step.
        for (int k = 0; k < throwSteps; ++k)
            QCOMPARE(notes[k], QString("Note%1.wav").arg(k + 1));
    }

    void twoDiceBounceBackFromTheLastSquare()
    {
        Table table(2);
        Game& game = table.game;
        game.setRules(withRule(game.rules(), &climbfall::Rules::twoDice, true));
        game.setRules(withRule(game.rules(), &climbfall::Rules::exactFinish, true));
        game.start();
        table.place(1, 96);
        // 96 + 7 with exactFinish walks four squares up to 100 and three back to 97, whose "Back
        // 2" takes the token to 95 and the snake to 75.
        table.play({3, 4});

        QCOMPARE(stepSquares(table.port), (QList<int>{97, 98, 99, 100, 99, 98, 97, 96, 95}));
        QCOMPARE(played(table.port),
                 (QStringList{"Note1.wav", "Note2.wav", "Note3.wav", "Note4.wav",  // up to 100
                              "Note3.wav", "Note2.wav", "Note1.wav",               // back to 97
                              "Note2.wav", "Note1.wav",                            // "Back 2" to 95
                              "slidedown.wav", "blank.wav"}));
        // The bounce ends on the snake's tail with no winner, and the turn passes.
        QCOMPARE(game.squareOf(1), 75);
        QVERIFY(game.winner().empty());
        QCOMPARE(game.turn(), 2);
        QCOMPARE(game.scene().tokens[1].left, board::restingLeft(75));
    }

    void overshootingWithoutExactFinishWinsAtTheLastSquare_data()
    {
        QTest::addColumn<bool>("twoDice");
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("steps");
        // Without exactFinish, extra steps are dropped: 98 + 5 walks only 99 and 100, so there are
        // two Step events.
        QTest::newRow("one die: 5 from 98 wins on the second step") << false << QList<int>{5} << 98 << 2;
        QTest::newRow("one die: 6 from 96") << false << QList<int>{6} << 96 << 4;
        QTest::newRow("two dice: 7 from 96") << true << QList<int>{3, 4} << 96 << 4;
        QTest::newRow("an exact throw: its effect tick still comes") << false << QList<int>{2} << 98 << 2;
    }

    void overshootingWithoutExactFinishWinsAtTheLastSquare()
    {
        QFETCH(bool, twoDice);
        QFETCH(QList<int>, faces);
        QFETCH(int, from);
        QFETCH(int, steps);
        Table table(3);
        Game& game = table.game;
        game.setRules(withRule(game.rules(), &climbfall::Rules::twoDice, twoDice));
        game.playerNames[1] = "Anna";
        game.start();
        table.place(1, from);
        table.dice.push(faces);
        game.throwDice();
        table.settle();

        QCOMPARE(int(stepSquares(table.port).size()), steps);
        QCOMPARE(game.squareOf(1), 100);
        QCOMPARE(game.winner(), std::string("Anna"));
        QCOMPARE(table.port.winners, std::vector<std::string>{"Anna wins."});
        QCOMPARE(played(table.port).last(), QString("success.wav"));
        const auto& events = table.port.events;
        const auto win = std::find_if(events.begin(), events.end(), [](auto& e) { return e.type == GameEvent::Type::Win; });
        const auto announce = std::find_if(events.begin(), events.end(),
                                           [](auto& e) { return e.type == GameEvent::Type::Announce; });
        // The announcement comes exactly 1000 ms after the Win event.
        QCOMPARE(table.port.eventTimes[announce - events.begin()], table.port.eventTimes[win - events.begin()] + 1000);
        // An effect tick armed by the winning step still comes, and passes no turn.
        const auto effects = table.port.eventsOf(GameEvent::Type::Effect);
        // An Effect event comes only when the whole throw was walked, that is, when the steps
        // equal the faces' total, as in the exact 98 + 2 row.
        QCOMPARE(int(effects.size()), steps == faces.value(0) + (twoDice ? faces.value(1) : 0) ? 1 : 0);
        for (const auto* effect : effects)
            QCOMPARE(effect->square, 100);
        // There is one Turn event in the whole game, so the win passes no turn.
        QCOMPARE(int(table.port.eventsOf(GameEvent::Type::Turn).size()), 1);
        QCOMPARE(game.turn(), 1);
        QVERIFY(!game.scene().comDiceEnabled);
        QVERIFY(!game.scheduler().anyEnabled());

        // Closing the box resets the table: Start is enabled, the tokens are hidden and the dice
        // are at rest.
        game.closeWinnerBox();
        QVERIFY(game.scene().startEnabled);
        QVERIFY(!game.scene().tokens[1].visible);
        QVERIFY(game.scene().dice[0].resting);
        game.start();
        // The winner was player 1, so the next game opens with player 2.
        QCOMPARE(game.turn(), 2);  // the player after the winner opens
    }

    void stopBeforeTheAnnouncementCancelsIt()
    {
        Table table(2);
        Game& game = table.game;
        game.start();
        table.place(1, 99);
        table.dice.push(1);
        game.throwDice();
        // At this time the game has been won but the winGame timer has not yet fired, so stop()
        // can still cancel it.
        table.advanceBy(3500 + 440 + 500);  // won, the box not yet shown
        QVERIFY(!game.winner().empty());
        QVERIFY(game.scheduler().enabled(game.timer.winGame));
        game.stop();
        // Running well past the announcement's time shows that stop() disarmed winGame: no winner
        // box and no success.wav.
        table.advanceBy(5000);
        QVERIFY(table.port.winners.empty());
        QVERIFY(!played(table.port).contains("success.wav"));
    }

    void missATurnAndPlayAgain_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("face");
        // Each list holds the turn after player 1's throw and after each of two throws of 1 that
        // follow.
        QTest::addColumn<QList<int>>("turnsAfter");  // the players of the next three turns
        QTest::newRow("Miss a turn: the other player moves twice") << 5 << 5 << QList<int>{2, 2, 1};
        QTest::newRow("Play again: the same player throws again") << 30 << 5 << QList<int>{1, 2, 1};
    }

    void missATurnAndPlayAgain()
    {
        QFETCH(int, from);
        QFETCH(int, face);
        QFETCH(QList<int>, turnsAfter);
        Table table(2);
        Game& game = table.game;
        game.start();
        table.place(1, from);
        // Player 2 starts on square 5, so that player 2's throws of 1 land on plain squares.
        table.place(2, 5);  // plain squares for player 2's throws of 1
        table.play({face});
        QList<int> turns{game.turn()};
        table.play({1});
        turns << game.turn();
        table.play({1});
        turns << game.turn();
        QCOMPARE(turns, turnsAfter);
    }

    void aWholeGameEndsWithItsWinner()
    {
        Table table(4);
        Game& game = table.game;
        game.setRules(withRule(game.rules(), &climbfall::Rules::twoDice, true));
        game.setRules(withRule(game.rules(), &climbfall::Rules::exactFinish, true));
        // This generator only supplies the faces that are pushed onto the scripted dice, so the
        // whole game is the same on every run.
        ScriptedRandom seeded(20261216);
        game.start();
        int throws = 0;
        // The 2000-throw cap ends the loop even if no one wins, and the count of winners below
        // then fails.
        while (table.port.winners.empty() && throws < 2000) {
            // Three faces are pushed before each throw; the test does not use a third die.
            table.dice.push(int(seeded.next() * 6) + 1);
            table.dice.push(int(seeded.next() * 6) + 1);
            table.dice.push(int(seeded.next() * 6) + 1);
            game.throwDice();
            ++throws;
            table.settle();
            for (int p = 1; p <= 4; ++p)
                QVERIFY(game.squareOf(p) >= 0 && game.squareOf(p) <= 100);
        }
        QCOMPARE(int(table.port.winners.size()), 1);
        // After a win the turn stays with the winner, whose token must be on square 100.
        QCOMPARE(game.squareOf(game.turn()), 100);
        QCOMPARE(table.port.winners[0], game.winner() + " wins.");
        game.closeWinnerBox();
        // Closing the box must leave no timer armed.
        QVERIFY(!game.scheduler().anyEnabled());
        QVERIFY(game.scene().startEnabled);
    }
};

// The engine tests run on virtual time with no widgets, so QtTest creates a core application with
// no GUI.
QTEST_GUILESS_MAIN(EffectsTest)
#include "tst_effects.moc"
