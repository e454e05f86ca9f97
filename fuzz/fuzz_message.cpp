// Feeds arbitrary bytes to the network message parser: it must neither crash
// nor read out of bounds, and whatever it accepts must be a message that
// writes out and reads back as itself, with names already clean. It must
// write out as its signed text with the signature added last, and checking
// its signature must not trip over anything the parser let in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Protocol.h"
#include "Session.h"
#include "Signing.h"

using namespace climbfall::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view payload(reinterpret_cast<const char*>(data), size);
    const auto message = parseMessage(payload);
    if (!message)
        return 0;
    if (size > maxMessageBytes)
        std::abort();
    for (const std::string& name : message->setup.names)
        if (name.empty() || cleanName(name) != name)
            std::abort();
    const std::string written = encode(*message);
    const auto again = parseMessage(written);
    if (!again || !(*again == *message))
        std::abort();
    // Every message is signed: by the host, or by the key a joined program names.
    const std::string code = "AB12CD34EF";
    const std::string text = signedText(code, *message);
    const std::string prefix = "climbfall/v1|" + code + "|";
    const std::string body = text.substr(prefix.size());
    if (!text.starts_with(prefix) || written != body.substr(0, body.size() - 1) + ",\"sig\":\"" + message->sig + "\"}")
        std::abort();
    const std::string key = message->key.empty() ? std::string(64, '0') : message->key;
    if (signatureHolds(key, text, message->sig) && !hostKind(message->kind) && !signedByItsKey(code, *message))
        std::abort();
    return 0;
}
