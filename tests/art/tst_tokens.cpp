// Tokens as the program draws them, over the board as the generator paints
// it: they stand out on every snake, and a shared square reads as the two
// tokens on it.
#include "ArtGeometry.h"
#include "PlayerColours.h"
#include "Disc.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace climbfall;
using namespace climbfall::art;

namespace {

const QString imagesDir = QStringLiteral(CLIMBFALL_RUNTIME_DIR "/Images/");
constexpr int tokenSize = 33;  // pixels: a 495-twip disc

// `ground` with a token of `colour` painted on it at the top-left corner.
QImage withToken(const QImage& ground, const QColor& colour)
{
    Disc disc;
    disc.resize(tokenSize, tokenSize);
    disc.setFillColor(colour);
    QImage out = ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    disc.render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
    return out;
}

bool ofHue(const QColor& c, const QColor& hueOf)
{
    return c.saturation() > 120 && c.value() > 60 && std::abs(c.hue() - hueOf.hue()) <= 15;
}

}  // namespace

class TestTokens : public QObject {
    Q_OBJECT
    QImage board;

private slots:
    void initTestCase() { QVERIFY(board.load(imagesDir + QStringLiteral("Board.png"))); }

    // All round a token, its rim stands out from what lies just outside it
    // (by at least 80 of 255 grey levels; a plain disc with a thin dark
    // outline falls to 45 on some snakes), whatever the token's colour and
    // wherever on a snake it stands.
    void standsOutOnEverySnake_data()
    {
        QTest::addColumn<int>("head");
        for (const auto& snake : board::snakes)
            QTest::addRow("%d", snake.head) << snake.head;
    }

    void standsOutOnEverySnake()
    {
        QFETCH(int, head);
        const QVector<QPointF> path = slidePath(*board::snakeAt(head));
        const QPointF centre(16.3, 16.3);  // of the disc in its control
        for (int tick = 0; tick < path.size(); tick += 9) {
            const QPoint corner = (path[tick] - QPointF(16.5, 16.5)).toPoint();
            const QRect place(corner - QPoint(4, 4), QSize(tokenSize + 8, tokenSize + 8));
            if (!board.rect().contains(place))
                continue;
            const QImage ground = board.copy(place);
            for (int index = 1; index <= 6; ++index) {
                QImage drawn = ground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                {
                    QPainter p(&drawn);
                    p.drawImage(4, 4, withToken(ground.copy(4, 4, tokenSize, tokenSize), playerColour(index)));
                }
                for (int ray = 0; ray < 24; ++ray) {
                    const QPointF way(std::cos(ray * M_PI / 12), std::sin(ray * M_PI / 12));
                    const QPointF outside = centre + QPointF(4, 4) + way * 19;
                    const int around = qGray(ground.pixel(outside.toPoint()));
                    int best = 0;
                    for (double r = 12; r <= 16.5; r += 0.25)
                        best = std::max(best, std::abs(qGray(drawn.pixel((centre + QPointF(4, 4) + way * r).toPoint())) - around));
                    if (best < 80)
                        QFAIL(qPrintable(QStringLiteral("colour %1 at tick %2: the rim towards %3 degrees stands out by %4")
                                             .arg(index).arg(tick).arg(ray * 15).arg(best)));
                }
            }
        }
    }

    // Two tokens on a square under the first one's icon: the first's colour
    // up and to the left, the second's own colour showing down and to the
    // right, and nothing wider than a token.
    void sharedSquareShowsBothTokens_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("red, blue") << 1 << 2;
        QTest::newRow("yellow, green") << 4 << 6;
        QTest::newRow("cyan, magenta") << 5 << 3;
    }

    void sharedSquareShowsBothTokens()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const QImage icon(imagesDir + QStringLiteral("TwoTokens%1.ico").arg(first));
        QCOMPARE(icon.size(), QSize(32, 32));
        QImage ground(40, 40, QImage::Format_ARGB32_Premultiplied);
        ground.fill(tintColour(Tint::W));
        QImage drawn = withToken(withToken(ground, playerColour(first)), playerColour(second));
        {
            QPainter p(&drawn);
            p.drawImage(0, 0, icon);
        }
        QPointF at[2];
        int count[2] = {0, 0};
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c(drawn.pixel(x, y));
                for (int k = 0; k < 2; ++k)
                    if (ofHue(c, playerColour(k == 0 ? first : second))) {
                        QVERIFY2(x < tokenSize && y < tokenSize, "drawn beyond a token's place");
                        at[k] += QPointF(x, y);
                        ++count[k];
                    }
            }
        QVERIFY2(count[0] > 200 && count[1] > 50, qPrintable(QStringLiteral("%1 and %2").arg(count[0]).arg(count[1])));
        at[0] /= count[0];
        at[1] /= count[1];
        QVERIFY(at[1].x() > at[0].x() + 4 && at[1].y() > at[0].y() + 4);
    }
};

QTEST_MAIN(TestTokens)
#include "tst_tokens.moc"
