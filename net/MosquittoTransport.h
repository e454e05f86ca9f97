// The transport over a real MQTT broker, through libmosquitto, driven from
// the caller's thread by poll(): no thread of its own, so every handler runs
// where the game runs.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Transport.h"

struct mosquitto;
struct mosquitto_message;

namespace climbfall::net {

class MosquittoTransport : public Transport {
public:
    // The password is handed to the library and wiped from `address` here.
    explicit MosquittoTransport(BrokerAddress address);
    ~MosquittoTransport() override;
    MosquittoTransport(const MosquittoTransport&) = delete;
    MosquittoTransport& operator=(const MosquittoTransport&) = delete;

    void subscribe(const std::string& topic) override;
    bool publish(const std::string& topic, std::string_view payload, bool retain = false,
                 int expirySeconds = 0) override;
    void setWill(Will will) override;
    void poll(int timeoutMs) override;
    bool connected() const override { return isConnected; }
    // MQTT 5 at first; 3.1.1 from the moment a broker refuses 5.
    bool speaksMqtt5() const { return mqtt5; }

    // What went wrong last, for a message to the user (never holds the password).
    const std::string& lastError() const { return error; }

private:
    static void connectCallback(mosquitto*, void* self, int rc);
    static void disconnectCallback(mosquitto*, void* self, int rc);
    static void messageCallback(mosquitto*, void* self, const mosquitto_message* message);
    static void logCallback(mosquitto*, void* self, int level, const char* text);
    // `what` and, when the library said why, its reason.
    void fail(const std::string& what);
    void tryConnect();
    void setConnected(bool up);
    // Tells the library the will, in the form the protocol in use allows.
    void applyWill();
    // From now on, and at the next attempt, which is made at once.
    void speakMqtt311();

    mosquitto* client = nullptr;
    BrokerAddress address;
    std::vector<std::string> subscriptions;
    Will will;
    bool mqtt5 = true;
    bool isConnected = false;
    bool everTried = false;
    std::chrono::steady_clock::time_point lastAttempt{};
    std::string error;
    std::string reason;  // the library's last error line, e.g. why a TLS handshake failed
};

}  // namespace climbfall::net
