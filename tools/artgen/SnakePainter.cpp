#include "SnakePainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace climbfall::art {

namespace {

struct Sample {
    QPointF p;   // centre
    QPointF t;   // unit tangent, head to tail
    QPointF n;   // unit normal (tangent turned a quarter to the left)
    double s;    // arc length from the head
    double hw;   // half the body's width here
};

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 1e-9 ? v / len : QPointF(1, 0);
}

double smoothstep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

QVector<Sample> samplesOf(const QVector<QPointF>& line, double halfWidth)
{
    const int n = line.size();
    QVector<Sample> out(n);
    double s = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            s += QLineF(line[i - 1], line[i]).length();
        const QPointF t = unit(line[std::min(n - 1, i + 2)] - line[std::max(0, i - 2)]);
        out[i] = {line[i], t, QPointF(t.y(), -t.x()), s, 0};
    }
    const double total = std::max(1.0, s);
    // Full width behind the neck, then a long taper that narrows ever
    // faster to a point: a tail, not a stick.
    const double taperFrom = std::max(total * 0.4, std::min(total * 0.7, halfWidth * 5));
    for (Sample& sample : out) {
        const double neck = 0.74 + 0.26 * smoothstep((sample.s - halfWidth) / (halfWidth * 2.2));
        const double along = std::clamp((sample.s - taperFrom) / (total - taperFrom), 0.0, 1.0);
        const double taper = 1 - std::pow(along, 2.2);
        sample.hw = std::max(0.25, halfWidth * neck * taper);
    }
    return out;
}

const Sample& sampleAt(const QVector<Sample>& samples, double s)
{
    auto it = std::lower_bound(samples.begin(), samples.end(), s,
                               [](const Sample& a, double v) { return a.s < v; });
    return it == samples.end() ? samples.back() : *it;
}

// A layer the size of the target device, painted with the same transform.
struct Layer {
    QImage image;
    QPainter painter;

    Layer(const QPainter& target)
        : image(target.device()->width(), target.device()->height(), QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(target.worldTransform());
    }
};

void strokeBody(QPainter& p, const QVector<Sample>& samples, const QColor& colour, double widthFactor,
                double extra, QPointF (*offset)(const Sample&) = nullptr, double from = 0)
{
    for (int i = 1; i < samples.size(); ++i) {
        const Sample& a = samples[i - 1];
        const Sample& b = samples[i];
        if (b.s < from)
            continue;
        const QPointF oa = offset ? offset(a) : QPointF();
        const QPointF ob = offset ? offset(b) : QPointF();
        // An outline thins out with the tip it goes round.
        const double around = extra * std::min(1.0, a.hw / 2.5);
        p.setPen(QPen(colour, 2 * a.hw * widthFactor + 2 * around, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a.p + oa, b.p + ob);
    }
}

// The light comes from the top left; this is the part of it across the body.
QPointF lightAcross(const Sample& s)
{
    const QPointF light = unit(QPointF(-1, -1.2));
    return light - s.t * QPointF::dotProduct(light, s.t);
}

// Seen from above: a rounded snout, broad jaws, narrowing into the neck.
QPainterPath headShape(double w)
{
    QPainterPath head;
    head.moveTo(1.9 * w, 0);
    head.cubicTo(1.9 * w, 0.8 * w, 1.0 * w, 1.48 * w, 0.1 * w, 1.48 * w);
    head.cubicTo(-0.7 * w, 1.48 * w, -1.25 * w, 0.9 * w, -1.3 * w, 0);
    head.cubicTo(-1.25 * w, -0.9 * w, -0.7 * w, -1.48 * w, 0.1 * w, -1.48 * w);
    head.cubicTo(1.0 * w, -1.48 * w, 1.9 * w, -0.8 * w, 1.9 * w, 0);
    head.closeSubpath();
    return head;
}

// A straight tail runs on a little past the centreline's end, so the end
// point lies on the body and only the fine tip goes beyond it.
QVector<QPointF> withTailTip(const QVector<QPointF>& centreline, double halfWidth)
{
    QVector<QPointF> out = centreline;
    if (centreline.size() < 8)
        return out;
    const QPointF dir = unit(centreline.back() - centreline[centreline.size() - 8]);
    for (int i = 1; i <= int(std::lround(halfWidth * 1.6)); ++i)
        out.append(centreline.back() + dir * i);
    return out;
}

}  // namespace

