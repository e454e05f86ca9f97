#include "MosquittoTransport.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Secrets.h"

namespace climbfall::net {

namespace {

constexpr int keepAliveSeconds = 10;
// Between attempts to reach a broker that is away: soon enough to resume a
// paused game quickly, rare enough not to hammer it.
constexpr auto retryInterval = std::chrono::milliseconds(500);
// Every message matters to the game: at least once, and the record's
// numbering removes the doubles.
constexpr int qos = 1;

void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// A broker drops a connection when another comes with the same client id:
// whoever knew this one could take the program off the game. So it is
// random, never published, and 23 characters long, the most every MQTT
// 3.1.1 broker must accept: 22 random letters of 36, 113 bits.
std::string newClientId()
{
    static constexpr std::string_view letters = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string id = "c";
    unsigned char bytes[64];
    while (id.size() < 23) {
        fillRandom(bytes, sizeof bytes);
        for (const unsigned char b : bytes)
            if (b < 252 && id.size() < 23)  // 252 = 7 * 36: every letter as likely
                id += letters[b % 36];
    }
    return id;
}

// MQTT 5's properties of a message that the broker forgets after `expirySeconds`; null for none.
mosquitto_property* expiryProperties(int expirySeconds)
{
    mosquitto_property* properties = nullptr;
    if (expirySeconds > 0
        && mosquitto_property_add_int32(&properties, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL,
                                        static_cast<std::uint32_t>(expirySeconds))
               != MOSQ_ERR_SUCCESS) {
        mosquitto_property_free_all(&properties);
        return nullptr;
    }
    return properties;
}

void wipe(std::string& secret)
{
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
    secret.shrink_to_fit();
}

}  // namespace

MosquittoTransport::MosquittoTransport(BrokerAddress broker) : address(std::move(broker))
{
    initLibrary();
    client = mosquitto_new(newClientId().c_str(), true, this);
    if (!client)
        throw std::runtime_error("cannot create a network client");
    // MQTT 5 lets retained messages and wills expire; a broker that speaks
    // only 3.1.1 refuses it, and then 3.1.1 it is.
    mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    // Small messages that wait on each other: no waiting to fill a packet.
    mosquitto_int_option(client, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_callback_set(client, &MosquittoTransport::connectCallback);
    mosquitto_disconnect_callback_set(client, &MosquittoTransport::disconnectCallback);
    mosquitto_message_callback_set(client, &MosquittoTransport::messageCallback);
    mosquitto_log_callback_set(client, &MosquittoTransport::logCallback);
    if (!address.username.empty())
        mosquitto_username_pw_set(client, address.username.c_str(),
                                  address.password.empty() ? nullptr : address.password.c_str());
    wipe(address.password);
    if (address.tls) {
        if (address.caFile.empty())
            mosquitto_int_option(client, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        const int rc = mosquitto_tls_set(client, address.caFile.empty() ? nullptr : address.caFile.c_str(),
                                         nullptr, nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS && !address.caFile.empty())
            throw std::runtime_error("cannot use the certificate file " + address.caFile + ": "
                                     + mosquitto_strerror(rc));
    }
}

MosquittoTransport::~MosquittoTransport()
{
    // Whoever listened may be gone already; a going connection tells no one.
    onMessage = nullptr;
    onConnection = nullptr;
    if (isConnected) {
        mosquitto_disconnect(client);
        mosquitto_loop(client, 50, 1);
    }
    mosquitto_destroy(client);
}

void MosquittoTransport::subscribe(const std::string& topic)
{
    subscriptions.push_back(topic);
    if (isConnected)
        mosquitto_subscribe(client, nullptr, topic.c_str(), qos);
}

bool MosquittoTransport::publish(const std::string& topic, std::string_view payload, bool retain, int expirySeconds)
{
    if (!isConnected)
        return false;
    mosquitto_property* properties = mqtt5 ? expiryProperties(expirySeconds) : nullptr;
    const int rc = mosquitto_publish_v5(client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                        payload.empty() ? nullptr : payload.data(), qos, retain, properties);
    mosquitto_property_free_all(&properties);
    return rc == MOSQ_ERR_SUCCESS;
}

void MosquittoTransport::speakMqtt311()
{
    if (!mqtt5)
        return;
    mqtt5 = false;
    mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    applyWill();
    lastAttempt = {};  // again at once
}

void MosquittoTransport::setWill(Will newWill)
{
    will = std::move(newWill);
    applyWill();
}

void MosquittoTransport::applyWill()
{
    if (will.topic.empty())
        return;
    mosquitto_property* properties = mqtt5 ? expiryProperties(will.expirySeconds) : nullptr;
    const int rc = mosquitto_will_set_v5(client, will.topic.c_str(), static_cast<int>(will.payload.size()),
                                         will.payload.empty() ? nullptr : will.payload.data(), qos, will.retain,
                                         properties);
    if (rc != MOSQ_ERR_SUCCESS)
        mosquitto_property_free_all(&properties);  // the library keeps them only on success
}

void MosquittoTransport::tryConnect()
{
    lastAttempt = std::chrono::steady_clock::now();
    reason.clear();
    const int rc = everTried ? mosquitto_reconnect(client)
                             : mosquitto_connect(client, address.host.c_str(), address.port, keepAliveSeconds);
    if (rc == MOSQ_ERR_SUCCESS)
        everTried = true;  // the socket is open; the broker's answer comes through poll
    else
        fail(std::string("cannot reach the broker: ") + mosquitto_strerror(rc));
}

void MosquittoTransport::fail(const std::string& what)
{
    error = reason.empty() ? what : what + " (" + reason + ")";
}

void MosquittoTransport::poll(int timeoutMs)
{
    if (!isConnected && mosquitto_socket(client) < 0) {
        if (std::chrono::steady_clock::now() - lastAttempt >= retryInterval)
            tryConnect();
        if (mosquitto_socket(client) < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 100)));
            return;
        }
    }
    int rc = mosquitto_loop(client, timeoutMs, 1);
    // One call reads little; what else has arrived is handled now, not a poll later.
    for (int more = 0; more < 64 && rc == MOSQ_ERR_SUCCESS && isConnected; ++more)
        rc = mosquitto_loop(client, 0, 1);
    if (rc != MOSQ_ERR_SUCCESS) {
        // An answer to the CONNECT that is no MQTT 5 at all: a broker of an older version.
        if (!isConnected && (rc == MOSQ_ERR_PROTOCOL || rc == MOSQ_ERR_MALFORMED_PACKET))
            speakMqtt311();
        setConnected(false);
        if (rc == MOSQ_ERR_CONN_LOST || rc == MOSQ_ERR_NO_CONN)
            fail("lost the broker");
        else
            fail(std::string("network: ") + mosquitto_strerror(rc));
        // Without a socket the loop returns at once: do not spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(timeoutMs, 100)));
    }
}

