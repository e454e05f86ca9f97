#include "HelpWindow.h"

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

HelpPage::HelpPage(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HelpPage::setText(const QString& text)
{
    pageText = text;
    // Painted pixels are nothing to a screen reader: the page is its name.
    setAccessibleName(text.trimmed());
    update();
}

void HelpPage::paintEvent(QPaintEvent*)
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

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Help"));
    setFixedSize(7650 / 15, 5280 / 15);
    // The page is black on white whatever the desktop's colours.
    setFixedColours(this, Qt::white);

    pageView = new HelpPage(this);
    pageView->setObjectName(QStringLiteral("Picture1"));
    pageView->setGeometry(twips::rect(240, 120, 7245, 5175));
    pageView->setFont(verdana(11.25));

    closeButton = new QPushButton(tr("Close"), pageView);
    closeButton->setObjectName(QStringLiteral("ComClose"));
    closeButton->setGeometry(twips::rect(2880, 4080, 1455, 615));
    closeButton->setFont(verdana(12));
    makeCyan(closeButton);  // Enter presses it only while it has the focus
    connect(closeButton, &QPushButton::clicked, this, &HelpWindow::accept);

    webLink = new QLabel(webAddress().toString(), pageView);
    webLink->setObjectName(QStringLiteral("HyperLabel"));
    webLink->setGeometry(twips::rect(240, 2760, 4815, 255));
    webLink->setTextFormat(Qt::PlainText);
    QFont linkFont = verdana(11.25);
    linkFont.setUnderline(true);
    webLink->setFont(linkFont);
    QPalette linkPalette = webLink->palette();
    linkPalette.setColor(QPalette::Window, Qt::white);
    linkPalette.setColor(QPalette::WindowText, linkBlue);
    webLink->setPalette(linkPalette);
    webLink->setAutoFillBackground(true);
    webLink->setCursor(Qt::PointingHandCursor);
    webLink->installEventFilter(this);
    webLink->hide();

    drawTimer = new QTimer(this);
    drawTimer->setObjectName(QStringLiteral("Timer1"));
    drawTimer->setSingleShot(true);
    drawTimer->setInterval(20);
    connect(drawTimer, &QTimer::timeout, this, &HelpWindow::drawPage);

    openLinkTimer = new QTimer(this);
    openLinkTimer->setObjectName(QStringLiteral("Timer2"));
    openLinkTimer->setSingleShot(true);
    openLinkTimer->setInterval(20);
    connect(openLinkTimer, &QTimer::timeout, this, &HelpWindow::openWebAddress);

    new Border(this);
}

QUrl HelpWindow::webAddress()
{
    return QUrl(QStringLiteral("https://climbfall.example.org"));
}

void HelpWindow::showPage(int page)
{
    helpPage = page;
    // Never let the last page show while the new one is on its way.
    pageView->setText(QString());
    webLink->hide();
    if (QWidget* owner = parentWidget()) {
        const QRect outer = owner->window()->frameGeometry();
        move(outer.x() + (outer.width() - width()) / 2, outer.y() + (outer.height() - height()) / 2);
    }
    drawTimer->start();
    open();
}

void HelpWindow::drawPage()
{
    pageView->setText(QString());
    webLink->hide();
    if (helpPage == 1) {
        pageView->setText(helpText());
    } else if (helpPage == 2) {
        webLink->show();
        pageView->setText(aboutText());
    }
}

// Each paragraph is one text to translate, broken into lines where it is
// to break on the page: the page is printed line by line and never wraps.
QString HelpWindow::helpText() const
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

QString HelpWindow::aboutText() const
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

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == webLink) {
        // A click is a press and a release of the left button on the link.
        if (event->type() == QEvent::MouseButtonPress) {
            linkPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = linkPressed && mouse->button() == Qt::LeftButton
                               && webLink->rect().contains(mouse->position().toPoint());
            linkPressed = false;
            if (click)
                linkClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HelpWindow::linkClicked()
{
    // Olive from now on, for the rest of the run: the visitor has been there.
    setTextColour(webLink, linkVisited);
    setCursor(Qt::WaitCursor);
    webLink->setCursor(Qt::WaitCursor);
    openLinkTimer->start();
}

void HelpWindow::openWebAddress()
{
    // Only this fixed address is ever handed to the system; whether a browser
    // opened it is not looked at.
    QDesktopServices::openUrl(webAddress());
    unsetCursor();
    webLink->setCursor(Qt::PointingHandCursor);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // Closed only by "Close": the window system's close request is ignored.
    // The program itself only ever hides it, so every close request is the
    // window system's.
    event->ignore();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Closed only by "Close".
    if (!takeDialogKey(event))
        QDialog::keyPressEvent(event);
}
