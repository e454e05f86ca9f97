/*
 * A frameless tool dialog holding a label and an OK button, laid out in twips. showWinner fits the
 * caption, centres the box over its owner and opens it window-modal. OK hides the box and runs
 * closed. Escape does nothing because reject is empty, and paintEvent draws the border itself.
 */
#include "WinGame.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "FitText.h"
#include "Look.h"
#include "Twips.h"

WinGame::WinGame(std::function<void()> closed, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), closed(std::move(closed))
{
    setObjectName(QStringLiteral("WinGame"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(twips::size(4305, 2505));

    label1 = new QLabel(tr("Label1"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    label1->setGeometry(twips::rect(0, 480, 4335, 975));
    label1->setFont(verdana(15.75));

    command1 = new QPushButton(tr("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twips::rect(1440, 1560, 1455, 615));
    command1->setFont(verdana(14.25));
    makeCyan(command1);
    command1->setAutoDefault(false);

    connect(command1, &QPushButton::clicked, this, [this] {
        hide();
        if (this->closed)
            this->closed();
    });
}

void WinGame::showWinner(const QString& caption)
{
    FitText(label1, caption, 15.75, label1->contentsRect().width());
    label1->setVisible(true);
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        // Centred on the owner's whole frame, title bar included.
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    // open() returns at once, unlike exec(), so the game's timers keep running behind the box.
    open();
    command1->setFocus();
}

// Empty, so Escape or a close request leaves the box open; only OK hides it.
void WinGame::reject() {}

void WinGame::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The fixed tool-window border, since the window system draws none.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // Shrunk by one because a one-pixel pen draws one pixel past the rectangle's right and bottom
    // edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
