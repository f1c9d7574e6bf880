/*
 * Builds the words and sprite tags of labels from constant tables. The functions for a layer's
 * words read one row through `TextsOf`, which substitutes a default row for an unknown layer,
 * while the picture functions end in `Sprite`, which writes the tag. Nothing here keeps state, so
 * calls may come in any order.
 */
#include "core/Strings.h"

#include "core/Array.h"

#include <fmt/compile.h>

namespace zendrik::Strings {

namespace {

// The defaults matter: the accessors build a `std::string` from these pointers, which must not be
// null even for an unknown layer.
struct LayerTexts {
    const char* name = Empty;
    const char* singular = Empty;
    const char* energyName = Empty;
    const char* energy = Empty;
    const char* accelerator = Empty;
    const char* sheet = Empty;
};

// Rows are looked up by layer, so their order has to follow the values of `ContentLayer`.
constexpr auto Layers = Table<LayerTexts>({
    {.name = FlasksString,
     .singular = "Flask",
     .energyName = "Green Energy",
     .energy = GreenEnergy,
     .accelerator = GreenEnergyAccelerator,
     .sheet = "FlaskSheet"},
    {.name = TubesString,
     .singular = "Tube",
     .energyName = "Blue Energy",
     .energy = BlueEnergy,
     .accelerator = BlueEnergyAccelerator,
     .sheet = "TubeSheet"},
    {.name = CylindersString,
     .singular = "Cylinder",
     .energyName = "Red Energy",
     .energy = RedEnergy,
     .accelerator = RedEnergyAccelerator,
     .sheet = "CylinderSheet"},
});

// The position is the number itself, which is why "0" comes first: index 4 gives "IV".
constexpr auto RomanNumerals = Table<const char*>({"0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"});

LayerTexts TextsOf(ContentLayer layer)
{
    return Layers.Has(layer) ? Layers[layer] : LayerTexts{};
}

} // namespace

std::string LayerName(ContentLayer layer)
{
    return TextsOf(layer).name;
}

std::string LayerNameSingular(ContentLayer layer)
{
    return TextsOf(layer).singular;
}

std::string EnergyColor(ContentLayer layer)
{
    return TextsOf(layer).energyName;
}

std::string Energy(ContentLayer layer)
{
    return TextsOf(layer).energy;
}

std::string EnergyAccelerator(ContentLayer layer)
{
    return TextsOf(layer).accelerator;
}

// `Sprite("FlaskSheet", 3)` gives `<sprite="FlaskSheet" index=3>`. The sheet name is inserted as
// it is, without escaping.
std::string Sprite(std::string_view sheet, int index)
{
    return fmt::format(FMT_COMPILE("<sprite=\"{}\" index={}>"), sheet, index);
}

std::string Item(ContentLayer layer, int picture)
{
    // The layer is tested here instead of through `TextsOf`, since the default row would still
    // produce a tag, only without a real sheet.
    return Layers.Has(layer) ? Sprite(Layers[layer].sheet, picture) : Empty;
}

std::string Flask(int picture)
{
    return Item(ContentLayer::Flasks, picture);
}

std::string Tube(int picture)
{
    return Item(ContentLayer::Tubes, picture);
}

std::string Cylinder(int picture)
{
    return Item(ContentLayer::Cylinders, picture);
}

std::string Assembly(int picture)
{
    return Sprite("AssemblySheet", picture);
}

std::string Planet(int picture)
{
    return Sprite("SpaceSheet", picture);
}

std::string ShardSheet(int picture)
{
    return Sprite("shardsheet", picture);
}

std::string Particles(int color)
{
    return fmt::format(R"(<sprite="particles" color=#{} index=0>)", color == 0 ? "FF0000" : "");
}

std::string Diamonds(std::string_view text)
{
    return fmt::format("<color=#37EFF4>{} {}", text, Diamond);
}

std::string Roman(int number)
{
    return RomanNumerals.Has(number) ? RomanNumerals[number] : Empty;
}

} // namespace zendrik::Strings
