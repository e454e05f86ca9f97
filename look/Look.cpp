#include "Look.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>

namespace {

const QColor disabledText(128, 128, 128);

// Clicks the focused button it watches on Enter; one serves every button.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled() || key->isAutoRepeat())
            return true;  // held down, it presses once
        button->click();
        return true;
    }
};

EnterPresses* enterPresses()
{
    static auto* filter = new EnterPresses(QCoreApplication::instance());
    return filter;
}

}  // namespace

void setFixedColours(QWidget* widget, const QColor& background)
{
    // Built from two colours alone, this palette owes nothing to the theme:
    // black text on the light background, white boxes with black text, and
    // the usual dark grey for what is disabled.
    QPalette palette(background, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void makeCyan(QPushButton* button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, buttonCyan);
    button->setPalette(palette);
    // A style sheet, since a style's own bevels and gradients would hide the
    // cyan; the sheet names no font, so the button keeps its own.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(0, 192, 192); color: black;"
        "  border: 1px solid rgb(0, 96, 96); }"
        "QPushButton:pressed { background-color: rgb(0, 152, 152); }"
        "QPushButton:focus { border: 3px solid black; }"
        "QPushButton:disabled { background-color: rgb(200, 224, 224); color: rgb(128, 128, 128);"
        "  border: 1px dotted rgb(128, 160, 160); }"));
    pressOnEnter(button);
}

void pressOnEnter(QPushButton* button)
{
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(enterPresses());
}

bool takeDialogKey(QKeyEvent* key)
{
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    key->accept();
    return true;
}

void centreOn(QWidget* box, const QRect& area)
{
    box->move(area.x() + (area.width() - box->width()) / 2, area.y() + (area.height() - box->height()) / 2);
}
