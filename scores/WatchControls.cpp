/*
 * Builds the small tool window shown beside a replayed game: a plain-text title naming the
 * players, a pace box filled from paces with each multiplier kept as item data, a state line and a
 * stop button. Picking a pace emits paceChosen with that multiplier, and every rejection of the
 * dialog emits stopWatching. watching() resets the labels for a new game and selects its pace;
 * ended() reports how the record stopped and relabels the button Close.
 */
#include "WatchControls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WatchControls::WatchControls(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("WatchGame"));
    setWindowTitle(tr("Watching a game"));
    auto* layout = new QVBoxLayout(this);
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("WatchTitle"));
    title->setTextFormat(Qt::PlainText);  // names as typed, never markup
    title->setWordWrap(true);
    layout->addWidget(title);
    auto* form = new QFormLayout;
    pace = new QComboBox(this);
    pace->setObjectName(QStringLiteral("WatchPace"));
    for (int times : paces)
        pace->addItem(tr("%1 × as fast").arg(times), times);
    form->addRow(tr("Pace"), pace);
    layout->addLayout(form);
    state = new QLabel(this);
    state->setObjectName(QStringLiteral("WatchState"));
    layout->addWidget(state);
    stopButton = new QPushButton(tr("Stop watching"), this);
    stopButton->setObjectName(QStringLiteral("WatchStop"));
    layout->addWidget(stopButton);
    connect(pace, &QComboBox::activated, this, [this](int index) { emit paceChosen(pace->itemData(index).toInt()); });
    // The button, Escape and the window's close all leave the game.
    connect(stopButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &WatchControls::stopWatching);
}

void WatchControls::watching(const QString& players, int times)
{
    title->setText(tr("The game of %1, as it was played").arg(players));
    state->setText(tr("Playing…"));
    stopButton->setText(tr("Stop watching"));
    // findData gives -1 for a pace not in paces, say 3; the box then falls back to index 0, the 1
    // × pace.
    const int index = pace->findData(times);
    pace->setCurrentIndex(index < 0 ? 0 : index);
}

void WatchControls::ended(bool won)
{
    state->setText(won ? tr("The game is over.") : tr("The game was saved here; it goes no further."));
    stopButton->setText(tr("Close"));
}
