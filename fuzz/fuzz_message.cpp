// Feeds arbitrary bytes to the network message parser: it must neither crash
// nor read out of bounds, and whatever it accepts must be a message that
// writes out and reads back as itself, with names already clean.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Protocol.h"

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
    const auto again = parseMessage(encode(*message));
    if (!again || !(*again == *message))
        std::abort();
    return 0;
}
