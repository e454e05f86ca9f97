#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include <functional>

#include <algorithm>
#include <cmath>

#include "Access.h"
#include "AnimatedGif.h"
#include "ChancesPanel.h"
#include "PlayerColours.h"
#include "ComputerPlayers.h"
#include "Disc.h"
#include "GameJournal.h"
#include "HelpWindow.h"
#include "Language.h"
#include "Look.h"
#include "MosquittoTransport.h"
#include "MoveLog.h"
#include "NetworkDialog.h"
#include "Secrets.h"
#include "Session.h"
#include "OptionsMenu.h"
#include "Picture.h"
#include "Scorekeeper.h"
#include "SettingsDialog.h"
#include "SoundEffects.h"
#include "TracePort.h"
#include "Twips.h"
#include "UserOptions.h"
#include "WinnerBox.h"

using climbfall::Focus;
using climbfall::maxPlayers;
using climbfall::Scene;

namespace {

// The picture box that holds the board and every game control.
class BoardBox : public QWidget {
public:
    BoardBox(const QString& imagesFolder, QWidget* parent) : QWidget(parent), imagesFolder(imagesFolder)
    {
        setObjectName(QStringLiteral("Background"));
        setFocusPolicy(Qt::ClickFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), windowGrey);
        const qreal ratio = devicePixelRatioF();
        if (ratio != loadedRatio) {
            loadedRatio = ratio;
            board = QPixmap();
            // The board of the language in use, its words painted in; the
            // English board when there is none.
            const QString language = CurrentLanguage();
            QStringList names{QStringLiteral("Board")};
            if (language != QLatin1String("en"))
                names.prepend(QStringLiteral("Board_") + language);
            for (const QString& name : names) {
                if (ratio > 1) {
                    board = LoadPicture(imagesFolder + name + QStringLiteral("@2x.png"));
                    board.setDevicePixelRatio(2);
                }
                if (board.isNull())
                    board = LoadPicture(imagesFolder + name + QStringLiteral(".png"));
                if (!board.isNull())
                    break;
            }
        }
        painter.drawPixmap(0, 0, board);
    }

private:
    QString imagesFolder;
    QPixmap board;
    qreal loadedRatio = 0;
};

QPushButton* button(const QString& caption, const char* name, QRect geometry, bool cyan, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(verdana(14.25));
    // Enter presses the button that has the focus, as Space does.
    b->setAutoDefault(true);
    if (cyan)
        makeCyan(b);
    return b;
}

SettingsDialogHandle defaultOptions(std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent)
{
    auto* dialog = new SettingsDialog(std::move(apply), parent);
    return {dialog, [dialog](const climbfall::GameSetup& inForce) { dialog->showSettings(inForce); },
            [dialog] { return dialog->namedSlotCount(); }};
}

}  // namespace

