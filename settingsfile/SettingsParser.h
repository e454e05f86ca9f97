// The three options kept between runs, and the reading of their file's text.
// Plain C++ without Qt, so the parser can be fuzzed on its own.
#pragma once

#include <string_view>

#include "Rules.h"

using Settings = climbfall::Rules;

// Reads soundOn, twoDice and exactFinish, one from each of the first three
// lines. A line holds a whole decimal number with optional blanks (spaces,
// tabs) around it: 0 is false and any other number true, so the -1 the
// program writes, a hand-typed 1 and any larger value all mean "on". A value
// whose line is missing, empty or not such a number keeps its default.
// Lines may end in CR LF, LF or a lone CR; a leading UTF-8 byte order mark
// (some editors add one) is skipped.
Settings ParseSettingsText(std::string_view content, Settings defaults);
