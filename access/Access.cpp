#include "Access.h"

#include "Language.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>

#include "Commentary.h"
#include "Game.h"
#include "LiveText.h"
#include "MoveLog.h"
#include "SeatMark.h"
#include "Speaker.h"
#include "Twips.h"

using climbfall::maxPlayers;

namespace {

QString colourName(int colourIndex)
{
    switch (colourIndex) {
    case 1: return Access::tr("red");
    case 2: return Access::tr("blue");
    case 3: return Access::tr("magenta");
    case 4: return Access::tr("yellow");
    case 5: return Access::tr("cyan");
    case 6: return Access::tr("green");
    default: return {};
    }
}

template <class T = QWidget>
T* child(QWidget* parent, const QString& name)
{
    return parent ? parent->findChild<T*>(name) : nullptr;
}

void setName(QWidget* widget, const QString& name)
{
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

}  // namespace

Access::Access(QWidget* background, const climbfall::Game& game, Choices& choices, QObject* parent)
    : QObject(parent), background(background), game(game), choices(choices)
{
    comments = new Commentary(this);
    connect(comments, &Commentary::said, this, &Access::tell);

    // The empty side panel below the dice: the log takes it whole, covering
    // nothing of the board or of the buttons and dice above it.
    live = new LiveText(background);
    live->move(twips::point(12960, 9360));
    log = new MoveLog(background);
    log->setGeometry(twips::rect(13080, 9480, 4560, 3480));
    log->hide();
    speaker = new Speaker(this);
    nameStaticControls();
}

Access::~Access() = default;

void Access::addOptions(QMenu* menu)
{
    menu->addSeparator();
    const auto item = [&](const QString& caption, const char* name, Choice choice, void (Access::*set)(bool)) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(choices.isOn(choice));
        (this->*set)(action->isChecked());
        connect(action, &QAction::toggled, this, [this, choice, set](bool on) {
            (this->*set)(on);
            choices.setOn(choice, on);
        });
        return action;
    };
    speechAction = item(tr("Spoken commentary"), "mnuSpokenCommentary", Choice::SpokenCommentary,
                        &Access::setSpokenCommentary);
    if (!Speaker::available()) {
        // Said in the item itself, and shown unticked. The stored choice is
        // left as the user made it: the engine may be back at the next start.
        const QSignalBlocker keepChoice(speechAction);
        speechAction->setText(tr("Spoken commentary (no speech engine)"));
        speechAction->setChecked(false);
        speechAction->setEnabled(false);
    }
    marksAction = item(tr("Mark tokens"), "mnuMarkTokens", Choice::MarkTokens, &Access::setMarkTokens);
    logAction = item(tr("Move log"), "mnuMoveLog", Choice::MoveLog, &Access::setMoveLog);
}

void Access::setSpokenCommentary(bool on)
{
    speaker->setEnabled(on);
}

void Access::setMoveLog(bool on)
{
    log->setVisible(on);
}

void Access::setMarkTokens(bool on)
{
    marksOn = on;
    showMarks();
}

void Access::nameWindows(QWidget* settingsDialog, QWidget* help, QWidget* winner)
{
    dialog = settingsDialog;
    if (dialog) {
        setName(dialog, tr("Settings"));
        dialog->setAccessibleDescription(tr("Players' names against their colours, the dice and the rules"));
        for (int s = 0; s < maxPlayers; ++s) {
            setName(child(dialog, QStringLiteral("TextBox_%1").arg(s)), tr("Name of the %1 player").arg(colourName(s + 1)));
            setName(child(dialog, QStringLiteral("Shape1_%1").arg(s)), tr("Colour %1, %2").arg(s + 1).arg(colourName(s + 1)));
        }
        // Where the focus rests when the dialog opens: it must say where the reader is.
        setName(child(dialog, QStringLiteral("Picture1")), tr("Settings: press Tab to reach the options and names"));
    }
    if (help)
        setName(help, tr("Help"));
    if (winner) {
        setName(winner, tr("Winner"));
        winner->setAccessibleDescription(tr("Who has won the game"));
    }
    showMarks();
}

