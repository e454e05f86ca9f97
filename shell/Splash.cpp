/*
 * Builds the start-up window from three coloured bands, a picture centred in the middle band and
 * four snake pictures laid over the bands, all placed in twips. begin centres the window on the
 * primary screen, starts the 500 ms show timer and shows it. That timer's timeout starts the 3000
 * ms hand-over timer, whose timeout runs `done` and then hides the window. Closing the window
 * stops both timers and emits closedByUser instead. setIntervals changes the two waits and must
 * come before begin to take effect.
 */
#include "Splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "Look.h"
#include "Picture.h"
#include "Twips.h"

namespace {

// Makes a label that spans the parent's full width, sized in twips, with its background filled
// with `colour` and white text centred.
QLabel* band(QWidget* parent, const char* name, int top, int height, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, twips::px(top), parent->width(), twips::px(height));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A picture that is missing simply shows nothing.
QLabel* picture(QWidget* parent, const char* name, const QString& path, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    const QPixmap pixmap = LoadPicture(path);
    label->setPixmap(pixmap);
    // A null pixmap gets a zero size, so nothing of it is shown or hit.
    label->setGeometry(QRect(twips::point(left, top), pixmap.isNull() ? QSize(0, 0) : pixmap.size()));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

Splash::Splash(const QString& imagesFolder, std::function<void()> done, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      done(std::move(done))
{
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(QStringLiteral("Climbfall"));
    setFixedSize(twips::size(7530, 5055));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setCursor(Qt::WaitCursor);

    QFont title = verdana(42);
    title.setBold(true);
    // The bands lie at 360, 1560 and 2880 twips from the top; the middle one carries no text.
    QLabel* top = band(this, "BandTop", 360, 1215, QColor(0, 0, 192));
    top->setText(tr("Climb"));
    top->setFont(title);
    QLabel* middle = band(this, "BandMiddle", 1560, 1215, QColor(255, 255, 192));
    QLabel* bottom = band(this, "BandBottom", 2880, 1335, QColor(192, 0, 0));
    bottom->setText(tr("fall"));
    bottom->setFont(title);

    // A child of the middle band, so it is centred in that band's coordinates: in a band 100 px
    // tall, a picture 60 px tall goes at y 20.
    auto* join = new QLabel(middle);
    join->setObjectName(QStringLiteral("SplashJoin"));
    const QPixmap joinPicture = LoadPicture(imagesFolder + QStringLiteral("SplashJoin.png"));
    join->setPixmap(joinPicture);
    // Without the picture, the label keeps its default geometry.
    if (!joinPicture.isNull())
        join->setGeometry(QRect(QPoint((middle->width() - joinPicture.width()) / 2,
                                       (middle->height() - joinPicture.height()) / 2),
                                joinPicture.size()));

    // The snakes lie over the bands.
    const struct {
        const char* name;
        int left, top;
    } snakes[] = {{"SplashSnake1", 660, 300}, {"SplashSnake2", 420, 2160}, {"SplashSnake3", 6120, 255},
                  {"SplashSnake4", 6120, 2355}};
    // Raised because the bands were created earlier and would otherwise lie above the snakes.
    for (const auto& snake : snakes)
        picture(this, snake.name, imagesFolder + QString::fromLatin1(snake.name) + QStringLiteral(".png"), snake.left,
                snake.top)
            ->raise();

    showTimer = new QTimer(this);
    showTimer->setObjectName(QStringLiteral("Timer1"));
    showTimer->setSingleShot(true);
    showTimer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
    showTimer->setInterval(500);
    connect(showTimer, &QTimer::timeout, this, &Splash::shown);
    handOverTimer = new QTimer(this);
    handOverTimer->setObjectName(QStringLiteral("Timer2"));
    handOverTimer->setSingleShot(true);
    handOverTimer->setTimerType(Qt::PreciseTimer);
    // Together with the 500 ms show timer, the window hands over 3.5 seconds after begin.
    handOverTimer->setInterval(3000);
    connect(handOverTimer, &QTimer::timeout, this, &Splash::handOver);
}

void Splash::setIntervals(int showMs, int handOverMs)
{
    // The new intervals only count from the next start(), so they must be set before begin.
    showTimer->setInterval(showMs);
    handOverTimer->setInterval(handOverMs);
}

void Splash::begin()
{
    // With no primary screen, the window stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreOn(this, screen->geometry());
    showTimer->start();
    show();
}

void Splash::shown()
{
    // Chained to the first timer, so the hand-over wait counts from the end of the first one.
    handOverTimer->start();
}

void Splash::handOver()
{
    // `done` runs while the splash is still visible, so the main window can appear before the
    // splash goes.
    if (done)
        done();
    hide();
}

void Splash::closeEvent(QCloseEvent* event)
{
    // Both timers are stopped so that a close during either wait never goes on to run `done`.
    showTimer->stop();
    handOverTimer->stop();
    event->accept();
    // The program stays open when its last window closes, so whoever connects here decides to end
    // the run.
    emit closedByUser();
}
