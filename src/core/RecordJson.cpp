/*
 * Turns save records into JSON text and back. Both directions walk the same field list of a
 * record, so a field added there, of a type handled here, is written and read without further
 * code. Overloads chosen by the field's type handle the values, and nested records recurse through
 * the same walk. Writing appends to one string; reading first parses the whole tree, then fills a
 * default record from it, so members that are absent keep their defaults. A value of the wrong
 * type or range throws `DecodeError`, and no record is returned.
 */
#include "core/RecordJson.h"

#include "core/LoginData.h"
#include "core/PlayerData.h"
#include "core/PremiumData.h"
#include "core/SaveTree.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <span>

namespace zendrik {
namespace {

using Json = nlohmann::json;

// Texts and reserved arrays are cut to these lengths, so that no written save is too long to be read.
constexpr std::size_t MaxTextBytes = 16'384;
constexpr std::size_t MaxReservedLength = 1'000;

template <typename T>
concept HasFields = requires
{
    T::FieldNames;
};

/// Calls `action(name, field)` for each saved field in order.
void ForEachField(auto& record, auto action)
{
    // Takes names off the front of a list such as "userUsername, userEmail, userID". The last has
    // no separator, so the cut is held to what is left.
    std::string_view names = record.FieldNames;
    const auto nextName = [&names] {
        constexpr std::string_view separator = ", ";
        const std::string_view name = names.substr(0, names.find(separator));
        names.remove_prefix(std::min(name.size() + separator.size(), names.size()));
        return name;
    };
    // The comma fold runs from left to right, which keeps names and fields in step; as arguments
    // of one call their order would be open.
    record.VisitFields([&](auto&... fields) { (action(nextName(), fields), ...); });
}

/// Writes the text directly: a JSON library's numbers differ from the save format's, and its tree is too slow to
/// build within a frame.
class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { AppendNumber(value); }
    void Write(ContentLayer layer) { Write(static_cast<int>(layer)); }
    void Write(Timer timer) { Write(static_cast<float>(timer.Seconds())); }
    void Write(DateTime instant) { Write(instant.ToIso()); }

