// A filled circle: the tokens on the board and the turn discs of the banner.
#pragma once

#include <QColor>
#include <QWidget>

class Disc : public QWidget {
    Q_OBJECT

public:
    explicit Disc(QWidget* parent = nullptr);

    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill = Qt::white;
};
