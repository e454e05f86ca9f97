// The sentences told to screen readers, the speech and the move log, made
// from the engine's own events on virtual time: each must say what the board
// shows, and come with the event that shows it, never before.
#include <QtTest>

#include "Commentary.h"
#include "EngineFixture.h"

using climbfall::GameEvent;
using climbfall::testing::Table;

Q_DECLARE_METATYPE(std::vector<std::vector<int>>)

namespace {

const char* kindOf(GameEvent::Type type)
{
    switch (type) {
    case GameEvent::Type::Turn: return "turn";
    case GameEvent::Type::Throw: return "throw";
    case GameEvent::Type::Step: return "step";
    case GameEvent::Type::Effect: return "effect";
    case GameEvent::Type::Climb: return "climb";
    case GameEvent::Type::Slide: return "slide";
    case GameEvent::Type::Refused: return "refused";
    case GameEvent::Type::Win: return "win";
    case GameEvent::Type::Announce: return "announce";
    }
    return "?";
}

// A port that hands every event to the commentary as the program does, and
// notes with each sentence the kind of event being told and its time.
class TellingPort : public climbfall::testing::RecordingPort {
public:
    Commentary commentary;
    QStringList told;
    std::vector<climbfall::Millis> toldAt;
    GameEvent::Type current = GameEvent::Type::Turn;

    TellingPort()
    {
        QObject::connect(&commentary, &Commentary::said, [this](const QString& sentence) {
            told << QStringLiteral("%1: %2").arg(QLatin1String(kindOf(current)), sentence);
            toldAt.push_back(clock->now());
        });
    }
    void event(const GameEvent& e) override
    {
        RecordingPort::event(e);
        current = e.type;
        commentary.observe(e);
    }
};

struct CommentedTable {
    TellingPort port;
    climbfall::ScriptedRandom dice;
    climbfall::Game game{port, dice};

    CommentedTable()
    {
        port.clock = &game.scheduler();
        game.setPlayers({{"Anna", 1}, {"Bob", 2}});
        game.settingsClosed(true);
        port.commentary.newGame({QStringLiteral("Anna"), QStringLiteral("Bob")});
        game.start();
    }
    void place(int player, int square) { game.placeToken(player, square); }
    void play(const std::vector<int>& faces)
    {
        dice.push(faces);
        game.throwDice();
        const climbfall::Millis end = game.now() + 120000;
        while (!game.scene().comDiceEnabled && game.scheduler().anyEnabled() && game.now() < end)
            game.scheduler().advanceTo(std::min(game.scheduler().nextDue(), end));
    }
};

}  // namespace

class TestCommentary : public QObject {
    Q_OBJECT

private slots:
    void sentences_data();
    void sentences();
    void toldWhenTheBoardShowsIt();
    void newGameForgetsTheLastGame();
};

void TestCommentary::sentences_data()
{
    QTest::addColumn<int>("anna");  // Anna's square; Bob waits beside the board
    QTest::addColumn<bool>("twoDice");
    QTest::addColumn<bool>("exactFinish");
    QTest::addColumn<std::vector<std::vector<int>>>("throws");
    QTest::addColumn<QStringList>("expected");  // after "Anna's turn."

    using Throws = std::vector<std::vector<int>>;
    QTest::newRow("plain move") << 0 << false << false << Throws{{5}}
                                << QStringList{"step: Anna throws 5 and moves to 5.", "turn: Bob's turn."};
    QTest::newRow("ladder") << 25 << false << false << Throws{{3}}
                            << QStringList{"step: Anna throws 3 and moves to 28.",
                                           "climb: Ladder: Anna climbs from 28 to 84.", "turn: Bob's turn."};
    QTest::newRow("snake") << 84 << false << false << Throws{{3}}
                           << QStringList{"step: Anna throws 3 and moves to 87.",
                                          "slide: Snake: Anna slides down from 87 to 24.", "turn: Bob's turn."};
    QTest::newRow("forward onto a snake") << 38 << false << false << Throws{{3}}
                                          << QStringList{"step: Anna throws 3 and moves to 41.",
                                                         "step: Forward 3: Anna moves on to 44.",
                                                         "slide: Snake: Anna slides down from 44 to 25.",
                                                         "turn: Bob's turn."};
    QTest::newRow("back onto a ladder") << 71 << false << false << Throws{{2}}
                                        << QStringList{"step: Anna throws 2 and moves to 73.",
                                                       "step: Back 2: Anna moves back to 71.",
                                                       "climb: Ladder: Anna climbs from 71 to 91.",
                                                       "turn: Bob's turn."};
    QTest::newRow("play again") << 33 << false << false << Throws{{2}}
                                << QStringList{"step: Anna throws 2 and moves to 35.",
                                               "effect: Anna lands on Play again.", "turn: Anna's turn."};
    QTest::newRow("missed turn") << 7 << false << false << Throws{{3}, {1}}
                                 << QStringList{"step: Anna throws 3 and moves to 10.",
                                                "effect: Anna lands on Miss a turn.", "turn: Bob's turn.",
                                                "step: Bob throws 1 and moves to 1.", "turn: Anna misses a turn.",
                                                "turn: Bob's turn."};
    // Both flags set when the turn passes: both are told, and Anna plays.
    QTest::newRow("both miss") << 7 << true << false << Throws{{1, 2}, {6, 4}}
                               << QStringList{"step: Anna throws 1 and 2, 3 in all, and moves to 10.",
                                              "effect: Anna lands on Miss a turn.", "turn: Bob's turn.",
                                              "step: Bob throws 6 and 4, 10 in all, and moves to 10.",
                                              "effect: Bob lands on Miss a turn.", "turn: Anna misses a turn.",
                                              "turn: Bob misses a turn.", "turn: Anna's turn."};
    // Bob's lost turn waits while Anna plays again, and is told only when
    // the turn passes him.
    QTest::newRow("play again before a missed turn")
        << 22 << true << false << Throws{{1, 2}, {6, 4}, {6, 4}, {1, 2}}
        << QStringList{"step: Anna throws 1 and 2, 3 in all, and moves to 25.", "turn: Bob's turn.",
                       "step: Bob throws 6 and 4, 10 in all, and moves to 10.", "effect: Bob lands on Miss a turn.",
                       "turn: Anna's turn.", "step: Anna throws 6 and 4, 10 in all, and moves to 35.",
                       "effect: Anna lands on Play again.", "turn: Anna's turn.",
                       "step: Anna throws 1 and 2, 3 in all, and moves to 38.", "turn: Bob misses a turn.",
                       "turn: Anna's turn."};
    QTest::newRow("refused") << 98 << false << true << Throws{{5}}
                             << QStringList{"refused: Anna throws 5 but needs the exact number to finish, and stays on 98.",
                                            "turn: Bob's turn."};
    QTest::newRow("bounce") << 96 << true << true << Throws{{3, 4}}
                            << QStringList{"step: Anna throws 3 and 4, 7 in all, reaches 100 and bounces back to 97.",
                                           "step: Back 2: Anna moves back to 95.",
                                           "slide: Snake: Anna slides down from 95 to 75.", "turn: Bob's turn."};
    QTest::newRow("win") << 96 << false << false << Throws{{4}}
                         << QStringList{"step: Anna throws 4 and moves to 100.", "win: Anna wins the game."};
    QTest::newRow("win with steps over") << 98 << false << false << Throws{{5}}
                                         << QStringList{"win: Anna throws 5 and moves to 100.",
                                                        "win: Anna wins the game."};
}

