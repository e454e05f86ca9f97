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
#include "GameEvents.h"
#include "GameJournal.h"
#include "Captions.h"
#include "HelpWindow.h"
#include "Language.h"
#include "Look.h"
#include "MoveLog.h"
#include "NetworkGame.h"
#include "NetworkPlay.h"
#include "OptionsMenu.h"
#include "Picture.h"
#include "Scorekeeper.h"
#include "SeatMark.h"
#include "SettingsDialog.h"
#include "SoundEffects.h"
#include "TracePort.h"
#include "Twips.h"
#include "UserOptions.h"
#include "WinnerBox.h"

using climbfall::Focus;
using climbfall::maxPlayers;
using climbfall::Scene;

// Tells whenever one of the watched events reaches a watched object.
class EventWatch : public QObject {
public:
    EventWatch(std::initializer_list<std::pair<QObject*, QEvent::Type>> watched, std::function<void()> changed,
               QObject* parent)
        : QObject(parent), changed(std::move(changed))
    {
        for (const auto& [object, type] : watched)
            watch(object, type);
    }

    void watch(QObject* object, QEvent::Type type)
    {
        watched.emplace_back(object, type);
        object->installEventFilter(this);
    }

    void stop()
    {
        for (const auto& [object, type] : watched)
            object->removeEventFilter(this);
        watched.clear();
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
            [dialog] { return dialog->namedSlotCount(); }, [dialog](bool shown) { dialog->showSeatMarks(shown); }};
}

}  // namespace

MainWindow::MainWindow(const Folders& folders, std::function<void()> writeSettingsFile, SettingsDialogFactory makeOptions,
               RealTimeDriver::Clock clock, climbfall::RandomSource* dice, QWidget* parent)
    : QMainWindow(parent),
      gameDice(dice),
      traceSession(climbfall::trace::openTraceFromEnvironment(static_cast<GamePort&>(*this))),
      engine(traceSession ? traceSession->port() : static_cast<GamePort&>(*this), diceTap),
      endProgram([] { QCoreApplication::exit(0); }),
      folders(folders),
      writeSettingsFile(std::move(writeSettingsFile)),
      choices(std::make_unique<UserOptions>())
{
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
    events = new GameEvents(this);
    // First: a finished game's record goes into the history with it.
    connect(events, &GameEvents::happened, this, &MainWindow::journalObserve);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The grey is the window's client area's; the menu keeps the system's look.
    setFixedColours(client, windowGrey);
    setCentralWidget(client);
    background = new BoardBox(folders.imagesFolder, client);
    background->setGeometry(0, 0, twips::px(18000), twips::px(13155));
    buildPanel();
    keeper = new Scorekeeper(*this, this, *choices, *events, engine);
    buildOptionsMenu();
    accessibility = new Access(this, *this, engine, *events, *choices, this);
    connect(accessibility, &Access::marksShownChanged, this, &MainWindow::showSeatMarks);
    accessibility->addOptions(optionsMenu);
    // Last, the help on everything above, in the help window; the Help menu
    // keeps its two pages.
    optionsMenu->addSeparator();
    QAction* guide = optionsMenu->addAction(tr("Help on the options, network play and keys"));
    guide->setObjectName(QStringLiteral("mnuGuide"));
    connect(guide, &QAction::triggered, this, [this] { help->showPage(HelpWindow::guidePage); });

    firstSettingsTimer = new QTimer(this);
    firstSettingsTimer->setObjectName(QStringLiteral("Timer1"));
    firstSettingsTimer->setSingleShot(true);
    firstSettingsTimer->setTimerType(Qt::PreciseTimer);
    firstSettingsTimer->setInterval(20);
    connect(firstSettingsTimer, &QTimer::timeout, this, &MainWindow::openFirstSettings);

    winnerBox = new WinnerBox([this] { closeWinnerBox(); }, this);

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
    if (options.showSeatMarks)
        options.showSeatMarks(accessibility->marksShown());

    wallClock = clock ? clock : RealTimeDriver::Clock(ProgramClock);
    realTime = new RealTimeDriver(engine.scheduler(), wallClock, [this] { render(); }, this);
    computer = std::make_unique<ComputerPlayers>(
        engine, static_cast<PlayerInput&>(*this), *events,
        ComputerPlayers::Hooks{[this](int colour) { return computerPlays(colour); },
                               [this] { return winnerBox->isVisible(); }});
    connect(optionsMenu, &OptionsMenu::speedChosen, this, &MainWindow::setPace);
    connect(optionsMenu, &OptionsMenu::seatsChosen, this,
            [this] { realTime->input([this] { computer->seatsChanged(); }); });
    setPace(choices->speed());
    buildNetworkPlay();
    buildWatching();

    // Load: the outer size, then centred on the screen.
    fittedSize = twips::size(18000, 13155);
    resize(fittedSize);
    placeOnScreen();
    render();
}

