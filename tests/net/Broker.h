// A private MQTT broker for one test: Debian's mosquitto on a loopback port
// that was free a moment ago, with its configuration in a temporary folder.
#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace climbfall::testing {

inline int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

inline bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

class Broker {
public:
    Broker() : port(freeLoopbackPort()) {}
    ~Broker() { stop(); }

    static QString program()
    {
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("mosquitto"));
        if (!onPath.isEmpty())
            return onPath;
        return QStandardPaths::findExecutable(QStringLiteral("mosquitto"), {QStringLiteral("/usr/sbin")});
    }

    // Starts (or starts again, on the same port); false when it does not come up.
    bool start()
    {
        QFile config(dir.filePath(QStringLiteral("mosquitto.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // Without delay on small packets, as a game of tiny messages wants.
        config.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\nset_tcp_nodelay true\n")
                         .arg(port)
                         .toUtf8());
        config.close();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(dir.filePath(QStringLiteral("mosquitto.log")), QIODevice::Append);
        process.start(program(), {QStringLiteral("-c"), config.fileName()});
        if (!process.waitForStarted(5000))
            return false;
        for (int k = 0; k < 100; ++k) {
            if (accepts(port))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    QString url() const { return QStringLiteral("mqtt://127.0.0.1:%1").arg(port); }
    const int port;

private:
    QTemporaryDir dir;
    QProcess process;
};

}  // namespace climbfall::testing
