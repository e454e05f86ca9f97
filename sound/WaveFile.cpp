#include "WaveFile.h"

namespace climbfall {

namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;
// What the audio output is known to play: the usual rates of sound cards
// and up to eight channels. Below a few dozen hertz the output's own buffer
// sizing divides by zero, so a header outside these bounds is damage.
constexpr int maxChannels = 8;
constexpr std::uint32_t minSampleRate = 8000;
constexpr std::uint32_t maxSampleRate = 192000;

std::uint32_t little(std::span<const unsigned char> bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

bool isTag(std::span<const unsigned char> bytes, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[at + i] != static_cast<unsigned char>(tag[i]))
            return false;
    return true;
}

std::optional<WaveLayout::Sample> sampleKind(std::uint16_t format, std::uint16_t bits)
{
    if (format == formatFloat)
        return bits == 32 ? std::optional(WaveLayout::Sample::Float32) : std::nullopt;
    if (format != formatPcm)
        return std::nullopt;
    switch (bits) {
    case 8: return WaveLayout::Sample::UInt8;
    case 16: return WaveLayout::Sample::Int16;
    case 24: return WaveLayout::Sample::Int24;
    case 32: return WaveLayout::Sample::Int32;
    default: return std::nullopt;
    }
}

}  // namespace

int WaveLayout::bytesPerFrame() const
{
    static constexpr int bytes[] = {1, 2, 3, 4, 4};
    return bytes[static_cast<int>(sample)] * channels;
}

std::int64_t WaveLayout::durationMs() const
{
    const std::int64_t frames = static_cast<std::int64_t>(dataSize) / bytesPerFrame();
    return (frames * 1000 + sampleRate - 1) / sampleRate;
}

std::optional<WaveLayout> readWaveLayout(std::span<const unsigned char> bytes)
{
    if (bytes.size() < 12 || !isTag(bytes, 0, "RIFF") || !isTag(bytes, 8, "WAVE"))
        return std::nullopt;
    // The RIFF size is often wrong in files written by hand or by simple
    // tools; the chunks themselves are what must fit.
    std::optional<WaveLayout> layout;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        const std::size_t body = at + 8;
        const std::size_t size = little(bytes, at + 4, 4);
        if (size > bytes.size() - body)
            return std::nullopt;  // cut off
        if (isTag(bytes, at, "fmt ")) {
            if (size < 16)
                return std::nullopt;
            std::uint16_t format = static_cast<std::uint16_t>(little(bytes, body, 2));
            const int channels = static_cast<int>(little(bytes, body + 2, 2));
            const std::uint32_t rate = little(bytes, body + 4, 4);
            const std::uint32_t blockAlign = little(bytes, body + 12, 2);
            const std::uint16_t bits = static_cast<std::uint16_t>(little(bytes, body + 14, 2));
            if (format == formatExtensible && size >= 40)
                format = static_cast<std::uint16_t>(little(bytes, body + 24, 2));  // the sub-format's tag
            const auto sample = sampleKind(format, bits);
            if (!sample || channels < 1 || channels > maxChannels || rate < minSampleRate || rate > maxSampleRate)
                return std::nullopt;
            layout = WaveLayout{*sample, channels, static_cast<int>(rate), 0, 0};
            if (blockAlign != static_cast<std::uint32_t>(layout->bytesPerFrame()))
                return std::nullopt;
        } else if (isTag(bytes, at, "data")) {
            if (!layout || size % static_cast<std::size_t>(layout->bytesPerFrame()) != 0)
                return std::nullopt;
            layout->dataOffset = body;
            layout->dataSize = size;
            return layout;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
        if (at > bytes.size())
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace climbfall
