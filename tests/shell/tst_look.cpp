// The program's own windows as a desktop may treat them: a dark theme, the
// window system's close request, and a player who works the buttons from
// the keyboard. The real main window, settings dialog, help window and
// winner's box, as the program builds them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "AppFixture.h"
#include "HelpWindow.h"
#include "SettingsDialog.h"
#include "UserOptions.h"
#include "WinnerBox.h"

namespace {

// The main window with the real dialog, which opens once at the start and is
// answered with two names.
struct Windows : MainWindowFixture {
    Windows() : MainWindowFixture(false)
    {
        window->show();
        window->armFirstSettings();
        QTRY_VERIFY(options() && options()->isVisible());
        QTest::keyClicks(options()->findChild<QLineEdit*>(QStringLiteral("TextBox_0")), QStringLiteral("anna"));
        QTest::keyClicks(options()->findChild<QLineEdit*>(QStringLiteral("TextBox_1")), QStringLiteral("bob"));
    }

    SettingsDialog* options() const { return window->findChild<SettingsDialog*>(); }
    HelpWindow* help() const { return window->findChild<HelpWindow*>(); }
    WinnerBox* winGame() const { return window->findChild<WinnerBox*>(); }

    // Opens the window of that name, as the program opens it.
    QWidget* open(const QString& which)
    {
        QWidget* shown = nullptr;
        if (which == "settings") {
            shown = options();
        } else if (which == "help") {
            options()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            help()->showPage(2);
            shown = help();
        } else if (which == "winner") {
            options()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            QTest::mouseClick(control("Command1"), Qt::LeftButton);
            window->driver().input([&] { MainWindowProbe::game(*window).declareWinner(); });
            advance(1000);
            shown = winGame();
        } else {
            options()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            QTest::mouseClick(control("Command1"), Qt::LeftButton);  // the banner shows
            shown = window->centralWidget();
        }
        if (!QTest::qWaitForWindowExposed(shown->window()))
            return nullptr;
        QTest::qWait(40);  // the help page is drawn 20 ms after the window shows
        return shown;
    }
};

QPalette darkTheme()
{
    QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

int darkestGrey(const QImage& image)
{
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

}  // namespace

class TestLook : public QObject {
    Q_OBJECT

    QTemporaryDir configuration;

private slots:
    // Each case starts as a new user: no names remembered from the case
    // before, whose completion list would take the keyboard focus.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit()); }
    void init() { QFile::remove(UserOptions::fileName()); }
    void sameLookUnderADarkTheme_data();
    void sameLookUnderADarkTheme();
    void closeRequestIsIgnored_data();
    void closeRequestIsIgnored();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void cyanButtons_data();
    void cyanButtons();
};

void TestLook::sameLookUnderADarkTheme_data()
{
    QTest::addColumn<QString>("which");
    for (const char* which : {"main", "settings", "help", "winner"})
        QTest::newRow(which) << which;
}

void TestLook::sameLookUnderADarkTheme()
{
    QFETCH(QString, which);
    Windows f;
    QWidget* shown = f.open(which);
    QVERIFY(shown);
    const QPalette theme = QApplication::palette();
    const QImage light = shown->grab().toImage();
    QApplication::setPalette(darkTheme());
    QCoreApplication::processEvents();
    const QImage dark = shown->grab().toImage();
    QApplication::setPalette(theme);
    QVERIFY2(dark == light, "the window follows the desktop's colours");
    QVERIFY(darkestGrey(light) < 64);  // black text, not a theme's white
}

void TestLook::closeRequestIsIgnored_data()
{
    QTest::addColumn<QString>("which");
    for (const char* which : {"settings", "help", "winner"})
        QTest::newRow(which) << which;
}

void TestLook::closeRequestIsIgnored()
{
    QFETCH(QString, which);
    Windows f;
    auto* box = qobject_cast<QDialog*>(f.open(which));
    QVERIFY(box);
    QSignalSpy finished(box, &QDialog::finished);
    // As Alt+F4 or a decorated window's close button reach the program.
    QVERIFY(box->windowHandle());
    box->windowHandle()->close();
    QCoreApplication::processEvents();
    QVERIFY(box->isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(f.window->game().players(), which == "settings" ? 0 : 2);  // nothing applied
}

void TestLook::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("playerCount");  // afterwards
    QTest::newRow("settings OK applies") << "settings" << "Command1" << 2;
    QTest::newRow("settings Cancel applies nothing") << "settings" << "Command2" << 0;
    QTest::newRow("help Close") << "help" << "ComClose" << 2;
    QTest::newRow("winner's OK") << "winner" << "Command1" << 2;
}

void TestLook::enterPressesTheFocusedButton()
{
    QFETCH(QString, which);
    QFETCH(QString, button);
    QFETCH(int, playerCount);
    Windows f;
    QWidget* box = f.open(which);
    QVERIFY(box);
    auto* pressed = box->findChild<QPushButton*>(button);
    QVERIFY(!pressed->isDefault() && !pressed->autoDefault());  // still no default button
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    QVERIFY(!box->isVisible());
    QCOMPARE(f.window->game().players(), playerCount);
}

void TestLook::cyanButtons_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("button");
    QTest::newRow("Start") << "main" << "Command1";
    QTest::newRow("Stop") << "main" << "Command2";
    QTest::newRow("settings OK") << "settings" << "Command1";
    QTest::newRow("settings Cancel") << "settings" << "Command2";
    QTest::newRow("help Close") << "help" << "ComClose";
    QTest::newRow("winner's OK") << "winner" << "Command1";
}

void TestLook::cyanButtons()
{
    QFETCH(QString, which);
    QFETCH(QString, button);
    Windows f;
    QWidget* shown = f.open(which);
    QVERIFY(shown);
    auto* b = shown->findChild<QPushButton*>(button);
    QVERIFY(b);
    b->setEnabled(true);
    b->show();
    const QPoint margin(6, b->height() / 2);  // between the border and the caption

    // Flat: the cyan itself behind the caption, black text on it.
    b->clearFocus();
    const QImage plain = b->grab().toImage();
    QCOMPARE(QColor(plain.pixel(margin)), QColor(0, 192, 192));
    QCOMPARE(QColor(plain.pixel(b->width() - 1 - margin.x(), 8)), QColor(0, 192, 192));
    QVERIFY(darkestGrey(plain) < 48);

    // The keyboard focus shows.
    shown->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown->window()));
    b->setFocus();
    QVERIFY(b->hasFocus());
    const QImage focused = b->grab().toImage();
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            changed += plain.pixel(x, y) != focused.pixel(x, y);
    QVERIFY2(changed >= 2 * (plain.width() + plain.height()), qPrintable(QString::number(changed)));

    // Disabled: plainly not the pressable cyan, and its caption greyed.
    b->setEnabled(false);
    const QImage disabled = b->grab().toImage();
    QVERIFY(distance(QColor(disabled.pixel(margin)), QColor(0, 192, 192)) > 150);
    QVERIFY(darkestGrey(disabled) > 96);
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
