/*
 * Turns an AcceleratorRow into the pictures, colours, names and tags that the list rows and the
 * information panel share. Each helper first asks whether the row is fed with items or with
 * Energy, and PictureOf supplies the one index behind item icon, tint and pool tag, so these
 * agree. Nothing is stored here: values are read from game and the current layer on each call.
 */
#include "production/screens/AcceleratorPart.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "production/NewAccelerators.h"

namespace zendrik {
namespace {

constexpr auto RingPictures =
    Table<const char*>({"accelerators/ring", "accelerators/boosterring", "accelerators/itemring"});

/// The item whose picture and colour belong to an accelerator: its tier, or the golden one.
int PictureOf(AcceleratorRow row)
{
    // IDs beyond Golden are capped to it, so the result can index ItemColors for any higher ID.
    return std::min<int>(row.ID, ItemPicture::Golden);
}

} // namespace

AcceleratorPart::Change AcceleratorPart::ChangeOf(AcceleratorRow row) const
{
    // Compares the effect now with the effect after adding one Rate. From 4 to 5, the difference
    // is 1 and the factor 1.25.
    const LargeNumber now = game.accelerators.Effect(row);
    const LargeNumber then = game.accelerators.Effect(row, game.accelerators.Rate(row));
    // On the Tubes layer an item accelerator does nothing but speed crafting, so that is the change to tell.
    const bool speedOnly = row.IsItem() && layer() == ContentLayer::Tubes && row.ID != ItemAcceleratorId::GoldenGains;
    return {.difference = (then - now) / (speedOnly ? NewAccelerators::EffectPerCraftingSpeed : 1),
            .factor = then / now};
}

void AcceleratorPart::ShowEmblem(AcceleratorRow row, Color color)
{
    if (row.IsItem())
        Icon.SetPicture(ItemIcon(layer(), PictureOf(row)));
    else if (row.Is(AcceleratorId::EnergyProduction))
        Icon.SetPicture(LayerLooks[layer()].energyIcon);
    else
        Icon.SetPicture(SheetPicture("accelerators", row.ID));
    Ring.SetPicture(RingPictures[row.family]);
    Ring.SetTint(color);
}

bool AcceleratorPart::HasColor(AcceleratorRow row) const
{
    // With HighestResearch at 3, normal accelerators 0 to 2 are coloured and 3 is not. IDs from
    // TierCount up have no tier to wait for, so they are coloured from the start.
    return row.family != AcceleratorFamily::Normal || row.ID < data().HighestResearch || row.ID >= TierCount;
}

Color AcceleratorPart::ColorOf(AcceleratorRow row)
{
    return ItemColors[PictureOf(row)];
}

std::string AcceleratorPart::Name(AcceleratorRow row) const
{
    if (!row.IsItem())
        return AcceleratorName(layer(), static_cast<AcceleratorId>(row.ID));
    return Methods::Join(row.IsGolden() ? "Golden" : ItemNames[row.ID], Strings::LayerNameSingular(layer()));
}

std::string AcceleratorPart::FundsTag(AcceleratorRow row) const
{
    if (!row.IsItem())
        return EnergyTag();
    return row.IsGolden() ? ItemTag(ItemPicture::Golden) : KnownItemTag(row.ID);
}

std::string AcceleratorPart::PoolTag(AcceleratorRow row) const
{
    return row.IsItem() ? ItemTag(PictureOf(row)) : Strings::EnergyAccelerator(layer());
}

} // namespace zendrik

#include "moc_AcceleratorPart.cpp"
