/*
 * Overlays a seat number on its parent disc: the mark takes the disc's size, follows each of its
 * resizes through an event filter, and paints the digits as an outlined path centred by their
 * tight bounds.
 */
#include "SeatMark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

SeatMark::SeatMark(int seat, QWidget* disc) : QWidget(disc), number(seat)
{
    setObjectName(QStringLiteral("SeatMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(disc->rect());
    disc->installEventFilter(this);  // follows the disc's size
}

void SeatMark::setSeat(int seat)
{
    if (seat == number)
        return;
    number = seat;
    update();
}

bool SeatMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void SeatMark::paintEvent(QPaintEvent*)
{
    // A seat below 1 draws nothing, so 0 hides the mark.
    if (number < 1)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setBold(true);
    // Two thirds of the height, never under 8 pixels: a 33-pixel disc gives 66 / 3 = 22.
    font.setPixelSize(std::max(8, height() * 2 / 3));
    QPainterPath path;
    const QString text = QString::number(number);
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.tightBoundingRect(text);
    path.addText(QPointF((width() - box.width()) / 2 - box.left(), (height() - box.height()) / 2 - box.top()), font,
                 text);
    painter.setPen(QPen(Qt::black, std::max(2.0, height() / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
    // The wide stroke also covers the inner half of each glyph's edge; filling again on top leaves
    // only the outer half of the outline visible.
    painter.fillPath(path, Qt::white);
}
