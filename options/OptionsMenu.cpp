/*
 * Builds the Options menu with its speed choices, a "Computer players…" item and an optional
 * Language submenu. It also builds the dialog of six ticked colours behind that item. Every choice
 * is written into the UserOptions given at construction; speed and seats are then announced
 * through speedChosen and seatsChosen. The dialog is filled from the options each time it opens,
 * and its ticks are saved only when it is accepted.
 */
#include "OptionsMenu.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "PlayerColours.h"
#include "Disc.h"
#include "Language.h"

namespace {

QString colourName(int index)
{
    // Slot 0 is empty so that colour indices 1 to 6 index directly. The names are only marked for
    // extraction here and are translated at each call.
    static const char* const names[] = {"",
                                        QT_TRANSLATE_NOOP("ComputerPlayersDialog", "Red"),
                                        QT_TRANSLATE_NOOP("ComputerPlayersDialog", "Blue"),
                                        QT_TRANSLATE_NOOP("ComputerPlayersDialog", "Magenta"),
                                        QT_TRANSLATE_NOOP("ComputerPlayersDialog", "Yellow"),
                                        QT_TRANSLATE_NOOP("ComputerPlayersDialog", "Cyan"),
                                        QT_TRANSLATE_NOOP("ComputerPlayersDialog", "Green")};
    return QCoreApplication::translate("ComputerPlayersDialog", names[index]);
}

QString speedCaption(int speed)
{
    // Any speed but 2 or 4, for example 1, is captioned "Normal".
    switch (speed) {
    case 2: return QCoreApplication::translate("OptionsMenu", "Fast");
    case 4: return QCoreApplication::translate("OptionsMenu", "Very fast");
    default: return QCoreApplication::translate("OptionsMenu", "Normal");
    }
}

}  // namespace

ComputerPlayersDialog::ComputerPlayersDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ComputerPlayers"));
    setWindowTitle(tr("Computer players"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The computer plays the colours ticked here:"), this));
    // Indexed by colour, 1 to 6; slot 0 of `boxes` stays null.
    for (int c = 1; c <= 6; ++c) {
        auto* row = new QHBoxLayout;
        auto* disc = new Disc(this);
        disc->setFillColor(playerColour(c));
        disc->setFixedSize(20, 20);
        boxes[c] = new QCheckBox(colourName(c), this);
        boxes[c]->setObjectName(QStringLiteral("Computer_%1").arg(c));
        row->addWidget(disc);
        row->addWidget(boxes[c], 1);
        layout->addLayout(row);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void ComputerPlayersDialog::setSeats(const std::array<bool, 7>& seats)
{
    for (int c = 1; c <= 6; ++c)
        boxes[c]->setChecked(seats[c]);
}

// Element 0 is always false, since no box stands for it.
std::array<bool, 7> ComputerPlayersDialog::seats() const
{
    std::array<bool, 7> seats{};
    for (int c = 1; c <= 6; ++c)
        seats[c] = boxes[c]->isChecked();
    return seats;
}

void OptionsMenu::addLanguages(const QStringList& available)
{
    // Each language by its own name, so that a player lost in a foreign
    // language still finds his own. A window already open keeps its
    // texts: the choice holds from the next start, as the menu says.
    QMenu* menu = addMenu(tr("Language"));
    menu->setObjectName(QStringLiteral("mnuLanguageMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuLanguage"));
    // The group makes the language items exclusive, so one tick at a time.
    auto* group = new QActionGroup(menu);
    const QString chosen = options.language();
    const auto item = [&](const QString& text, const QString& code) {
        QAction* action = menu->addAction(text);
        // The desktop's entry has an empty code and is named "mnuLanguage_system".
        action->setObjectName(QStringLiteral("mnuLanguage_%1").arg(code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        // With no choice saved, the empty code matches the "System language" item.
        action->setChecked(code == chosen);
        group->addAction(action);
        // The note is found by name when the item is triggered, because it is added only after all
        // items.
        connect(action, &QAction::triggered, this, [this, code, menu] {
            this->options.setLanguage(code);
            menu->findChild<QAction*>(QStringLiteral("mnuLanguageNote"))->setVisible(true);
        });
    };
    item(tr("System language"), QString());
    menu->addSeparator();
    for (const LanguageName& language : knownLanguages) {
        const QString code = QString::fromLatin1(language.code);
        // English is offered even without a file; other languages only when `available` has them.
        if (code == QLatin1String("en") || available.contains(code))
            item(QString::fromUtf8(language.nativeName), code);
    }
    menu->addSeparator();
    QAction* note = menu->addAction(tr("Takes effect at the next start"));
    note->setObjectName(QStringLiteral("mnuLanguageNote"));
    note->setEnabled(false);
    // Hidden until a language is picked in this menu.
    note->setVisible(false);
}

OptionsMenu::OptionsMenu(UserOptions& options, QWidget* parent)
    : QMenu(tr("Options"), parent), options(options), dialog(new ComputerPlayersDialog(parent))
{
    setObjectName(QStringLiteral("mnuGameOptions"));
    QMenu* speed = speedMenu = addMenu(tr("Speed"));
    speed->setObjectName(QStringLiteral("mnuSpeed"));
    auto* group = new QActionGroup(this);
    // One checkable item per entry of UserOptions::speeds; the group keeps a single one ticked.
    for (int k : UserOptions::speeds) {
        QAction* action = speed->addAction(speedCaption(k));
        action->setObjectName(QStringLiteral("mnuSpeed%1").arg(k));
        action->setCheckable(true);
        action->setChecked(k == options.speed());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] {
            this->options.setSpeed(k);
            // Emitted after the choice is saved, so listeners reading the options see the new
            // speed.
            emit speedChosen(k);
        });
    }

    QAction* computer = addAction(tr("Computer players…"));
    computer->setObjectName(QStringLiteral("mnuComputerPlayers"));
    connect(computer, &QAction::triggered, this, [this] {
        // open() returns at once, so the ticks are saved in the accepted handler. Filling them
        // here first means a cancelled dialog leaves the options unchanged.
        dialog->setSeats(this->options.computerSeats());
        dialog->open();
    });
    connect(dialog, &QDialog::accepted, this, [this] {
        // Reached only on OK; Cancel keeps the saved seats and emits nothing.
        this->options.setComputerSeats(dialog->seats());
        emit seatsChosen();
    });
}

void OptionsMenu::setSpeedChoosable(bool choosable)
{
    // Disabling the submenu's own action greys the whole Speed submenu.
    speedMenu->menuAction()->setEnabled(choosable);
}
