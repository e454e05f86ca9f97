// Throws, the step scheduler, single steps, notes and shared squares.
#include <QtTest>

#include "EngineFixture.h"

using namespace climbfall;
using namespace climbfall::testing;

namespace {
// Collects the times of every recorded event of one type. It relies on events and eventTimes being
// filled in step, so that index i of each describes the same event.
std::vector<Millis> timesOf(const RecordingPort& port, GameEvent::Type type)
{
    std::vector<Millis> times;
    for (std::size_t i = 0; i < port.events.size(); ++i)
        if (port.events[i].type == type)
            times.push_back(port.eventTimes[i]);
    return times;
}

// Lists the square of each Step event, in the order the steps were recorded.
std::vector<int> squaresStepped(const RecordingPort& port)
{
    std::vector<int> squares;
    for (const auto* e : port.eventsOf(GameEvent::Type::Step))
        squares.push_back(e->square);
    return squares;
}
}  // namespace

class SteppingTest : public QObject {
    Q_OBJECT

private slots:
    void stepsOfAThrowBeginOneSecondApart_data()
    {
        QTest::addColumn<bool>("firstThrowOfTheRun");
        QTest::addColumn<Millis>("firstStep");
        QTest::newRow("the first throw after start-up waits 3500 ms") << true << Millis(3500);
        QTest::newRow("every later throw waits 4000 ms") << false << Millis(4000);
    }

    void stepsOfAThrowBeginOneSecondApart()
    {
        QFETCH(bool, firstThrowOfTheRun);
        QFETCH(Millis, firstStep);
        Table table(2);
        Game& game = table.game;
        game.start();
        if (!firstThrowOfTheRun)
            table.play({1});  // player 1 to square 1; player 2 throws next
        // Both vectors are cleared together so that their indexes stay paired for timesOf.
        table.port.events.clear();
        table.port.eventTimes.clear();

        const Millis click = game.now();
        table.play({6});

        // A step ends 22 ticks of 20 ms after it begins.
        std::vector<Millis> expected;
        // Step k begins at click + firstStep + 1020 k, and its event is recorded 440 ms later. In
        // the first row, step 1 ends at click + 3940 and step 6 at click + 9040.
        for (int k = 0; k < 6; ++k)
            expected.push_back(click + firstStep + 1020 * k + 440);
        QCOMPARE(timesOf(table.port, GameEvent::Type::Step), expected);
        QCOMPARE(squaresStepped(table.port), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        // The square is looked at 1500 ms after the last step began.
        QCOMPARE(timesOf(table.port, GameEvent::Type::Effect),
                 (std::vector<Millis>{click + firstStep + 5 * 1020 + 1500}));
        // The interval is left at 4000 ms after the throw, matching the wait expected by the
        // second row.
        QCOMPARE(game.scheduler().interval(game.timer.moveToken), 4000);
    }

    void aStepMovesByTheBoardsGeometry_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // The waiting place sits at left -780, so 1260 across gives 480. Widths on the bottom row
        // alternate 1290 and 1260, reaching 11970 at square 10. Each row up is 1170 higher, so the
        // top row lies at 10920 - 9 × 1170 = 390.
        QTest::newRow("from the waiting place onto square 1: 1260 across") << 0 << 480.0f << 10920.0f;
        QTest::newRow("onto an even square: 1290 across") << 1 << 1770.0f << 10920.0f;
        QTest::newRow("onto an odd square: 1260 across") << 2 << 3030.0f << 10920.0f;
        QTest::newRow("up from the end of a row: 1170 up, Left kept") << 10 << 11970.0f << 9750.0f;
        QTest::newRow("leftwards onto an even square: 1290") << 11 << 10680.0f << 9750.0f;
        QTest::newRow("leftwards onto an odd square: 1260") << 12 << 9420.0f << 9750.0f;
        QTest::newRow("up from 90 to the top row") << 90 << 11970.0f << 390.0f;
        QTest::newRow("onto the last square") << 99 << 480.0f << 390.0f;
    }

