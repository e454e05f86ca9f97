#include "SettingsDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QGuiApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTextBoundaryFinder>
#include <qdrawutil.h>

#include <algorithm>

#include "Disc.h"
#include "SeatMark.h"
#include "PlayerColours.h"
#include "Captions.h"
#include "Look.h"
#include "Twips.h"

namespace {

constexpr int maxNameLength = 25;



// A name is one line of text: characters that control a terminal or break a
// line have no place in it, whatever else was pasted along with them.
QString withoutControls(QString text)
{
    text.removeIf([](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
               || category == QChar::Separator_Paragraph;
    });
    return text;
}

// The longest start of `text` of at most `units` UTF-16 units that ends
// between two characters as the reader sees them: an emoji's surrogate pair
// or a letter and its accent are never parted.
QString leftWhole(const QString& text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(units);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return text.left(std::max<qsizetype>(graphemes.position(), 0));
}

// `text` less any half of a surrogate pair, which is what the box's length
// limit leaves when it cuts through an emoji.
QString wholeCharacters(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text.remove(i--, 1);
    }
    return text;
}

const QColor dialogGrey(224, 224, 224);

}  // namespace

SettingsDialog::SettingsDialog(std::function<void(const climbfall::GameSetup&)> apply, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), apply(std::move(apply))
{
    setObjectName(QStringLiteral("SnakeOptions"));
    setAccessibleName(tr("Settings"));
    setAccessibleDescription(tr("Players' names against their colours, the dice and the rules"));
    setFixedSize(8535 / 15, 8175 / 15);
    setFixedColours(this, dialogGrey);

    auto* label2 = new QLabel(tr("Select your colour and enter your name"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twips::rect(120, 240, 8175, 495));
    label2->setFont(verdana(15.75));
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int s = 0; s < 6; ++s) {
        auto* disc = new Disc(playerColour(s + 1), s == 1 ? Qt::DotLine : Qt::SolidLine, this);
        disc->setObjectName(QStringLiteral("Shape1_%1").arg(s));
        disc->setGeometry(twips::rect(1680, 1080 + 840 * s, 495, 495));
        disc->setAccessibleName(tr("Colour %1, %2").arg(s + 1).arg(ColourName(s + 1)));
        discs[s] = disc;

        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TextBox_%1").arg(s));
        box->setAccessibleName(tr("Name of the %1 player").arg(ColourName(s + 1)));
        box->setGeometry(twips::rect(2520, 1080 + 840 * s, 3615, 465));
        box->setFont(verdana(14.25));
        box->setMaxLength(maxNameLength);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &SettingsDialog::countNamedSlots);
        connect(box, &QLineEdit::textEdited, this, [this, box] { mendName(box); });
        nameBoxes[s] = box;
    }
    rememberedNames = new QStringListModel(this);

    auto* frame5 = new QGroupBox(this);
    frame5->setObjectName(QStringLiteral("Frame5"));
    frame5->setGeometry(twips::rect(360, 6120, 3735, 675));

    oneDie = new QRadioButton(tr("1 dice"), frame5);
    oneDie->setObjectName(QStringLiteral("Option3"));
    oneDie->setGeometry(twips::rect(240, 240, 1335, 255));
    twoDice = new QRadioButton(tr("2 dice"), frame5);
    twoDice->setObjectName(QStringLiteral("Option4"));
    twoDice->setGeometry(twips::rect(1920, 240, 1215, 240));
    // The boxes are narrow, so a language may name the choice short: the
    // tooltip says it whole.
    oneDie->setToolTip(tr("Play with one die"));
    twoDice->setToolTip(tr("Play with two dice"));
    for (QRadioButton* option : {oneDie, twoDice}) {
        option->setFont(verdana(14.25));
        connect(option, &QRadioButton::toggled, this, &SettingsDialog::updateDiceTabStops);
    }

    exactFinish = new QCheckBox(tr("Finish on exact number"), this);
    exactFinish->setObjectName(QStringLiteral("Check1"));
    exactFinish->setGeometry(twips::rect(4440, 6240, 3855, 495));
    exactFinish->setFont(verdana(14.25));

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setGeometry(twips::rect(1320, 7200, 1575, 615));

    soundOn = new QCheckBox(tr("Sound on"), this);
    soundOn->setObjectName(QStringLiteral("Check2"));
    soundOn->setGeometry(twips::rect(3840, 7320, 1815, 495));
    soundOn->setFont(verdana(14.25));

    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    cancelButton->setGeometry(twips::rect(6240, 7200, 1575, 615));

    for (QPushButton* button : {okButton, cancelButton}) {
        button->setFont(verdana(12));
        makeCyan(button);  // Enter presses it only while it has the focus: no default button
    }
    connect(okButton, &QPushButton::clicked, this, &SettingsDialog::applyChoice);
    connect(cancelButton, &QPushButton::clicked, this, &SettingsDialog::reject);

    // Plain grey and unmarked when focused: after the set-up nothing seems to
    // have the focus until the user clicks or tabs somewhere.
    focusHolder = new QWidget(this);
    focusHolder->setObjectName(QStringLiteral("Picture1"));
    focusHolder->setGeometry(twips::rect(6720, 4080, 495, 615));
    focusHolder->setFocusPolicy(Qt::StrongFocus);
    // Where the focus rests when the dialog opens: it must say where the reader is.
    focusHolder->setAccessibleName(tr("Settings: press Tab to reach the options and names"));

    // The unselected dice option is left out of the chain (see updateDiceTabStops).
    QWidget* const tabOrder[] = {exactFinish, oneDie, twoDice, okButton, cancelButton, soundOn, nameBoxes[0], nameBoxes[1],
                                 nameBoxes[2], nameBoxes[3], nameBoxes[4], nameBoxes[5], focusHolder};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);

    oneDie->setChecked(true);
    updateDiceTabStops();
}