MainWindow::MainWindow(const Folders& folders, std::function<void()> writeSettingsFile, SettingsDialogFactory makeOptions,
               RealTimeDriver::Clock clock, climbfall::RandomSource* dice, QWidget* parent)
    : QMainWindow(parent),
      endProgram([] { QCoreApplication::exit(0); }),
      gameDice(dice),
      traceSession(climbfall::trace::openTraceFromEnvironment(static_cast<GamePort&>(*this))),
      game(traceSession ? traceSession->port() : static_cast<GamePort&>(*this), diceTap),
      folders(folders),
      writeSettingsFile(std::move(writeSettingsFile)),
      choices(std::make_unique<UserOptions>())
{
    makeTransport = [](const climbfall::net::BrokerAddress& broker) -> std::unique_ptr<climbfall::net::Transport> {
        return std::make_unique<climbfall::net::MosquittoTransport>(broker);
    };
    setObjectName(QStringLiteral("Snakes"));
    setWindowTitle(QStringLiteral("Climbfall"));
    // Dice that a journal can play on with after a resume: for tests, and to
    // play a game again the same way.
    if (bool seeded = false; !dice && qEnvironmentVariableIsSet("CLIMBFALL_DICE_SEED")) {
        const quint64 seed = qEnvironmentVariable("CLIMBFALL_DICE_SEED").toULongLong(&seeded);
        if (seeded)
            gameDice.useSeed(seed);
    }

    soundEffects = new SoundEffects(folders.soundsFolder, this);

    buildMenu();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The grey is the window's client area's; the menu keeps the system's look.
    setFixedColours(client, windowGrey);
    setCentralWidget(client);
    background = new BoardBox(folders.imagesFolder, client);
    background->setGeometry(0, 0, twips::px(18000), twips::px(13155));
    buildPanel();
    keeper = new Scorekeeper(background, this, *choices);
    buildOptionsMenu();
    accessibility = new Access(background, game, *choices, this);
    accessibility->addOptions(optionsMenu);
    // Last, the help on everything above, in the help window; the Help menu
    // keeps its two pages.
    optionsMenu->addSeparator();
    QAction* guide = optionsMenu->addAction(tr("Help on the options, network play and keys"));
    guide->setObjectName(QStringLiteral("mnuGuide"));
    connect(guide, &QAction::triggered, this, [this] { help->showPage(HelpWindow::guidePage); });
    shareSidePanel();

    firstSettingsTimer = new QTimer(this);
    firstSettingsTimer->setObjectName(QStringLiteral("Timer1"));
    firstSettingsTimer->setSingleShot(true);
    firstSettingsTimer->setTimerType(Qt::PreciseTimer);
    firstSettingsTimer->setInterval(20);
    connect(firstSettingsTimer, &QTimer::timeout, this, &MainWindow::openFirstSettings);

    winnerBox = new WinnerBox([this] {
        realTime->input([this] {
            gameStopping();
            game.closeWinnerBox();
        });
    }, this);

    options = (makeOptions ? makeOptions : defaultOptions)(
        [this](const climbfall::GameSetup& chosen) { applySettings(chosen); }, this);
    connect(options.dialog, &QDialog::finished, this, &MainWindow::settingsClosed);
    // The dialog switches "Start" on and off while names are typed.
    connect(options.dialog, SIGNAL(startEnabledChanged(bool)), this, SLOT(allowStart(bool)));
    if (auto* dialog = qobject_cast<SettingsDialog*>(options.dialog)) {
        dialog->playedByComputer = [this](int colour) { return choices->playedByComputer(colour); };
        dialog->setRememberedNames(choices->rememberedNames());
        connect(dialog, &SettingsDialog::namesApplied, this, [this, dialog](const QStringList& names) {
            choices->rememberNames(names);
            dialog->setRememberedNames(choices->rememberedNames());
        });
    }
    help = new HelpWindow(this);
    accessibility->nameWindows(options.dialog, help, winnerBox);

    wallClock = clock ? clock : RealTimeDriver::Clock(ProgramClock);
    realTime = new RealTimeDriver(game.scheduler(), wallClock, [this] { render(); }, this);
    computer = std::make_unique<ComputerPlayers>(
        game, ComputerPlayers::Hooks{[this](int colour) { return computerPlays(colour); },
                                     [this] { return winnerBox->isVisible(); },
                                     [this] {
                                         // A demonstration closes the box and starts the next game itself.
                                         winnerBox->hide();
                                         gameStopping();
                                         gameStarting();
                                     }});
    connect(optionsMenu, &OptionsMenu::speedChosen, this, &MainWindow::setPace);
    connect(optionsMenu, &OptionsMenu::seatsChosen, this,
            [this] { realTime->input([this] { computer->seatsChanged(); }); });
    setPace(choices->speed());
    buildWatching();

    // Load: the outer size, then centred on the screen.
    fittedSize = twips::size(18000, 13155);
    resize(fittedSize);
    placeOnScreen();
    render();
}

MainWindow::~MainWindow()
{
    network.reset();
    delete realTime;  // before the game it drives
    realTime = nullptr;
}

void MainWindow::setPace(int speed)
{
    realTime->setSpeed(speed);
    for (AnimatedGif* die : rollingDice)
        die->setSpeed(speed);
}

