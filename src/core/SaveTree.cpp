/*
 * Turns save text into a JSON tree in one pass over the parser's events, so unwanted members are
 * dropped while parsing instead of being removed afterwards. `key` picks where the next value
 * goes, and the value events write there or append to the innermost open array. A handler that
 * returns false ends the parse, which `ParseSaveTree` reports as a `DecodeError`.
 */
#include "core/SaveTree.h"

#include "core/DecodeError.h"

#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

using Json = nlohmann::json;

constexpr std::size_t MaxDepth = 64;

/// Receives the parser's events; returning false stops it.
class TreeBuilder final : public Json::json_sax_t {
public:
    explicit TreeBuilder(Json& root) : slot(&root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // A repeated name reaches the same member again, so its last value wins. A dropped member is
    // still parsed, into a scratch value, because its events arrive either way.
    bool key(string_t& name) override
    {
        using namespace std::string_view_literals;
        const bool isCopy = name == "Mantissa"sv || name == "Exponent"sv;
        slot = isCopy ? &discarded[open.size() - 1] : &(*open.back())[name];
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    Json& NextValue() { return !open.empty() && open.back()->is_array() ? open.back()->emplace_back() : *slot; }

    bool Add(Json value)
    {
        NextValue() = std::move(value);
        return true;
    }

    // The depth test comes after the push: the 64th container is accepted and the 65th stops the
    // parse, so `key` indexes `discarded` with 63 at most.
    bool Open(Json::value_t kind)
    {
        open.push_back(&(NextValue() = Json(kind)));
        return open.size() <= MaxDepth;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    // The containers being filled, outermost first. The pointers stay valid because only the
    // innermost one grows: an array gets no new element, and so cannot reallocate, while one of
    // its elements is open.
    std::vector<Json*> open;
    Json* slot;                           ///< Where the root, or the member that was just named, goes.
    std::array<Json, MaxDepth> discarded; ///< One for each depth, as a discarded value may hold another.
};

} // namespace

Json ParseSaveTree(std::string_view text)
{
    Json root;
    TreeBuilder builder(root);
    // The length is tested first, so an oversized text is not parsed at all. The last test rejects
    // valid JSON with another root, such as `[]` or `5`.
    if (text.size() > MaxSaveBytes || !Json::sax_parse(text, &builder) || !root.is_object())
        throw DecodeError("The text is not a save's JSON object");
    return root;
}

} // namespace zendrik
