#include "Access.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include "Commentary.h"
#include "Game.h"
#include "GameEvents.h"
#include "LiveText.h"
#include "MoveLog.h"
#include "SidePanel.h"
#include "Speaker.h"

Access::Access(QWidget* window, SidePanel& panel, const climbfall::Game& game, GameEvents& events, Choices& choices,
               QObject* parent)
    : QObject(parent), game(game), choices(choices)
{
    comments = new Commentary(this);
    connect(comments, &Commentary::said, this, &Access::tell);
    connect(&events, &GameEvents::happened, this, &Access::observe);

    live = new LiveText(window);
    // The empty side panel below the dice: the log takes what the panels
    // above it leave, covering nothing of the board or of the buttons and
    // dice above it.
    log = new MoveLog(nullptr);
    log->hide();
    panel.put(log, {.twips = QMargins(120, 60, 135, 0)});
    speaker = new Speaker(this);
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
    if (marksOn == on)
        return;
    marksOn = on;
    emit marksShownChanged(on);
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
    if (event.type == climbfall::GameEvent::Type::Turn && firstTurn()) {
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
