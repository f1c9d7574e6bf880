/*
 * Shows what the stored samples are worth: one sector per tier with its crafting boosts, and one
 * for the sum of all samples with the Fuel and Fire boosts. A shared base class owns the widgets
 * and the layout of the texts, and the two kinds of sector differ only in the numbers and titles
 * they hand to Show. Nothing here changes the game.
 */
#include "layers/screens/WarehouseScreen.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "layers/FlasksAssembly.h"

namespace zendrik {

/// Stored samples and the two boosts that they give.
class AssemblyWarehouseSector : public FeatureScreen {
    Q_OBJECT

public:
    AssemblyWarehouseSector(Game& game, int picture, Color color) : FeatureScreen(game), picture(picture)
    {
        Icon.SetPicture(AssemblyIcon(picture));
        Background.SetTint(color);
    }

    WIDGET(Image, Icon)
    WIDGET(Image, Background)
    WIDGET(Label, Stored)
    WIDGET(Label, TitleSpeed)
    WIDGET(Label, TitleCount)
    WIDGET(Label, BoostSpeed)
    WIDGET(Label, BoostCount)

protected:
    // Only the stored amount carries the sector's picture; the two boosts are plain multipliers.
    // Titles are left to the derived classes.
    void Show(LargeNumber stored, LargeNumber speed, LargeNumber count)
    {
        Stored.SetText(Notate(stored) + Strings::Assembly(picture) + " Stored");
        BoostSpeed.SetText(Notate(speed) + 'x');
        BoostCount.SetText(Notate(count) + 'x');
    }

private:
    const int picture;
};

namespace {

// Has no Q_OBJECT because it adds no widgets, signals or slots to its base.
class ColorSector : public AssemblyWarehouseSector {
public:
    ColorSector(Game& game, int tier)
        : AssemblyWarehouseSector(game, AssemblyPicture::Sample + tier, ItemColors[tier]), tier(tier)
    {
    }

    void Refresh() override
    {
        // Only part of a tier's samples is shown as stored: 100 samples read as 40. The boosts
        // come from the assembly and are not scaled here.
        constexpr float ShownShare = 0.4F;
        // Set on each Refresh, so the title follows what KnownItemTag returns at that time.
        TitleSpeed.SetText(KnownItemTag(tier) + " Crafting Speed");
        TitleCount.SetText(KnownItemTag(tier) + " Crafting Count");
        Show(data().AssemblySamples[tier] * ShownShare, game.assembly.CraftingSpeedBoost(tier),
             game.assembly.CraftingCountBoost(tier));
    }

private:
    // Needed beside the base's picture, which is private and already shifted to the sample
    // pictures.
    const int tier;
};

class FuelAndFireSector : public AssemblyWarehouseSector {
public:
    explicit FuelAndFireSector(Game& game) : AssemblyWarehouseSector(game, AssemblyPicture::AllSamples, Ember)
    {
        // These names do not depend on progress, so once is enough.
        TitleSpeed.SetText(Strings::Flask(ItemPicture::Fuel) + " Boost");
        TitleCount.SetText(Strings::Flask(ItemPicture::Fire) + " Boost");
    }

    void Refresh() override
    {
        const FlasksAssembly& assembly = game.assembly;
        Show(assembly.SumSamples() * FlasksAssembly::FireShare, assembly.FuelBoost(), assembly.FireBoost());
    }

private:
    // Static, because the constructor passes it to the base before this class's own members exist.
    static constexpr Color Ember{1, 0.35F, 0.12F};
};

} // namespace

WarehouseScreen::WarehouseScreen(Game& game) : AssemblyScreen(game, "Warehouse")
{
    Tiers.Resize<ColorSector>(TierCount, game);
    FireSector.Add<FuelAndFireSector>(game);
}

void WarehouseScreen::Refresh()
{
    AssemblyScreen::Refresh();
    // FireSector is declared by this screen and not by its base, so it is refreshed separately.
    FireSector.Refresh();
}

} // namespace zendrik

#include "WarehouseScreen.moc"
#include "moc_WarehouseScreen.cpp"
