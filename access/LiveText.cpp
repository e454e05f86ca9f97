#include "LiveText.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A status text: its name is the newest sentence, and it offers that
// sentence as text, so a reader can both hear the change and read it back.
class LiveTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LiveTextAccessible(LiveText* widget) : QAccessibleWidget(widget, QAccessible::StatusBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return live()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.invisible = false;  // unseen, but there to be read
        return s;
    }

    // QAccessibleTextInterface: one read-only line, no caret of its own.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return live()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(live()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    LiveText* live() const { return static_cast<LiveText*>(widget()); }
};

LiveText::Sink sink = nullptr;

void send(QAccessibleEvent* event)
{
    if (sink)
        sink(event);
    else
        QAccessible::updateAccessibility(event);
}

QAccessibleInterface* liveTextFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LiveText") && object && object->isWidgetType())
        return new LiveTextAccessible(static_cast<LiveText*>(object));
    return nullptr;
}

}  // namespace

LiveText::LiveText(QWidget* parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(liveTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("LiveText"));
    setAccessibleDescription(tr("What happens in the game"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
}

void LiveText::tell(const QString& sentence)
{
    const QString old = current;
    current = sentence;
    // The old sentence goes and the new one comes in its place: readers
    // speak inserted text of a status, and the name change serves the rest.
    if (!old.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, old);
        send(&removed);
    }
    QAccessibleTextInsertEvent inserted(this, 0, sentence);
    send(&inserted);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    send(&named);
}

void LiveText::setSink(Sink newSink)
{
    sink = newSink;
}