    void Write(const std::string& value)
    {
        // Cutting by bytes can split a UTF-8 character; `replace` writes a substitute for the
        // broken end, where the default handler would throw.
        text += Json(value.substr(0, MaxTextBytes)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    void Write(double value)
    {
        // NaN and the infinities have no JSON number, so they become texts that `Reader` accepts.
        // Very small and very large values take an exponent with a capital E, 1e15 being "1E+15";
        // the rest are written out, and a whole 5 becomes "5.0". The searches begin where the new
        // number starts, so they can't hit earlier text.
        if (std::isnan(value))
            text += R"("NaN")";
        else if (std::isinf(value))
            text += value > 0 ? R"("Infinity")" : R"("-Infinity")";
        else if (value != 0 && (std::abs(value) < 1e-4 || std::abs(value) >= 1e15))
            text[text.find('e', AppendNumber(value, std::chars_format::scientific))] = 'E';
        else if (text.find('.', AppendNumber(value, std::chars_format::fixed)) == std::string::npos)
            text += ".0";
    }

    /// Goes through the float's own shortest digits: 0.1f is written 0.1, not 0.10000000149011612.
    void Write(float value)
    {
        // The float's shortest form is read back as a double, which `Write(double)` then prints
        // with the same digits.
        Digits digits;
        double shortest = 0;
        const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::scientific).ptr;
        std::from_chars(digits.begin(), end, shortest);
        Write(shortest);
    }

    /// The format holds each half twice.
    void Write(const LargeNumber& number)
    {
        // 1500 becomes {"mantissa":1.5,"exponent":3,"Mantissa":1.5,"Exponent":3}; `Reader` uses
        // the lower-case pair. The second mantissa is copied from the text just written rather
        // than formatted again.
        text += R"({"mantissa":)";
        const std::size_t mantissaStart = text.size();
        Write(number.mantissa);
        const std::size_t mantissaLength = text.size() - mantissaStart;
        text += R"(,"exponent":)";
        AppendNumber(number.exponent);
        text += R"(,"Mantissa":)";
        text.append(text, mantissaStart, mantissaLength);
        text += R"(,"Exponent":)";
        AppendNumber(number.exponent);
        text += '}';
    }

    template <typename T>
    void Write(const std::optional<T>& value)
    {
        if (value)
            Write(*value);
        else
            text += "null";
    }

    template <typename T, int N>
    void Write(const Array<T, N>& values)
    {
        WriteElements(values, N);
    }

    template <typename T>
    void Write(const std::vector<T>& values)
    {
        WriteElements(values, std::min(values.size(), MaxReservedLength));
    }

    void Write(const HasFields auto& record)
    {
        text += '{';
        ForEachField(record, [this](std::string_view name, const auto& field) {
            WriteName(name);
            Write(field);
        });
        text += '}';
    }

private:
    using Digits = std::array<char, 32>;

    /// Returns where the number starts.
    std::size_t AppendNumber(auto value, auto... format)
    {
        const std::size_t start = text.size();
        Digits digits;
        const char* end = std::to_chars(digits.begin(), digits.end(), value, format...).ptr;
        text.append(digits.data(), end - digits.data());
        return start;
    }

    void WriteName(std::string_view name)
    {
        // The first name follows the record's opening brace and takes no comma; a finished value
        // never ends in "{", so later names get one.
        if (text.back() != '{')
            text += ',';
        text.append("\"").append(name).append("\":");
    }

    void WriteElements(const auto& values, std::size_t count)
    {
        text += '[';
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                text += ',';
            Write(values[i]);
        }
        text += ']';
    }
};

void Require(bool condition, const char* expected)
{
    if (!condition)
        throw DecodeError(std::string("expected ") + expected);
}

/// Each `Read` overwrites a field that still holds its default. Null leaves an array, a text or a record at that.
struct Reader {
    static void Read(const Json& json, bool& value)
    {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    template <std::signed_integral Integer>
    static void Read(const Json& json, Integer& value)
    {
        Require(json.is_number(), "a whole number");
        using Limits = std::numeric_limits<Integer>;
        // Whole numbers are compared as they stand: through a double, the largest of them would round out of range.
        if (json.is_number_unsigned()) {
            Require(json.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max()), "a whole number in range");
        } else if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            Require(number >= Limits::min() && number <= Limits::max(), "a whole number in range");
        } else {
            // A number written with a point: 3.0 passes and 3.5 does not. The lowest value is a
            // power of two and exact as a double, so its negation is the first value too large;
            // the highest of 64 bits would round up to it.
            const double number = json.get<double>();
            constexpr double lowest = Limits::min();
            Require(number == std::trunc(number) && number >= lowest && number < -lowest, "a whole number in range");
        }
        value = json.get<Integer>();
    }

    template <std::floating_point Real>
    static void Read(const Json& json, Real& value)
    {
        using Limits = std::numeric_limits<Real>;
        if (json.is_number()) {
            value = json.get<Real>();
        } else if (json == "NaN") {
            value = Limits::quiet_NaN();
        } else {
            Require(json == "Infinity" || json == "-Infinity", "a number");
            value = json == "Infinity" ? Limits::infinity() : -Limits::infinity();
        }
    }

    static void Read(const Json& json, ContentLayer& layer) { layer = static_cast<ContentLayer>(As<int>(json)); }
    static void Read(const Json& json, Timer& timer) { timer = As<float>(json); }

    static void Read(const Json& json, std::string& text)
    {
        if (json.is_null())
            return;
        Require(json.is_string(), "a text");
        text = json.get<std::string>();
    }

    static void Read(const Json& json, DateTime& instant)
    {
        const std::optional<DateTime> parsed = DateTime::FromIso(As<std::string>(json));
        Require(parsed.has_value(), "a date and time");
        instant = *parsed;
    }

    static void Read(const Json& json, LargeNumber& number)
    {
        Require(json.is_object(), "a mantissa and an exponent");
        // Cleared first, so a half that is missing does not keep the field's default.
        number = {};
        ReadMember(json, "mantissa", number.mantissa);
        ReadMember(json, "exponent", number.exponent);
        // A normalised pair is kept bit for bit. Another one, such as 15 and 3, goes through
        // `Scientific`, as does a mantissa of zero, NaN or infinity.
        const bool normalised = std::abs(number.mantissa) >= 1 && std::abs(number.mantissa) < 10
                                && number.exponent >= -LargeNumber::MaxExponent
                                && number.exponent <= LargeNumber::MaxExponent;
        if (!normalised)
            number = LargeNumber::Scientific(number.mantissa, number.exponent);
    }

