#include "Help.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <qdrawutil.h>

#include "Look.h"
#include "Twips.h"

namespace {



const QColor linkBlue(0, 0, 255);
const QColor linkVisited(128, 128, 0);  // olive

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The window's thin border, kept on top: the picture box reaches to the
// window's lower edge and would otherwise paint over it.
class Border : public QWidget {
public:
    explicit Border(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        qDrawPlainRect(&painter, rect(), Qt::black, 1);
    }
};

}  // namespace

HelpPicture::HelpPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HelpPicture::setText(const QString& text)
{
    pageText = text;
    // Painted pixels are nothing to a screen reader: the page is its name.
    setAccessibleName(text.trimmed());
    update();
}

void HelpPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : pageText.split(u'\n')) {
        painter.drawText(0, baseline, line);
        baseline += metrics.lineSpacing();
    }
}

Help::Help(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Help"));
    setFixedSize(7650 / 15, 5280 / 15);
    // The page is black on white whatever the desktop's colours.
    setFixedColours(this, Qt::white);

    picture1 = new HelpPicture(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(twips::rect(240, 120, 7245, 5175));
    picture1->setFont(verdana(11.25));

    comClose = new QPushButton(tr("Close"), picture1);
    comClose->setObjectName(QStringLiteral("ComClose"));
    comClose->setGeometry(twips::rect(2880, 4080, 1455, 615));
    comClose->setFont(verdana(12));
    makeCyan(comClose);  // Enter presses it only while it has the focus
    connect(comClose, &QPushButton::clicked, this, &Help::accept);

    hyperLabel = new QLabel(webAddress().toString(), picture1);
    hyperLabel->setObjectName(QStringLiteral("HyperLabel"));
    hyperLabel->setGeometry(twips::rect(240, 2760, 4815, 255));
    hyperLabel->setTextFormat(Qt::PlainText);
    QFont linkFont = verdana(11.25);
    linkFont.setUnderline(true);
    hyperLabel->setFont(linkFont);
    QPalette linkPalette = hyperLabel->palette();
    linkPalette.setColor(QPalette::Window, Qt::white);
    linkPalette.setColor(QPalette::WindowText, linkBlue);
    hyperLabel->setPalette(linkPalette);
    hyperLabel->setAutoFillBackground(true);
    hyperLabel->setCursor(Qt::PointingHandCursor);
    hyperLabel->installEventFilter(this);
    hyperLabel->hide();

    timer1 = new QTimer(this);
    timer1->setObjectName(QStringLiteral("Timer1"));
    timer1->setSingleShot(true);
    timer1->setInterval(20);
    connect(timer1, &QTimer::timeout, this, &Help::DrawHelpPage);

    timer2 = new QTimer(this);
    timer2->setObjectName(QStringLiteral("Timer2"));
    timer2->setSingleShot(true);
    timer2->setInterval(20);
    connect(timer2, &QTimer::timeout, this, &Help::Timer2_Timer);

    new Border(this);
}

QUrl Help::webAddress()
{
    return QUrl(QStringLiteral("https://climbfall.example.org"));
}

void Help::showPage(int page)
{
    helpPage = page;
    // Never let the last page show while the new one is on its way.
    picture1->setText(QString());
    hyperLabel->hide();
    if (QWidget* owner = parentWidget()) {
        const QRect outer = owner->window()->frameGeometry();
        move(outer.x() + (outer.width() - width()) / 2, outer.y() + (outer.height() - height()) / 2);
    }
    timer1->start();
    open();
}

void Help::DrawHelpPage()
{
    picture1->setText(QString());
    hyperLabel->hide();
    if (helpPage == 1) {
        picture1->setText(helpText());
    } else if (helpPage == 2) {
        hyperLabel->show();
        picture1->setText(aboutText());
    }
}

// Each paragraph is one text to translate, broken into lines where it is
// to break on the page: the page is printed line by line and never wraps.
QString Help::helpText() const
{
    return QStringList{
        QString(),
        QStringLiteral("\"Climbfall\""),
        QString(),
        tr("This app is for two to six players.  Start by entering your name\n"
           "against the colour of your choice.  You can play with one or\n"
           "two dice and you can make the game harder by having to throw\n"
           "the exact number to finish."),
        QString(),
        tr("Players take turns to press the \"Throw the dice\" button."),
        QString(),
        tr("\"Settings\" allows you to change players and colours, to choose\n"
           "a one or two dice game and whether it is necessary to throw\n"
           "the exact number to finish the game.  You can also silence the\n"
           "sound effects."),
    }.join(u'\n');
}

QString Help::aboutText() const
{
    // The about page stands two blanks in from the edge.
    QString text = QStringList{
        QString(),
        tr("Climbfall Version %1").arg(QStringLiteral(CLIMBFALL_VERSION)),
        QString(),
        QString(),
        tr("Climbfall developers\n1 Ladder Lane, Snakesby"),
        QString(),
        QString(),
        tr("Copyright 2026 Climbfall developers"),
        QString(),
        QString(),
    }.join(u'\n');
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (!line.isEmpty())
            line.prepend(QStringLiteral("  "));
    return lines.join(u'\n');
}

bool Help::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hyperLabel) {
        // A click is a press and a release of the left button on the link.
        if (event->type() == QEvent::MouseButtonPress) {
            linkPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = linkPressed && mouse->button() == Qt::LeftButton
                               && hyperLabel->rect().contains(mouse->position().toPoint());
            linkPressed = false;
            if (click)
                HyperLabel_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Help::HyperLabel_Click()
{
    // Olive from now on, for the rest of the run: the visitor has been there.
    setTextColour(hyperLabel, linkVisited);
    setCursor(Qt::WaitCursor);
    hyperLabel->setCursor(Qt::WaitCursor);
    timer2->start();
}

void Help::Timer2_Timer()
{
    // Only this fixed address is ever handed to the system; whether a browser
    // opened it is not looked at.
    QDesktopServices::openUrl(webAddress());
    unsetCursor();
    hyperLabel->setCursor(Qt::PointingHandCursor);
}

void Help::closeEvent(QCloseEvent* event)
{
    // Closed only by "Close": the window system's close request is ignored.
    // The program itself only ever hides it, so every close request is the
    // window system's.
    event->ignore();
}

void Help::keyPressEvent(QKeyEvent* event)
{
    // Closed only by "Close".
    if (!takeDialogKey(event))
        QDialog::keyPressEvent(event);
}
