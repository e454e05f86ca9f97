// The help window: both pages as they are printed, the link that only the
// about page shows, and what a click on it asks the system to open.
#include <QDesktopServices>
#include <QLabel>
#include <QTextBrowser>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "HelpWindow.h"

namespace {

// Stands in for the browser: remembers every address handed to the system.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address the slot receives, in order of arrival; the tests compare its size after each
    // click and read entries by index, so one click must add exactly one entry.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler calls this slot by name with the URL in place of starting a
    // browser, so it must stay a slot with this name and a single QUrl parameter.
    void open(const QUrl& url) { urls << url; }
};

// The help page as pages() expects it after splitting on newlines, one entry per printed line with
// the empty first line included; pages() checks the line count and then each line, so any change
// to the page's wording or wrapping must be copied here.
QStringList helpPage()
{
    return {
        "",
        "\"Climbfall\"",
        "",
        "This app is for two to six players.  Start by entering your name",
        "against the colour of your choice.  You can play with one or",
        "two dice and you can make the game harder by having to throw",
        "the exact number to finish.",
        "",
        "Players take turns to press the \"Throw the dice\" button.",
        "",
        "\"Settings\" allows you to change players and colours, to choose",
        "a one or two dice game and whether it is necessary to throw",
        "the exact number to finish the game.  You can also silence the",
        "sound effects.",
    };
}

// The about page, checked the same way; the two leading spaces and the two trailing empty entries
// are part of the text. aboutPageStatesTheLicence also multiplies this list's size by the line
// spacing to find where the licence may begin.
QStringList aboutPage()
{
    return {
        "",
        "  Climbfall Version 1.0.0",
        "",
        "",
        "  Climbfall developers",
        "  1 Ladder Lane, Snakesby",
        "",
        "",
        "  Copyright 2026 Climbfall developers",
        "",
        "",
    };
}

// Each test gets a fresh owner window and a HelpWindow inside it, and finds the dialog's children
// by object name, so renaming a child in HelpWindow breaks these lookups.
struct Fixture {
    QWidget owner;
    // Members are built in declaration order, so owner exists before help takes it as parent, and
    // help is destroyed first, leaving owner no child of its own to delete that it does not own.
    HelpWindow help{&owner};

    Fixture()
    {
        // window() checks that the help window is centred on its owner, so the owner needs a known
        // position and size and must be shown first.
        owner.setGeometry(50, 40, 1200, 877);
        owner.show();
    }
    // findChild searches all descendants, so these lookups also find Close and the link, which sit
    // inside the picture widget; a missing name gives nullptr.
    QWidget* picture() { return help.findChild<QWidget*>("Picture1"); }
    QLabel* link() { return help.findChild<QLabel*>("HyperLabel"); }
    QLabel* licence() { return help.findChild<QLabel*>("Licence"); }
    QTextBrowser* guide() { return help.findChild<QTextBrowser*>("Guide"); }
    QPushButton* close() { return help.findChild<QPushButton*>("ComClose"); }
    // Reads the picture's "text" property rather than calling a QLabel method; an empty text
    // splits into a single empty string.
    QStringList lines() { return picture()->property("text").toString().split(u'\n'); }
    // Waits until the window is exposed and then polls until the page text is non-empty, because
    // the text arrives after showPage returns, as linkOnlyOnAboutPage shows.
    void open(int page)
    {
        help.showPage(page);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTRY_VERIFY(!picture()->property("text").toString().isEmpty());
    }
};

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void window();
    void pages_data();
    void pages();
    void linkOnlyOnAboutPage();
    void linkOpensOurAddress();
    void aboutPageStatesTheLicence();
    void guideTellsWhatLiesBeyond();
};

