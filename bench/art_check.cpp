// Whether the files the game loads beside its executable are there and read
// the way the game reads them: a picture must decode (or the game shows an
// empty place), a sound must pass the wave reader that decides between
// playing it and the alert sound. scripts/measure/run.sh runs it before it
// measures, so that no figure comes from a program without its board or one
// that beeps instead of playing a note.
//   climbfall_art_check <folder of the executable> <path under it>...
// Prints a line for each file that fails, says where it was looked for, and
// exits 1 if any did; prints nothing and exits 0 when all are well.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdio>
#include <span>

#include "WaveFile.h"

namespace {

// Empty when the file is fine, else what is wrong with it.
QString faultOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("missing");
    if (path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("unreadable");
        const QByteArray bytes = file.readAll();
        const auto layout = climbfall::readWaveLayout(
            std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
        return layout ? QString() : QStringLiteral("not a wave file the game can play");
    }
    QImageReader reader(path);
    if (reader.read().isNull())
        return QStringLiteral("not a picture the game can show (%1)").arg(reader.errorString());
    return {};
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);  // the picture formats are plugins
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder of the executable> <path under it>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QString fault = faultOf(folder + QLatin1Char('/') + name);
        if (fault.isEmpty())
            continue;
        std::printf("%s: %s (in %s)\n", qPrintable(name), qPrintable(fault), qPrintable(folder));
        ++faults;
    }
    return faults == 0 ? 0 : 1;
}
