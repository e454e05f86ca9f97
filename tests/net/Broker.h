// A private MQTT broker for one test: Debian's mosquitto on a loopback port
// that was free a moment ago, with its configuration in a temporary folder,
// plain or over TLS, with or without a list of who may read and write what.
#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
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

struct BrokerSetup {
    QByteArray acl;             // the acl_file's text; empty: everyone reads and writes everything
    QString certFile, keyFile;  // both given: the listener speaks TLS only
};

// A throwaway certificate authority and a certificate it signed for
// 127.0.0.1 and localhost, made with the openssl command; and a second
// authority that signed nothing of this broker's.
struct TestCertificates {
    QTemporaryDir dir;
    QString ca() const { return dir.filePath(QStringLiteral("ca.pem")); }
    QString otherCa() const { return dir.filePath(QStringLiteral("other-ca.pem")); }
    QString cert() const { return dir.filePath(QStringLiteral("server.pem")); }
    QString key() const { return dir.filePath(QStringLiteral("server.key")); }

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("openssl")); }

    bool make() const
    {
        QFile ext(dir.filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        ext.close();
        const auto key = QStringList{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        const auto authority = [&](const QString& name, const QString& pem) {
            return run(QStringList{"req", "-x509"} + key
                       + QStringList{"-keyout", dir.filePath(name + ".key"), "-out", pem, "-days", "2", "-subj",
                                     "/CN=" + name, "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                     "keyUsage=critical,keyCertSign"});
        };
        return authority("ca", ca()) && authority("other-ca", otherCa())
            && run(QStringList{"req"} + key
                   + QStringList{"-keyout", this->key(), "-out", dir.filePath("server.csr"), "-subj", "/CN=localhost"})
            && run({"x509", "-req", "-in", dir.filePath("server.csr"), "-CA", ca(), "-CAkey", dir.filePath("ca.key"),
                    "-CAcreateserial", "-out", cert(), "-days", "2", "-extfile", ext.fileName()});
    }

private:
    bool run(const QStringList& arguments) const
    {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(program(), arguments);
        const bool ok = openssl.waitForFinished(30000) && openssl.exitCode() == 0;
        if (!ok)
            qWarning("openssl %s: %s", qPrintable(arguments.join(' ')), openssl.readAll().constData());
        return ok;
    }
};

class Broker {
public:
    explicit Broker(BrokerSetup setup = {}) : port(freeLoopbackPort()), setup(std::move(setup)) {}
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
        // Started as root, it would become another user, who cannot read the
        // files in our private folder: it stays who we are.
        if (const passwd* me = ::getpwuid(::geteuid()))
            config.write(QByteArray("user ") + me->pw_name + '\n');
        if (tls())
            config.write(QStringLiteral("certfile %1\nkeyfile %2\n").arg(setup.certFile, setup.keyFile).toUtf8());
        if (!setup.acl.isEmpty()) {
            QFile acl(dir.filePath(QStringLiteral("acl")));
            if (!acl.open(QIODevice::WriteOnly) || acl.write(setup.acl) != setup.acl.size())
                return false;
            config.write(QStringLiteral("acl_file %1\n").arg(acl.fileName()).toUtf8());
        }
        config.close();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(dir.filePath(QStringLiteral("mosquitto.log")), QIODevice::Append);
        process.start(program(), {QStringLiteral("-c"), config.fileName()});
        if (!process.waitForStarted(5000))
            return false;
        for (int k = 0; k < 100; ++k) {
            if (accepts(port))
                return true;
            if (process.state() == QProcess::NotRunning)
                break;
            QTest::qWait(50);
        }
        QFile log(dir.filePath(QStringLiteral("mosquitto.log")));
        if (log.open(QIODevice::ReadOnly))
            qWarning("mosquitto did not come up: %s", log.readAll().constData());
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

    // What the broker wrote about its clients: who connected, under which id.
    QByteArray log() const
    {
        QFile file(dir.filePath(QStringLiteral("mosquitto.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool tls() const { return !setup.certFile.isEmpty(); }
    QString url() const { return (tls() ? QStringLiteral("mqtts://127.0.0.1:%1") : QStringLiteral("mqtt://127.0.0.1:%1")).arg(port); }
    const int port;

private:
    BrokerSetup setup;
    QTemporaryDir dir;
    QProcess process;
};

}  // namespace climbfall::testing
