// A player's seat number drawn over a coloured disc or icon, white with a
// black outline, so it stands out on every colour and players are never told
// apart by colour alone. A child that covers its parent and takes no clicks.
#pragma once

#include <QWidget>

class SeatMark : public QWidget {
    Q_OBJECT

public:
    SeatMark(int seat, QWidget* disc);

    void setSeat(int seat);
    int seat() const { return number; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    int number;
};