    void aStepMovesByTheBoardsGeometry()
    {
        QFETCH(int, from);
        QFETCH(float, left);
        QFETCH(float, top);
        Table table(2);
        table.game.start();
        table.place(1, from);
        table.dice.push(1);
        table.game.throwDice();
        // Step 1 begins at 3500 and its event is recorded at 3940, so advancing to 3960 sees
        // exactly one Step.
        table.advanceBy(3500 + 460);

        const auto steps = table.port.eventsOf(GameEvent::Type::Step);
        QCOMPARE(int(steps.size()), 1);
        QCOMPARE(steps[0]->square, from + 1);
        QCOMPARE(steps[0]->left, left);
        QCOMPARE(steps[0]->top, top);
    }

    void notesRiseWithTheSteps_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("sounds");
        QTest::newRow("sound on: one rising note a step")
            << true << QStringList{"Note1.wav", "Note2.wav", "Note3.wav", "Note4.wav", "Note5.wav"};
        QTest::newRow("sound off: the token walks in silence") << false << QStringList{};
    }

    void notesRiseWithTheSteps()
    {
        QFETCH(bool, soundOn);
        QFETCH(QStringList, sounds);
        Table table(2);
        table.game.setRules(withRule(table.game.rules(), &climbfall::Rules::soundOn, soundOn));
        table.game.start();
        // Five steps give five notes, Note1 to Note5, when sound is on. Either way the token ends
        // resting on square 5.
        table.play({5});
        QStringList played;
        for (const auto& file : table.port.soundFiles())
            played << QString::fromStdString(file);
        QCOMPARE(played, sounds);
        QCOMPARE(table.game.squareOf(1), 5);
        QCOMPARE(table.game.scene().tokens[1].left, board::restingLeft(5));
    }

    void sharedSquaresSpreadTheirTokens_data()
    {
        QTest::addColumn<int>("tokens");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
        QTest::newRow("four") << 4;
        QTest::newRow("five") << 5;
        QTest::newRow("six") << 6;
    }

    void sharedSquaresSpreadTheirTokens()
    {
        QFETCH(int, tokens);
        Table table(tokens);
        table.game.start();
        for (int p = tokens; p >= 1; --p)  // arrival order must not matter
            table.place(p, 45);
        // Putting every token on one square and then arranging covers the spread for each count
        // from two to six.
        table.game.arrangeSharedTokens();

        const float left = board::restingLeft(45), top = board::restingTop(45);
        // Indexed by player, with index 0 unused. Players 1 and 2 keep the resting spot, 3 and 4
        // move 240 up and down, and 5 and 6 move 240 left and right.
        const float dx[] = {0, 0, 0, 0, 0, -240, 240};
        const float dy[] = {0, 0, 0, -240, 240, 0, 0};
        const auto& scene = table.game.scene();
        for (int p = 1; p <= tokens; ++p) {
            QCOMPARE(scene.tokens[p].left, left + dx[p]);
            QCOMPARE(scene.tokens[p].top, top + dy[p]);
            // Only player 1's icon shows, and it sits on the resting spot.
            QCOMPARE(scene.icons[p].visible, p == 1);
        }
        QCOMPARE(scene.icons[1].left, left);
        QCOMPARE(scene.icons[1].top, top);

        // Arranging again changes nothing: offsets never add up.
        table.game.arrangeSharedTokens();
        for (int p = 1; p <= tokens; ++p)
            QCOMPARE(scene.tokens[p].top, top + dy[p]);
    }

    void aLeavingTokenHandsTheIconOn()
    {
        Table table(3);
        Game& game = table.game;
        game.start();
        for (int p = 1; p <= 3; ++p)
            table.place(p, 45);
        game.arrangeSharedTokens();
        // With three tokens on 45, player 3 sits 240 above the resting top.
        QCOMPARE(game.scene().tokens[3].top, board::restingTop(45) - 240);

        table.dice.push(2);
        game.throwDice();
        table.advanceBy(3500 + 440);  // player 1's first step has just ended

        // Player 1 has left 45 for 46. The icon therefore moves to player 2 at 45's resting spot,
        // and player 3 drops back without its upward shift.
        QCOMPARE(game.squareOf(1), 46);
        QVERIFY(!game.scene().icons[1].visible);
        QVERIFY(game.scene().icons[2].visible);
        QCOMPARE(game.scene().icons[2].left, board::restingLeft(45));
        QCOMPARE(game.scene().tokens[3].top, board::restingTop(45));
        QVERIFY(game.shiftOf(3) != Shift::Up);
    }

    void aThrowFromTheWaitingPlaceLeavesTheLayoutAlone_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("iconKept");
        QTest::newRow("token waiting: no re-layout") << 0 << true;
        QTest::newRow("token on the board: re-laid first") << 5 << false;
    }

    void aThrowFromTheWaitingPlaceLeavesTheLayoutAlone()
    {
        QFETCH(int, square);
        QFETCH(bool, iconKept);
        Table table(2);
        table.game.start();
        table.place(1, square);
        table.game.view.icons[2].visible = true;  // a layout that only a re-layout would clear
        table.dice.push(3);
        table.game.throwDice();
        // With player 1 waiting on square 0, the hand-set icon survives the throw. From square 5
        // the throw re-lays the board first, which clears the icon.
        QCOMPARE(table.game.scene().icons[2].visible, iconKept);
    }

    void twoDiceDrawTheSecondAgainOnADouble_data()
    {
        QTest::addColumn<QList<int>>("faces");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("drawn");
        QTest::newRow("no double: two draws") << QList<int>{2, 5} << 5 << 7 << 2;
        // In {4, 4, 2} the second 4 doubles the first, so the second die is drawn again and shows
        // 2: total 6 from three draws.
        QTest::newRow("a double is drawn again") << QList<int>{4, 4, 2} << 2 << 6 << 3;
        // In {4, 4, 4} the redraw of 4 is kept even though it doubles again: total 8.
        QTest::newRow("the redraw stands even if it doubles") << QList<int>{4, 4, 4} << 4 << 8 << 3;
    }

    void twoDiceDrawTheSecondAgainOnADouble()
    {
        QFETCH(QList<int>, faces);
        QFETCH(int, second);
        QFETCH(int, total);
        QFETCH(int, drawn);
        Table table(2);
        table.game.setRules(withRule(table.game.rules(), &climbfall::Rules::twoDice, true));
        table.game.placeDice();
        table.game.start();
        table.dice.push(faces);
        table.dice.push(6);  // must stay unused
        table.game.throwDice();
        QCOMPARE(table.game.throwTotal, total);
        // pending counts the faces never drawn. For {4, 4, 2} that is 3 + 1 - 3 = 1, which is only
        // the trailing 6.
        QCOMPARE(int(table.dice.pending()), int(faces.size()) + 1 - drawn);
        // Each roll pairs a die index with a face. Die 1 reports only the face that stood, not the
        // discarded double.
        QCOMPARE(table.port.rolls, (std::vector<std::pair<int, int>>{{0, faces[0]}, {1, second}}));
        QVERIFY(table.game.scene().dice[0].rolling && table.game.scene().dice[1].rolling);
        QVERIFY(!table.game.scene().dice[0].resting && !table.game.scene().dice[1].resting);
    }

    void placeDiceLaysOutOneOrTwoRestingDice()
    {
        Table table(2);
        Game& game = table.game;
        game.setRules(withRule(game.rules(), &climbfall::Rules::twoDice, true));
        game.placeDice();
        // With two dice they rest at 14520 and 16080. With one die, die 0 moves to 15360 and die 1
        // keeps its left but stops resting.
        QCOMPARE(game.scene().dice[0].left, 14520.0f);
        QCOMPARE(game.scene().dice[1].left, 16080.0f);
        QVERIFY(game.scene().dice[0].resting && game.scene().dice[1].resting);
        game.setRules(withRule(game.rules(), &climbfall::Rules::twoDice, false));
        game.placeDice();
        QCOMPARE(game.scene().dice[0].left, 15360.0f);
        QCOMPARE(game.scene().dice[1].left, 16080.0f);  // left as it was
        QVERIFY(game.scene().dice[0].resting && !game.scene().dice[1].resting);
    }

    void exactFinishWithOneDieRefusesAnOvershoot_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("won");
        // From 96 only a 4 lands exactly on 100; a 5 or a 6 would overshoot.
        QTest::newRow("4 from 96 reaches 100 and wins") << 4 << true << 100 << true;
        QTest::newRow("5 from 96 is refused") << 5 << true << 96 << false;
        QTest::newRow("6 from 96 is refused, sound off too") << 6 << false << 96 << false;
    }

    void exactFinishWithOneDieRefusesAnOvershoot()
    {
        QFETCH(int, face);
        QFETCH(bool, soundOn);
        QFETCH(int, square);
        QFETCH(bool, won);
        Table table(2);
        Game& game = table.game;
        game.setRules(withRule(game.rules(), &climbfall::Rules::exactFinish, true));
        game.setRules(withRule(game.rules(), &climbfall::Rules::soundOn, soundOn));
        game.start();
        table.place(1, 96);
        const Millis click = game.now();
        table.play({face});

        QCOMPARE(game.squareOf(1), square);
        QCOMPARE(!game.winner().empty(), won);
        if (!won) {
            // Both refused rows expect uhu.wav, including the row with sound off. It sounds at
            // click + 3500, when the first step would have begun.
            QCOMPARE(table.port.soundFiles(), std::vector<std::string>{"uhu.wav"});
            QCOMPARE(table.port.sounds[0].t, click + 3500);
            QCOMPARE(game.scene().tokens[1].left, board::restingLeft(96));
            QCOMPARE(game.turn(), 2);  // the turn passed
            // The turn passes 1500 ms after the refusal, at click + 5000, with the token still
            // resting on 96.
            QCOMPARE(timesOf(table.port, GameEvent::Type::Turn).back(), click + 3500 + 1500);
            QCOMPARE(int(table.port.eventsOf(GameEvent::Type::Refused).size()), 1);
        }
    }

    void aStalledClockCatchesUpToTheSameMove()
    {
        // The program's clock may jump when the process is stopped or the
        // interface stalls: the move must end exactly as it would have.
        auto playWithStall = [](Millis stallAt, Millis stall) {
            Table table(2);
            table.game.start();
            table.place(1, 52);
            table.dice.push(5);  // to "Back 3", then the snake at 54
            table.game.throwDice();
            Millis t = 0;
            // Runs until no timer is enabled or comDiceEnabled comes back on, which marks the move
            // as finished.
            while (table.game.scheduler().anyEnabled() && !table.game.scene().comDiceEnabled) {
                // t grows by 20 from 0, so a stallAt of -1 never matches. When t equals stallAt,
                // the clock jumps by stall in a single advanceTo.
                t += (t == stallAt) ? stall : 20;
                table.game.scheduler().advanceTo(t);
            }
            std::vector<std::tuple<Millis, int, int, float, float>> log;
            for (std::size_t i = 0; i < table.port.events.size(); ++i) {
                const auto& e = table.port.events[i];
                // Each event is logged with its time, type, square and position, so the comparison
                // covers when and where every step landed, not only its order.
                log.emplace_back(table.port.eventTimes[i], int(e.type), e.square, e.left, e.top);
            }
            return std::make_pair(log, table.port.soundFiles());
        };
        // The unstalled run is the reference that each stalled run must equal, in both events and
        // sounds.
        const auto smooth = playWithStall(-1, 0);
        QCOMPARE(playWithStall(3600, 2000), smooth);  // in the first step
        QCOMPARE(playWithStall(9000, 2000), smooth);  // across the last steps and the effect
        QCOMPARE(playWithStall(10000, 5000), smooth); // across the back move and the slide
    }
};

QTEST_GUILESS_MAIN(SteppingTest)
#include "tst_stepping.moc"