void MainWindow::buildMenu()
{
    QAction* exit = menuBar()->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &MainWindow::leaveTheProgram);

    settingsAction = menuBar()->addAction(tr("Settings"));
    settingsAction->setObjectName(QStringLiteral("mnuOptions"));
    connect(settingsAction, &QAction::triggered, this, [this] {
        if (game.scene().settingsEnabled)
            options.showSettings(setupInForce());
    });

    optionsMenu = new OptionsMenu(*choices, this);
    optionsMenu->addLanguages(AvailableLanguages());
    menuBar()->addMenu(optionsMenu);

    QMenu* mnuHelp = menuBar()->addMenu(tr("Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* helpPage = mnuHelp->addAction(QStringLiteral("Climbfall"));
    helpPage->setObjectName(QStringLiteral("mnuSnakesHelp"));
    helpPage->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpPage, &QAction::triggered, this, [this] { help->showPage(1); });
    QAction* about = mnuHelp->addAction(tr("About this app"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { help->showPage(2); });
}

namespace {

// Tells whenever one of the watched events reaches a watched object.
class EventWatch : public QObject {
public:
    EventWatch(std::initializer_list<std::pair<QObject*, QEvent::Type>> watched, std::function<void()> changed,
               QObject* parent)
        : QObject(parent), watched(watched), changed(std::move(changed))
    {
        for (const auto& [object, type] : this->watched)
            object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        for (const auto& [o, type] : watched)
            if (o == object && type == event->type()) {
                changed();
                break;
            }
        return false;
    }

private:
    std::vector<std::pair<QObject*, QEvent::Type>> watched;
    std::function<void()> changed;
};

}  // namespace

// The chances and the move log share the space below the dice, as far down
// as the window shows it: while the chances show, the log moves down beneath
// them. They are placed again whenever that space or the chances' rows change.
void MainWindow::shareSidePanel()
{
    QWidget* chances = keeper->chancesPanel();
    new EventWatch({{chances, QEvent::Show},
                    {chances, QEvent::Hide},
                    {chances, QEvent::LayoutRequest},
                    {background, QEvent::Move},
                    {background, QEvent::Resize},
                    {centralWidget(), QEvent::Resize}},
                   [this] { placeSidePanels(); }, this);
    placeSidePanels();
}

void MainWindow::placeSidePanels()
{
    QWidget* chances = keeper->chancesPanel();
    QWidget* log = accessibility->moveLog();
    // The lowest row of Background's pixels that the window shows, less a margin.
    const int shownBottom = std::min(background->height(), centralWidget()->height() - background->y());
    const int bottom = std::min(twips::px(12960), shownBottom - twips::px(60));
    int top = twips::px(9480);
    if (chances->isVisibleTo(chances->parentWidget())) {
        const QRect slot = twips::rect(12960, 9420, 4815, 2100);
        const int height = std::clamp(chances->sizeHint().height(), 0, std::min(slot.height(), bottom - slot.top()));
        chances->setGeometry(QRect(slot.topLeft(), QSize(slot.width(), height)));
        top = chances->geometry().bottom() + 1 + twips::px(60);
    }
    log->setGeometry(QRect(twips::px(13080), top, twips::px(4560), std::max(0, bottom - top)));
}

// The chances and the history join the "Options" menu, below its own choices.
void MainWindow::buildOptionsMenu()
{
    QAction* play = optionsMenu->addAction(tr("Play over the network…"));
    play->setObjectName(QStringLiteral("mnuNetwork"));
    connect(play, &QAction::triggered, this, &MainWindow::openNetworkDialog);
    leaveNetworkAction = optionsMenu->addAction(tr("Leave the network game"));
    leaveNetworkAction->setObjectName(QStringLiteral("mnuNetworkLeave"));
    leaveNetworkAction->setVisible(false);
    connect(leaveNetworkAction, &QAction::triggered, this, &MainWindow::leaveNetworkGame);
    saveGameAction = optionsMenu->addAction(tr("Save the game as…"));
    saveGameAction->setObjectName(QStringLiteral("mnuSaveGame"));
    connect(saveGameAction, &QAction::triggered, this, &MainWindow::chooseSaveFile);
    connect(optionsMenu, &QMenu::aboutToShow, this, [this] { saveGameAction->setEnabled(!gameToSave().isEmpty()); });
    optionsMenu->addSeparator();
    keeper->addActions(optionsMenu);
    keeper->playedByComputer = [this](int colour) { return choices->playedByComputer(colour); };
}

void MainWindow::buildPanel()
{
    turnBanner = new QWidget(background);
    turnBanner->setObjectName(QStringLiteral("PlayerFrame"));
    turnBanner->setGeometry(twips::rect(12960, 5400, 4815, 540));
    turnBanner->hide();
    for (int i = 1; i <= maxPlayers; ++i) {
        turnDiscs[i] = new Disc(turnBanner);
        turnDiscs[i]->setObjectName(QStringLiteral("Shape_%1").arg(i));
        turnDiscs[i]->setGeometry(twips::rect(0, 0, 495, 495));
        turnDiscs[i]->hide();
    }
    turnLabel = new QLabel(tr("Player's turn"), turnBanner);
    turnLabel->setObjectName(QStringLiteral("Label3"));
    turnLabel->setFont(verdana(14.25));
    turnLabel->setTextFormat(Qt::PlainText);  // a name is shown as typed, never read as markup
    turnLabel->move(twips::point(615, 60));
    turnLabel->adjustSize();

    stopButton = button(tr("Stop"), "Command2", twips::rect(14760, 1680, 1680, 615), true, background);
    stopButton->hide();
    startButton = button(tr("Start"), "Command1", twips::rect(14760, 4320, 1680, 615), true, background);
    throwButton = button(tr("Throw the dice"), "ComDice", twips::rect(14280, 7080, 2775, 615), false, background);
    throwButton->setEnabled(false);
    connect(startButton, &QPushButton::clicked, this, [this] {
        realTime->input([this] {
            gameStarting();
            game.start();
            if (network)
                network->started();
        });
    });
    connect(stopButton, &QPushButton::clicked, this, [this] {
        realTime->input([this] {
            gameStopping();
            game.stop();
            if (network)
                network->stopped();
        });
    });
    connect(throwButton, &QPushButton::clicked, this, [this] {
        // A joined program's press goes to the host, which alone makes it count.
        if (network && !network->hosting()) {
            network->pressThrow();
            throwButton->setEnabled(false);
            return;
        }
        realTime->input([this] { game.throwDice(); });
    });
    // The desktop's key for a new game; it does what "Start" does, when it may.
    auto* startKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(startKey, &QShortcut::activated, this, [this] {
        if (startButton->isEnabled() && startButton->isVisible())
            startButton->click();
    });

    // As the board: the sharper picture on screens that can show it.
    QPixmap resting;
    if (devicePixelRatioF() > 1)
        resting = LoadPicture(folders.imagesFolder + QStringLiteral("DiceStop@2x.png"));
    if (!resting.isNull())
        resting.setDevicePixelRatio(2);
    else
        resting = LoadPicture(folders.imagesFolder + QStringLiteral("DiceStop.png"));
    const float diceLeft[] = {game.scene().dice[0].left, game.scene().dice[1].left};
    for (int d = 0; d < 2; ++d) {
        restingDice[d] = new QLabel(background);
        restingDice[d]->setObjectName(QStringLiteral("DiceStop_%1").arg(d));
        restingDice[d]->setPixmap(resting);
        restingDice[d]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        restingDice[d]->setGeometry(twips::rect(diceLeft[d], 8160, 1125, 1125));
        restingDice[d]->hide();
        rollingDice[d] = new AnimatedGif(background);
        rollingDice[d]->setObjectName(QStringLiteral("DiceRoll_%1").arg(d));
        rollingDice[d]->setGeometry(twips::rect(diceLeft[d], 8160, 1125, 1125));
        rollingDice[d]->hide();
    }

    for (int i = 1; i <= maxPlayers; ++i) {
        tokens[i] = new Disc(background);
        tokens[i]->setObjectName(QStringLiteral("Token_%1").arg(i));
        tokens[i]->resize(twips::size(495, 495));
        tokens[i]->hide();
    }
    // Created after the tokens, so an icon lies over the discs it marks.
    for (int i = 1; i <= maxPlayers; ++i) {
        sharedSquareIcons[i] = new QLabel(background);
        sharedSquareIcons[i]->setObjectName(QStringLiteral("TwoTokens_%1").arg(i));
        sharedSquareIcons[i]->resize(twips::size(480, 480));
        sharedSquareIcons[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        sharedSquareIcons[i]->hide();
    }
}

void MainWindow::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // In twips and in floating point; a small screen leaves the window
    // reaching past its edges.
    const QSize screenSize = screen->geometry().size();
    const double left = (twips::fromPx(screenSize.width()) - 18000) / 2;
    const double top = (twips::fromPx(screenSize.height()) - 13155) / 2;
    move(screen->geometry().topLeft() + twips::point(left, top));
}

void MainWindow::placeBackground()
{
    // Half the outer size in twips, a half rounding to the even neighbour.
    const QSize outer = frameGeometry().size();
    const double w = std::nearbyint(twips::fromPx(outer.width()) / 2);
    const double h = std::nearbyint(twips::fromPx(outer.height()) / 2);
    QPoint at = twips::point(w - 9000, h - 6570);
    // The outer height counts the title bar and the menu, which take room
    // above the board only: a window taller than loaded moves the board on
    // to the middle of what it shows under the menu, as far as it grew.
    const int grown = outer.height() - twips::px(13155);
    if (grown > 0) {
        const int middle = (centralWidget()->height() - twips::px(climbfall::board::pictureHeight)) / 2;
        at.ry() += std::clamp(middle - at.y(), -grown, grown);
    }
    background->move(at);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!placed) {
        placed = true;
        fitOuterSize();
        // Some window managers tell the frame's size only a little later.
        QTimer::singleShot(200, this, &MainWindow::fitOuterSize);
    }
    placeBackground();
}

