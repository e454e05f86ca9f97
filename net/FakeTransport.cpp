/*
 * Simulates an MQTT broker in memory: a publish is logged, kept if retained, and queued in the
 * inbox of each connected client whose subscriptions match, reaching handlers only at that
 * client's poll. Poll follows the broker going up or down, taking the pending will and replaying
 * retained messages on reconnect; cut() plays a dropped connection.
 */
#include "FakeTransport.h"

#include <algorithm>

namespace climbfall::net {

void FakeBroker::setUp(bool up)
{
    running = up;
    if (!up)
        retained.clear();  // a broker without persistence forgets them
}

void FakeBroker::publish(const std::string& topic, const std::string& payload, bool retain, int expirySeconds)
{
    log.emplace_back(topic, payload);
    if (retain)
        retained[topic] = {payload, expirySeconds};
    // Only clients connected at publish time receive it; one that is away gets it later only if it
    // was retained.
    for (FakeTransport* client : clients)
        if (client->isConnected && client->matches(topic))
            client->deliver(topic, payload);
}

void FakeBroker::subscribed(FakeTransport& client, const std::string& topic)
{
    // Retained messages replay only for an exact topic match, never through a '#' filter.
    for (const auto& [t, kept] : retained)
        if (t == topic)
            client.deliver(t, kept.payload);
}

FakeTransport::FakeTransport(FakeBroker& broker) : broker(broker)
{
    broker.clients.push_back(this);
}

FakeTransport::~FakeTransport()
{
    std::erase(broker.clients, this);
}

void FakeTransport::subscribe(const std::string& topic)
{
    subscriptions.push_back(topic);
    if (isConnected)
        broker.subscribed(*this, topic);
}

bool FakeTransport::publish(const std::string& topic, std::string_view payload, bool retain, int expirySeconds)
{
    if (!isConnected)
        return false;
    broker.publish(topic, std::string(payload), retain, expirySeconds);
    return true;
}

void FakeTransport::cut()
{
    if (!isConnected)
        return;
    isConnected = false;
    // An empty topic means no will was set, so nothing is published.
    if (!will.topic.empty())
        broker.publish(will.topic, will.payload, will.retain, will.expirySeconds);
    inbox.clear();  // what was on its way is lost with the connection
    if (onConnection)
        onConnection(false);
}

void FakeTransport::poll(int)
{
    // A new client starts disconnected, so its first poll connects while the broker is up.
    if (isConnected != broker.running) {
        isConnected = broker.running;
        if (isConnected) {
            will = nextWill;
            for (const std::string& topic : subscriptions)
                broker.subscribed(*this, topic);
        }
        if (onConnection)
            onConnection(isConnected);
    }
    // Only what was waiting when the poll began: handlers publish in turn.
    std::deque<std::pair<std::string, std::string>> now;
    now.swap(inbox);
    for (const auto& [topic, payload] : now)
        if (onMessage)
            onMessage(topic, payload);
}

bool FakeTransport::matches(const std::string& topic) const
{
    return std::any_of(subscriptions.begin(), subscriptions.end(), [&](const std::string& s) {
        // A trailing '#' matches by prefix: "game/#" takes "game/1/move" and "game/" but not
        // "game", and a bare "#" takes every topic.
        if (s.size() >= 1 && s.back() == '#')
            return topic.compare(0, s.size() - 1, s, 0, s.size() - 1) == 0;
        return s == topic;
    });
}

void FakeTransport::deliver(const std::string& topic, const std::string& payload)
{
    inbox.emplace_back(topic, payload);
}

}  // namespace climbfall::net
