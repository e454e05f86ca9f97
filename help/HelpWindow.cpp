#include "HelpWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBrowser>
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
    setAccessibleName(tr("Help"));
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

    licence = new QLabel(pageView);
    licence->setObjectName(QStringLiteral("Licence"));
    licence->setGeometry(twips::rect(240, 3120, 6885, 900));
    licence->setTextFormat(Qt::PlainText);
    licence->setWordWrap(true);
    licence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    licence->setFont(verdana(9));
    licence->hide();

    // Longer than the printed pages and read in any language: it wraps and
    // scrolls, and takes the focus so the arrow keys move through it.
    guide = new QTextBrowser(pageView);
    guide->setObjectName(QStringLiteral("Guide"));
    guide->setGeometry(twips::rect(120, 120, 7005, 3840));
    guide->setOpenLinks(false);
    guide->setFont(verdana(9));
    guide->setTabChangesFocus(true);
    guide->setAccessibleName(tr("Options, network play and keys"));
    guide->hide();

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
    licence->hide();
    licence->clear();
    guide->hide();
    guide->clear();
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
    licence->hide();
    guide->hide();
    if (helpPage == 1) {
        pageView->setText(helpText());
    } else if (helpPage == 2) {
        webLink->show();
        licence->setText(licenceText());
        licence->show();
        pageView->setText(aboutText());
    } else if (helpPage == guidePage) {
        guide->setHtml(guideText());
        guide->show();
        guide->setFocus(Qt::OtherFocusReason);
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

// Below the about page's own lines and its link.
QString HelpWindow::licenceText() const
{
    return tr("Free software: you may share and change it under the GNU General Public License, "
              "version 3 or later. It comes with no warranty.");
}

// One text to translate for each heading and each paragraph; the view
// wraps them.
QString HelpWindow::guideText() const
{
    const QList<QPair<QString, QStringList>> sections{
        {tr("The Options menu"),
         {tr("Speed: the pace of the game, normal, fast (twice as fast) or very fast (four times)."),
          tr("Computer players: the colours whose dice the computer throws."),
          tr("Language: the language of the windows, from the next start."),
          tr("Spoken commentary: every move told aloud by the desktop's speech engine."),
          tr("Mark tokens: seat numbers on the coloured tokens, for those who cannot tell the colours apart."),
          tr("Move log: every move written down beside the board."),
          tr("Show chances: each player's chance of winning, after every move."),
          tr("Keep a game history: the games played are kept on this computer; Statistics shows them."),
          tr("Statistics also shows how often each face came up, for everyone and for each player, and "
             "whether that is unusual for fair dice."),
          tr("Save the game as: the game in play, or the last one, written to a file. Watch again in "
             "Statistics, or climbfall --replay with that file, plays a game again as it was played."),
          tr("A game cut short by Exit, a crash or a power cut is kept on this computer as it is played: "
             "the next start offers to resume it."),
          tr("Your choices are kept for the next start. With all of them off, the game plays as it always has.")}},
        {tr("Network play"),
         {tr("Several computers can play one game through an MQTT broker. One player chooses "
             "Play over the network, then Host this game, gives the broker's address and the seats played "
             "elsewhere, and hands the game code shown to the others."),
          tr("Each of the others chooses Join a game, types the code and picks one of the open seats. The host's "
             "names and rules apply, and every throw is made on the host's computer."),
          tr("A seat not heard from for a while is played by the computer until its player is back. "
             "Leave the network game ends your part in it. The password is never stored."),
          tr("The dice come from a seed every player's program helped make, and every screen checks each "
             "throw. If the host's program goes, every other screen says so and waits for it. Advanced, in "
             "the network dialog, shows the topic root: where the games lie on the broker, the same for "
             "every program of a game.")}},
        {tr("Keys"),
         {tr("F1: the help page.   Ctrl+N: Start.   Ctrl+Q: Exit."),
          tr("Tab moves from button to button; Space presses the one that has the focus."),
          tr("In Settings: Up and Down move between the names, Enter moves to the next name, and on the "
             "last one it applies the settings as OK does.")}},
    };
    QString html;
    for (const auto& [heading, paragraphs] : sections) {
        html += QStringLiteral("<h3>%1</h3>").arg(heading.toHtmlEscaped());
        for (const QString& paragraph : paragraphs)
            html += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    }
    return html;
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
