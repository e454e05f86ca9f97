// How messages reach the broker and come back: a small interface, so the game
// logic runs the same over a real broker and over the in-memory one of the tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace climbfall::net {

struct BrokerAddress {
    std::string host;
    int port = 1883;
    bool tls = false;
    std::string caFile;    // empty: the system's certificate authorities
    std::string username;  // empty: none
    std::string password;  // kept in memory only, handed to the client library and nowhere else
};

// mqtt://host[:port] (plain, 1883) or mqtts://host[:port] (TLS, 8883).
std::optional<BrokerAddress> parseBrokerUrl(std::string_view url);

class Transport {
public:
    using MessageHandler = std::function<void(const std::string& topic, std::string_view payload)>;
    using ConnectionHandler = std::function<void(bool connected)>;

    virtual ~Transport() = default;

    // This program's id in the game, new for every connection: the name of
    // its inbox. It is published, and so it is never the client id the
    // program connects to the broker with (a transport's own, never told).
    const std::string& programId() const { return id; }

    // Called from within poll(), on the caller's thread.
    void setMessageHandler(MessageHandler handler) { onMessage = std::move(handler); }
    void setConnectionHandler(ConnectionHandler handler) { onConnection = std::move(handler); }

    // A subscription holds across reconnections.
    virtual void subscribe(const std::string& topic) = 0;
    // False when the message could not even be queued (say, while disconnected).
    // A broker that speaks MQTT 5 forgets the message `expirySeconds` after
    // it was published (0: never), a retained one included; one that speaks
    // only 3.1.1 keeps it.
    virtual bool publish(const std::string& topic, std::string_view payload, bool retain = false,
                         int expirySeconds = 0) = 0;
    // What the broker publishes for this program when its connection ends
    // without a goodbye (the program killed, its network gone): from the
    // next connection on, or from now on where the transport can tell the
    // broker at once.
    struct Will {
        std::string topic, payload;
        bool retain = false;
        int expirySeconds = 0;
    };
    virtual void setWill(Will will) = 0;
    // Waits up to timeoutMs for traffic, handles it, and reconnects when the
    // connection was lost.
    virtual void poll(int timeoutMs) = 0;
    virtual bool connected() const = 0;

protected:
    Transport();

    MessageHandler onMessage;
    ConnectionHandler onConnection;

private:
    std::string id;
};

}  // namespace climbfall::net
