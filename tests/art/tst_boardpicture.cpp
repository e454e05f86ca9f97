// The board picture keeps every fact the game's motion relies on: grid,
// square colours, ladders on the climb lines, snakes on the slide paths.
#include "ArtGeometry.h"

#include <QImage>
#include <QLineF>
#include <QtTest>

#include <cmath>

using namespace climbfall;
using namespace climbfall::art;

namespace {

const QString imagesDir = QStringLiteral(CLIMBFALL_RUNTIME_DIR "/Images/");

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + d * t).length();
}

double distanceToPolyline(QPointF p, const QVector<QPointF>& line)
{
    double best = 1e9;
    for (int i = 1; i < line.size(); ++i)
        best = std::min(best, distanceToSegment(p, line[i - 1], line[i]));
    return best;
}

// True where no ladder, snake (with its shadow, head, tongue and curl) can
// reach, judged from the paths alone with a wide margin.
bool clearOfArt(QPointF p)
{
    for (const auto& ladder : board::ladders) {
        const QLineF line = climbLine(ladder);
        const QPointF dir = (line.p2() - line.p1()) / line.length();
        if (distanceToSegment(p, line.p1() - dir * 16, line.p2() + dir * 16) < 24)
            return false;
    }
    for (const auto& snake : board::snakes) {
        const QVector<QPointF> path = slidePath(snake);
        if (distanceToPolyline(p, path) < 18 || QLineF(p, path.front()).length() < 30
            || QLineF(p, path.back()).length() < 30)
            return false;
    }
    return true;
}

bool isBlack(QRgb c)
{
    return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

QColor tintOfLetter(char letter)
{
    const QString letters = QStringLiteral("YLWPG");
    return tintColour(static_cast<Tint>(letters.indexOf(QLatin1Char(letter))));
}

}  // namespace

class TestBoardPicture : public QObject {
    Q_OBJECT
    QImage board;
    QImage board2x;

private slots:
    void initTestCase()
    {
        QVERIFY(board.load(imagesDir + QStringLiteral("Board.png")));
        QVERIFY(board2x.load(imagesDir + QStringLiteral("Board@2x.png")));
    }

    void sizesAndDepth()
    {
        QCOMPARE(board.size(), QSize(862, 787));
        QCOMPARE(board2x.size(), QSize(1724, 1574));
        QVERIFY(!board.hasAlphaChannel());
        QVERIFY(!board2x.hasAlphaChannel());
    }

