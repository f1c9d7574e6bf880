/*
 * Stateless text helpers whose results own their characters, so the input may go away once a call
 * returns.
 */
#include "core/Words.h"

#include "core/Strings.h"

namespace zendrik::Methods {

std::string Plural(std::string_view word, LargeNumber count)
{
    return std::string(word) + (count == 1 ? "" : "s");
}

std::string YesNo(bool statement)
{
    return statement ? "Yes" : "No";
}

std::string OnOff(bool statement)
{
    return statement ? "On" : "Off";
}

std::vector<std::string> Split(std::string_view text, const std::vector<std::string_view>& separators)
{
    std::vector<std::string> pieces;
    // Each round cuts at the earliest separator, and on a tie the one listed first wins: "a, b"
    // split by ", " and then "," gives "a" and "b", but with "," listed first the second piece is
    // " b".
    while (!text.empty()) {
        std::size_t end = text.size();
        std::size_t next = end;
        for (const std::string_view separator : separators) {
            // An empty separator would be found at 0 and remove nothing, so the loop would never
            // end.
            if (const std::size_t found = text.find(separator); found < end && !separator.empty()) {
                end = found;
                next = found + separator.size();
            }
        }
        if (end > 0)
            pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(next);
    }
    return pieces;
}

std::string Slice(std::string_view source, int start, int end)
{
    const int length = static_cast<int>(source.size());
    start = std::clamp(start, 0, length);
    // Needs the clamped start, as std::clamp requires its lower bound not to exceed its upper. For
    // "flask", 1 and -1 give an end of 4 and so "las"; an end before start gives an empty string.
    end = std::clamp(end < 0 ? end + length : end, start, length);
    return std::string(source.substr(start, end - start));
}

std::string Join(std::string_view left, std::string_view right)
{
    return (std::string(left) + ' ').append(right);
}

std::string Flask(int number)
{
    return Strings::Flask(number);
}

} // namespace zendrik::Methods
