// The yardstick for the program's start-up cost: a bare Qt Widgets window of
// the splash's size, built with the same compiler, flags and Qt as the game,
// shown and painted. With CLIMBFALL_QUIT_WHEN_SHOWN set it ends right after
// its first paint, as the game does for its splash
// (scripts/measure/run.sh times both).
//   --size WxH  another size (the main window's, to weigh what its size costs)
//   --text      also draws a caption in a large bold face, as the splash does,
//               so the font set-up is counted too
#include <QApplication>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow(bool quitWhenShown, bool withText) : quitWhenShown(quitWhenShown), withText(withText) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        if (withText) {
            QFont font(QStringLiteral("Verdana"));
            font.setPointSize(42);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Climb"));
        }
        if (quitWhenShown && !quitting) {
            quitting = true;
            // Queued, so the painted window is flushed to the screen first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool quitWhenShown;
    bool withText;
    bool quitting = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QSize size(502, 337);  // the splash's
    if (const qsizetype at = args.indexOf(QStringLiteral("--size")); at >= 0 && at + 1 < args.size()) {
        const QStringList wh = args[at + 1].split(u'x');
        if (wh.size() == 2)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    BareWindow window(!qEnvironmentVariableIsEmpty("CLIMBFALL_QUIT_WHEN_SHOWN"), args.contains(QStringLiteral("--text")));
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(size);
    window.show();
    return app.exec();
}
