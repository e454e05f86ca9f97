/*
 * Shows each player's chance of winning in a grid with one row per player. The constructor builds
 * every row once: a disc, an elided name, a bar, and a percentage. setPlayers fills the first
 * `count` rows and hides the rest. showChances converts the chances through percents into whole
 * figures that add up to 100, and writes them into the bars, the labels and the accessible names.
 * NameLabel paints a shortened name but keeps the full text.
 */
#include "ChancesPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>
#include <cmath>

#include "Disc.h"
#include "Look.h"

namespace {

// A name that may be cut short with an ellipsis where its column ends; the
// label's text, and so its accessible name, and its tooltip stay the whole name.
class NameLabel : public QLabel {
public:
    // Plain text makes a name show literally, with no markup interpreted.
    explicit NameLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void setName(const QString& name)
    {
        setText(name);
        setToolTip(name);
    }
    // A minimum width of zero lets the layout squeeze a name below its text width; paintEvent then
    // elides it.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect box = contentsRect();
        // Cuts the name with an ellipsis to fit the contents box.
        painter.drawText(box, int(Qt::AlignLeft | Qt::AlignVCenter),
                         fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
    }
};

}  // namespace

ChancesPanel::ChancesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChancesPanel"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    // Only the bar column stretches, so it takes all the spare width.
    grid->setColumnStretch(2, 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[i];
        row.disc = new Disc(this);
        row.disc->setFixedSize(14, 14);
        row.name = new NameLabel(this);
        row.name->setFont(verdana(9));
        row.bar = new QProgressBar(this);
        row.bar->setRange(0, 100);
        row.bar->setTextVisible(false);
        row.bar->setFixedHeight(10);
        row.figure = new QLabel(this);
        row.figure->setFont(verdana(9));
        row.figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The figure column is always wide enough for "100%", so bars do not move as the figures
        // change.
        row.figure->setMinimumWidth(row.figure->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
        grid->addWidget(row.disc, i, 0);
        grid->addWidget(row.name, i, 1);
        grid->addWidget(row.bar, i, 2);
        grid->addWidget(row.figure, i, 3);
    }
    // Starts with every row hidden.
    setPlayers({});
}

// A long name gives way to its bar: the names take at most two fifths of the row.
void ChancesPanel::resizeEvent(QResizeEvent* event)
{
    for (Row& row : rows)
        row.name->setMaximumWidth(width() * 2 / 5);
    QWidget::resizeEvent(event);
}

void ChancesPanel::setPlayers(const QList<Player>& players)
{
    // Players beyond the number of rows get no row.
    count = static_cast<int>(std::min<qsizetype>(players.size(), rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[i];
        const bool used = i < count;
        if (used) {
            row.disc->setFillColor(players[i].colour);
            static_cast<NameLabel*>(row.name)->setName(players[i].name);
        }
        // Every row, shown or hidden, loses its old bar value and figure.
        row.bar->setValue(0);
        row.figure->clear();
        for (QWidget* w : {static_cast<QWidget*>(row.disc), static_cast<QWidget*>(row.name),
                           static_cast<QWidget*>(row.bar), static_cast<QWidget*>(row.figure)})
            w->setVisible(used);
    }
}

int ChancesPanel::percent(double chance)
{
    // Chances are clamped first: 1.3 gives 100, -0.2 gives 0, and 0.425 gives 43, since lround
    // rounds halves away from zero.
    return static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * 100));
}

QList<int> ChancesPanel::percents(const QList<double>& chances)
{
    QList<double> share;
    double total = 0;
    for (double chance : chances) {
        share << std::clamp(chance, 0.0, 1.0);
        total += share.last();
    }
    QList<int> whole;
    // All-zero or empty chances give zeros, one for each chance passed in.
    if (total <= 0) {
        whole.fill(0, chances.size());
        return whole;
    }
    QList<int> order;
    int given = 0;
    for (int i = 0; i < share.size(); ++i) {
        // Scales the shares to sum to 100. For 0.5, 0.3, 0.3 (total 1.1), this gives 45.45, 27.27
        // and 27.27. Their floors sum to 99, so the largest remainder (0.45) takes the missing
        // point: 46, 27, 27.
        share[i] *= 100 / total;
        whole << static_cast<int>(std::floor(share[i]));
        given += whole.last();
        order << i;
    }
    // stable_sort leaves equal remainders in player order, so the earlier player gets the point
    // first.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return share[a] - whole[a] > share[b] - whole[b]; });
    // Each player gains at most one point, and handing out stops once the sum reaches 100.
    for (int k = 0; given < 100 && k < order.size(); ++k, ++given)
        ++whole[order[k]];
    return whole;
}

void ChancesPanel::showChances(const QList<double>& chances)
{
    // Chances past the shown rows are ignored. A shorter list fills only its own rows.
    const QList<int> figures = percents(chances.mid(0, count));
    for (int i = 0; i < count && i < chances.size(); ++i) {
        const int figure = figures[i];
        rows[i].bar->setValue(figure);
        rows[i].figure->setText(QStringLiteral("%1%").arg(figure));
        // The spoken name uses the label's full text, not the elided one that is painted.
        const QString said = tr("%1: %2 percent chance of winning").arg(rows[i].name->text()).arg(figure);
        rows[i].bar->setAccessibleName(said);
    }
}

QString ChancesPanel::rowText(int player) const
{
    // Players are numbered from 1. Any number outside 1..count gives an empty string.
    if (player < 1 || player > count)
        return {};
    const Row& row = rows[player - 1];
    return row.name->text() + u' ' + row.figure->text();
}
