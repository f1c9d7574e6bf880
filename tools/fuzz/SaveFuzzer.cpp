#include "core/RecordJson.h"
#include "support/HostileSave.h"
#include "support/ProjectFiles.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace zendrik {
namespace {

using Json = nlohmann::json;
using Path = Json::json_pointer;

Json BothRecords(const SavedGame& save)
{
    Json records = Json::parse(ToJson(save.player));
    records.update(Json::parse(ToJson(save.premium)));
    return records;
}

/// Drops the members that a new game has too, so that a finding is short enough to read.
Json Difference(const Json& value, const Json& usual)
{
    if (!value.is_object() || !usual.is_object() || value.contains("mantissa"))
        return value;
    Json kept = Json::object();
    for (const auto& [name, member] : value.items()) {
        if (member != usual.at(name))
            kept[name] = Difference(member, usual.at(name));
    }
    return kept;
}

/// Random bytes hardly ever get past the reader. This makes saves that read well and hold absurd values.
class SaveMutator {
public:
    SaveMutator()
    {
        ListMembers(newGame, Path());
        for (const auto& file : std::filesystem::directory_iterator(ZENDRIK_TEST_SAVES)) {
            if (file.is_regular_file())
                starts.push_back(Difference(BothRecords(ReadTestSave(file.path().stem())), newGame));
        }
    }

    std::string Mutate(std::string_view text, unsigned seed)
    {
        random.seed(seed);
        Json save = Json::parse(text, nullptr, false);
        if (!save.is_object() || OneIn(10))
            save = Any(starts);
        for (unsigned edits = 1U << random() % 8; edits > 0; --edits)
            Edit(save, Any(members));
        return save.dump();
    }

private:
    void ListMembers(const Json& value, const Path& path)
    {
        if (!value.is_object() || value.contains("mantissa"))
            return members.push_back(path);
        for (const auto& [name, member] : value.items())
            ListMembers(member, path / name);
    }

    void Edit(Json& save, const Path& path)
    {
        try {
            if (!save.contains(path))
                save[path] = newGame[path];
            Spoil(save[path]);
        } catch (const Json::exception&) {
            // An earlier change of bytes has put something else in the member's way.
        }
    }

    void Spoil(Json& value)
    {
        if (value.contains("mantissa")) {
            value = {{"mantissa", Any(reals)}, {"exponent", Any(exponents)}};
        } else if (value.is_structured()) {
            const bool all = OneIn(2);
            for (Json& element : value) {
                if (all || OneIn(4))
                    Spoil(element);
            }
        } else if (value.is_boolean()) {
            value = !OneIn(4);
        } else if (value.is_number_integer()) {
            value = Any(wholes);
        } else if (value.is_number()) {
            value = Any(reals);
        } else if (value.is_string() && value.get<std::string>().find(':') != std::string::npos) {
            value = Any(instants);
        }
    }

    bool OneIn(unsigned count) { return random() % count == 0; }
    template <typename List>
    const typename List::value_type& Any(const List& list)
    {
        return list[random() % list.size()];
    }

    const Json wholes =
        Json::parse("[0, 1, 1, 1, 2, 5, 8, 9, 10, 45, 100, 1000, 9999999, -1, 2147483647, -2147483648]");
    const Json reals = Json::parse(
        R"([0.0, 1.0, 1.0, 1.0, 9.99, 0.5, -1.0, 1e-40, 1e9, 3e38, -3e38, "NaN", "Infinity", "-Infinity"])");
    const Json exponents =
        Json::parse("[0, 0, 1, 3, 9, 19, 308, 309, 5000, -400, 3000000000, 9223372036854775807, -9223372036854775808]");
    const Json instants = Json::parse(R"(["0001-01-01T00:00:01Z", "2026-02-01T00:00:00Z", "9999-12-31T23:59:59Z"])");
    const Json newGame = BothRecords({});
    std::vector<Path> members;
    std::vector<Json> starts;
    std::mt19937 random;
};

} // namespace
} // namespace zendrik

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    static zendrik::SaveMutator mutator;
    const bool changeBytes = seed % 4 == 0;
    const std::string text = changeBytes ? "" : mutator.Mutate({reinterpret_cast<const char*>(data), size}, seed);
    if (changeBytes || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zendrik::PlayHostileSave({reinterpret_cast<const char*>(data), size});
    return 0;
}