    // Nothing but black is ever drawn over the outer border.
    void borderIsBlack()
    {
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                const bool border = x < 5 || x > 856 || y < 5 || y > 781;
                if (border && !isBlack(board.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("border pixel %1,%2 is not black").arg(x).arg(y)));
            }
    }

    // Each grid line, beside every square where no art crosses it, is three
    // black pixels with square colour on both sides.
    void gridLinesWhereClear()
    {
        static const int linesX[] = {88, 173, 259, 344, 430, 515, 601, 686, 772};
        static const int linesY[] = {81, 159, 237, 315, 393, 471, 549, 627, 705};
        static const int rowTops[] = {5, 84, 162, 240, 318, 396, 474, 552, 630, 708};   // top to bottom
        static const int colLefts[] = {5, 91, 176, 262, 347, 433, 518, 604, 689, 775};  // left to right
        int checked = 0;
        for (int x0 : linesX)
            for (int top : rowTops)
                for (int y : {top + 3, top + 36}) {
                    if (!clearOfArt(QPointF(x0 + 1.5, y)))
                        continue;
                    ++checked;
                    for (int dx = 0; dx < 3; ++dx)
                        QVERIFY2(isBlack(board.pixel(x0 + dx, y)), qPrintable(QStringLiteral("x %1 y %2").arg(x0 + dx).arg(y)));
                    QVERIFY(!isBlack(board.pixel(x0 - 1, y)));
                    QVERIFY(!isBlack(board.pixel(x0 + 3, y)));
                }
        for (int y0 : linesY)
            for (int left : colLefts)
                for (int x : {left + 3, left + 40}) {
                    if (!clearOfArt(QPointF(x, y0 + 1.5)))
                        continue;
                    ++checked;
                    for (int dy = 0; dy < 3; ++dy)
                        QVERIFY2(isBlack(board.pixel(x, y0 + dy)), qPrintable(QStringLiteral("x %1 y %2").arg(x).arg(y0 + dy)));
                    QVERIFY(!isBlack(board.pixel(x, y0 - 1)));
                    QVERIFY(!isBlack(board.pixel(x, y0 + 3)));
                }
        QVERIFY2(checked > 200, "too few grid samples were clear of the art to judge the grid");
    }

    // Colour letters of the board, top row first (with 85 and 86 swapped).
    void squareColours()
    {
        static const char* rows[10] = {
            "WPGYLWPGYL", "GYLWGPYLWP", "LWPGYLWPGY", "PGYLWPGYLW", "YLWPGYLWPG",
            "WPGYLWPGYL", "GYLWPGYLWP", "LWPGYLWPGY", "PGYLWPGYLW", "YLWPGYLWPG",
        };
        for (int s = 1; s <= 100; ++s) {
            const int row = board::rowOf(s);
            const int col = board::columnOf(s);
            const char letter = rows[10 - row][col - 1];
            QCOMPARE(tintLetter(squareTint(s)), letter);
            const QColor expected = tintOfLetter(letter);
            // Two pixels in from the lines: never a number or label, often
            // no art.
            const QRect r = squareRect(s);
            int clear = 0;
            const QPoint c = r.center();
            for (QPoint p : {r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
                             r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2),
                             QPoint(c.x(), r.top() + 2), QPoint(c.x(), r.bottom() - 2),
                             QPoint(r.left() + 2, c.y()), QPoint(r.right() - 2, c.y())}) {
                if (!clearOfArt(p))
                    continue;
                ++clear;
                QVERIFY2(QColor(board.pixel(p)) == expected, qPrintable(QStringLiteral("square %1").arg(s)));
                QVERIFY2(QColor(board2x.pixel(2 * p + QPoint(1, 1))) == expected,
                         qPrintable(QStringLiteral("square %1 at twice the size").arg(s)));
            }
            QVERIFY2(clear > 0, qPrintable(QStringLiteral("no clear corner on square %1").arg(s)));
        }
    }

    // The climb lines and slide paths start and end where the board's pixel
    // table says; the drawing follows them.
    void climbLines_data()
    {
        QTest::addColumn<int>("foot");
        QTest::addColumn<QPointF>("footPoint");
        QTest::addColumn<QPointF>("topPoint");
        QTest::newRow("2") << 2 << QPointF(134.5, 744.5) << QPointF(323, 508.5);
        QTest::newRow("4") << 4 << QPointF(318.5, 758.5) << QPointF(542.5, 674);
        QTest::newRow("9") << 9 << QPointF(728.5, 744.5) << QPointF(807, 508.5);
        QTest::newRow("21") << 21 << QPointF(56.5, 588.5) << QPointF(117, 432.5);
        QTest::newRow("28") << 28 << QPointF(634.5, 588.5) << QPointF(289.5, 128.5);
        QTest::newRow("32") << 32 << QPointF(728.5, 510.5) << QPointF(728.5, 434.5);
        QTest::newRow("51") << 51 << QPointF(806.5, 375.5) << QPointF(570.5, 279.5);
        QTest::newRow("71") << 71 << QPointF(841.5, 208.5) << QPointF(794, 56.5);
        QTest::newRow("79") << 79 << QPointF(150.5, 198.5) << QPointF(204, 42.5);
    }

    void climbLines()
    {
        QFETCH(int, foot);
        QFETCH(QPointF, footPoint);
        QFETCH(QPointF, topPoint);
        const QLineF line = climbLine(*board::ladderAt(foot));
        QVERIFY(QLineF(line.p1(), footPoint).length() < 0.6);
        QVERIFY(QLineF(line.p2(), topPoint).length() < 0.6);

        // Both rails run 15 pixels either side of the line, all along it
        // (where the foot or top lies too near its square's edge for the
        // rails, they stop short of it by a few pixels).
        const QPointF dir = (line.p2() - line.p1()) / line.length();
        const QPointF across(-dir.y(), dir.x());
        const double end = 10 / line.length();
        for (double t : {end, 0.2, 0.4, 0.6, 0.8, 1 - end})
            for (double side : {-15.0, 15.0}) {
                const QPointF p = line.pointAt(t) + across * side;
                QVERIFY2(isBlack(board.pixel(p.toPoint())),
                         qPrintable(QStringLiteral("rail at t %1 side %2").arg(t).arg(side)));
            }
        // ... and not much wider: beside the rails the board shows through.
        int light = 0;
        for (double t = 0.1; t <= 0.9; t += 0.1)
            for (double side : {-21.0, 21.0})
                light += qGray(board.pixel((line.pointAt(t) + across * side).toPoint())) > 60;
        QVERIFY2(light >= 8, "the rails are wider than they should be");
    }

    // A ladder ends inside the squares it joins: near each end, every
    // black pixel of the band the rails run in, off the lines, lies in the
    // end square and a pixel clear of its lines and of the border.
    void laddersInsideTheirSquares_data()
    {
        QTest::addColumn<int>("foot");
        for (const auto& ladder : board::ladders)
            QTest::addRow("%d", ladder.foot) << ladder.foot;
    }

    void laddersInsideTheirSquares()
    {
        QFETCH(int, foot);
        const board::Ladder& ladder = *board::ladderAt(foot);
        const QLineF line = climbLine(ladder);
        const QPointF dir = (line.p2() - line.p1()) / line.length();
        const QPointF across(-dir.y(), dir.x());
        struct End {
            QPointF point;
            QPointF outward;
            int square;
        };
        for (const End& end : {End{line.p1(), -dir, ladder.foot}, End{line.p2(), dir, ladder.top}}) {
            const QRect inside = squareRect(end.square).adjusted(1, 1, -1, -1);
            for (int y = 0; y < board.height(); ++y)
                for (int x = 0; x < board.width(); ++x) {
                    const QPointF offset = QPointF(x + 0.5, y + 0.5) - end.point;
                    const double out = QPointF::dotProduct(offset, end.outward);
                    const double side = std::abs(QPointF::dotProduct(offset, across));
                    if (out < -6 || out > 25 || side > 18.5 || !isBlack(board.pixel(x, y))
                        || squareAt(QPointF(x, y)) == 0)  // the lines are black anyway
                        continue;
                    QVERIFY2(inside.contains(x, y),
                             qPrintable(QStringLiteral("ladder %1 reaches %2,%3 off square %4")
                                            .arg(foot).arg(x).arg(y).arg(end.square)));
                }
        }
    }

    void slidePaths_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<QPointF>("headPoint");
        QTest::addColumn<QPointF>("tailPoint");
        // The board's table of tail points rounds the scripts' ends; the
        // scripts are what tokens follow, so the drawing follows them and
        // the table is met within a few pixels.
        QTest::addColumn<double>("tailTolerance");
        QTest::newRow("17") << 17 << QPointF(304.5, 666.5) << QPointF(554.5, 756.5) << 0.6;
        QTest::newRow("27") << 27 << QPointF(558.5, 588.5) << QPointF(646, 743.3) << 0.6;
        // 44's script ends 12.7 pixels below the table's point, still on 25.
        QTest::newRow("44") << 44 << QPointF(304.5, 432.5) << QPointF(374.5, 567) << 13.0;
        QTest::newRow("54") << 54 << QPointF(558.5, 354.5) << QPointF(566.5, 505) << 0.6;
        QTest::newRow("62") << 62 << QPointF(134.5, 276.5) << QPointF(143, 670) << 5.0;
        QTest::newRow("64") << 64 << QPointF(304.5, 276.5) << QPointF(60.5, 364.5) << 5.0;
        QTest::newRow("87") << 87 << QPointF(558.5, 120.5) << QPointF(316.3, 590) << 5.0;
        QTest::newRow("93") << 93 << QPointF(644.5, 42.5) << QPointF(636.5, 280.5) << 6.5;
        QTest::newRow("95") << 95 << QPointF(474.5, 42.5) << QPointF(482.5, 221) << 5.0;
        // This slide first jumps onto the drawn head, below the resting place.
        QTest::newRow("99") << 99 << QPointF(136.5, 56.5) << QPointF(40.5, 206) << 5.0;
    }

    void slidePaths()
    {
        QFETCH(int, head);
        QFETCH(QPointF, headPoint);
        QFETCH(QPointF, tailPoint);
        QFETCH(double, tailTolerance);
        const board::Snake& snake = *board::snakeAt(head);
        const QVector<QPointF> path = slidePath(snake);
        QVERIFY(QLineF(path.back(), tailPoint).length() < tailTolerance);
        QCOMPARE(squareAt(tailPoint), snake.tail);
        QVERIFY(distanceToPolyline(headPoint, path.mid(0, 3)) < 0.6);
        QCOMPARE(squareAt(path.front()), head);
        QCOMPARE(squareAt(path.back()), snake.tail);

        // The body covers the head and tail points and keeps close to the
        // slide all the way.
        const QVector<QPointF> body = snakeCentreline(snake);
        QVERIFY(maxDeviation(body, path) < 5);
        for (QPointF p : {headPoint, path.back()}) {
            const QColor background = tintColour(squareTint(squareAt(p)));
            QVERIFY2(QColor(board.pixel(p.toPoint())) != background,
                     qPrintable(QStringLiteral("nothing drawn at %1,%2").arg(p.x()).arg(p.y())));
        }
        for (int i = 0; i < path.size(); i += 5) {
            const QPoint p = path[i].toPoint();
            if (QColor(board.pixel(p)) == tintColour(squareTint(squareAt(path[i]))))
                QFAIL(qPrintable(QStringLiteral("the body misses the slide at tick %1").arg(i)));
        }
        // The head is drawn at the head point: the whites of its eyes lie
        // about it, a few pixels ahead.
        QPointF eyes;
        int whites = 0;
        for (int y = int(headPoint.y()) - 20; y <= int(headPoint.y()) + 20; ++y)
            for (int x = int(headPoint.x()) - 20; x <= int(headPoint.x()) + 20; ++x) {
                const QColor c(board.pixel(x, y));
                if (std::abs(c.red() - 255) <= 2 && std::abs(c.green() - 252) <= 2 && std::abs(c.blue() - 235) <= 3) {
                    eyes += QPointF(x + 0.5, y + 0.5);
                    ++whites;
                }
            }
        QVERIFY2(whites >= 8, qPrintable(QString::number(whites)));
        eyes /= whites;
        QVERIFY2(QLineF(eyes, headPoint).length() < 7,
                 qPrintable(QStringLiteral("eyes at %1,%2").arg(eyes.x()).arg(eyes.y())));
    }

    void translatedBoards_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : QStringLiteral(CLIMBFALL_LANGUAGES).split(u','))
            QTest::newRow(qPrintable(language)) << language;
    }

    // Each language's board is the English board but for the words of the
    // labelled squares: each square has its words changed, and no word, however
    // long in its language, runs out of its own square.
    void translatedBoards()
    {
        QFETCH(QString, language);
        for (int scale : {1, 2}) {
            const QImage& english = scale == 1 ? board : board2x;
            QImage translated;
            QVERIFY(translated.load(imagesDir + QStringLiteral("Board_%1%2.png")
                                                    .arg(language, scale == 1 ? QString() : QStringLiteral("@2x"))));
            QCOMPARE(translated.size(), english.size());
            QCOMPARE(translated.format(), english.format());
            QMap<int, QRect> labelled;
            for (int s = 1; s <= board::squareCount; ++s)
                if (!board::labelOf(s).first.empty())
                    labelled[s] = QRect(squareRect(s).topLeft() * scale, squareRect(s).size() * scale);
            QSet<int> changed;
            for (int y = 0; y < english.height(); ++y) {
                for (int x = 0; x < english.width(); ++x) {
                    if (english.pixel(x, y) == translated.pixel(x, y))
                        continue;
                    int square = 0;
                    for (auto it = labelled.begin(); it != labelled.end() && !square; ++it)
                        if (it.value().contains(x, y))
                            square = it.key();
                    QVERIFY2(square, qPrintable(QStringLiteral("changed at %1,%2, outside every labelled square").arg(x).arg(y)));
                    changed.insert(square);
                }
            }
            QCOMPARE(changed.size(), labelled.size());
        }
    }
};

QTEST_MAIN(TestBoardPicture)
#include "tst_boardpicture.moc"
