#include "Dice.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace climbfall::art {

namespace {

// The face's width, the same in every frame: a die rolling over its edges
// about a screen axis is at most the square root of two edges across, which
// this keeps inside the picture.
constexpr double edge = 52;
constexpr int faceImageSize = 256;

struct Vec {
    double x, y, z;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Mat {
    double m[3][3];
    Vec operator*(Vec v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat operator*(const Mat& o) const
    {
        Mat r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r.m[i][j] += m[i][k] * o.m[k][j];
        return r;
    }
};

Mat rotX(double a) { return {{{1, 0, 0}, {0, std::cos(a), -std::sin(a)}, {0, std::sin(a), std::cos(a)}}}; }
Mat rotY(double a) { return {{{std::cos(a), 0, std::sin(a)}, {0, 1, 0}, {-std::sin(a), 0, std::cos(a)}}}; }
Mat rotZ(double a) { return {{{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}}}; }

// A cube with opposite faces adding up to seven. Each face: its value, its
// outward normal and the direction of its picture's "right" and "up".
struct Face {
    int value;
    Vec normal, right, up;
};
constexpr std::array<Face, 6> faces{{
    {1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {6, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    {3, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {4, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {2, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {5, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
}};

// The turn that brings `value` to the front, upright.
Mat restingTurn(int value)
{
    switch (value) {
    case 6: return rotY(M_PI);
    case 3: return rotY(-M_PI / 2);
    case 4: return rotY(M_PI / 2);
    case 2: return rotX(M_PI / 2);
    case 5: return rotX(-M_PI / 2);
    default: return rotZ(0);
    }
}

// One face's picture: a white, softly rounded square with its pips.
QImage facePicture(int value)
{
    QImage image(faceImageSize, faceImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = faceImageSize;
    QRadialGradient face(QPointF(s * 0.35, s * 0.3), s * 0.9);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(232, 232, 238));
    p.setPen(QPen(QColor(150, 150, 160), s * 0.025));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(s * 0.0125, s * 0.0125, s * 0.975, s * 0.975), s * 0.16, s * 0.16);

    static const std::array<std::vector<std::pair<int, int>>, 7> layouts{{
        {},
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    }};
    const double r = value == 1 ? s * 0.11 : s * 0.085;
    for (const auto& [cx, cy] : layouts[value]) {
        const QPointF c(s * (0.24 + 0.26 * cx), s * (0.24 + 0.26 * cy));
        QRadialGradient pip(c + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
        const QColor ink = value == 1 ? QColor(200, 20, 30) : QColor(20, 20, 30);
        pip.setColorAt(0, ink.lighter(170));
        pip.setColorAt(0.5, ink);
        pip.setColorAt(1, ink.darker(150));
        p.setPen(Qt::NoPen);
        p.setBrush(pip);
        p.drawEllipse(c, r, r);
    }
    return image;
}

const QImage& facePictureCached(int value)
{
    static std::array<QImage, 7> cache;
    if (cache[value].isNull())
        cache[value] = facePicture(value);
    return cache[value];
}

// The die turned by `turn`, `scale` device pixels to a pixel. Views along
// -z; y points up, so screen y is flipped.
QImage renderDie(const Mat& turn, int scale)
{
    QImage image(dieSize * scale, dieSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(dieSize / 2.0, dieSize / 2.0);
    const double half = edge / 2;
    auto screen = [&](Vec v) { return centre + QPointF(v.x * half, -v.y * half); };
    const Vec light{-0.35, 0.45, 0.82};
    const double frontLight = dot({0, 0, 1}, light);

    for (const Face& face : faces) {
        const Vec n = turn * face.normal;
        if (n.z <= 1e-6)
            continue;  // facing away
        const Vec c = turn * face.normal;
        const Vec r = turn * face.right;
        const Vec u = turn * face.up;
        // Picture corners: top-left, top-right, bottom-right, bottom-left.
        QPolygonF quad;
        quad << screen(c + r * -1 + u) << screen(c + r + u) << screen(c + r + u * -1)
             << screen(c + r * -1 + u * -1);
        QTransform map;
        const double s = faceImageSize;
        if (!QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(s, 0), QPointF(s, s), QPointF(0, s)}),
                                    quad, map))
            continue;
        p.save();
        p.setTransform(map, true);
        p.drawImage(0, 0, facePictureCached(face.value));
        // Faces turned from the light are darker; the front at rest is not.
        const double shade = std::clamp(1 - (frontLight - dot(n, light)) * 0.55, 0.45, 1.0);
        if (shade < 0.999) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 30, 50, int(std::lround((1 - shade) * 255))));
            p.drawRoundedRect(QRectF(s * 0.0125, s * 0.0125, s * 0.975, s * 0.975), s * 0.16, s * 0.16);
        }
        p.restore();
    }
    return image;
}

// A roll over one edge: a quarter turn about the screen's x or y axis.
struct Roll {
    bool aboutX;
    int sign;
    Mat turn(double angle) const { return aboutX ? rotX(sign * angle) : rotY(sign * angle); }
};

// The face turned towards the viewer.
int frontFace(const Mat& turn)
{
    for (const Face& face : faces)
        if ((turn * face.normal).z > 0.5)
            return face.value;
    return 0;
}

// How far the last roll has lifted the thrown face when the tumble ends:
// seen that steeply it is a dark sliver, and the die tips onto it only as
// it comes to rest.
constexpr double lastLift = 18 * M_PI / 180;

}  // namespace

QImage restingDie(int scale)
{
    return renderDie(restingTurn(6), scale);
}

QList<QImage> tumblingDie(int face, QList<int>& delays, int scale)
{
    // Worked back from the resting turn: each roll before it must leave
    // some other face in front, so the thrown face turns up only in the
    // last roll. Each face rolls a little differently.
    constexpr int rollCount = 9;
    std::vector<Roll> rolls(rollCount);
    std::vector<Mat> before(rollCount);  // the turn each roll starts from
    Mat turn = restingTurn(face);
    for (int k = rollCount - 1; k >= 0; --k) {
        const bool aboutX = (k + face) % 2 == 0;
        const int sign = (k * 5 + face) % 3 == 0 ? -1 : 1;
        for (const Roll roll : {Roll{aboutX, sign}, Roll{aboutX, -sign}, Roll{!aboutX, sign}}) {
            const Mat from = roll.turn(-M_PI / 2) * turn;
            if (frontFace(from) != face) {
                rolls[size_t(k)] = roll;
                before[size_t(k)] = from;
                break;
            }
        }
        turn = before[size_t(k)];
    }

    // Fast at first, slowing to a stop: the angle rolled so far follows an
    // ease-out over the tumble's time, and the frames grow longer as the
    // motion slows.
    constexpr int tumbleMs = 3350;
    const double total = (rollCount - 1) * M_PI / 2 + lastLift;
    QList<int> tumbleDelays;
    for (int sum = 0; sum < tumbleMs;) {
        const double t = double(sum) / tumbleMs;
        const int delay = 10 * int(std::lround(5 + 5 * t * t));
        tumbleDelays << delay;
        sum += delay;
    }

    int lastStart = -tumbleDelays.back();
    for (int delay : tumbleDelays)
        lastStart += delay;

    QList<QImage> frames;
    delays.clear();
    // The face at rest first: the player shows the first frame once the
    // animation is over, and here only for its shortest time.
    frames << renderDie(restingTurn(face), scale);
    delays << 50;
    int elapsed = 0;
    for (int k = 0; k < tumbleDelays.size(); ++k) {
        const double t = double(elapsed) / lastStart;
        const double rolled = total * (1 - std::pow(1 - t, 2));
        const int roll = std::min(rollCount - 1, int(rolled / (M_PI / 2)));
        const double angle = rolled - roll * M_PI / 2;
        frames << renderDie(rolls[size_t(roll)].turn(angle) * before[size_t(roll)], scale);
        delays << tumbleDelays[k];
        elapsed += tumbleDelays[k];
    }
    return frames;
}

}  // namespace climbfall::art
