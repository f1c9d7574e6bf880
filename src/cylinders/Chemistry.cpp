/*
 * Loads element records from a JSON asset and lays them out as the columns of a periodic table.
 * Constant tables pair each JSON key with a pointer to its field; ReadMembers loads through them
 * and Search looks up through them, so both use the same keys. The typed ElementsSearch methods
 * differ in the table they hand to Search. The records must be stored before BuildColumns runs,
 * because each cell fills itself by calling back into those searches.
 */
#include "cylinders/Chemistry.h"

#include "core/Array.h"
#include "platform/Assets.h"
#include "platform/Logger.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

using Record = Chemistry::ElementsJson;

constexpr const char* AssetPath = "data/PeriodicTable.json";

// One column of the table. Its place in Groups gives the column number, so the order matters: the
// twelfth entry, 2B, becomes column 12.
struct Group {
    int typeNumber;
    char type;
    int rows;
};

// clang-format off
constexpr auto Groups = Table<Group>({
    {1, 'A', 7}, {2, 'A', 6},
    {3, 'B', 4}, {4, 'B', 4}, {5, 'B', 4}, {6, 'B', 4}, {7, 'B', 4},
    {8, 'B', 4}, {8, 'B', 4}, {8, 'B', 4}, {1, 'B', 4}, {2, 'B', 4},
    {3, 'A', 6}, {4, 'A', 6}, {5, 'A', 6}, {6, 'A', 6}, {7, 'A', 6}, {8, 'A', 7},
});
// clang-format on

template <typename Value>
struct Member {
    std::string_view key;
    Value Record::*field;
    // When false, the member is still read into its record, but Search answers for it as for an
    // unknown key.
    bool searchable = true;
};

constexpr auto Texts = Table<Member<std::optional<std::string>>>({
    {"name", &Record::name},
    {"symbol", &Record::symbol},
    {"category", &Record::category},
    {"phase", &Record::phase},
    {"electron_configuration", &Record::electron_configuration},
    {"electron_configuration_semantic", &Record::electron_configuration_semantic},
});
constexpr auto Doubles = Table<Member<double>>({
    {"atomic_mass", &Record::atomic_mass},
    {"density", &Record::density},
    {"boil", &Record::boil},
    {"melt", &Record::melt},
    {.key = "molar_heat", .field = &Record::molar_heat, .searchable = false},
    {"electron_affinity", &Record::electron_affinity},
    {"electronegativity_pauling", &Record::electronegativity_pauling},
});
constexpr auto Ints =
    Table<Member<int>>({{"xpos", &Record::xpos}, {"ypos", &Record::ypos}, {"number", &Record::number}});
constexpr auto IntArrays = Table<Member<std::vector<int>>>({{"shells", &Record::shells}});
constexpr auto DoubleArrays =
    Table<Member<std::vector<double>>>({{"ionization_energies", &Record::ionization_energies}});

// A key that is absent or null leaves the field at its default, so an optional text stays without
// a value. Stored is named apart from the field's type because texts are read as std::string and
// then placed in a std::optional. A string where a number belongs throws, which ends the whole
// load.
template <typename Stored>
void ReadMembers(const nlohmann::json::object_t& object, const auto& members, Record& record)
{
    for (const auto& member : members) {
        const auto found = object.find(std::string(member.key));
        if (found != object.end() && !found->second.is_null())
            record.*member.field = found->second.template get<Stored>();
    }
}

std::vector<Record> ReadRecords(const std::string& text)
{
    std::vector<Record> records;
    for (const auto& object : nlohmann::json::parse(text).get<std::vector<nlohmann::json::object_t>>()) {
        Record& record = records.emplace_back();
        ReadMembers<std::string>(object, Texts, record);
        ReadMembers<double>(object, Doubles, record);
        ReadMembers<int>(object, Ints, record);
        ReadMembers<std::vector<int>>(object, IntArrays, record);
        ReadMembers<std::vector<double>>(object, DoubleArrays, record);
    }
    return records;
}

// Finds the record by its place and the member by its key, each with a linear scan, and reads the
// field through the member pointer. Both iterators are checked before either is used. Without a
// match the result is `otherwise`, which by default is 0 for numbers and empty for lists.
template <typename Value, int N>
Value Search(const std::vector<Record>& records, const Array<Member<Value>, N>& members, std::string_view key, int xpos,
             int ypos, Value otherwise = {})
{
    const auto record =
        std::ranges::find_if(records, [=](const Record& at) { return at.xpos == xpos && at.ypos == ypos; });
    const auto member = std::ranges::find(members, key, &Member<Value>::key);
    return record != records.end() && member != members.end() && member->searchable ? (*record).*member->field
                                                                                    : otherwise;
}

} // namespace

Chemistry::Chemistry(const Platform& platform)
{
    const std::optional<std::string> text = platform.assets.Read(AssetPath);
    if (!text) {
        platform.log.Error(fmt::format("{} is missing.", AssetPath));
        return;
    }
    try {
        // If ReadRecords throws, nothing has been assigned yet, so the records and the columns
        // both stay empty.
        elementsFromJson = ReadRecords(*text);
        BuildColumns();
    } catch (const nlohmann::json::exception& error) {
        platform.log.Error(fmt::format("{} is damaged: {}", AssetPath, error.what()));
    }
}

void Chemistry::BuildColumns()
{
    for (const auto& [typeNumber, type, rows] : Groups) {
        PeriodicTableColumn column{
            .period = static_cast<int>(columns.size()) + 1, .rows = rows, .typeNumber = typeNumber, .type = type};
        for (int row = 1; row <= rows; ++row) {
            // Columns are aligned at the bottom of the table, so a short one starts further down:
            // with 4 rows, row 1 has shell 1 + 7 - 4 = 4, while with 7 rows it has shell 1.
            column.elements.push_back({.Period = column.period, .Row = row, .Shell = row + ShellCount - rows});
            // Period and Shell must be set by now, as they are the key to the cell's record.
            column.elements.back().StartAtom(*this);
        }
        columns.push_back(std::move(column));
    }
}

std::optional<std::string> Chemistry::ElementsSearch_String(std::string_view type, int xpos, int ypos) const
{
    // An empty text means no such record or key, while no value means that the record was found
    // without that member.
    return Search(elementsFromJson, Texts, type, xpos, ypos, std::optional<std::string>(""));
}

double Chemistry::ElementsSearch_Double(std::string_view type, int xpos, int ypos) const
{
    return Search(elementsFromJson, Doubles, type, xpos, ypos);
}

int Chemistry::ElementsSearch_Int(std::string_view type, int xpos, int ypos) const
{
    return Search(elementsFromJson, Ints, type, xpos, ypos);
}

std::vector<int> Chemistry::ElementsSearch_IntArray(std::string_view type, int xpos, int ypos) const
{
    return Search(elementsFromJson, IntArrays, type, xpos, ypos);
}

std::vector<double> Chemistry::ElementsSearch_DoubleArray(std::string_view type, int xpos, int ypos) const
{
    return Search(elementsFromJson, DoubleArrays, type, xpos, ypos);
}

} // namespace zendrik
