// The sounds of a game, by what they mean. This table is the one place that
// names their files: the program plays them, the generator synthesises them,
// the build lists them (assets/CMakeLists.txt reads the quoted names below)
// and the trace prints them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace climbfall {

enum class Cue { Step, Climb, LongClimb, ShortClimb, Slide, LongSlide, Refusal, Win, Blank };

// A step's note rises with the step's number, up to the highest.
constexpr int highestNote = 13;

struct Sound {
    Cue cue = Cue::Blank;
    int note = 0;  // 1..highestNote, for Cue::Step

    bool operator==(const Sound&) const = default;
};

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

inline std::string fileOf(Sound sound)
{
    if (sound.cue == Cue::Step)
        return noteFile(sound.note);
    for (const CueFile& entry : cueFiles)
        if (entry.cue == sound.cue)
            return std::string(entry.file);
    return {};
}

}  // namespace climbfall