void TestHelp::window()
{
    Fixture f;
    QVERIFY(f.picture() && f.link() && f.close());
    QVERIFY(f.help.findChild<QTimer*>("Timer1"));
    QVERIFY(f.help.findChild<QTimer*>("Timer2"));
    f.open(1);
    QVERIFY(f.help.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(f.help.isModal());
    QCOMPARE(f.help.size(), QSize(510, 352));
    // One pixel of slack absorbs integer rounding of the two centres; the owner's height of 877 is
    // odd.
    QVERIFY((f.help.frameGeometry().center() - f.owner.frameGeometry().center()).manhattanLength() <= 1);
    QCOMPARE(f.picture()->geometry(), QRect(16, 8, 483, 345));
    QCOMPARE(f.close()->parentWidget(), f.picture());
    QCOMPARE(f.close()->geometry(), QRect(192, 272, 97, 41));
    QCOMPARE(f.link()->parentWidget(), f.picture());
    QCOMPARE(f.link()->geometry(), QRect(16, 184, 321, 17));
    // An underline and a pointing hand make the label look and feel like a link.
    QVERIFY(f.link()->font().underline());
    QCOMPARE(f.link()->cursor().shape(), Qt::PointingHandCursor);

    // No keys close it; only "Close" does.
    QSignalSpy finished(&f.help, &QDialog::finished);
    // Escape would normally reject a QDialog and Return would press its default button; the spy
    // shows that neither ends the dialog.
    QTest::keyClick(&f.help, Qt::Key_Escape);
    QTest::keyClick(&f.help, Qt::Key_Return);
    QVERIFY(f.help.isVisible());
    QTest::mouseClick(f.close(), Qt::LeftButton);
    // Only the Close click ends the dialog, and it emits finished exactly once.
    QCOMPARE(finished.size(), 1);
    QVERIFY(!f.help.isVisible());
}

// One row per page: the number passed to showPage, the expected lines, and whether the link shows.
void TestHelp::pages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("linkShown");
    QTest::newRow("help") << 1 << helpPage() << false;
    QTest::newRow("about") << 2 << aboutPage() << true;
}

