/*
 * Builds a table of elements and its two legends once, in the constructors. The screen adds a
 * column for each column of the data, and that column adds a cell for each of its elements. Cells
 * and legends take their colours from the same two tables, so they agree. None of the widgets here
 * keeps a reference to the data, which is gone once the screen is built.
 */
#include "cylinders/screens/ChemistryScreen.h"

#include "core/Array.h"
#include "core/Game.h"
#include "cylinders/Chemistry.h"

namespace zendrik {
namespace {

// A row of the tables below. Cells find their row by enum value, so a new enumerator needs its row
// at the same position.
struct Kind {
    const char* name;
    Color tint;
};

/// In the order of `PeriodicTableElement::Type`.
constexpr auto Families = Table<Kind>({
    {.name = "Alkali metal", .tint = {1, 0.3F, 0.37F}},
    {.name = "Alkaline earth", .tint = {1, 0.62F, 0.26F}},
    {.name = "Lanthanoid", .tint = {1, 0.5F, 0.8F}},
    {.name = "Actinoid", .tint = {0.85F, 0.2F, 0.9F}},
    {.name = "Transition metal", .tint = {0.3F, 0.55F, 1}},
    {.name = "Other metal", .tint = {0.3F, 0.85F, 0.95F}},
    {.name = "Metalloid", .tint = {0.2F, 0.9F, 0.6F}},
    {.name = "Other nonmetal", .tint = {0.6F, 0.95F, 0.2F}},
    {.name = "Halogen", .tint = {1, 0.9F, 0.2F}},
    {.name = "Noble gas", .tint = {0.65F, 0.45F, 1}},
    {.name = "Unknown", .tint = {0.5F, 0.53F, 0.62F}},
});

/// In the order of `PeriodicTableElement::State`; a cell's symbol has the tint.
constexpr auto States = Table<Kind>({
    {.name = "Solid", .tint = {0.91F, 0.93F, 0.97F}},
    {.name = "Liquid", .tint = {0.3F, 0.8F, 1}},
    {.name = "Gas", .tint = {1, 0.65F, 0.45F}},
});

} // namespace

// Has its `Q_OBJECT` in a source file, so `ChemistryScreen.moc` must be included at the end of it,
// or the build fails. The same goes for the two classes below.
class ElementCell : public Screen {
    Q_OBJECT

public:
    explicit ElementCell(const PeriodicTableElement& element)
    {
        Box.SetTint(Families[element.type].tint);
        Atom.SetTint(element.atomColor);
        // A ratio and not a length: an atom half as wide as `CellSide` gives 0.5.
        AtomShare.SetValue(element.AtomSide() / PeriodicTableElement::CellSide);
        SymbolText.SetText(element.Symbol);
        SymbolText.SetColor(States[element.state].tint);
        AtomicNumberText.SetText(std::to_string(element.AtomicNumber));
    }
    void Refresh() override {}

    WIDGET(Image, Box)
    WIDGET(Image, Atom)
    /// Of the cell's side.
    WIDGET(Number, AtomShare)
    WIDGET(Label, SymbolText)
    WIDGET(Label, AtomicNumberText)
};

class ElementColumn : public Screen {
    Q_OBJECT

public:
    explicit ElementColumn(const PeriodicTableColumn& column)
    {
        ColumnInfoText.SetText(column.InfoText());
        for (const PeriodicTableElement& element : column.elements)
            Elements.Add<ElementCell>(element);
    }
    void Refresh() override {}

    WIDGET(Label, ColumnInfoText)
    WIDGET(Rows, Elements)
};

class LegendEntry : public Screen {
    Q_OBJECT

public:
    LegendEntry(const char* name, Color tint)
    {
        Name.SetText(name);
        Swatch.SetTint(tint);
    }
    void Refresh() override {}

    WIDGET(Label, Name)
    WIDGET(Image, Swatch)
};

ChemistryScreen::ChemistryScreen(const Game& game)
{
    // Lives only until the constructor returns, so a widget must not hold on to its columns or
    // elements.
    const Chemistry chemistry(game.platform);
    // Without columns the panel is hidden and the loop adds nothing, but both legends are still
    // filled.
    TablePanel.SetShown(!chemistry.columns.empty());
    for (const PeriodicTableColumn& column : chemistry.columns)
        Columns.Add<ElementColumn>(column);
    for (const Kind& family : Families)
        Legend.Add<LegendEntry>(family.name, family.tint);
    for (const Kind& state : States)
        StateLegend.Add<LegendEntry>(state.name, state.tint);
}

} // namespace zendrik

#include "ChemistryScreen.moc"
#include "moc_ChemistryScreen.cpp"
