/*
 * Shows each player's chance of winning as a row: colour disc, name, bar and percentage. The
 * constructor builds one fixed row for each slot in rows. setPlayers() fills the first rows, hides
 * the rest and resets every bar. showChances() then writes figures into the shown rows only.
 * rowText() reads a row back by seat number, counted from 1.
 */
#include "ChancesPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

#include "Disc.h"
#include "Look.h"

ChancesPanel::ChancesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChancesPanel"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Only the bar column stretches, so names and figures keep their own width.
    grid->setColumnStretch(2, 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[i];
        row.disc = new Disc(this);
        row.disc->setFixedSize(14, 14);
        row.name = new QLabel(this);
        row.name->setTextFormat(Qt::PlainText);
        row.name->setFont(verdana(9));
        row.bar = new QProgressBar(this);
        row.bar->setRange(0, 100);
        row.bar->setTextVisible(false);
        row.bar->setFixedHeight(10);
        row.figure = new QLabel(this);
        row.figure->setFont(verdana(9));
        row.figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Sized for the widest figure, "100%", so the bars stay lined up as figures change.
        row.figure->setMinimumWidth(row.figure->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
        grid->addWidget(row.disc, i, 0);
        grid->addWidget(row.name, i, 1);
        grid->addWidget(row.bar, i, 2);
        grid->addWidget(row.figure, i, 3);
    }
    // Starts with no players, so every row is hidden.
    setPlayers({});
}

void ChancesPanel::setPlayers(const QList<Player>& players)
{
    // Players beyond the number of rows are left out.
    count = static_cast<int>(std::min<qsizetype>(players.size(), rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[i];
        const bool used = i < count;
        if (used) {
            row.disc->setFillColor(players[i].colour);
            row.name->setText(players[i].name);
        }
        row.bar->setValue(0);
        row.figure->clear();
        for (QWidget* w : {static_cast<QWidget*>(row.disc), static_cast<QWidget*>(row.name),
                           static_cast<QWidget*>(row.bar), static_cast<QWidget*>(row.figure)})
            w->setVisible(used);
    }
}

int ChancesPanel::percent(double chance)
{
    // Chances outside 0..1 are clamped, then rounded to the nearest percent: 0.126 gives 13.
    return static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * 100));
}

void ChancesPanel::showChances(const QList<double>& chances)
{
    // Chances past the shown rows are ignored. Rows with no chance given keep what they showed.
    for (int i = 0; i < count && i < chances.size(); ++i) {
        const int figure = percent(chances[i]);
        rows[i].bar->setValue(figure);
        rows[i].figure->setText(QStringLiteral("%1%").arg(figure));
        const QString said = tr("%1: %2 percent chance of winning").arg(rows[i].name->text()).arg(figure);
        // The figure goes into the bar's accessible name, so a screen reader hears, for example,
        // "Ann: 13 percent chance of winning".
        rows[i].bar->setAccessibleName(said);
    }
}

QString ChancesPanel::rowText(int player) const
{
    // A seat out of range, hidden rows included, gives an empty string.
    if (player < 1 || player > count)
        return {};
    const Row& row = rows[player - 1];
    return row.name->text() + u' ' + row.figure->text();
}
