// climbfall-artgen OUTPUT_FOLDER
// climbfall-artgen --boards OUTPUT_FOLDER TRANSLATIONS_FOLDER LANGUAGE...
//
// Writes Images/ and Sounds/ (and an empty Data/) into OUTPUT_FOLDER: the
// board picture, dice, icons, splash pictures and sound effects the game
// loads at run time. With --boards, only the board of each language, its
// words from TRANSLATIONS_FOLDER/climbfall_LANGUAGE.qm, as
// Images/Board_LANGUAGE.png and Images/Board_LANGUAGE@2x.png. Run by the
// build; needs no display.
#include "ArtGeometry.h"
#include "BoardPicture.h"
#include "Dice.h"
#include "GifWriter.h"
#include "Icons.h"
#include "IcoWriter.h"
#include "PlayerColours.h"
#include "Sounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>

#include <cstdio>

using namespace climbfall;

namespace {

bool failed = false;

void check(bool ok, const QString& what)
{
    if (!ok) {
        std::fprintf(stderr, "climbfall-artgen: could not write %s\n", qPrintable(what));
        failed = true;
    }
}

void save(const QImage& image, const QString& path)
{
    check(image.save(path, "PNG"), path);
}

int paintTranslatedBoards(const QDir& out, const QString& translationsFolder, const QStringList& languages)
{
    check(out.mkpath(QStringLiteral("Images")), QStringLiteral("Images"));
    for (const QString& language : languages) {
        QTranslator words;
        if (!words.load(QStringLiteral("climbfall_%1").arg(language), translationsFolder)) {
            std::fprintf(stderr, "climbfall-artgen: no translation for %s\n", qPrintable(language));
            return 1;
        }
        QCoreApplication::installTranslator(&words);
        for (int scale : {1, 2})
            save(art::paintBoard(scale), out.filePath(QStringLiteral("Images/Board_%1%2.png")
                                                          .arg(language, scale == 1 ? QString() : QStringLiteral("@2x"))));
        QCoreApplication::removeTranslator(&words);
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Painting text needs a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 4 && qstrcmp(argv[1], "--boards") == 0)
        return paintTranslatedBoards(QDir(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]),
                                     QCoreApplication::arguments().mid(4));
    if (argc != 2) {
        std::fprintf(stderr, "usage: climbfall-artgen OUTPUT_FOLDER\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"Images", "Sounds", "Data", "Images/icons"})
        check(out.mkpath(QString::fromLatin1(folder)), QString::fromLatin1(folder));
    const QString images = out.filePath(QStringLiteral("Images"));

    // The snakes are drawn along smoothed slide paths; say so if smoothing
    // ever strays noticeably from where the tokens really go.
    for (const auto& snake : board::snakes) {
        const double off = art::maxDeviation(art::snakeCentreline(snake), art::slidePath(snake));
        if (off > 5.0)
            std::fprintf(stderr, "climbfall-artgen: snake %d strays %.1f px from its slide\n", snake.head, off);
    }

    save(art::paintBoard(1), images + QStringLiteral("/Board.png"));
    save(art::paintBoard(2), images + QStringLiteral("/Board@2x.png"));

    // The dice at both scales, as the board, for screens of more than one
    // device pixel per pixel.
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        save(art::restingDie(scale), images + QStringLiteral("/DiceStop%1.png").arg(suffix));
        for (int face = 1; face <= 6; ++face) {
            QList<int> delays;
            const QList<QImage> frames = art::tumblingDie(face, delays, scale);
            const QString path = images + QStringLiteral("/Dice%1%2.gif").arg(face).arg(suffix);
            // The dice are shown on the light grey side panel.
            check(art::writeAnimatedGif(path, frames, delays, QColor(192, 192, 192)), path);
        }
    }

    for (int colour = 1; colour <= 6; ++colour) {
        const QString path = images + QStringLiteral("/TwoTokens%1.ico").arg(colour);
        const QColor fill = playerColour(colour);
        // The 64-pixel picture is for screens of two device pixels per pixel.
        check(art::writeIco(path, {art::sharedSquareIcon(fill, 32), art::sharedSquareIcon(fill, 64)}), path);
    }

    save(art::programIcon(256), images + QStringLiteral("/Climbfall.png"));
    check(art::writeIco(images + QStringLiteral("/Climbfall.ico"),
                        {art::programIcon(16), art::programIcon(32), art::programIcon(48), art::programIcon(256)}),
          QStringLiteral("Climbfall.ico"));
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        check(QDir(images).mkpath(folder), folder);
        save(art::programIcon(size), images + QLatin1Char('/') + folder + QStringLiteral("/climbfall.png"));
    }

    for (int i = 1; i <= 4; ++i)
        save(art::splashSnake(i), images + QStringLiteral("/SplashSnake%1.png").arg(i));
    save(art::splashJoin(), images + QStringLiteral("/SplashJoin.png"));

    check(art::writeSounds(out.filePath(QStringLiteral("Sounds"))), QStringLiteral("Sounds"));

    std::printf("climbfall-artgen: wrote artwork to %s in %lld ms\n", qPrintable(out.absolutePath()),
                static_cast<long long>(clock.elapsed()));
    return failed ? 1 : 0;
}
