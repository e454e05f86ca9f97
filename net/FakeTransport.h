// An in-memory broker and its clients, for tests: delivery happens in poll(),
// in the order of publishing, and the broker can be taken down and back.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Transport.h"

namespace climbfall::net {

class FakeTransport;

class FakeBroker {
public:
    void setUp(bool up);
    bool up() const { return running; }
    // Every message that went through, for tests that look at the wire.
    std::vector<std::pair<std::string, std::string>> log;
    // The retained messages and how long each was to be kept (0: for ever).
    struct Kept {
        std::string payload;
        int expirySeconds = 0;
    };
    const std::map<std::string, Kept>& retainedMessages() const { return retained; }

private:
    friend class FakeTransport;
    void publish(const std::string& topic, const std::string& payload, bool retain, int expirySeconds = 0);
    void subscribed(FakeTransport& client, const std::string& topic);
    std::vector<FakeTransport*> clients;
    std::map<std::string, Kept> retained;
    bool running = true;
};

class FakeTransport : public Transport {
public:
    explicit FakeTransport(FakeBroker& broker);
    ~FakeTransport() override;

    void subscribe(const std::string& topic) override;
    bool publish(const std::string& topic, std::string_view payload, bool retain = false,
                 int expirySeconds = 0) override;
    // As a broker learns it: with the next connection.
    void setWill(Will will) override { nextWill = std::move(will); }
    void poll(int timeoutMs) override;
    bool connected() const override { return isConnected; }
    // The connection ends without a goodbye, as when the program is killed
    // or its network fails: the broker publishes its will. The next poll
    // connects again (a killed program polls no more).
    void cut();

private:
    friend class FakeBroker;
    bool matches(const std::string& topic) const;
    void deliver(const std::string& topic, const std::string& payload);

    FakeBroker& broker;
    std::vector<std::string> subscriptions;
    std::deque<std::pair<std::string, std::string>> inbox;
    Will nextWill, will;  // for the next connection; the present one's
    bool isConnected = false;
};

}  // namespace climbfall::net
