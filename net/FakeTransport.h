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

private:
    friend class FakeTransport;
    void publish(const std::string& topic, const std::string& payload, bool retain);
    void subscribed(FakeTransport& client, const std::string& topic);
    std::vector<FakeTransport*> clients;
    std::map<std::string, std::string> retained;
    bool running = true;
};

class FakeTransport : public Transport {
public:
    explicit FakeTransport(FakeBroker& broker);
    ~FakeTransport() override;

    void subscribe(const std::string& topic) override;
    bool publish(const std::string& topic, std::string_view payload, bool retain = false) override;
    void poll(int timeoutMs) override;
    bool connected() const override { return isConnected; }

private:
    friend class FakeBroker;
    bool matches(const std::string& topic) const;
    void deliver(const std::string& topic, const std::string& payload);

    FakeBroker& broker;
    std::vector<std::string> subscriptions;
    std::deque<std::pair<std::string, std::string>> inbox;
    bool isConnected = false;
};

}  // namespace climbfall::net
