// The settings dialog: the players type their names against six coloured
// discs and choose the dice, the exact finish and the sound. Created once and
// then only shown and hidden; what it chose goes to whoever applies it.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

#include "Rules.h"

class QAbstractItemView;
class QCheckBox;
class QStringListModel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SeatMark;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    // OK hands the players and rules chosen to `apply`, then closes.
    explicit SettingsDialog(std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent = nullptr);

    // Rebuilds the boxes and options from the values in force, then opens the
    // dialog window-modally with open(); its end comes back through finished().
    void showSettings(const climbfall::GameSetup& inForce);

    // How many name boxes hold text, following the boxes as they are typed.
    int namedSlotCount() const { return namedSlots; }

    // Names each box offers as completions, in this order (the most recent
    // first); a typed name stays as typed unless one is picked.
    void setRememberedNames(const QStringList& names);
    // Seat numbers on the coloured discs, for players who cannot tell the
    // colours apart.
    void showSeatMarks(bool shown);

    // Whether the computer plays a colour index: an empty box of such a
    // colour is offered the name "Computer" at the set-up.
    std::function<bool(int colourIndex)> playedByComputer;

signals:
    // Whether "Start" should be enabled, sent at every change of a box's text.
    void startEnabledChanged(bool enabled);
    // The names applied by OK that people typed, in slot order.
    void namesApplied(const QStringList& names);

public slots:
    // Cancel: applies nothing. The boxes are put back to the players in force,
    // so "Start" and namedSlotCount() never promise a game the players do not have.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fillFromSetup();
    void countNamedSlots();
    void applyChoice();
    bool nameBoxKeyPress(int slot, QKeyEvent* key);
    bool completionKeyPress(int slot, QKeyEvent* key);
    // Pasted names keep no control or line-break characters and no half of a
    // character: the paste keys filter before the length limit, and every
    // other edit is mended after it.
    void pasteName(QLineEdit* box);
    void mendName(QLineEdit* box);
    void updateDiceTabStops();

    std::function<void(const climbfall::GameSetup&)> apply;
    climbfall::GameSetup inForce;  // what the boxes are filled from, and put back to by Cancel
    int namedSlots = 0;

    std::array<QLineEdit*, 6> nameBoxes{};
    std::array<QWidget*, 6> discs{};
    std::vector<SeatMark*> seatMarks;  // made when first shown
    std::array<QAbstractItemView*, 6> completions{};  // each box's list of names
    QStringListModel* rememberedNames = nullptr;
    QRadioButton* oneDie = nullptr;  // "1 dice"
    QRadioButton* twoDice = nullptr;  // "2 dice"
    QCheckBox* exactFinish = nullptr;      // "Finish on exact number"
    QCheckBox* soundOn = nullptr;      // "Sound on"
    QPushButton* okButton = nullptr;  // "OK"
    QPushButton* cancelButton = nullptr;  // "Cancel"
    QWidget* focusHolder = nullptr;      // holds the focus after the set-up
};
