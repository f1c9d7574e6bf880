/*
 * Shows a card for Flasks and one for Tubes, each with a button that goes there and one that opens
 * the layer's dark content, and a zoom toggle for the whole map. Names, colours and button actions
 * are set once, when a card is built, while Refresh rewrites amounts and locks from the game's
 * records. The zoom button only tells game.map; the screen reads the new state back at its next
 * Refresh.
 */
#include "progression/screens/MapScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "layers/Dark.h"
#include "progression/TheMap.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

constexpr double NearScale = 0.75;
constexpr double FarScale = 0.5;
constexpr float GlowAlpha = 0.75F;

} // namespace

/// A layer's card, and the summary of its dark content.
class MapLocation : public FeatureScreen {
    Q_OBJECT

public:
    MapLocation(Game& game, ContentLayer id) : FeatureScreen(game), id(id)
    {
        const std::string name = Strings::LayerName(id);
        Title.SetText(name);
        Title.SetColor(LayerLooks[id].energyLight);
        // The active layer is read once, at construction, and Refresh does not look at it again. A
        // card therefore marks the layer that was active when it was built.
        Here.SetShown(id == layer());
        GoButton.SetShown(id != layer());
        GoButton.SetText("Go to " + name);
        // In this lambda id is the constructor's parameter, not the member, so the button keeps
        // its own copy. The game is held by reference and must outlive the button.
        GoButton.OnPress([&game, id] { game.map.GoToLocation(id); });

        DarkButton.SetText("Dark " + name);
        DarkButton.SetPicture(ItemIcon(id, ItemPicture::Dark));
        DarkButton.OnPress([&game, id] { game.dark.NavigateDark(id); });
    }

    void Refresh() override
    {
        RefreshCard();
        RefreshDark();
    }

    WIDGET(Image, Icon)
    WIDGET(Image, Glow)
    WIDGET(Label, Title)
    WIDGET(Label, Stats)
    WIDGET(Group, Here)
    WIDGET(Button, GoButton)

    WIDGET(Button, DarkButton)
    WIDGET(Group, DarkLocked)
    WIDGET(Label, DarkLockedText)
    WIDGET(Label, DarkStatsText)
    WIDGET(Label, DarkTierText)

private:
    const Data& Record() const
    {
        // Everything but Flasks falls to the Tubes record, so a third card would need a case of
        // its own here.
        const PlayerData& player = game.controller.playerData;
        return id == ContentLayer::Flasks ? player.Flasks : player.Tubes;
    }

    void RefreshCard()
    {
        const Data& record = Record();
        // CurrentResearch counts from 1, and 0 stands for nothing researched, which makes this -1.
        const int newest = record.CurrentResearch - 1;
        const int picture = ItemSpriteCustom(newest, record.HighestResearch);

        Icon.SetPicture(ItemIcon(id, picture));
        // The test for the locked picture comes before the lookup, so ItemColors is not indexed
        // for a locked item.
        Glow.SetTint((picture == ItemPicture::Locked ? Colors::Grey : ItemColors[newest]).WithAlpha(GlowAlpha));
        Stats.SetText(fmt::format("{}{}\n{}{}", Notate(record.Energy), Strings::Energy(id), Notate(record.GoldenItems),
                                  Strings::Item(id, ItemPicture::Golden)));
    }

    void RefreshDark()
    {
        const Dark::DarkData& dark = game.dark.Record(id);
        DarkButton.SetEnabled(dark.DarkUnlocked);
        if (DarkLocked.SetShown(!dark.DarkUnlocked)) {
            DarkLockedText.SetText(fmt::format("Locked!\n{}{} Required.\n{}", Notate(Dark::UnlockEnergy),
                                               Strings::Energy(id),
                                               Methods::LogPercent(Record().Energy, Dark::UnlockEnergy)));
            // While the content is locked, the two labels below keep whatever text they had.
            return;
        }
        DarkStatsText.SetText(fmt::format("{}{}\n{}{}", Notate(dark.DarkEnergy), Dark::DarkEnergy(id),
                                          Notate(dark.DarkMatter), Dark::DarkMatter(id)));
        DarkTierText.SetText(Strings::Roman(game.dark.HighestTier(id)));
    }

    const ContentLayer id;
};

MapScreen::MapScreen(Game& game) : FeatureScreen(game)
{
    for (const ContentLayer id : {ContentLayer::Flasks, ContentLayer::Tubes})
        Locations.Add<MapLocation>(game, id);
    ZoomButton.OnPress([&game] { game.map.Zoom(); });
}

void MapScreen::Refresh()
{
    Locations.Refresh();
    // Zoomed means zoomed out: the button then offers the way back with a plus, and the scale is
    // 0.5 instead of 0.75.
    ZoomButton.SetText(game.map.Zoomed ? "Zoom In" : "Zoom Out");
    ZoomButton.SetPicture(game.map.Zoomed ? "glyphs/plus" : "glyphs/minus");
    Scale.SetValue(game.map.Zoomed ? FarScale : NearScale);
}

} // namespace zendrik

#include "MapScreen.moc"
#include "moc_MapScreen.cpp"
