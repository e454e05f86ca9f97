// The main window: the board with its tokens, the side panel with the
// buttons, the dice and the turn banner, and the menu. It owns the game for
// the whole run; it draws the game's scene and forwards every input to the
// game through the real-time driver. The features read the game, hear its
// events through one subscription, press its buttons as a player does and
// put their panels into the side panel's room below the dice.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Folders.h"
#include "Game.h"
#include "NetworkGame.h"
#include "PlayerInput.h"
#include "Ports.h"
#include "RealTimeDriver.h"
#include "Replay.h"
#include "SidePanel.h"

class Access;
class AnimatedGif;
class ComputerPlayers;
class OptionsMenu;
class UserOptions;
class Disc;
class EventWatch;
class GameEvents;
class GameJournal;
class RecordPlayback;
class WatchControls;
class HelpWindow;
class SeatMark;
class QAction;
class QLabel;
class QPushButton;
class QMessageBox;
class QTimer;
class Scorekeeper;
class SoundEffects;
class WinnerBox;

namespace climbfall::trace {
class TraceSession;
}
namespace climbfall::net {
struct BrokerAddress;
class Transport;
}

// What the main window needs of the settings dialog.
struct SettingsDialogHandle {
    // Reports its end (OK or Cancel) through finished(int), and every change
    // of whether "Start" is enabled through a signal startEnabledChanged(bool).
    QDialog* dialog = nullptr;
    std::function<void(const climbfall::GameSetup& inForce)> showSettings;  // set-up, then open()
    std::function<int()> namedSlotCount;
    std::function<void(bool shown)> showSeatMarks;  // seat numbers on its colours; may be unset
};

class MainWindow : public QMainWindow, private climbfall::GamePort, private PlayerInput, private SidePanel {
    Q_OBJECT

public:
    // The dialog hands what it chose to `apply`; the window applies it.
    using SettingsDialogFactory =
        std::function<SettingsDialogHandle(std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent)>;

