// The yardstick for the program's start-up cost: a bare Qt Widgets window of
// the splash's size, built with the same compiler, flags and Qt as the game,
// shown and painted. With CLIMBFALL_QUIT_WHEN_SHOWN set it ends right after
// its first paint, as the game does for its splash
// (scripts/measure/run.sh times both).
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool quitWhenShown) : quitWhenShown(quitWhenShown) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        if (quitWhenShown && !quitting) {
            quitting = true;
            // Queued, so the painted window is flushed to the screen first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool quitWhenShown;
    bool quitting = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window(!qEnvironmentVariableIsEmpty("CLIMBFALL_QUIT_WHEN_SHOWN"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(502, 337);  // the splash's size
    window.show();
    return app.exec();
}
