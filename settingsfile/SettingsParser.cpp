#include "SettingsParser.h"

#include <optional>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The truth value of one line, or nothing when it does not hold a number.
// Only "is it zero" matters, so a number of any length is read without
// converting it and cannot overflow.
std::optional<bool> parseTruth(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    if (!line.empty() && (line.front() == '-' || line.front() == '+'))
        line.remove_prefix(1);
    if (line.empty())
        return std::nullopt;
    bool nonZero = false;
    for (char c : line) {
        if (!isDigit(c))
            return std::nullopt;
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

// Takes the next line off the front of `rest`, without its line end.
std::string_view takeLine(std::string_view& rest)
{
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        const std::string_view line = rest;
        rest = {};
        return line;
    }
    const std::string_view line = rest.substr(0, end);
    std::size_t next = end + 1;
    if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
        ++next;
    rest.remove_prefix(next);
    return line;
}

}  // namespace

Settings ParseSettingsText(std::string_view content, Settings defaults)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (content.substr(0, byteOrderMark.size()) == byteOrderMark)
        content.remove_prefix(byteOrderMark.size());

    Settings settings = defaults;
    bool* const values[] = {&settings.soundOn, &settings.twoDice, &settings.exactFinish};
    for (bool* value : values) {
        if (content.empty())
            break;
        if (const std::optional<bool> truth = parseTruth(takeLine(content)))
            *value = *truth;
    }
    return settings;
}