    // `writeSettingsFile` saves the game's rules. Tests replace the
    // settings dialog (`makeOptions`), the program's clock (`clock`) and the
    // dice (`dice`, which must outlive the window).
    MainWindow(const Folders& folders, std::function<void()> writeSettingsFile, SettingsDialogFactory makeOptions = {},
           RealTimeDriver::Clock clock = {}, climbfall::RandomSource* dice = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The splash arms the 20 ms timer that opens the first settings dialog.
    void armFirstSettings();

    // The rules read from the settings file at start-up.
    void setRules(const climbfall::Rules& rules);

    // The journal of the game in play, kept in `folder` from now on.
    void keepJournal(const QString& folder);
    GameJournal* gameJournal() const { return journal.get(); }
    // After the splash: asks whether to resume the game an earlier run left
    // unfinished, or says why it cannot be. False when there is none, and
    // nothing was shown; else the first settings dialog follows a "No" or
    // the refusal.
    bool offerToResume();
    // Plays the record's inputs on virtual time up to its last one, then the
    // game goes on in real time from there.
    void resumeGame(const climbfall::record::Record& record);

    // A game record played again here as it was played, every input at its
    // game time (climbfall --replay FILE, the statistics window), while no
    // game is in play. A file that cannot be played is refused with a
    // sentence, and `refusedThen` runs once it is read; false then.
    bool watchFile(const QString& fileName, std::function<void()> refusedThen = {});
    // The same for a record in hand (a game of the history); `fileName`
    // names where it came from, empty for the history.
    bool watchText(const QByteArray& text, const QString& fileName = {}, std::function<void()> refusedThen = {},
                   std::optional<climbfall::record::Problem> unreadable = std::nullopt);
    bool watch(climbfall::record::Record record);
    void stopWatching();
    bool watching() const;
    RecordPlayback* recordPlayback() const { return playback; }
    WatchControls* watchControls() const { return watchPanel; }
    // "Save the game as…": the game watched, or else the game in play as far
    // as it has come, or else the last one played. False when there is none
    // or the file cannot be written.
    bool saveGame(const QString& fileName);
    QByteArray gameToSave() const;

    // How the program ends; tests replace it.
    void setEndProgram(std::function<void()> end) { endProgram = std::move(end); }

private:
    // The game is handed these, so they come before it.
    climbfall::record::GameDice gameDice;
    climbfall::record::FaceTap faceTap{gameDice};  // a throw's faces, for the journal
    DiceTap diceTap{faceTap};
    std::unique_ptr<climbfall::trace::TraceSession> traceSession;  // when CLIMBFALL_TRACE names a file

    climbfall::Game engine;
    // Tests set up positions that no click reaches (a winner at once)
    // through the engine's own seams.
    friend struct MainWindowProbe;

public:
    const climbfall::Game& game() const { return engine; }
    RealTimeDriver& driver() { return *realTime; }
    SoundEffects& sounds() { return *soundEffects; }
    Scorekeeper& scorekeeper() { return *keeper; }
    Access& access() { return *accessibility; }
    UserOptions& userOptions() { return *choices; }
    ComputerPlayers& computerPlayers() { return *computer; }

    // The game's pace: its timers and the rolling dice run `speed` times as fast.
    void setPace(int speed);

    // Hosts the game in force with `remoteSeats` played elsewhere; the game's code.
    QString hostNetworkGame(const climbfall::net::BrokerAddress& broker, std::vector<int> remoteSeats,
                            int silenceSeconds);
    void joinNetworkGame(const climbfall::net::BrokerAddress& broker, const QString& code, int seat);
    void leaveNetworkGame();
    NetworkPlay* networkPlay() const { return network(); }
    // Tests replace the broker connection.
    void setTransportMaker(NetworkGame::TransportMaker make);

public slots:
    // Brings the widgets into line with the scene, touching only what changed.
    void render();

private slots:
    void allowStart(bool enough);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // GamePort
    void playSound(std::string_view file) override;
    void rollDie(int die, int face) override;
    void showWinner(const std::string& caption) override;
    void event(const climbfall::GameEvent& e) override;
    using QMainWindow::event;

    // PlayerInput
    void press(Button button) override;
    bool pressAt(climbfall::Millis t, Button button) override;
    void takeSetup(const climbfall::GameSetup& setup) override;
    int addPause(std::function<void()> then) override;
    void beginPause(int pause, climbfall::Millis ms) override;
    void endPause(int pause) override;

    // SidePanel
    void put(QWidget* panel, Share share) override;

    // The parts of render(); `was` is what the widgets show, null before the first.
    void renderBoard(const climbfall::Scene* was);
    void renderDice(const climbfall::Scene* was);
    void renderTurnBanner(const climbfall::Scene* was);
    void renderButtons(const climbfall::Scene* was);
    // The accessible names that change with the game.
    void renderNames();
    void nameControls();
    void showSeatMarks(bool shown);
    void renderSeatMarks();

    void buildMenu();
    void leaveTheProgram();
    void buildOptionsMenu();
    void placeSidePanels();
    void keepRoomForControls();
    QRect bannerRect(int labelWidth) const;
    int widestBanner();
    void buildPanel();
    void placeOnScreen();
    void placeBackground();
    void fitOuterSize();
    void openFirstSettings();
    void settingsClosed(int result);
    void applySettings(const climbfall::GameSetup& chosen);
    climbfall::GameSetup setupInForce() const;
    void buildNetworkPlay();
    // The game on the network, while one is on.
    NetworkPlay* network() const;
    void tellSeatNews(const QString& sentence);
    // Just before "Start", and before "Stop" or the winner's box closing.
    void gameStarting();
    void gameStopping();
    void pressStart();
    void pressStop();
    void pressThrow();
    void closeWinnerBox();
    void journalObserve(const climbfall::GameEvent& e);
    void applyRecorded(const climbfall::record::Header& header, const climbfall::record::Input& input);
    void buildWatching();
    // "Ann and Bob", "Ann, Bob and Cy".
    static QString playersOf(const climbfall::record::Header& header);
    void watchEnded();
    void chooseSaveFile();
    // Whether the computer plays the colour, with the network's seats counted.
    bool computerPlays(int colourIndex) const;
    const QPixmap& iconPicture(int colourIndex);

    std::function<void()> endProgram;
    Folders folders;
    std::function<void()> writeSettingsFile;
    GameEvents* events = nullptr;  // every event of the game, for the features

    QWidget* background = nullptr;
    QWidget* turnBanner = nullptr;
    QLabel* turnLabel = nullptr;
    QPushButton* startButton = nullptr;  // "Start"
    QPushButton* stopButton = nullptr;  // "Stop"
    QPushButton* throwButton = nullptr;
    std::array<QLabel*, 2> restingDice{};
    std::array<AnimatedGif*, 2> rollingDice{};
    std::array<Disc*, climbfall::maxPlayers + 1> tokens{};       // [1..6]
    std::array<QLabel*, climbfall::maxPlayers + 1> sharedSquareIcons{};  // [1..6]
    std::array<Disc*, climbfall::maxPlayers + 1> turnDiscs{};       // [1..6]
    std::array<std::optional<QPixmap>, climbfall::maxPlayers + 1> iconPictures{};
    std::vector<SeatMark*> seatMarks;  // made when first shown
    struct PanelShare {
        QWidget* panel;
        Share share;
    };
    std::vector<PanelShare> sidePanels;  // top to bottom
    EventWatch* sidePanelWatch = nullptr;
    bool facesShown = false;  // the dice have come to rest since the last throw
    QAction* settingsAction = nullptr;
    QTimer* firstSettingsTimer = nullptr;

    SettingsDialogHandle options;
    HelpWindow* help = nullptr;
    WinnerBox* winnerBox = nullptr;
    SoundEffects* soundEffects = nullptr;
    RealTimeDriver* realTime = nullptr;
    Scorekeeper* keeper = nullptr;
    Access* accessibility = nullptr;

    std::unique_ptr<UserOptions> choices;  // of the "Options" menu
    OptionsMenu* optionsMenu = nullptr;
    std::unique_ptr<ComputerPlayers> computer;
    QString bannerText;  // what the banner's label shows

    RealTimeDriver::Clock wallClock;
    NetworkGame* netGame = nullptr;

    std::unique_ptr<GameJournal> journal;
    bool replaying = false;  // a record's inputs are played on virtual time
    RecordPlayback* playback = nullptr;
    WatchControls* watchPanel = nullptr;
    QAction* saveGameAction = nullptr;

    std::optional<climbfall::Scene> shown;  // what the widgets show now
    bool placed = false;
    QSize fittedSize;  // the client size last set to give the outer size
};