void MosquittoTransport::setConnected(bool up)
{
    if (isConnected == up)
        return;
    isConnected = up;
    if (onConnection)
        onConnection(up);
}

void MosquittoTransport::connectCallback(mosquitto*, void* self, int rc)
{
    auto* t = static_cast<MosquittoTransport*>(self);
    // A 3.1.1 broker answers a 5 with "unacceptable protocol version": ask again, in its language.
    if (rc == MQTT_RC_UNSUPPORTED_PROTOCOL_VERSION || rc == CONNACK_REFUSED_PROTOCOL_VERSION) {
        t->speakMqtt311();
        return;
    }
    if (rc != 0) {
        t->error = std::string("the broker refused the connection: ")
            + (t->mqtt5 ? mosquitto_reason_string(rc) : mosquitto_connack_string(rc));
        return;
    }
    for (const std::string& topic : t->subscriptions)
        mosquitto_subscribe(t->client, nullptr, topic.c_str(), qos);
    t->setConnected(true);
}

void MosquittoTransport::disconnectCallback(mosquitto*, void* self, int)
{
    static_cast<MosquittoTransport*>(self)->setConnected(false);
}

void MosquittoTransport::logCallback(mosquitto*, void* self, int level, const char* text)
{
    // Only errors, which name what failed (a certificate, a socket), never
    // what was sent: no password or secret can end up here.
    if (level == MOSQ_LOG_ERR && text)
        static_cast<MosquittoTransport*>(self)->reason = text;
}

void MosquittoTransport::messageCallback(mosquitto*, void* self, const mosquitto_message* message)
{
    auto* t = static_cast<MosquittoTransport*>(self);
    if (!t->onMessage || !message->topic || message->payloadlen < 0)
        return;
    const std::string_view payload(static_cast<const char*>(message->payload),
                                   static_cast<std::size_t>(message->payloadlen));
    t->onMessage(message->topic, payload);
}

}  // namespace climbfall::net
