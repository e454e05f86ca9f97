#include "Dice.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace climbfall::art {

namespace {

constexpr double restEdge = 62;  // the face's width at rest, in pixels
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

// The die turned by `turn`, drawn with a face `edge` pixels wide. Views
// along -z; y points up, so screen y is flipped.
QImage renderDie(const Mat& turn, double edge)
{
    QImage image(dieSize, dieSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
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
        p.setTransform(map);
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

// How wide the turned unit cube looks, in edges.
double extent(const Mat& turn)
{
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 8; ++i) {
        const Vec v = turn * Vec{i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5};
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return std::max(maxX - minX, maxY - minY);
}

}  // namespace

QImage restingDie()
{
    return renderDie(restingTurn(6), restEdge);
}

QList<QImage> tumblingDie(int face, QList<int>& delays)
{
    constexpr int steps = 26;  // tumbling frames between the two resting ones
    constexpr int frameMs = 60;
    const Mat rest = restingTurn(face);
    // Each face tumbles a little differently, but every spin is a whole
    // number of turns, so the die comes to rest where it started.
    const double turnsX = 2 + (face % 2);
    const double turnsY = 1 + (face % 3 == 0);
    const double turnsZ = face % 2 ? 1 : -1;

    std::vector<Mat> turns;
    std::vector<double> edges;
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        const double left = std::pow(1 - t, 2.2);  // fast first, settling at the end
        const Mat spin = rotX(2 * M_PI * turnsX * left) * rotY(2 * M_PI * turnsY * left)
                         * rotZ(2 * M_PI * turnsZ * left);
        const Mat turn = spin * rest;
        turns.push_back(turn);
        edges.push_back(std::min(restEdge, (dieSize - 3) / extent(turn)));
    }
    // No size jumps from frame to frame.
    std::vector<double> smooth = edges;
    for (int k = 1; k < steps; ++k)
        smooth[k] = std::min({edges[k - 1], edges[k], edges[k + 1]});

    QList<QImage> frames;
    delays.clear();
    frames << renderDie(rest, restEdge);
    delays << 100;
    for (int k = 1; k < steps; ++k) {
        frames << renderDie(turns[k], smooth[k]);
        delays << frameMs;
    }
    frames << renderDie(rest, restEdge);
    delays << 200;
    return frames;
}

}  // namespace climbfall::art
