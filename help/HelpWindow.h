// The help window: the help page or the about page, with a link to our web
// site and the licence on the about page, or the guide to what lies beyond
// the two. Created once, then only shown and hidden.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QTextBrowser;
class QPushButton;
class QTimer;
class HelpPage;

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // 1 the help page, 2 the about page, 3 the guide to the Options menu,
    // network play and the keys. Opens window-modally with open(); the page
    // is drawn by Timer1 just after the window appears.
    void showPage(int helpPage);
    static constexpr int guidePage = 3;

    // The one address the link ever opens.
    static QUrl webAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void drawPage();
    void linkClicked();
    void openWebAddress();
    QString helpText() const;
    QString aboutText() const;
    QString licenceText() const;
    QString guideText() const;

    int helpPage = 1;
    bool linkPressed = false;
    HelpPage* pageView = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* webLink = nullptr;
    QLabel* licence = nullptr;
    QTextBrowser* guide = nullptr;
    QTimer* drawTimer = nullptr;
    QTimer* openLinkTimer = nullptr;
};

// The picture box the page is printed into: lines from its top-left corner,
// blanks kept as they stand.
class HelpPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit HelpPage(QWidget* parent = nullptr);
    QString text() const { return pageText; }
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString pageText;
};