MainWindow::~MainWindow()
{
    // Nothing is placed any more while the window's parts go.
    if (sidePanelWatch)
        sidePanelWatch->stop();
    delete netGame;  // a last word to the others, before the driver goes
    netGame = nullptr;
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
        if (engine.scene().settingsEnabled)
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


// The features' panels share the room below the dice, as far down as the
// window shows it, top to bottom. They are placed again whenever that room
// changes, or a panel shows, hides or asks for another size.
void MainWindow::put(QWidget* panel, Share share)
{
    panel->setParent(background);
    sidePanels.push_back({panel, share});
    if (!sidePanelWatch)
        sidePanelWatch = new EventWatch({{background, QEvent::Move},
                                         {background, QEvent::Resize},
                                         {centralWidget(), QEvent::Resize}},
                                        [this] { placeSidePanels(); }, this);
    for (QEvent::Type type : {QEvent::Show, QEvent::Hide, QEvent::LayoutRequest})
        sidePanelWatch->watch(panel, type);
    placeSidePanels();
}

void MainWindow::placeSidePanels()
{
    // The lowest row of Background's pixels that the window shows, less a margin.
    const int shownBottom = std::min(background->height(), centralWidget()->height() - background->y());
    // Under the resting dice, across the panel right of the board.
    const int bottom = std::min(twips::px(12960), shownBottom - twips::px(60));
    const QRect room(twips::point(12960, 9420), QPoint(twips::px(17775) - 1, bottom - 1));
    int top = room.top();
    for (const auto& [panel, share] : sidePanels) {
        if (!panel->isVisibleTo(background))
            continue;
        const int left = room.left() + twips::px(share.twips.left());
        const int width = room.right() + 1 - twips::px(share.twips.right()) - left;
        const int panelTop = top + twips::px(share.twips.top());
        const int rest = std::max(0, room.bottom() + 1 - twips::px(share.twips.bottom()) - panelTop);
        const int height = share.mostTwips > 0
                               ? std::clamp(panel->sizeHint().height(), 0, std::min(twips::px(share.mostTwips), rest))
                               : rest;
        panel->setGeometry(left, panelTop, width, height);
        top = panelTop + height + twips::px(share.twips.bottom());
    }
}

// The chances and the history join the "Options" menu, below its own choices.
void MainWindow::buildOptionsMenu()
{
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
    connect(startButton, &QPushButton::clicked, this, &MainWindow::pressStart);
    connect(stopButton, &QPushButton::clicked, this, &MainWindow::pressStop);
    connect(throwButton, &QPushButton::clicked, this, &MainWindow::pressThrow);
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
    const float diceLeft[] = {engine.scene().dice[0].left, engine.scene().dice[1].left};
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
    nameControls();
}

namespace {


void setName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace

// What a screen reader says of the board and its controls; the names that
// change with the game follow in renderNames().
void MainWindow::nameControls()
{
    setName(background, tr("Board"));
    background->setAccessibleDescription(tr("The board of 100 squares with its ladders and snakes"));
    turnBanner->setAccessibleDescription(tr("Whose turn it is"));
    throwButton->setAccessibleDescription(tr("Throws the dice for the player whose turn it is"));
    startButton->setAccessibleDescription(tr("Begins a game with the players entered in Settings"));
    stopButton->setAccessibleDescription(tr("Ends the game at once"));
}

void MainWindow::renderNames()
{
    const Scene& scene = engine.scene();
    const auto nameOf = [this](int player) {
        return player >= 1 && player <= engine.players() ? QString::fromStdString(engine.nameOf(player)) : QString();
    };
    for (int i = 1; i <= maxPlayers; ++i) {
        const QString who = nameOf(i);
        const QString colour = ColourName(scene.tokens[i].colourIndex);
        const int square = engine.squareOf(i);
        setName(tokens[i], square > 0 ? tr("%1's %2 token, on square %3").arg(who, colour).arg(square)
                                      : tr("%1's %2 token, waiting beside the board").arg(who, colour));
        setName(turnDiscs[i], tr("%1's colour, %2").arg(who, ColourName(scene.banner.shapeColourIndex[i])));
        setName(sharedSquareIcons[i], tr("Shared square of %1 and others").arg(who));
    }
    for (int d = 0; d < 2; ++d) {
        // The face is named once the dice have come to rest on it, never
        // while they still roll.
        const int face = facesShown ? scene.dice[d].face : 0;
        setName(restingDice[d], tr("Die %1").arg(d + 1));
        setName(rollingDice[d], face ? tr("Die %1 showing %2").arg(d + 1).arg(face) : tr("Die %1, rolling").arg(d + 1));
    }
    setName(turnBanner, scene.banner.caption.empty() ? QString() : TurnCaption(QString::fromStdString(scene.banner.name)));
}

// Seat numbers on the coloured marks, so that no player is told apart by
// colour alone. Until the first redraw each mark shows its own slot.
void MainWindow::showSeatMarks(bool shown)
{
    if (shown && seatMarks.empty())
        for (int i = 1; i <= maxPlayers; ++i)
            for (QWidget* disc : {static_cast<QWidget*>(tokens[i]), static_cast<QWidget*>(turnDiscs[i]),
                                  static_cast<QWidget*>(sharedSquareIcons[i])})
                seatMarks.push_back(new SeatMark(i, disc));
    for (SeatMark* mark : seatMarks)
        mark->setVisible(shown);
    if (options.showSeatMarks)
        options.showSeatMarks(shown);
    renderSeatMarks();
}

void MainWindow::renderSeatMarks()
{
    if (seatMarks.empty())
        return;
    const Scene& scene = engine.scene();
    for (int i = 1; i <= maxPlayers; ++i) {
        // Three to a slot, in the order made: token, turn disc, icon.
        SeatMark** marks = &seatMarks[3 * (i - 1)];
        marks[0]->setSeat(scene.tokens[i].colourIndex);
        marks[1]->setSeat(scene.tokens[i].colourIndex);
        marks[2]->setSeat(scene.icons[i].colourIndex);
    }
}

// ---------------------------------------------------------------- the players' input

void MainWindow::pressStart()
{
    realTime->input([this] {
        gameStarting();
        engine.start();
        if (network())
            network()->started();
    });
}

void MainWindow::pressStop()
{
    realTime->input([this] {
        gameStopping();
        engine.stop();
        if (network())
            network()->stopped();
    });
}

void MainWindow::pressThrow()
{
    // A joined program's press goes to the host, which alone makes it count.
    if (network() && !network()->hosting()) {
        network()->pressThrow();
        throwButton->setEnabled(false);
        return;
    }
    realTime->input([this] { engine.throwDice(); });
}

// After "OK" has hidden the box.
void MainWindow::closeWinnerBox()
{
    realTime->input([this] {
        gameStopping();
        engine.closeWinnerBox();
    });
}

void MainWindow::press(Button button)
{
    switch (button) {
    case Button::Start: pressStart(); break;
    case Button::Stop: pressStop(); break;
    case Button::Throw: pressThrow(); break;
    case Button::CloseWinnerBox:
        winnerBox->hide();
        closeWinnerBox();
        break;
    }
}

// Another program's press: its bookkeeping (journal, history) is that
// program's, so only the game hears it.
bool MainWindow::pressAt(climbfall::Millis t, Button button)
{
    if (button == Button::CloseWinnerBox)
        winnerBox->hide();
    bool pressed = false;
    realTime->inputAt(t, [this, button, &pressed] {
        switch (button) {
        case Button::Start:
            if (engine.gameRunning() || !engine.scene().startEnabled)
                engine.stop();
            engine.start();
            break;
        case Button::Stop: engine.stop(); break;
        case Button::Throw:
            if (!engine.scene().comDiceEnabled)
                return;
            engine.throwDice();
            break;
        case Button::CloseWinnerBox: engine.closeWinnerBox(); break;
        }
        pressed = true;
    });
    return pressed;
}

void MainWindow::takeSetup(const climbfall::GameSetup& setup)
{
    realTime->input([this, &setup] {
        engine.setPlayers(setup.players);
        engine.setRules(setup.rules);
        engine.settingsClosed(setup.players.size() >= 2);
    });
}

int MainWindow::addPause(std::function<void()> then)
{
    return realTime->addPause(std::move(then));
}

void MainWindow::beginPause(int pause, climbfall::Millis ms)
{
    realTime->beginPause(pause, ms);
}

void MainWindow::endPause(int pause)
{
    realTime->endPause(pause);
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
    realTime->input([this] { engine.forgetPlayers(); });
    options.showSettings(setupInForce());
}

climbfall::GameSetup MainWindow::setupInForce() const
{
    climbfall::GameSetup setup{.rules = engine.rules()};
    for (int i = 1; i <= engine.players(); ++i)
        setup.players.push_back({engine.nameOf(i), engine.colourOf(i)});
    return setup;
}

void MainWindow::applySettings(const climbfall::GameSetup& chosen)
{
    realTime->input([this, &chosen] {
        engine.setPlayers(chosen.players);
        engine.setRules(chosen.rules);
    });
    if (writeSettingsFile)
        writeSettingsFile();
}

void MainWindow::setRules(const climbfall::Rules& rules)
{
    realTime->input([this, &rules] { engine.setRules(rules); });
}

void MainWindow::allowStart(bool enough)
{
    realTime->input([this, enough] { engine.allowStart(enough); });
}

void MainWindow::settingsClosed(int result)
{
    realTime->input([this, result] {
        // Cancel applies nothing, so "Start" follows the players in force,
        // not the names that were typed and then thrown away.
        engine.settingsClosed(result == QDialog::Rejected ? engine.players() >= 2 : options.namedSlotCount() >= 2);
    });
    // The redraw moves the focus only when the scene asks for it anew, and
    // the scene may have asked for "Start" before the dialog opened.
    if (engine.scene().startEnabled)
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
    winnerBox->showWinner(caption.empty() ? QString() : WinnerCaption(QString::fromStdString(engine.scene().winnerName)));
}

void MainWindow::event(const climbfall::GameEvent& e)
{
    using Type = climbfall::GameEvent::Type;
    if (e.type == Type::Throw)
        facesShown = false;
    else if (e.type == Type::Step || e.type == Type::Refused)
        facesShown = true;  // the first step comes seconds after the dice stop
    emit events->happened(e);
}

// ---------------------------------------------------------------- the view

void MainWindow::render()
{
    const Scene* was = shown ? &*shown : nullptr;
    renderBoard(was);
    renderDice(was);
    renderTurnBanner(was);
    renderButtons(was);
    renderNames();
    renderSeatMarks();
    shown = engine.scene();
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
    const Scene& scene = engine.scene();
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
        const auto& die = engine.scene().dice[d];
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
    const auto& banner = engine.scene().banner;
    for (int i = 1; i <= maxPlayers; ++i) {
        if (!was || was->banner.shapeColourIndex[i] != banner.shapeColourIndex[i])
            turnDiscs[i]->setFillColor(playerColour(banner.shapeColourIndex[i]));
        if (!was || was->banner.shapeVisible[i] != banner.shapeVisible[i])
            turnDiscs[i]->setVisible(banner.shapeVisible[i]);
    }
    QString caption = banner.caption.empty() ? QString() : TurnCaption(QString::fromStdString(banner.name));
    if (computer && computer->computerToPlay() && !caption.isEmpty())
        caption += tr(" (computer)");
    else if (network() && network()->playedElsewhere(engine.turn()) && !caption.isEmpty())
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
    for (int p = 1; p <= engine.players(); ++p) {
        QString caption = TurnCaption(QString::fromStdString(engine.nameOf(p)));
        if (computerPlays(engine.colourOf(p)))
            caption += tr(" (computer)");
        else if (network() && network()->playedElsewhere(p))
            caption += tr(" (online)");
        probe.setText(caption);
        probe.adjustSize();
        right = std::max(right, bannerRect(probe.width()).left() + turnLabel->x() + probe.width());
    }
    return right;
}

void MainWindow::renderButtons(const Scene* was)
{
    const Scene& scene = engine.scene();
    if (watching()) {
        // The record makes every input; the buttons are the watcher's to leave alone.
        startButton->setEnabled(false);
        stopButton->setVisible(scene.stopVisible);
        stopButton->setEnabled(false);
        throwButton->setEnabled(false);
        settingsAction->setEnabled(false);
    } else if (network()) {
        // Only the host starts, stops and throws for seats played elsewhere;
        // the rules stay those the game was announced with.
        const bool joined = !network()->hosting();
        startButton->setEnabled(scene.startEnabled && !joined && network()->mayStart());
        stopButton->setVisible(scene.stopVisible);
        stopButton->setEnabled(!joined);
        throwButton->setEnabled(scene.comDiceEnabled && network()->mayThrowHere(engine.turn()));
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
    if (!network())
        return choices->playedByComputer(colourIndex);
    // A joined program plays no seat of its own accord: the host's inputs do.
    if (!network()->hosting() || !network()->connected())
        return false;
    for (int p = 1; p <= engine.players(); ++p) {
        if (engine.colourOf(p) != colourIndex)
            continue;
        if (network()->takenOver(p))
            return true;
        if (network()->playedElsewhere(p))
            return false;
    }
    return choices->playedByComputer(colourIndex);
}

// Network play's news, as the window shows it.
void MainWindow::buildNetworkPlay()
{
    netGame = new NetworkGame(this, {engine, *realTime, static_cast<PlayerInput&>(*this), diceTap, wallClock}, *events,
                              *choices);
    netGame->addActions(optionsMenu, saveGameAction);
    connect(netGame, &NetworkGame::begun, this, [this](bool hosting) {
        if (journal)
            journal->abandon();  // a game over the network is not journaled
        optionsMenu->setSpeedChoosable(hosting);
        // Until the host's pace is heard: a screen behind the host catches up
        // with the next input, one ahead of it would play that input late.
        if (!hosting)
            setPace(1);
        render();
    });
    connect(netGame, &NetworkGame::status, this, [this](const QString& text) {
        statusBar()->setObjectName(QStringLiteral("NetStatus"));
        statusBar()->showMessage(text);
    });
    connect(netGame, &NetworkGame::told, this, &MainWindow::tellSeatNews);
    connect(netGame, &NetworkGame::startArriving, this, [this] { winnerBox->hide(); });
    connect(netGame, &NetworkGame::paceChanged, this, &MainWindow::setPace);
    connect(netGame, &NetworkGame::joinedShown, this, &MainWindow::keepRoomForControls);
    connect(netGame, &NetworkGame::changed, this, [this](bool brokerBack) {
        // A seat taken over by the computer, or back with its player.
        if (network()->hosting())
            realTime->input([this] { computer->seatsChanged(); });
        else
            render();
        keepRoomForControls();
        // "Throw the dice" was switched off while the broker was away, and lost
        // the keyboard focus with it: it gets it back when it may be pressed again.
        if (brokerBack && throwButton->isEnabled() && engine.scene().focus == Focus::ComDice)
            throwButton->setFocus(Qt::OtherFocusReason);
    });
    // Nothing more comes from the host: a game still running here stops where it is.
    connect(netGame, &NetworkGame::hostLost, this, [this] {
        realTime->input([this] {
            if (!engine.gameRunning())
                return;
            keeper->gameStopped();
            engine.stop();
        });
    });
    connect(netGame, &NetworkGame::ended, this, [this] {
        setStatusBar(nullptr);  // the status line is network play's alone
        // A joined screen ran at the host's pace; its own comes back.
        setPace(choices->speed());
        optionsMenu->setSpeedChoosable(true);
        shown.reset();  // every control is drawn anew, as without the network
        render();
    });
}

NetworkPlay* MainWindow::network() const
{
    return netGame ? netGame->play() : nullptr;
}

QString MainWindow::hostNetworkGame(const climbfall::net::BrokerAddress& broker, std::vector<int> remoteSeats,
                                    int silenceSeconds)
{
    return netGame->host(broker, std::move(remoteSeats), silenceSeconds);
}

void MainWindow::joinNetworkGame(const climbfall::net::BrokerAddress& broker, const QString& code, int seat)
{
    netGame->join(broker, code, seat);
}

void MainWindow::leaveNetworkGame()
{
    netGame->leave();
}

void MainWindow::setTransportMaker(NetworkGame::TransportMaker make)
{
    netGame->setTransportMaker(std::move(make));
}

// Who plays a seat changed: said in the status line and as the game's own
// sentences are (the screen reader, the move log, the spoken commentary).
void MainWindow::tellSeatNews(const QString& sentence)
{
    statusBar()->showMessage(sentence);
    accessibility->announce(sentence);
}
