// Feeds arbitrary bytes to the settings parser: it must neither crash nor read
// out of bounds, and it may only ever give back plain truth values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "SettingsParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    for (const Settings defaults : {Settings{}, Settings{false, true, true}}) {
        const Settings read = ParseSettingsText(content, defaults);
        // Without a line end nothing past the first value can change.
        if (content.find_first_of("\r\n") == std::string_view::npos
            && (read.twoDice != defaults.twoDice || read.exactFinish != defaults.exactFinish))
            std::abort();
        // Parsing again from what was read gives the same: the file is a pure function of its text.
        const Settings again = ParseSettingsText(content, read);
        if (again.soundOn != read.soundOn || again.twoDice != read.twoDice || again.exactFinish != read.exactFinish)
            std::abort();
    }
    return 0;
}