void TestHelp::pages()
{
    QFETCH(int, page);
    QFETCH(QStringList, lines);
    QFETCH(bool, linkShown);

    Fixture f;
    f.open(page);
    const QStringList shown = f.lines();
    QCOMPARE(shown.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(shown[i], lines[i]);
    QCOMPARE(f.link()->isVisible(), linkShown);
    // Both pages give the link the same text even where it is hidden, so only its visibility tells
    // the pages apart.
    QCOMPARE(f.link()->text(), QString("https://climbfall.example.org"));
}

// showPage is called here without open() so the state can be checked before the new text has
// arrived.
void TestHelp::linkOnlyOnAboutPage()
{
    Fixture f;
    f.open(2);
    QVERIFY(f.link()->isVisible());
    QTest::mouseClick(f.close(), Qt::LeftButton);

    // The next page never shows the last one's text or link on its way in.
    f.help.showPage(1);
    // Straight after showPage the previous page's text has already been cleared and the link
    // hidden, before the new page's text comes in.
    QVERIFY(f.picture()->property("text").toString().isEmpty());
    QVERIFY(!f.link()->isVisible());
    QTRY_COMPARE(f.lines(), helpPage());
    QVERIFY(!f.link()->isVisible());
    QTest::mouseClick(f.close(), Qt::LeftButton);

    f.open(2);
    QCOMPARE(f.lines(), aboutPage());
    QVERIFY(f.link()->isVisible());
}

// Handlers for four schemes catch the link whatever scheme it uses, so no real browser starts
// during the test.
void TestHelp::linkOpensOurAddress()
{
    UrlCatcher catcher;
    for (const char* scheme : {"https", "http", "file", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");

    Fixture f;
    f.open(2);
    // Unvisited, the link is pure blue.
    QCOMPARE(f.link()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    QTest::mouseClick(f.link(), Qt::LeftButton);
    // The colour turns olive and both cursors turn to wait at once, while the address itself is
    // opened later.
    QCOMPARE(f.link()->palette().color(QPalette::WindowText), QColor(128, 128, 0));
    QCOMPARE(f.help.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(f.link()->cursor().shape(), Qt::WaitCursor);
    QVERIFY(catcher.urls.isEmpty());  // opened by Timer2, 20 ms on

    // QTRY_COMPARE keeps polling until the delayed open has arrived; once it has, both cursors are
    // back to normal.
    QTRY_COMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls[0], QUrl("https://climbfall.example.org"));
    QCOMPARE(f.help.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f.link()->cursor().shape(), Qt::PointingHandCursor);

    // A press that ends off the link is no click.
    QTest::mousePress(f.link(), Qt::LeftButton);
    // The release lands at (-5, -5), outside the label's own rectangle.
    QTest::mouseRelease(f.link(), Qt::LeftButton, {}, QPoint(-5, -5));
    // Sixty milliseconds is three times the opening delay, so an open caused by this press would
    // have arrived by now.
    QTest::qWait(60);
    QCOMPARE(catcher.urls.size(), 1);

    // Every click opens it again.
    QTest::mouseClick(f.link(), Qt::LeftButton);
    QTRY_COMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[1], QUrl("https://climbfall.example.org"));

    // Olive for the rest of the run, whatever is opened in between.
    QTest::mouseClick(f.close(), Qt::LeftButton);
    f.open(1);
    QTest::mouseClick(f.close(), Qt::LeftButton);
    f.open(2);
    QCOMPARE(f.link()->palette().color(QPalette::WindowText), QColor(128, 128, 0));

    // The handlers are removed so they cannot catch URLs in tests that follow.
    for (const char* scheme : {"https", "http", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
}

// Below the page's own lines and its link, clear of them and of "Close",
// and only on the about page.
void TestHelp::aboutPageStatesTheLicence()
{
    Fixture f;
    f.open(2);
    QCOMPARE(f.lines(), aboutPage());
    QVERIFY(f.licence()->isVisible());
    const QString licence = f.licence()->text();
    // QVERIFY2 prints the label's text when either phrase is missing.
    QVERIFY2(licence.contains("GNU General Public License") && licence.contains("version 3 or later"), qPrintable(licence));
    const QFontMetrics page(f.picture()->font());
    // The label starts below every line of the page's own text; the about page has 11 lines, so
    // with a 16-pixel line spacing the top must be at least 176.
    QVERIFY(f.licence()->geometry().top() >= aboutPage().size() * page.lineSpacing());
    QVERIFY(f.licence()->geometry().top() > f.link()->geometry().bottom());
    QVERIFY(f.licence()->geometry().bottom() < f.close()->geometry().top());
    // With word wrap inside the label's content width, the bounding rectangle gives the height the
    // text needs; that height must fit, or the last lines would be cut off.
    const QRect needed = f.licence()->fontMetrics().boundingRect(f.licence()->contentsRect(), Qt::TextWordWrap, licence);
    QVERIFY(needed.height() <= f.licence()->contentsRect().height());
    QTest::mouseClick(f.close(), Qt::LeftButton);

    f.open(1);
    // Back on the help page, the licence is hidden again.
    QVERIFY(!f.licence()->isVisible());
}

// The third page: the Options menu, network play and the keys, readable
// whole however long it runs, and gone again from the other pages.
void TestHelp::guideTellsWhatLiesBeyond()
{
    Fixture f;
    // open() is not used here because it waits for picture text, and that text stays empty on the
    // guide page.
    f.help.showPage(HelpWindow::guidePage);
    QVERIFY(QTest::qWaitForWindowExposed(&f.help));
    QTRY_VERIFY(f.guide()->isVisible());
    const QString text = f.guide()->toPlainText();
    // Every topic must appear in the guide's plain text; QVERIFY2 prints whichever one is missing.
    for (const char* topic : {"Options", "Speed", "Computer players", "Language", "Spoken commentary", "Mark tokens",
                              "Move log", "Show chances", "game history", "Statistics", "Host this game",
                              "Join a game", "game code", "Leave the network game", "F1", "Ctrl+N", "Ctrl+Q"})
        QVERIFY2(text.contains(topic), topic);
    QVERIFY(f.guide()->isReadOnly());
    // The guide holds the keyboard focus as soon as it is shown, so the key presses below go to
    // it.
    QVERIFY(f.guide()->hasFocus());
    QVERIFY(f.guide()->geometry().bottom() < f.close()->geometry().top());
    QVERIFY(!f.link()->isVisible() && !f.licence()->isVisible());
    QVERIFY(f.picture()->property("text").toString().isEmpty());

    // No key closes the window from the guide either; Tab reaches "Close".
    QTest::keyClick(f.guide(), Qt::Key_Escape);
    QVERIFY(f.help.isVisible());
    QTest::keyClick(f.guide(), Qt::Key_Tab);
    // Close comes straight after the guide in the focus chain.
    QVERIFY(f.close()->hasFocus());
    QTest::mouseClick(f.close(), Qt::LeftButton);

    f.open(1);
    // Returning to page 1 hides the guide and brings back the help text.
    QVERIFY(!f.guide()->isVisible());
    QCOMPARE(f.lines(), helpPage());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