QVector<QPointF> withTailCurl(const QVector<QPointF>& centreline, QPointF curlToward, double size)
{
    QVector<QPointF> out = centreline;
    if (centreline.size() < 8)
        return out;
    const QPointF tail = centreline.back();
    const QPointF dir = unit(tail - centreline[centreline.size() - 8]);
    const QPointF toCentre = curlToward - tail;
    // Turn towards the point so the curl stays on the tail square.
    const double sign = dir.x() * toCentre.y() - dir.y() * toCentre.x() >= 0 ? 1 : -1;
    double heading = std::atan2(dir.y(), dir.x());
    const double totalTurn = 1.8 * M_PI;
    double turned = 0;
    QPointF p = tail;
    while (turned < totalTurn) {
        const double radius = size * (1 - 0.6 * turned / totalTurn);
        const double dTurn = 1.0 / radius;
        heading += sign * dTurn;
        turned += dTurn;
        p += QPointF(std::cos(heading), std::sin(heading));
        out.append(p);
    }
    return out;
}

void paintSnake(QPainter& painter, const QVector<QPointF>& centreline, const SnakeStyle& style,
                QPointF curlToward)
{
    if (centreline.size() < 4)
        return;
    const double w = style.halfWidth;
    const QVector<QPointF> line =
        style.curl ? withTailCurl(centreline, curlToward, std::max(5.0, w * 1.05)) : withTailTip(centreline, w);
    const QVector<Sample> samples = samplesOf(line, w);
    const double total = samples.back().s;

    // The head looks away from the body.
    const QPointF facing = unit(samples.front().p - sampleAt(samples, std::min(total, w)).p);
    QTransform headPlace;
    headPlace.translate(samples.front().p.x(), samples.front().p.y());
    headPlace.rotateRadians(std::atan2(facing.y(), facing.x()));
    const QPainterPath head = headPlace.map(headShape(w));

    const double scale = painter.worldTransform().m11();

    // Outline and shadow share one shape: the body a little wider.
    Layer outer(painter);
    strokeBody(outer.painter, samples, style.edge.isValid() ? style.edge : style.body.darker(260), 1,
               style.edgeWidth);
    outer.painter.setPen(QPen(style.edge.isValid() ? style.edge : style.body.darker(260),
                              2 * style.edgeWidth));
    outer.painter.setBrush(style.edge.isValid() ? style.edge : style.body.darker(260));
    outer.painter.drawPath(head);
    outer.painter.end();

    QImage shadow = outer.image.copy();
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(0, 0, 0, 80));
    }

    // The body in its colour, then markings and shading painted only where
    // the body is.
    Layer inner(painter);
    strokeBody(inner.painter, samples, style.body, 1, 0);
    inner.painter.setPen(Qt::NoPen);
    inner.painter.setBrush(style.body);
    inner.painter.drawPath(head);
    QPainter& p = inner.painter;
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);

    const double patternFrom = w * 1.6;  // keep the face clean
    switch (style.pattern) {
    case Pattern::Spots: {
        int k = 0;
        for (double s = patternFrom; s < total - 2; s += w * 1.3, ++k) {
            const Sample& at = sampleAt(samples, s);
            const double side = (k % 2 ? 1 : -1) * 0.42 * at.hw;
            p.setPen(Qt::NoPen);
            p.setBrush(style.marking);
            const double r = std::max(0.7, 0.34 * at.hw);
            p.drawEllipse(at.p + at.n * side, r, r * 0.85);
        }
        break;
    }
    case Pattern::Zigzag: {
        QPointF previous;
        int k = 0;
        for (double s = patternFrom * 0.8; s < total; s += w * 0.95, ++k) {
            const Sample& at = sampleAt(samples, s);
            const QPointF point = at.p + at.n * ((k % 2 ? 1 : -1) * 0.72 * at.hw);
            if (k > 0) {
                p.setPen(QPen(style.marking, std::max(0.8, 0.42 * at.hw), Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
                p.drawLine(previous, point);
            }
            previous = point;
        }
        break;
    }
    case Pattern::Belly:
        strokeBody(p, samples, style.marking, 0.42, 0,
                   [](const Sample& s) { return s.n * (0.62 * s.hw); }, w);
        // Fine scale lines across the belly.
        for (double s = w * 1.2; s < total - 2; s += std::max(2.0, w * 0.45)) {
            const Sample& at = sampleAt(samples, s);
            p.setPen(QPen(style.marking.darker(130), std::max(0.4, 0.08 * w)));
            p.drawLine(at.p + at.n * (0.25 * at.hw), at.p + at.n * (1.05 * at.hw));
        }
        break;
    case Pattern::Stripe:
        strokeBody(p, samples, style.marking.darker(150), 0.42, 0, nullptr, patternFrom);
        strokeBody(p, samples, style.marking, 0.3, 0, nullptr, patternFrom);
        break;
    case Pattern::RingsSpotted: {
        int k = 0;
        for (double s = patternFrom; s < total; s += w * 1.15, ++k) {
            if (k % 2 == 0) {
                // A band right across the body, as wide as it is long.
                QPolygonF ring;
                QPolygonF back;
                for (const Sample& sample : samples)
                    if (sample.s >= s && sample.s <= s + w * 0.7) {
                        ring << sample.p + sample.n * (sample.hw + 3);
                        back.prepend(sample.p - sample.n * (sample.hw + 3));
                    }
                p.setPen(Qt::NoPen);
                p.setBrush(style.marking);
                p.drawPolygon(ring + back);
            } else {
                const Sample& at = sampleAt(samples, s + w * 0.3);
                p.setPen(Qt::NoPen);
                p.setBrush(style.body.darker(300));
                const double r = std::max(0.6, 0.2 * at.hw);
                p.drawEllipse(at.p + at.n * (0.45 * at.hw), r, r);
                p.drawEllipse(at.p - at.n * (0.45 * at.hw), r, r);
            }
        }
        break;
    }
    case Pattern::Chevrons:
        for (double s = patternFrom + w * 0.6; s < total - 2; s += w * 1.35) {
            const Sample& tip = sampleAt(samples, s);
            const Sample& arms = sampleAt(samples, std::max(0.0, s - w * 0.6));
            QPainterPath v;
            v.moveTo(arms.p + arms.n * (1.2 * arms.hw));
            v.lineTo(tip.p);
            v.lineTo(arms.p - arms.n * (1.2 * arms.hw));
            p.setPen(QPen(style.marking, std::max(0.7, 0.3 * tip.hw), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(v);
        }
        break;
    }

    // A rounded look: darker on the side away from the light, a soft sheen
    // on the side towards it. Overlapping strokes would pile up their
    // transparency, so each is painted solid on a layer of its own and laid
    // on with its opacity.
    auto translucent = [&](double opacity, auto paint) {
        Layer layer(p);
        paint(layer.painter);
        layer.painter.end();
        p.save();
        p.resetTransform();
        p.setOpacity(opacity);
        p.drawImage(0, 0, layer.image);
        p.restore();
    };
    translucent(0.28, [&](QPainter& lp) {
        strokeBody(lp, samples, Qt::black, 0.5, 0,
                   [](const Sample& s) { return -lightAcross(s) * (0.62 * s.hw); });
    });
    translucent(0.16, [&](QPainter& lp) {
        strokeBody(lp, samples, Qt::white, 0.6, 0,
                   [](const Sample& s) { return lightAcross(s) * (0.3 * s.hw); });
    });
    translucent(0.3, [&](QPainter& lp) {
        strokeBody(lp, samples, Qt::white, 0.22, 0,
                   [](const Sample& s) { return lightAcross(s) * (0.42 * s.hw); });
    });
    // The same shading on the head.
    {
        QRadialGradient sheen(headPlace.map(QPointF(0.2 * w, 0)) + QPointF(-0.35 * w, -0.45 * w), 2.2 * w);
        sheen.setColorAt(0, QColor(255, 255, 255, 110));
        sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
        sheen.setColorAt(0.8, QColor(0, 0, 0, 0));
        sheen.setColorAt(1, QColor(0, 0, 0, 70));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawPath(head);
    }
    p.end();

    // Shadow, tongue, outline, body, then the face on top.
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(2.2 * scale, 2.8 * scale), shadow);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tongue;
    tongue.moveTo(1.7 * w, 0);
    tongue.lineTo(2.55 * w, 0);
    tongue.lineTo(3.0 * w, 0.42 * w);
    tongue.moveTo(2.55 * w, 0);
    tongue.lineTo(3.0 * w, -0.42 * w);
    painter.setPen(QPen(QColor(200, 16, 32), std::max(0.9, 0.17 * w), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(headPlace.map(tongue));
    painter.restore();

    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, outer.image);
    painter.drawImage(0, 0, inner.image);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(headPlace, true);
    for (double side : {-1.0, 1.0}) {
        // Big round eyes looking forward: friendly, and readable when small.
        const QPointF eye(0.55 * w, side * 0.8 * w);
        painter.setPen(QPen(QColor(20, 20, 20), std::max(0.5, 0.09 * w)));
        painter.setBrush(QColor(255, 252, 235));
        painter.drawEllipse(eye, 0.42 * w, 0.38 * w);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(eye + QPointF(0.14 * w, -side * 0.04 * w), 0.22 * w, 0.22 * w);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawEllipse(eye + QPointF(0.07 * w, -0.1 * w), 0.08 * w, 0.08 * w);
        painter.setBrush(QColor(0, 0, 0, 170));
        painter.drawEllipse(QPointF(1.6 * w, side * 0.32 * w), 0.09 * w, 0.07 * w);
    }
    painter.restore();
}

}  // namespace climbfall::art
