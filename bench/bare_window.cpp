// The yardsticks for the program's start-up cost: a bare Qt Widgets window
// of the splash's size, built with the same compiler, flags and Qt as the
// game, shown and painted. With CLIMBFALL_QUIT_WHEN_SHOWN set it ends right
// after its first paint, as the game does for its splash
// (scripts/measure/run.sh times them all).
//   --size WxH        another size (the main window's, to weigh what its size costs)
//   --text            also draws a caption in a large bold face, as the splash
//                     does, so the font set-up is counted too
//   --picture FILE    also loads a picture and paints it in the top left
//                     corner: with the main window's size and the board's
//                     picture, the least any program showing this board costs.
//                     A picture that does not load ends the run with an error,
//                     so a blank window is never taken for that floor.
#include <QApplication>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow(bool quitWhenShown, bool withText, QString picturePath)
        : quitWhenShown(quitWhenShown), withText(withText), picturePath(std::move(picturePath))
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        // Loaded at the first paint, as the game loads its board.
        if (!picturePath.isEmpty() && picture.isNull()) {
            picture = QPixmap(picturePath);
            if (picture.isNull()) {
                std::fprintf(stderr, "cannot load the picture %s\n", qPrintable(picturePath));
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
                return;
            }
        }
        painter.drawPixmap(0, 0, picture);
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
    QString picturePath;
    QPixmap picture;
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
    QString picture;
    if (const qsizetype at = args.indexOf(QStringLiteral("--picture")); at >= 0 && at + 1 < args.size())
        picture = args[at + 1];
    BareWindow window(!qEnvironmentVariableIsEmpty("CLIMBFALL_QUIT_WHEN_SHOWN"), args.contains(QStringLiteral("--text")),
                      picture);
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(size);
    window.show();
    return app.exec();
}