void MainWindow::fitOuterSize()
{
    // The outer size counts the window system's frame, known only once the
    // window is shown. A window the user has resized meanwhile is left alone.
    const QSize target = twips::size(18000, 13155);
    if (size() != fittedSize || frameGeometry().size() == target) {
        keepRoomForControls();
        return;
    }
    fittedSize = target - (frameGeometry().size() - size());
    keepRoomForControls();
    resize(fittedSize);
    placeOnScreen();
}

// The least size at which the window shows every control: its loaded size,
// and wider while a player's name takes the turn banner past its place in
// the panel (the banner keeps its size of type and its place in the middle
// of the panel, so the window makes room for it). Never more than the
// screen holds.
void MainWindow::keepRoomForControls()
{
    if (!placed)
        return;  // the frame is not known yet
    const QSize frame = frameGeometry().size() - size();
    const int captionRight = widestBanner() + twips::px(120);  // and a little room after it
    const int boxWidth = std::max(twips::px(18000), captionRight);
    if (background->width() != boxWidth)
        background->resize(boxWidth, background->height());

    // Where the board's box goes in a window of the outer width (see placeBackground).
    const auto boxLeft = [](int outerWidth) {
        return twips::px(std::nearbyint(twips::fromPx(outerWidth) / 2) - 9000);
    };
    int outerWidth = twips::px(18000);
    while (boxLeft(outerWidth) + captionRight > outerWidth - frame.width())
        ++outerWidth;
    QSize least = QSize(outerWidth, twips::px(13155)) - frame;
    const QScreen* screen = this->screen();
    if (screen)
        least = least.boundedTo(screen->availableGeometry().size() - frame);
    if (least == minimumSize())
        return;
    setMinimumSize(least);
    // A window that grew past the screen's edge comes back onto it.
    if (screen) {
        const QRect room = screen->availableGeometry();
        const int over = std::min(frameGeometry().right() - room.right(), frameGeometry().left() - room.left());
        if (over > 0)
            move(pos() - QPoint(over, 0));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeBackground();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    leaveTheProgram();
}

// However the program is left, a game in play is kept as a Stop keeps it.
void MainWindow::leaveTheProgram()
{
    // Its journal stays for the next start, which offers to resume it.
    const bool resumable = journal && !replaying && journal->active();
    keeper->programEnding(resumable ? journal->gameSoFar() : QByteArray());
    endProgram();
}

void MainWindow::armFirstSettings()
{
    firstSettingsTimer->start();
}

void MainWindow::openFirstSettings()
{
    firstSettingsTimer->stop();
    realTime->input([this] { game.forgetPlayers(); });
    options.showSettings(setupInForce());
}

climbfall::GameSetup MainWindow::setupInForce() const
{
    climbfall::GameSetup setup{.rules = game.rules()};
    for (int i = 1; i <= game.players(); ++i)
        setup.players.push_back({game.nameOf(i), game.colourOf(i)});
    return setup;
}

void MainWindow::applySettings(const climbfall::GameSetup& chosen)
{
    realTime->input([this, &chosen] {
        game.setPlayers(chosen.players);
        game.setRules(chosen.rules);
    });
    if (writeSettingsFile)
        writeSettingsFile();
}

void MainWindow::setRules(const climbfall::Rules& rules)
{
    realTime->input([this, &rules] { game.setRules(rules); });
}

void MainWindow::allowStart(bool enough)
{
    realTime->input([this, enough] { game.allowStart(enough); });
}

void MainWindow::settingsClosed(int result)
{
    realTime->input([this, result] {
        // Cancel applies nothing, so "Start" follows the players in force,
        // not the names that were typed and then thrown away.
        game.settingsClosed(result == QDialog::Rejected ? game.players() >= 2 : options.namedSlotCount() >= 2);
    });
    // The redraw moves the focus only when the scene asks for it anew, and
    // the scene may have asked for "Start" before the dialog opened.
    if (game.scene().startEnabled)
        startButton->setFocus();
}

const QPixmap& MainWindow::iconPicture(int colourIndex)
{
    // Loaded once a run; a picture missing or unreadable leaves its icon empty.
    const int index = std::clamp(colourIndex, 1, maxPlayers);
    auto& picture = iconPictures[index];
    if (!picture) {
        // The file may hold the picture at more than one size: on a screen
        // of two device pixels per pixel the one twice as large is drawn.
        const QSize size = twips::size(480, 480);
        const qreal ratio = devicePixelRatioF() > 1 ? 2 : 1;
        QPixmap loaded = QPixmap::fromImage(LoadPictureNearest(
            folders.imagesFolder + QStringLiteral("TwoTokens%1.ico").arg(index), qRound(size.width() * ratio)));
        if (!loaded.isNull() && loaded.size() != size * ratio)
            loaded = loaded.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        loaded.setDevicePixelRatio(ratio);
        picture = loaded;
    }
    return *picture;
}

// ---------------------------------------------------------------- GamePort

void MainWindow::playSound(std::string_view file)
{
    if (replaying)
        return;
    soundEffects->PlaySoundEffect(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
}

void MainWindow::rollDie(int die, int face)
{
    if (die < 0 || die > 1 || replaying)
        return;
    rollingDice[die]->LoadAnimatedGIF_File(folders.imagesFolder + QStringLiteral("Dice%1.gif").arg(face));
}

void MainWindow::showWinner(const std::string& caption)
{
    // The engine's caption is English; the box says it in the player's language.
    winnerBox->showWinner(caption.empty() ? QString() : WinnerCaption(QString::fromStdString(game.scene().winnerName)));
    computer->winnerShown();
}

void MainWindow::event(const climbfall::GameEvent& e)
{
    journalObserve(e);  // first: a finished game's record goes into the history with it
    keeper->observe(e);
    accessibility->observe(e);
    if (network)
        network->observe(e);
    if (e.type == climbfall::GameEvent::Type::Turn)
        computer->turnBegan();
}

// ---------------------------------------------------------------- the view

void MainWindow::render()
{
    const Scene* was = shown ? &*shown : nullptr;
    renderBoard(was);
    renderDice(was);
    renderTurnBanner(was);
    renderButtons(was);
    shown = game.scene();
    if (accessibility)
        accessibility->describe();
}

namespace {

// Moves, colours and shows a token or an icon as the scene has it, touching
// only what changed since `was` (everything when there is none).
template <typename Piece, typename Colour>
void showPiece(QWidget* widget, const Piece& now, const Piece* was, Colour colour)
{
    if (!was || was->left != now.left || was->top != now.top)
        widget->move(twips::point(now.left, now.top));
    if (!was || was->colourIndex != now.colourIndex)
        colour(now.colourIndex);
    if (!was || was->visible != now.visible)
        widget->setVisible(now.visible);
}

}  // namespace

void MainWindow::renderBoard(const Scene* was)
{
    const Scene& scene = game.scene();
    for (int i = 1; i <= maxPlayers; ++i) {
        showPiece(tokens[i], scene.tokens[i], was ? &was->tokens[i] : nullptr,
                  [&](int colour) { tokens[i]->setFillColor(playerColour(colour)); });
        showPiece(sharedSquareIcons[i], scene.icons[i], was ? &was->icons[i] : nullptr,
                  [&](int colour) { sharedSquareIcons[i]->setPixmap(iconPicture(colour)); });
    }
}

void MainWindow::renderDice(const Scene* was)
{
    for (int d = 0; d < 2; ++d) {
        const auto& die = game.scene().dice[d];
        if (!was || was->dice[d].left != die.left) {
            const QPoint at = twips::point(die.left, 8160);
            restingDice[d]->move(at);
            rollingDice[d]->move(at);
        }
        if (!was || was->dice[d].resting != die.resting)
            restingDice[d]->setVisible(die.resting);
        if (!was || was->dice[d].rolling != die.rolling)
            rollingDice[d]->setVisible(die.rolling);
    }
}

void MainWindow::renderTurnBanner(const Scene* was)
{
    const auto& banner = game.scene().banner;
    for (int i = 1; i <= maxPlayers; ++i) {
        if (!was || was->banner.shapeColourIndex[i] != banner.shapeColourIndex[i])
            turnDiscs[i]->setFillColor(playerColour(banner.shapeColourIndex[i]));
        if (!was || was->banner.shapeVisible[i] != banner.shapeVisible[i])
            turnDiscs[i]->setVisible(banner.shapeVisible[i]);
    }
    QString caption = banner.caption.empty() ? QString() : TurnCaption(QString::fromStdString(banner.name));
    if (computer && computer->computerToPlay() && !caption.isEmpty())
        caption += tr(" (computer)");
    else if (network && network->playedElsewhere(game.turn()) && !caption.isEmpty())
        caption += tr(" (online)");
    if ((!was || caption != bannerText) && !caption.isEmpty()) {
        bannerText = caption;
        // Disc and name together, centred in the panel right of the board:
        // the label keeps its size of type and takes the caption's width, so
        // a long name moves the banner left, over the board if need be, and
        // the banner widens to hold it.
        turnLabel->setText(caption);
        turnLabel->adjustSize();
        turnBanner->setGeometry(bannerRect(turnLabel->width()));
        keepRoomForControls();
    }
    if (!was || was->banner.visible != banner.visible)
        turnBanner->setVisible(banner.visible);
}

QRect MainWindow::bannerRect(int labelWidth) const
{
    const double width = twips::fromPx(labelWidth);
    const double left = climbfall::board::pictureWidth + (4815 - width - 630) / 2.0;
    return QRect(twips::point(left, 5400), twips::size(std::max(4815.0, 615 + width), 540));
}

// Where the widest caption the players in force can be shown ends, in
// Background's pixels: each name in its caption, with what the banner adds
// for a seat played by the computer or on another computer. (The banner's
// grey box may reach further; only the disc and the words must show.)
int MainWindow::widestBanner()
{
    QLabel probe;
    probe.setFont(turnLabel->font());
    probe.setTextFormat(Qt::PlainText);
    int right = 0;
    for (int p = 1; p <= game.players(); ++p) {
        QString caption = TurnCaption(QString::fromStdString(game.nameOf(p)));
        if (computerPlays(game.colourOf(p)))
            caption += tr(" (computer)");
        else if (network && network->playedElsewhere(p))
            caption += tr(" (online)");
        probe.setText(caption);
        probe.adjustSize();
        right = std::max(right, bannerRect(probe.width()).left() + turnLabel->x() + probe.width());
    }
    return right;
}

void MainWindow::renderButtons(const Scene* was)
{
    const Scene& scene = game.scene();
    if (watching()) {
        // The record makes every input; the buttons are the watcher's to leave alone.
        startButton->setEnabled(false);
        stopButton->setVisible(scene.stopVisible);
        stopButton->setEnabled(false);
        throwButton->setEnabled(false);
        settingsAction->setEnabled(false);
    } else if (network) {
        // Only the host starts, stops and throws for seats played elsewhere;
        // the rules stay those the game was announced with.
        const bool joined = !network->hosting();
        startButton->setEnabled(scene.startEnabled && !joined && network->mayStart());
        stopButton->setVisible(scene.stopVisible);
        stopButton->setEnabled(!joined);
        throwButton->setEnabled(scene.comDiceEnabled && network->mayThrowHere(game.turn()));
        settingsAction->setEnabled(false);
    } else {
        if (!was || was->startEnabled != scene.startEnabled)
            startButton->setEnabled(scene.startEnabled);
        if (!was || was->stopVisible != scene.stopVisible)
            stopButton->setVisible(scene.stopVisible);
        if (!was || was->comDiceEnabled != scene.comDiceEnabled)
            throwButton->setEnabled(scene.comDiceEnabled);
        if (!was || was->settingsEnabled != scene.settingsEnabled)
            settingsAction->setEnabled(scene.settingsEnabled);
    }

    // Focus moves only when the game asks for it anew.
    if (was && was->focus != scene.focus) {
        switch (scene.focus) {
        case Focus::Start: startButton->setFocus(); break;
        case Focus::ComDice: throwButton->setFocus(); break;
        case Focus::Background: background->setFocus(); break;
        case Focus::None: break;
        }
    }
}

// ---------------------------------------------------------------- network play

bool MainWindow::computerPlays(int colourIndex) const
{
    if (replaying || watching())
        return false;  // the record says when every throw came
    if (!network)
        return choices->playedByComputer(colourIndex);
    // A joined program plays no seat of its own accord: the host's inputs do.
    if (!network->hosting() || !network->connected())
        return false;
    for (int p = 1; p <= game.players(); ++p) {
        if (game.colourOf(p) != colourIndex)
            continue;
        if (network->takenOver(p))
            return true;
        if (network->playedElsewhere(p))
            return false;
    }
    return choices->playedByComputer(colourIndex);
}

void MainWindow::openNetworkDialog()
{
    if (network) {
        showGameCode(network->code());
        return;
    }
    auto* dialog = new NetworkDialog(choices->network(), game.players(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        NetworkDialog::Choice choice = dialog->choice();
        choices->setNetwork(choice.broker);
        climbfall::net::BrokerAddress broker{.host = choice.broker.host.toStdString(),
                                             .port = choice.broker.port,
                                             .tls = choice.broker.tls,
                                             .username = choice.broker.user.toStdString(),
                                             .password = choice.password.toStdString()};
        choice.password.fill(QChar(u'\0'));
        try {
            if (choice.host) {
                if (game.players() < 2) {
                    QMessageBox::warning(this, tr("Play over the network"), tr("Choose the players first."));
                    return;
                }
                showGameCode(hostNetworkGame(broker, choice.remoteSeats, choice.broker.silenceSeconds));
            } else {
                findSeatToJoin(broker, choice.code);
            }
        } catch (const std::exception&) {
            QMessageBox::warning(this, tr("Play over the network"), tr("The broker cannot be reached."));
        }
        std::fill(broker.password.begin(), broker.password.end(), '\0');
    });
    dialog->open();
}

// In a box whose text can be selected and copied, to hand on to the others.
void MainWindow::showGameCode(const QString& code)
{
    auto* box = new GameCodeBox(code, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The game is looked up by its code first, and the player picks one of its
// open seats by name and colour; that seat is then claimed.
void MainWindow::findSeatToJoin(const climbfall::net::BrokerAddress& broker, const QString& code)
{
    const std::string normalised = climbfall::net::normalisedGameCode(code.toStdString());
    // The password lives as long as the search and the choice, and is wiped after.
    auto address = std::shared_ptr<climbfall::net::BrokerAddress>(
        new climbfall::net::BrokerAddress(broker), [](climbfall::net::BrokerAddress* a) {
            std::fill(a->password.begin(), a->password.end(), '\0');
            delete a;
        });
    auto* lookup = new GameLookup(makeTransport(broker), normalised, choices->network().topicRoot.toStdString(), this);
    auto* waiting = new QMessageBox(QMessageBox::NoIcon, tr("Play over the network"), tr("Looking for the game…"),
                                    QMessageBox::Cancel, this);
    waiting->setObjectName(QStringLiteral("NetLookup"));
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    connect(waiting, &QDialog::finished, lookup, &QObject::deleteLater);
    connect(lookup, &GameLookup::failed, this, [this, waiting](const QString& why) {
        waiting->close();
        tellNetworkTrouble(why);
    });
    connect(lookup, &GameLookup::found, this,
            [this, waiting, address, code](const climbfall::net::GameSetup& setup, const std::vector<int>& open) {
                waiting->close();
                QList<SeatChoiceDialog::Seat> seats;
                for (int seat : open)
                    if (seat >= 1 && seat <= static_cast<int>(setup.names.size()))
                        seats.append({seat, QString::fromStdString(setup.names[seat - 1]),
                                      seat <= static_cast<int>(setup.colours.size()) ? setup.colours[seat - 1] : seat});
                if (seats.isEmpty()) {
                    tellNetworkTrouble(tr("Every seat of this game is taken."));
                    return;
                }
                auto* choose = new SeatChoiceDialog(seats, this);
                choose->setAttribute(Qt::WA_DeleteOnClose);
                connect(choose, &QDialog::accepted, this, [this, choose, address, code] {
                    try {
                        joinNetworkGame(*address, code, choose->seat());
                    } catch (const std::exception&) {
                        tellNetworkTrouble(tr("The broker cannot be reached."));
                    }
                });
                choose->open();
            });
    waiting->open();
}

void MainWindow::tellNetworkTrouble(const QString& why)
{
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Play over the network"), why, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("NetProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Who plays a seat changed: said in the status line and as the game's own
// sentences are (the screen reader, the move log, the spoken commentary).
void MainWindow::tellSeatNews(const QString& sentence)
{
    statusBar()->showMessage(sentence);
    accessibility->announce(sentence);
}

NetworkPlay::Parts MainWindow::networkParts()
{
    return {game, *realTime, diceTap, wallClock};
}

QString MainWindow::hostNetworkGame(const climbfall::net::BrokerAddress& broker, std::vector<int> remoteSeats,
                                    int silenceSeconds)
{
    climbfall::net::GameSetup setup{.names = {}, .rules = game.rules()};
    for (int p = 1; p <= game.players(); ++p) {
        setup.names.push_back(climbfall::net::cleanName(game.nameOf(p)));
        setup.colours.push_back(game.colourOf(p));
    }
    std::erase_if(remoteSeats, [this](int seat) { return seat < 1 || seat > game.players(); });
    startNetwork(std::make_unique<NetworkPlay>(networkParts(), makeTransport(broker), std::move(setup),
                                               std::move(remoteSeats), silenceSeconds * 1000LL,
                                               choices->network().topicRoot.toStdString()));
    return network->code();
}

void MainWindow::joinNetworkGame(const climbfall::net::BrokerAddress& broker, const QString& code, int seat)
{
    startNetwork(std::make_unique<NetworkPlay>(networkParts(), makeTransport(broker),
                                               climbfall::net::normalisedGameCode(code.toStdString()), seat,
                                               choices->network().topicRoot.toStdString()));
}

void MainWindow::startNetwork(std::unique_ptr<NetworkPlay> play)
{
    if (journal)
        journal->abandon();  // a game over the network is not journaled
    network = std::move(play);
    connect(network.get(), &NetworkPlay::changed, this, &MainWindow::networkChanged);
    connect(network.get(), &NetworkPlay::startArriving, this, [this] { winnerBox->hide(); });
    connect(network.get(), &NetworkPlay::paceChanged, this, &MainWindow::setPace);
    // Queued: the game stops and the network goes, after the poll that found it.
    connect(network.get(), &NetworkPlay::hostCheated, this, &MainWindow::hostCheated, Qt::QueuedConnection);
    connect(network.get(), &NetworkPlay::hostEnded, this, &MainWindow::hostEnded, Qt::QueuedConnection);
    connect(network.get(), &NetworkPlay::hostGoneChanged, this, &MainWindow::hostGoneChanged);
    connect(network.get(), &NetworkPlay::told, this, &MainWindow::tellSeatNews);
    connect(network.get(), &NetworkPlay::joined, this, [this](const QString& seat) {
        auto* box = new QMessageBox(QMessageBox::Information, tr("Play over the network"),
                                    tr("You have joined the game as %1.").arg(seat), QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("NetJoinedBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);  // the game goes on behind it
        box->show();
        keepRoomForControls();
    });
    statusBar()->setObjectName(QStringLiteral("NetStatus"));
    statusBar()->showMessage(network->hosting() ? tr("Waiting for the other players to join…")
                                                : tr("Joining the game…"));
    optionsMenu->setSpeedChoosable(network->hosting());
    // Until the host's pace is heard: a screen behind the host catches up
    // with the next input, one ahead of it would play that input late.
    if (!network->hosting())
        setPace(1);
    leaveNetworkAction->setVisible(true);
    render();
}

void MainWindow::leaveNetworkGame()
{
    network.reset();
    brokerLost = false;
    if (networkTrouble)
        networkTrouble->hide();
    if (hostGoneBox)
        hostGoneBox->hide();
    setStatusBar(nullptr);  // the status line is network play's alone
    leaveNetworkAction->setVisible(false);
    // A joined screen ran at the host's pace; its own comes back.
    setPace(choices->speed());
    optionsMenu->setSpeedChoosable(true);
    shown.reset();  // every control is drawn anew, as without the network
    render();
}

void MainWindow::hostCheated()
{
    endJoinedGame(tr("The host's dice do not match the game's shared seed."), QStringLiteral("NetCheat"));
}

void MainWindow::hostEnded()
{
    endJoinedGame(tr("The host has ended the network game."), QStringLiteral("NetEnded"));
}

// Nothing more comes from the host: a game still running here stops where it is.
void MainWindow::endJoinedGame(const QString& why, const QString& boxName)
{
    realTime->input([this] {
        if (!game.gameRunning())
            return;
        keeper->gameStopped();
        game.stop();
    });
    leaveNetworkGame();
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Play over the network"), why, QMessageBox::Ok, this);
    box->setObjectName(boxName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Told by the broker the moment the host's connection ends without a word;
// the game waits, as for a lost broker, and goes on if the host comes back.
void MainWindow::hostGoneChanged(bool gone)
{
    const QString sentence = gone ? tr("The host's program has gone. The game waits for it to come back.")
                                  : tr("The host is back.");
    if (!hostGoneBox) {
        hostGoneBox = new QMessageBox(QMessageBox::Warning, tr("Play over the network"), sentence, QMessageBox::Ok, this);
        hostGoneBox->setObjectName(QStringLiteral("NetHostGone"));
        hostGoneBox->setModal(false);
    }
    hostGoneBox->setText(sentence);
    hostGoneBox->setVisible(gone);
    tellSeatNews(sentence);
}

void MainWindow::networkChanged()
{
    if (!network->connected()) {
        if (!networkTrouble) {
            networkTrouble = new QMessageBox(QMessageBox::Warning, tr("Play over the network"),
                                             tr("The connection to the broker is lost. The game waits for it."),
                                             QMessageBox::Ok, this);
            networkTrouble->setObjectName(QStringLiteral("NetTrouble"));
            networkTrouble->setModal(false);
        }
        networkTrouble->show();
        brokerLost = true;
    }
    const bool brokerBack = network->connected() && brokerLost;
    if (brokerBack) {
        brokerLost = false;
        if (networkTrouble)
            networkTrouble->hide();
    }
    // A seat taken over by the computer, or back with its player.
    if (network->hosting())
        realTime->input([this] { computer->seatsChanged(); });
    else
        render();
    keepRoomForControls();
    // "Throw the dice" was switched off while the broker was away, and lost
    // the keyboard focus with it: it gets it back when it may be pressed again.
    if (brokerBack && throwButton->isEnabled() && game.scene().focus == Focus::ComDice)
        throwButton->setFocus(Qt::OtherFocusReason);
}
