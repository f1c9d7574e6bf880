/*
 * Checks how the periodic table is built from its JSON asset and how its records are looked up by
 * column and row. The first test reads the shipped asset; the others replace its text in
 * FakePlatform before constructing Chemistry, because loading happens in the constructor.
 */
#include "cylinders/Chemistry.h"

#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <set>

namespace zendrik {
namespace {

using Type = PeriodicTableElement::Type;
using State = PeriodicTableElement::State;

constexpr const char* Asset = "data/PeriodicTable.json";

TEST(Chemistry, TheShippedTableHasEveryElementInItsPlace)
{
    FakePlatform fakes;
    const Chemistry chemistry(fakes.platform);
    std::set<std::string> symbols;
    for (const auto& record : chemistry.elementsFromJson)
        symbols.insert(record.symbol.value());
    EXPECT_EQ(symbols.size(), 118U);

    ASSERT_EQ(chemistry.columns.size(), 18U);
    std::set<int> shown;
    for (const PeriodicTableColumn& column : chemistry.columns) {
        EXPECT_EQ(column.elements.back().Shell, 7);
        for (const PeriodicTableElement& element : column.elements)
            shown.insert(element.AtomicNumber);
    }
    // The file holds 118 elements but the columns show only 90, leaving out 28. Atomic numbers are
    // gathered in a set, so a duplicate would lower the count.
    EXPECT_EQ(shown.size(), 90U);
    EXPECT_EQ(*shown.begin(), 1);

    const PeriodicTableElement& hydrogen = chemistry.columns.front().elements.front();
    // Column and element indices start at 0, so this is the 17th column and its third element,
    // after fluorine and chlorine.
    const PeriodicTableElement& bromine = chemistry.columns[16].elements[2];
    const PeriodicTableElement& last = chemistry.columns.back().elements.back();
    EXPECT_EQ(std::tie(hydrogen.Symbol, hydrogen.type, hydrogen.state),
              std::tuple("H", Type::OtherNonMetal, State::Gas));
    EXPECT_EQ(std::tie(bromine.Symbol, bromine.type, bromine.state), std::tuple("Br", Type::Halogen, State::Liquid));
    EXPECT_EQ(std::tie(last.Name, last.type), std::tuple("Oganesson", Type::Unknown));
    EXPECT_NEAR(hydrogen.AtomSide(), 3.38, 1e-9);
    EXPECT_NEAR(last.AtomSide(), 9.38, 1e-9);
    EXPECT_EQ(chemistry.columns[0].InfoText(), "1\nIA\n1A");
    EXPECT_EQ(chemistry.columns[10].InfoText(), "11\nIB\n1B");
    // The lookups take the column first and then the row, both counted from 1: column 8, row 4 is
    // iron.
    EXPECT_THAT(chemistry.ElementsSearch_IntArray("shells", 8, 4), testing::ElementsAre(2, 8, 14, 2));
}

TEST(Chemistry, LookupsAnswerFromTheFirstRecordAtAPlace)
{
    FakePlatform fakes;
    // Both records claim the same place and only the second has a symbol. The lookup stops at the
    // first record, so the symbol comes back as nullopt instead of "S". A place without a record,
    // such as row 2, gives an empty string.
    fakes.assets.replaced[Asset] = R"([
        {"xpos": 1, "ypos": 1, "name": "First", "boil": 20, "melt": null, "molar_heat": 28, "ionization_energies": [13.5], "other": {}},
        {"xpos": 1, "ypos": 1, "name": "Second", "symbol": "S"}])";
    const Chemistry chemistry(fakes.platform);
    EXPECT_EQ(chemistry.ElementsSearch_String("name", 1, 1), "First");
    EXPECT_EQ(chemistry.ElementsSearch_String("symbol", 1, 1), std::nullopt);
    EXPECT_EQ(chemistry.ElementsSearch_String("boil", 1, 1), "");
    EXPECT_EQ(chemistry.ElementsSearch_String("name", 1, 2), "");
    EXPECT_EQ(chemistry.ElementsSearch_Double("boil", 1, 1), 20);
    EXPECT_EQ(chemistry.ElementsSearch_Double("molar_heat", 1, 1), 0);
    EXPECT_THAT(chemistry.ElementsSearch_DoubleArray("ionization_energies", 1, 1), testing::ElementsAre(13.5));
    // Nothing is stored for the second column, yet it still gets an element, recognisable by its
    // atomic number of 0.
    EXPECT_EQ(chemistry.columns.at(1).elements.front().AtomicNumber, 0);
}

TEST(Chemistry, AMissingOrDamagedFileLeavesNoColumnsAndIsLogged)
{
    // In order: no file, an empty one, JSON cut short, an object where a list is needed, a list
    // entry that is no object, and a number given as text.
    for (const auto& text : std::initializer_list<std::optional<std::string>>{std::nullopt, "", "[{", "{}", "[1]",
                                                                              R"([{"number": "one"}])"}) {
        // Made anew for each text, so the log must hold exactly one error per load.
        FakePlatform fakes;
        fakes.assets.replaced[Asset] = text;
        EXPECT_TRUE(Chemistry(fakes.platform).columns.empty()) << text.value_or("missing");
        EXPECT_THAT(fakes.log.errors, testing::ElementsAre(testing::HasSubstr(Asset)));
    }
}

} // namespace
} // namespace zendrik