void Access::showMarks()
{
    if (!marksOn) {
        for (SeatMark* mark : std::as_const(marks))
            mark->hide();
        return;
    }
    const auto markOn = [this](QWidget* disc, int seat) {
        if (!disc)
            return;
        auto* mark = disc->findChild<SeatMark*>(QString(), Qt::FindDirectChildrenOnly);
        if (!mark) {
            mark = new SeatMark(seat, disc);
            marks << mark;
        }
        mark->show();
    };
    for (int i = 1; i <= maxPlayers; ++i) {
        // The seats of the board are set by describe(); until then, each
        // mark shows its own slot.
        markOn(child(background, QStringLiteral("Token_%1").arg(i)), i);
        markOn(child(background, QStringLiteral("Shape_%1").arg(i)), i);
        markOn(child(background, QStringLiteral("TwoTokens_%1").arg(i)), i);
        markOn(child(dialog, QStringLiteral("Shape1_%1").arg(i - 1)), i);
    }
}

bool Access::firstTurn() const
{
    // No token leaves the waiting place except by moving onto the board,
    // and none ever returns to it: a turn given while every token waits
    // opens a game.
    for (int i = 1; i <= game.players(); ++i)
        if (game.squareOf(i) != 0)
            return false;
    return true;
}

void Access::observe(const climbfall::GameEvent& event)
{
    using Type = climbfall::GameEvent::Type;
    if (event.type == Type::Throw)
        facesShown = false;
    else if (event.type == Type::Step || event.type == Type::Refused)
        facesShown = true;  // the first step comes seconds after the dice stop
    else if (event.type == Type::Turn && firstTurn()) {
        QStringList names;
        for (int i = 1; i <= game.players(); ++i)
            names << QString::fromStdString(game.nameOf(i));
        comments->newGame(names);
        log->clear();
    }
    comments->observe(event);
}

void Access::tell(const QString& sentence)
{
    live->tell(sentence);
    log->add(sentence);
    speaker->say(sentence);
}

void Access::nameStaticControls()
{
    setName(background, tr("Board"));
    background->setAccessibleDescription(tr("The board of 100 squares with its ladders and snakes"));
    if (auto* frame = child(background, QStringLiteral("PlayerFrame")))
        frame->setAccessibleDescription(tr("Whose turn it is"));
    if (auto* dice = child(background, QStringLiteral("ComDice")))
        dice->setAccessibleDescription(tr("Throws the dice for the player whose turn it is"));
    if (auto* start = child(background, QStringLiteral("Command1")))
        start->setAccessibleDescription(tr("Begins a game with the players entered in Settings"));
    if (auto* stop = child(background, QStringLiteral("Command2")))
        stop->setAccessibleDescription(tr("Ends the game at once"));
}

void Access::describe()
{
    const climbfall::Scene& scene = game.scene();
    const auto nameOf = [this](int player) {
        return player >= 1 && player <= game.players() ? QString::fromStdString(game.nameOf(player)) : QString();
    };
    for (int i = 1; i <= maxPlayers; ++i) {
        const int colour = scene.tokens[i].colourIndex;
        const QString who = nameOf(i);
        auto* token = child(background, QStringLiteral("Token_%1").arg(i));
        const int square = game.squareOf(i);
        setName(token, square > 0 ? tr("%1's %2 token, on square %3").arg(who, colourName(colour)).arg(square)
                                  : tr("%1's %2 token, waiting beside the board").arg(who, colourName(colour)));
        setName(child(background, QStringLiteral("Shape_%1").arg(i)),
                tr("%1's colour, %2").arg(who, colourName(scene.banner.shapeColourIndex[i])));
        setName(child(background, QStringLiteral("TwoTokens_%1").arg(i)),
                tr("Shared square of %1 and others").arg(who));
        for (QWidget* disc : {token, child(background, QStringLiteral("Shape_%1").arg(i))})
            if (auto* mark = disc ? disc->findChild<SeatMark*>() : nullptr)
                mark->setSeat(colour);
        if (auto* icon = child(background, QStringLiteral("TwoTokens_%1").arg(i)))
            if (auto* mark = icon->findChild<SeatMark*>())
                mark->setSeat(scene.icons[i].colourIndex);
    }
    for (int d = 0; d < 2; ++d) {
        // The face is named once the dice have come to rest on it, never
        // while they still roll.
        const int face = facesShown ? scene.dice[d].face : 0;
        setName(child(background, QStringLiteral("DiceStop_%1").arg(d)), tr("Die %1").arg(d + 1));
        setName(child(background, QStringLiteral("DiceRoll_%1").arg(d)),
                face ? tr("Die %1 showing %2").arg(d + 1).arg(face) : tr("Die %1, rolling").arg(d + 1));
    }
    if (auto* frame = child(background, QStringLiteral("PlayerFrame")))
        setName(frame, scene.banner.caption.empty() ? QString() : TurnCaption(QString::fromStdString(scene.banner.name)));
}
