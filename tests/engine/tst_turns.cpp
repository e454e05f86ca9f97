// Turn order, "Start", "Stop" and the banner.
#include <QtTest>

#include "EngineFixture.h"

using namespace climbfall;
using namespace climbfall::testing;

class TurnsTest : public QObject {
    Q_OBJECT

private slots:
    void nextTurnPicksThePlayer_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("missing");  // players whose missTurn is set, e.g. "13"
        QTest::addColumn<bool>("again");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("stillMissing");

        QTest::newRow("the first game opens with player 1") << 3 << 0 << "" << false << 1 << "";
        QTest::newRow("the turn passes to the next seat") << 3 << 1 << "" << false << 2 << "";
        QTest::newRow("it wraps after the last player") << 3 << 3 << "" << false << 1 << "";
        // Current 5 exceeds the two seats, so the next seat wraps to 1.
        QTest::newRow("a seat beyond fewer players wraps to 1") << 2 << 5 << "" << false << 1 << "";
        // Player 1 is next but flagged, so the flag is cleared and the turn goes on to player 2,
        // the mover.
        QTest::newRow("two players: a missed turn gives the mover another") << 2 << 2 << "1" << false << 2 << "";
        // Players 1 and 2 are each cleared once in passing, and then player 1 plays.
        QTest::newRow("two players both missing: both cleared, player 1 plays") << 2 << 2 << "12" << false << 1 << "";
        QTest::newRow("three players: only the flagged seat is skipped") << 3 << 1 << "2" << false << 3 << "";
        // Starting after player 1, seats 2, 3 and 1 are cleared in turn and the search lands on 2.
        QTest::newRow("three players all missing: lands on the first cleared") << 3 << 1 << "123" << false << 2 << "";
        // Player 2 is picked before seat 3 is reached, so 3 keeps its flag for later.
        QTest::newRow("a later missing seat keeps its flag") << 3 << 1 << "3" << false << 2 << "3";
        QTest::newRow("play again keeps the player") << 3 << 2 << "" << true << 2 << "";
        // play again keeps player 2, but its flag sends the turn on to 3 and is cleared.
        QTest::newRow("play again still skips a flagged mover") << 3 << 2 << "2" << true << 3 << "";
    }

    void nextTurnPicksThePlayer()
    {
        QFETCH(int, players);
        QFETCH(int, current);
        QFETCH(QString, missing);
        QFETCH(bool, again);
        QFETCH(int, expected);
        QFETCH(QString, stillMissing);

        Table table(players);
        Game& game = table.game;
        game.currentPlayer = current;
        game.playAgain = again;
        // Each digit of missing is a player number to flag.
        for (QChar c : missing)
            game.setMissesTurn(c.digitValue(), true);

        game.nextTurn();

        QCOMPARE(game.turn(), expected);
        // Whatever the row, nextTurn clears playAgain, enables comDiceEnabled and moves focus to
        // Focus::ComDice.
        QVERIFY(!game.playAgain);
        QString left;
        for (int p = 1; p <= maxPlayers; ++p)
            if (game.missesTurn(p))
                left += QString::number(p);
        QCOMPARE(left, stillMissing);
        QVERIFY(game.scene().comDiceEnabled);
        QCOMPARE(game.scene().focus, Focus::ComDice);
    }

    void theBannerNamesOnlyThePlayerWhoseTurnItIs()
    {
        Table table(3);
        table.game.playerNames[2] = "Anna Maria";
        table.game.currentPlayer = 1;
        table.game.nextTurn();
        const auto& banner = table.game.scene().banner;
        QVERIFY(banner.visible);
        QCOMPARE(banner.caption, std::string("Anna Maria's turn."));
        // Only the entry of player 2, the new mover, is shown.
        QCOMPARE(banner.shapeVisible, (std::array<bool, 7>{false, false, true, false, false, false, false}));
        QCOMPARE(table.port.eventsOf(GameEvent::Type::Turn).back()->text, std::string("Anna Maria"));
    }

    void startPutsEveryPlayerOnTheWaitingPlace()
    {
        Table table(3);
        Game& game = table.game;
        game.setMissesTurn(2, true);
        game.playAgain = true;
        game.winnerName = "someone";
        game.squareOccupied[1][40] = true;
        game.shift[3] = Shift::Up;

        // start begins here from a state with a flagged player, playAgain set, a winner, an
        // occupied square and a shift, and it must reset all of them.
        game.start();

        for (int p = 1; p <= 3; ++p) {
            QVERIFY(game.scene().tokens[p].visible);
            // -780 by 10920 is the waiting place, 1260 left of square 1's resting left of 480.
            QCOMPARE(game.scene().tokens[p].left, -780.0f);
            QCOMPARE(game.scene().tokens[p].top, 10920.0f);
            QCOMPARE(game.squareOf(p), 0);
            QVERIFY(game.shiftOf(p) == Shift::None && !game.missesTurn(p));
        }
        for (int p = 4; p <= 6; ++p)
            QVERIFY(!game.scene().tokens[p].visible);
        QVERIFY(!game.squareOccupied[1][40]);
        QVERIFY(game.winner().empty());
        QCOMPARE(game.turn(), 1);  // play again was cleared before the first turn
        QVERIFY(!game.scene().startEnabled);
        QVERIFY(game.scene().stopVisible);
        QVERIFY(!game.scene().settingsEnabled);
        QVERIFY(game.scene().comDiceEnabled);
    }

    void startNeedsTwoAppliedPlayers()
    {
        Table table(2);
        // With no players applied, start leaves the game stopped and no turn set.
        table.game.playerCount = 0;
        table.game.start();
        QVERIFY(!table.game.gameRunning());
        QCOMPARE(table.game.turn(), 0);
    }

    void aNewGameOpensWithThePlayerAfterTheLastOne()
    {
        Table table(3);
        table.game.start();   // player 1
        table.play({1});      // to square 1, plain: player 2
        table.game.stop();
        table.game.start();
        // The first game's last turn went to player 2, after player 1's plain throw of 1, so the
        // new game opens with player 3.
        QCOMPARE(table.game.turn(), 3);
    }

    void stopInTheMiddleOfAStepClearsEverything()
    {
        Table table(3);
        Game& game = table.game;
        game.start();
        table.place(1, 5);
        table.place(2, 5);
        table.place(3, 5);
        game.arrangeSharedTokens();
        QVERIFY(game.scene().icons[1].visible);
        table.dice.push(4);
        game.throwDice();
        table.advanceBy(3500 + 200);  // halfway through the first step
        QVERIFY(game.scheduler().enabled(game.timer.moveIt));
        const float halfway = game.scene().tokens[1].left;
        // The token is between squares 5 and 6 when stop is called.
        QVERIFY(halfway > board::restingLeft(5) && halfway < board::restingLeft(6));

        game.stop();

        // stop disables every timer and resets the scene. Tokens, icons, banner shapes and squares
        // are cleared for every seat up to maxPlayers, the die is at rest, Start and settings are
        // enabled again, and moveToken is back to 4000 ms.
        QVERIFY(!game.scheduler().anyEnabled());
        for (int p = 1; p <= maxPlayers; ++p) {
            QVERIFY(!game.scene().tokens[p].visible);
            QVERIFY(!game.scene().icons[p].visible);
            QVERIFY(!game.scene().banner.shapeVisible[p]);
            QCOMPARE(game.squareOf(p), 0);
        }
        QVERIFY(!game.scene().banner.visible);
        QVERIFY(game.scene().dice[0].resting);
        QVERIFY(!game.scene().dice[0].rolling);
        QVERIFY(game.scene().startEnabled);
        QVERIFY(!game.scene().stopVisible);
        QVERIFY(game.scene().settingsEnabled);
        QVERIFY(!game.scene().comDiceEnabled);
        QCOMPARE(game.scheduler().interval(game.timer.moveToken), 4000);

        table.advanceBy(10000);  // nothing left to run
        // No timer runs after stop, so ten more seconds leave the token where it stopped; only
        // start moves it back to the waiting place.
        QCOMPARE(game.scene().tokens[1].left, halfway);

        game.start();
        QCOMPARE(game.scene().tokens[1].left, -780.0f);
    }
};

QTEST_GUILESS_MAIN(TurnsTest)
#include "tst_turns.moc"
