/*
 * Reads and rewrites comma-separated slot counts, with 0 standing in for whatever is not a whole
 * number. Stored and typed texts share one rewriting path, which yields one entry for each tier up
 * to the last; typed ones first lose their spaces and are held to a length limit.
 */
#include "production/PresetText.h"

#include <charconv>
#include <optional>

namespace zendrik::PresetText {
namespace {

constexpr std::size_t LongestTypedEntry = 2;

/// Empty past the last entry.
std::string_view EntryText(std::string_view text, int tier)
{
    for (; tier > 0; --tier) {
        const std::size_t comma = text.find(',');
        // Tier 2 of "4,1" runs out of commas and ends here.
        if (comma == std::string_view::npos)
            return {};
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

std::optional<int> WholeNumber(std::string_view text)
{
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover text, as in "3x", an empty entry or a value too large for an int all give nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string Rewritten(std::string_view text, int lastTier, std::size_t longestEntry)
{
    std::string preset;
    for (int tier = 0; tier <= lastTier; ++tier) {
        const std::string_view entry = EntryText(text, tier);
        if (tier > 0)
            preset += ',';
        preset += entry.size() <= longestEntry && WholeNumber(entry) ? entry : "0";
    }
    return preset;
}

} // namespace

bool IsSound(std::string_view text)
{
    return !text.empty() && !text.starts_with(',') && text.find(",,") == std::string_view::npos;
}

int Entry(std::string_view text, int tier)
{
    return WholeNumber(EntryText(text, tier)).value_or(0);
}

std::string FormatPreset(std::string_view text, int lastTier)
{
    return Rewritten(text, lastTier, std::string_view::npos);
}

std::string CleanPreset(std::string_view typed, int lastTier)
{
    std::string text(typed);
    std::erase(text, ' ');
    return Rewritten(text, lastTier, LongestTypedEntry);
}

} // namespace zendrik::PresetText
