// The record as a file: JSON Lines, one header line, one line per input and
// an end line once the record is whole. Every line ends in a check that
// chains it to the lines before it, so a damaged line, lines taken out or put
// in, and a cut are all told apart from a record that is merely unfinished.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Record.h"

namespace climbfall::record {

// Writes a record line by line, each line ending in "\n".
class Writer {
public:
    std::string header(const Header& header);  // first
    std::string input(const Input& input);     // numbered in the order given
    std::string end();                         // after the last input
    long long inputs() const { return count; }

private:
    std::string seal(std::string body);
    std::string lastCheck;
    long long count = 0;
};

// The whole record; its end line when it is complete.
std::string write(const Record& record);

enum class Reading {
    Whole,    // a record handed in to be played: it must have its end line
    Cut,      // a record that may stop after any input, to be continued
    Journal,  // the program's own journal: also drops a last line left half-written
};

struct ReadResult {
    std::optional<Record> record;
    Problem problem;  // when there is no record
};

// `program`, when given, is this program's version: a record written by
// another is refused (a journal must be resumed by the program that wrote it).
ReadResult read(std::string_view text, Reading how, std::string_view program = {});

// Identifies the board: what each square does. Records of another board are refused.
std::string boardFingerprint();

// Gives every line that ends in a closing brace its check anew, replacing
// the one it has: how tests and the fuzz target make records by hand.
std::string sealLines(std::string_view text);

// The check of a line: the first 16 hexadecimal digits of the SHA-256 of the
// previous line's check (empty for the header) followed by the line without
// its check field.
std::string lineCheck(std::string_view previousCheck, std::string_view body);

}  // namespace climbfall::record
