#include "WinnerBox.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextOption>

#include "Look.h"
#include "Twips.h"

namespace {

const QColor boxGrey(224, 224, 224);

// The winner's line at its full size of type, centred: a name too long for
// one line goes on the next, broken between words where it can be and
// anywhere in a word that is wider than the box.
class WrappedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.drawText(QRectF(contentsRect()), text(), option);
    }
};

}  // namespace

WinnerBox::WinnerBox(std::function<void()> closed, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint), closed(std::move(closed))
{
    setObjectName(QStringLiteral("WinGame"));
    setAccessibleName(tr("Winner"));
    setAccessibleDescription(tr("Who has won the game"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(twips::size(4305, 2505));

    setFixedColours(this, boxGrey);

    winnerLabel = new WrappedLabel(tr("Label1"), this);
    winnerLabel->setObjectName(QStringLiteral("Label1"));
    winnerLabel->setAlignment(Qt::AlignCenter);
    winnerLabel->setTextFormat(Qt::PlainText);
    winnerLabel->setWordWrap(true);  // as it paints itself
    winnerLabel->setGeometry(twips::rect(0, 480, 4335, 975));
    winnerLabel->setFont(verdana(15.75));

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(twips::rect(1440, 1560, 1455, 615));
    okButton->setFont(verdana(14.25));
    makeCyan(okButton);

    connect(okButton, &QPushButton::clicked, this, [this] {
        hide();
        if (this->closed)
            this->closed();
    });
}

void WinnerBox::showWinner(const QString& caption)
{
    winnerLabel->setText(caption);
    winnerLabel->setVisible(true);
    if (QWidget* owner = parentWidget())
        centreOn(this, owner->frameGeometry());
    open();
    okButton->setFocus();
}

void WinnerBox::reject() {}

void WinnerBox::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The fixed tool-window border, since the window system draws none.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