void SettingsDialog::showSettings(const climbfall::GameSetup& setup)
{
    inForce = setup;
    fillFromSetup();
    if (QWidget* owner = parentWidget())
        centreOn(this, owner->window()->frameGeometry());
    open();
    focusHolder->setFocus(Qt::OtherFocusReason);
}

void SettingsDialog::fillFromSetup()
{
    focusHolder->setFocus(Qt::OtherFocusReason);
    soundOn->setChecked(inForce.rules.soundOn);

    for (QLineEdit* box : nameBoxes)
        box->clear();
    namedSlots = 0;
    for (const climbfall::Player& player : inForce.players) {
        const int slot = player.colourIndex - 1;
        if (slot >= 0 && slot < 6)
            nameBoxes[slot]->setText(QString::fromStdString(player.name));
    }
    // Setting a box's text to what it already holds signals nothing, so count
    // once more: "Start" must follow the players in force in every case.
    countNamedSlots();

    okButton->setEnabled(inForce.players.size() >= 2);
    if (playedByComputer) {
        bool offered = false;
        for (int s = 0; s < 6; ++s)
            if (nameBoxes[s]->text().isEmpty() && playedByComputer(s + 1)) {
                nameBoxes[s]->setText(tr("Computer"));
                offered = true;
            }
        if (offered)
            okButton->setEnabled(namedSlots >= 2);
    }
    (inForce.rules.twoDice ? twoDice : oneDie)->setChecked(true);
    exactFinish->setChecked(inForce.rules.exactFinish);
}

void SettingsDialog::countNamedSlots()
{
    namedSlots = 0;
    for (const QLineEdit* box : nameBoxes)
        if (!box->text().isEmpty())
            ++namedSlots;
    const bool enough = namedSlots >= 2;
    okButton->setEnabled(enough);
    emit startEnabledChanged(enough);
}

void SettingsDialog::applyChoice()
{
    climbfall::GameSetup chosen;
    QStringList typed;
    for (int s = 0; s < 6; ++s) {
        const QString text = nameBoxes[s]->text();
        if (text.isEmpty())
            continue;
        if (!playedByComputer || !playedByComputer(s + 1))
            typed << text;
        chosen.players.push_back({text.toStdString(), s + 1});
    }
    chosen.rules = {.soundOn = soundOn->isChecked(), .twoDice = twoDice->isChecked(), .exactFinish = exactFinish->isChecked()};
    if (apply)
        apply(chosen);
    emit namesApplied(typed);
    accept();
}

void SettingsDialog::reject()
{
    fillFromSetup();
    QDialog::reject();
}

