// Feeds arbitrary bytes to the wave reader: it must neither crash nor read
// out of bounds, and what it accepts must lie inside the file in whole frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto layout = climbfall::readWaveLayout(std::span(data, size));
    if (!layout)
        return 0;
    const auto frame = static_cast<std::size_t>(layout->bytesPerFrame());
    if (frame == 0 || layout->dataOffset > size || layout->dataSize > size - layout->dataOffset
        || layout->dataSize % frame != 0 || layout->sampleRate <= 0 || layout->durationMs() < 0)
        std::abort();
    return 0;
}
