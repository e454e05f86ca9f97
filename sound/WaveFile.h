// Reads the layout of a wave file: where its samples lie and how to play
// them. Plain C++ on the file's bytes, so it can be fuzzed without Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace climbfall {

struct WaveLayout {
    enum class Sample { UInt8, Int16, Int24, Int32, Float32 };
    Sample sample = Sample::Int16;
    int channels = 0;
    int sampleRate = 0;
    std::size_t dataOffset = 0;  // of the samples in the file's bytes
    std::size_t dataSize = 0;    // always whole frames (a sample for every channel)

    int bytesPerFrame() const;
    std::int64_t durationMs() const;
};

// Uncompressed integer or float samples only (what a sound card takes
// without a decoder), at 8 to 192 kHz on 1 to 8 channels; anything else, and
// any file cut short before the end of its samples, gives nothing.
std::optional<WaveLayout> readWaveLayout(std::span<const unsigned char> bytes);

}  // namespace climbfall