    template <typename T>
    static void Read(const Json& json, std::optional<T>& value)
    {
        if (!json.is_null())
            value = As<T>(json);
    }

    template <typename T, int N>
    static void Read(const Json& json, Array<T, N>& values)
    {
        // A list longer than the array is cut, and a shorter one leaves the remaining elements at
        // their defaults: two entries for `AdsToggled` set the first two of three.
        int index = 0;
        for (const Json& element : FirstElements(json, N))
            Read(element, values[index++]);
    }

    template <typename T>
    static void Read(const Json& json, std::vector<T>& values)
    {
        for (const Json& element : FirstElements(json, MaxReservedLength))
            values.push_back(As<T>(element));
    }

    static void Read(const Json& json, HasFields auto& record)
    {
        if (json.is_null())
            return;
        Require(json.is_object(), "an object");
        ForEachField(record, [&json](std::string_view name, auto& field) { ReadMember(json, name, field); });
    }

    static void ReadMember(const Json& object, std::string_view name, auto& field)
    {
        // A member that is absent is no error, so a save without the field still loads.
        const auto member = object.find(name);
        if (member == object.end())
            return;
        // Adds the member's name at each level on the way out, so the message is a path:
        // "DiamondsEarned: mantissa: expected a number".
        try {
            Read(*member, field);
        } catch (const DecodeError& error) {
            throw DecodeError(std::string(name) + ": " + error.what());
        }
    }

    template <typename T>
    static T As(const Json& json)
    {
        T value{};
        Read(json, value);
        return value;
    }

    static std::span<const Json> FirstElements(const Json& json, std::size_t count)
    {
        if (json.is_null())
            return {};
        Require(json.is_array(), "an array");
        // The span points into `json`, which must outlive it; the callers only loop over it while
        // the tree stands.
        return std::span(json.get_ref<const Json::array_t&>()).first(std::min(count, json.size()));
    }
};

bool HasAnyField(const Json& object, const HasFields auto& record)
{
    // Reading skips unknown members, so without this check a save of another kind would load as a
    // record of defaults.
    bool found = false;
    ForEachField(record, [&](std::string_view name, const auto&) { found = found || object.contains(name); });
    return found;
}

} // namespace

template <typename Record>
std::string ToJson(const Record& record)
{
    // Enough for the longest save, and for its Base64 form to take its place.
    constexpr std::size_t textBytesPerRecordByte = 8;
    Writer writer;
    writer.text.reserve(sizeof(Record) * textBytesPerRecordByte);
    writer.Write(record);
    return std::move(writer.text);
}

template <typename Record>
Record FromJson(std::string_view text)
{
    const Json json = ParseSaveTree(text);
    Record record;
    // An empty object or null passes and gives a record of defaults; a non-empty tree must share
    // at least one member name. An empty array passes here, but `Read` refuses it.
    Require(json.empty() || HasAnyField(json, record), "a member of this kind of save");
    Reader::Read(json, record);
    // The password is outside the field list, so it is fetched by name. It doesn't count for the
    // check above: a file with nothing else is refused.
    if constexpr (std::is_same_v<Record, PlayfabData>)
        Reader::ReadMember(json, "userPassword", record.userPassword);
    return record;
}

// The template bodies are defined here, so a kind of save needs a line in both lists, or its
// callers will not link.
template std::string ToJson(const PlayerData&);
template std::string ToJson(const Data&);
template std::string ToJson(const GlobalData&);
template std::string ToJson(const PremiumData&);
template std::string ToJson(const PlayfabData&);

template PlayerData FromJson(std::string_view);
template Data FromJson(std::string_view);
template GlobalData FromJson(std::string_view);
template PremiumData FromJson(std::string_view);
template PlayfabData FromJson(std::string_view);

} // namespace zendrik