void SettingsDialog::updateDiceTabStops()
{
    // Tab visits only the selected dice option; a click still reaches either.
    oneDie->setFocusPolicy(oneDie->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    twoDice->setFocusPolicy(twoDice->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void SettingsDialog::showSeatMarks(bool shown)
{
    if (shown && seatMarks.empty())
        for (int s = 0; s < 6; ++s)
            seatMarks.push_back(new SeatMark(s + 1, discs[s]));
    for (SeatMark* mark : seatMarks)
        mark->setVisible(shown);
}

void SettingsDialog::setRememberedNames(const QStringList& names)
{
    rememberedNames->setStringList(names);
    if (completions[0] || names.isEmpty())
        return;
    for (int s = 0; s < 6; ++s) {
        auto* completer = new QCompleter(rememberedNames, nameBoxes[s]);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setModelSorting(QCompleter::UnsortedModel);  // most recent first
        nameBoxes[s]->setCompleter(completer);
        completions[s] = completer->popup();
        // After the completer's own filter, so this one sees the keys first.
        completions[s]->installEventFilter(this);
    }
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int s = 0; s < 6; ++s) {
            if (watched == nameBoxes[s])
                return nameBoxKeyPress(s, static_cast<QKeyEvent*>(event));
            if (watched == completions[s])
                return completionKeyPress(s, static_cast<QKeyEvent*>(event));
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool SettingsDialog::completionKeyPress(int slot, QKeyEvent* key)
{
    // While the list of names is up it receives the keys. Moving through the
    // list, picking a name and leaving the list stay the list's; everything
    // else is typing, which goes to the box as if the list were not there,
    // so capitals, Enter and the arrows between boxes work as always.
    QAbstractItemView* list = completions[slot];
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (list->currentIndex().isValid() && list->selectionModel()->isSelected(list->currentIndex()))
            return false;
        list->hide();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Leaving the box: the list goes with it, or it would go on taking
        // the keys for the box just left.
        list->hide();
        break;
    default:
        break;
    }
    QCoreApplication::sendEvent(nameBoxes[slot], key);
    return true;
}

bool SettingsDialog::nameBoxKeyPress(int slot, QKeyEvent* key)
{
    QLineEdit* box = nameBoxes[slot];
    switch (key->key()) {
    case Qt::Key_Down:
        if (slot < 5) {
            nameBoxes[slot + 1]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    case Qt::Key_Up:
        if (slot > 0) {
            nameBoxes[slot - 1]->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (slot < 5)
            nameBoxes[slot + 1]->setFocus(Qt::OtherFocusReason);
        else
            applyChoice();
        return true;
    default:
        break;
    }
    if (key->matches(QKeySequence::Paste)) {
        pasteName(box);
        return true;
    }

    // A name's words start with capitals: a small letter typed where the text
    // is empty or ends with a blank goes in as a capital, wherever the caret is.
    const QString typed = key->text();
    const bool plainKey = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainKey && typed.size() == 1 && typed[0] >= u'a' && typed[0] <= u'z'
        && (box->text().isEmpty() || box->text().endsWith(u' '))) {
        QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), typed.toUpper(), key->isAutoRepeat(),
                          ushort(key->count()));
        QCoreApplication::sendEvent(box, &capital);
        return true;
    }
    return false;
}

void SettingsDialog::pasteName(QLineEdit* box)
{
    // Filtered before the length limit applies, so the limit counts only
    // what stays, and cut where a whole character ends.
    const QString pasted = withoutControls(QGuiApplication::clipboard()->text());
    const qsizetype room = box->maxLength() - box->text().size() + box->selectedText().size();
    box->insert(leftWhole(pasted, room));
}

void SettingsDialog::mendName(QLineEdit* box)
{
    // Text also comes in by the box's own menu, a drop or an input method,
    // past pasteName(); what is left over is mended here.
    const QString text = box->text();
    const QString mended = wholeCharacters(withoutControls(text));
    if (mended == text)
        return;
    const int caret = int(wholeCharacters(withoutControls(text.left(box->cursorPosition()))).size());
    box->setText(mended);
    box->setCursorPosition(caret);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event)
{
    // Besides the buttons, Enter in the last box leaves it (see nameBoxKeyPress).
    if (!takeDialogKey(event))
        QDialog::keyPressEvent(event);
}

// A list of names left open would outlive the dialog and keep the focus
// from the main window.
void SettingsDialog::hideEvent(QHideEvent* event)
{
    for (QAbstractItemView* list : completions)
        if (list)
            list->hide();
    QDialog::hideEvent(event);
}

void SettingsDialog::closeEvent(QCloseEvent* event)
{
    // The window system's close request (Alt+F4, a decorating desktop's
    // close button) is no way out: the dialog is left only by its buttons
    // and Enter in the last box.
    // The program itself only ever hides it, so every close request is the
    // window system's.
    event->ignore();
}

void SettingsDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // No title bar, but the fixed raised border of a dialog.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}
