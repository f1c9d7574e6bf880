/*
 * Turns the raw record at a cell's place into what the cell shows: texts, type, state, colour and
 * size. StartAtom does this through the searches of Chemistry, so the records must be loaded and
 * the cell's Period and Shell set before it is called. A cell without a record ends up with empty
 * texts, number 0 and the state Solid.
 */
#include "cylinders/PeriodicTable.h"

#include "core/Array.h"
#include "core/Maths.h"
#include "core/Strings.h"
#include "cylinders/Chemistry.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

using Type = PeriodicTableElement::Type;
using State = PeriodicTableElement::State;

struct Category {
    std::string_view text;
    Type type;
};

/// Every other category, such as "unknown, probably metalloid", is `Unknown`.
constexpr auto Categories = Table<Category>({
    {.text = "alkali metal", .type = Type::AlkakiMetal},
    {.text = "alkaline earth metal", .type = Type::AklaineEarthMetal},
    {.text = "lanthanide", .type = Type::Lanthanoid},
    {.text = "actinide", .type = Type::Actinoid},
    {.text = "transition metal", .type = Type::TransitionMetal},
    {.text = "post-transition metal", .type = Type::OtherMetal},
    {.text = "metalloid", .type = Type::Metalloid},
    {.text = "polyatomic nonmetal", .type = Type::OtherNonMetal},
    {.text = "diatomic nonmetal", .type = Type::OtherNonMetal},
    {.text = "noble gas", .type = Type::NobleGas},
});

constexpr int HalogenColumn = 17;

// Compares the whole text, case included, so a category that merely contains a known one does not
// match.
Type TypeOf(std::string_view text)
{
    for (const Category& category : Categories) {
        if (category.text == text)
            return category.type;
    }
    return Type::Unknown;
}

// Solid is the fallback for every other phase, an empty one included.
State StateOf(std::string_view phase)
{
    if (phase == "Gas")
        return State::Gas;
    return phase == "Liquid" ? State::Liquid : State::Solid;
}

} // namespace

void PeriodicTableElement::StartAtom(const Chemistry& chemistry)
{
    const auto text = [&](std::string_view member) {
        // Looks up by Shell, not Row, because records are placed by their height in the whole
        // table. A missing member and a missing record both become an empty text.
        return chemistry.ElementsSearch_String(member, Period, Shell).value_or("");
    };
    Name = text("name");
    Symbol = text("symbol");
    // The column decides before the category does, so everything in column 17 is a halogen
    // whatever its record says.
    type = Period == HalogenColumn ? Type::Halogen : TypeOf(text("category"));
    state = StateOf(text("phase"));
    ElectronConfiguration = text("electron_configuration");
    ElectronConfigurationSemantic = text("electron_configuration_semantic");
    AtomicNumber = chemistry.ElementsSearch_Int("number", Period, Shell);

    const auto recordCount = static_cast<float>(chemistry.elementsFromJson.size());
    // The colour follows the number's share of all records: number 30 of 120 gives 0.25. The check
    // avoids dividing by zero when there are no records.
    atomColor = Methods::RainbowLerp(recordCount > 0 ? static_cast<float>(AtomicNumber) / recordCount : 0);
}

double PeriodicTableElement::AtomSide() const
{
    // As in nature, atoms shrink to the right and grow with every shell.
    return (Period * -1.2 + 35) * (Shell * 0.1);
}

std::string PeriodicTableColumn::InfoText() const
{
    return fmt::format("{}\n{}{}\n{}{}", period, Strings::Roman(typeNumber), type, typeNumber, type);
}

} // namespace zendrik
