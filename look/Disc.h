// A filled circle in a player's colour: the tokens on the board and the turn
// discs of the banner wear the token's look; the settings dialog's discs are
// flat, with a thin black outline.
#pragma once

#include <QColor>
#include <QWidget>

class Disc : public QWidget {
    Q_OBJECT

public:
    explicit Disc(QWidget* parent = nullptr);
    // A flat disc with a black outline drawn in `outline`.
    Disc(const QColor& fill, Qt::PenStyle outline, QWidget* parent);

    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill = Qt::white;
    bool flat = false;
    Qt::PenStyle outline = Qt::SolidLine;
};