void TestCommentary::sentences()
{
    QFETCH(int, anna);
    QFETCH(bool, twoDice);
    QFETCH(bool, exactFinish);
    QFETCH(std::vector<std::vector<int>>, throws);
    QFETCH(QStringList, expected);

    CommentedTable table;
    table.game.setRules({.twoDice = twoDice, .exactFinish = exactFinish});
    if (anna)
        table.place(1, anna);
    for (const auto& faces : throws)
        table.play(faces);
    table.game.scheduler().advanceTo(table.game.now() + 5000);  // the winner's announcement adds nothing
    QCOMPARE(table.port.told, QStringList{"turn: Anna's turn."} + expected);
}

void TestCommentary::toldWhenTheBoardShowsIt()
{
    // A climb: the move is told when the last step ends, 3500 + 2 x 1020 ms
    // (the first throw of a run) and one step's 22 ticks after the press, the climb when the token
    // reaches the top, never when the dice are thrown.
    CommentedTable table;
    table.place(1, 25);
    const climbfall::Millis pressed = table.game.now();
    table.play({3});
    const auto& port = table.port;
    QCOMPARE(port.told.size(), 4);
    const auto lastTimeOf = [&](GameEvent::Type type) {
        climbfall::Millis t = -1;
        for (std::size_t i = 0; i < port.events.size(); ++i)
            if (port.events[i].type == type)
                t = port.eventTimes[i];
        return t;
    };
    QCOMPARE(port.toldAt[1], lastTimeOf(GameEvent::Type::Step));
    QCOMPARE(port.toldAt[1] - pressed, climbfall::Millis(3500 + 2 * 1020 + 22 * 20));
    QCOMPARE(port.toldAt[2], lastTimeOf(GameEvent::Type::Climb));
    QVERIFY(port.toldAt[2] > port.toldAt[1] + 1500);
}

void TestCommentary::newGameForgetsTheLastGame()
{
    // "Stop" in the middle of a move, then a new game: nothing half told of
    // the old game comes out, and a flag of a lost turn is gone with it.
    CommentedTable table;
    table.place(1, 7);
    table.play({3});  // Anna on "Miss a turn"
    table.dice.push(4);
    table.game.throwDice();  // Bob's throw, stopped half way
    table.game.scheduler().advanceTo(table.game.now() + 4500);
    table.game.stop();
    table.port.told.clear();

    table.port.commentary.newGame({QStringLiteral("Cleo"), QStringLiteral("Dan")});
    table.game.setPlayers({{"Cleo", 1}, {"Dan", 2}});
    table.game.start();  // Bob had the turn: the new game opens with player 1
    table.play({1});
    QCOMPARE(table.port.told,
             (QStringList{"turn: Cleo's turn.", "step: Cleo throws 1 and moves to 1.", "turn: Dan's turn."}));
}

QTEST_GUILESS_MAIN(TestCommentary)
#include "tst_commentary.moc"
