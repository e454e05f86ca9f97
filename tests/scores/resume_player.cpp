// The program as its start-up makes it, played by a person who does one
// thing only: a game of Ann, Bob and Cy with two dice. Asked whether to
// resume an unfinished game, the person says Yes; once the winner is shown,
// the program ends. Time runs `CLIMBFALL_TEST_CLOCK` times as fast as the
// wall clock (default 40), so that tst_resume can kill it at any moment of a
// game and start it again, many times, in a few seconds. The seats are the
// computer's (the test's Climbfall.ini), the dice come from
// CLIMBFALL_DICE_SEED and the trace goes where CLIMBFALL_TRACE says.
//
//     resume_player <folder of the program>
//
// Prints "asked: <question>" and "winner: <caption>" on standard output.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "Program.h"
#include "RealTimeDriver.h"

namespace {

template <class T>
T* visible(QWidget* window, const char* name)
{
    auto* found = window->findChild<T*>(QString::fromLatin1(name));
    return found && found->isVisible() ? found : nullptr;
}

void say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// The winner's box may show for only a few milliseconds of the fast clock
// before the computer's next game closes it: it is caught as it shows.
class WinnerWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("WinGame")) {
            say(QStringLiteral("winner: ") + watched->findChild<QLabel*>(QStringLiteral("Label1"))->text());
            std::_Exit(0);  // this very moment, before anything of a next game
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    ProgramClock();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Climbfall"));
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2) {
        std::fprintf(stderr, "usage: resume_player <folder of the program>\n");
        return 2;
    }
    bool ok = false;
    const int factor = qEnvironmentVariableIntValue("CLIMBFALL_TEST_CLOCK", &ok);
    const climbfall::Millis fast = ok && factor > 0 ? factor : 40;

    WinnerWatch winnerWatch;
    app.installEventFilter(&winnerWatch);
    Program program(QString::fromLocal8Bit(argv[1]));
    program.splashTimer1Ms = 1;
    program.splashTimer2Ms = 1;
    program.clock = [fast] { return ProgramClock() * fast; };
    program.endProgram = [] { QCoreApplication::exit(0); };
    program.start();

    bool started = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        MainWindow* window = program.mainWindow();
        if (!window)
            return;
        if (auto* box = visible<QMessageBox>(window, "ResumeGame")) {
            say(QStringLiteral("asked: ") + box->text());
            started = true;
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        if (auto* box = visible<QMessageBox>(window, "ResumeRefused")) {
            say(QStringLiteral("refused: ") + box->text());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return;
        }
        if (auto* dialog = visible<QDialog>(window, "SnakeOptions")) {
            const QStringList names{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
            for (int i = 0; i < names.size(); ++i) {
                auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("TextBox_%1").arg(i));
                box->clear();
                QTest::keyClicks(box, names[i]);
            }
            QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("Option4")), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            return;
        }
        auto* board = window->findChild<QWidget*>(QStringLiteral("Background"));
        auto* start = board ? board->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
        if (!started && start && start->isEnabled() && window->game().players() >= 2) {
            started = true;
            QTest::mouseClick(start, Qt::LeftButton);
        }
    });
    person.start(10);
    return app.exec();
}
