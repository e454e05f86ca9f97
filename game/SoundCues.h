// The sounds of a game, by what they mean. This table is the one place that
// names their files: the engine plays them by cue, the generator synthesises
// them, the build lists them (assets/CMakeLists.txt reads the quoted names and
// the highest note below) and the trace prints them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace climbfall {

// Step is "note n": a step's note rises with the step's number.
enum class Cue { Step, Climb, LongClimb, ShortClimb, Slide, LongSlide, Refusal, Win, Blank };

inline constexpr int highestNote = 13;

struct CueFile {
    Cue cue;
    std::string_view file;
};

// Every cue but Step, whose files are Note1.wav .. Note13.wav.
inline constexpr std::array<CueFile, 8> cueFiles{{
    {Cue::Climb, "slideup.wav"},
    {Cue::LongClimb, "slideuplong.wav"},
    {Cue::ShortClimb, "slideupshort.wav"},
    {Cue::Slide, "slidedown.wav"},
    {Cue::LongSlide, "slidedownlong.wav"},
    {Cue::Refusal, "uhu.wav"},
    {Cue::Win, "success.wav"},
    {Cue::Blank, "blank.wav"},
}};

inline std::string noteFile(int note)
{
    return "Note" + std::to_string(note) + ".wav";
}

// `note` counts only for Cue::Step (1..highestNote).
inline std::string fileOf(Cue cue, int note = 0)
{
    if (cue == Cue::Step)
        return noteFile(note);
    for (const CueFile& entry : cueFiles)
        if (entry.cue == cue)
            return std::string(entry.file);
    return {};
}

}  // namespace climbfall
