/*
 * Shows the tier under research, the tier after it and a shelf with the whole run, all for one
 * layer. Refresh takes the current tier from game.research and fills a panel only while its tier
 * exists, since the helpers use the tier as an index into tables of names, colours and stats.
 * Names, colours and the large pictures go through IsReached, which keeps tiers beyond
 * HighestResearch unnamed. The start button and the auto switch act on game.research, and the
 * result shows at a later refresh.
 */
#include "production/screens/ResearchScreen.h"

#include "adventure/Army.h"
#include "app/Application.h"
#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "layers/Fire.h"
#include "premium/screens/BoostedTitle.h"
#include "production/Crafting.h"
#include "production/Lab.h"
#include "production/Research.h"
#include "production/screens/MasteryScreen.h"

#include <fmt/core.h>

namespace zendrik {

/// One of the nine places on the shelf that shows how far the run has come.
class ShelfRow : public FeatureScreen {
    Q_OBJECT

public:
    ShelfRow(Game& game, int tier) : FeatureScreen(game), tier(tier) {}

    void Refresh() override
    {
        Icon.SetPicture(ItemIcon(layer(), ItemSprite(tier)));
        // With CurrentResearch at 3, rows 0 to 2 are marked as researched, row 3 as in work and
        // the rest as neither. The mark for work follows the position alone, whether or not a
        // research is running.
        Researched.SetShown(tier < data().CurrentResearch);
        InWork.SetShown(tier == data().CurrentResearch);
    }

    WIDGET(Image, Icon)
    WIDGET(Group, Researched)
    WIDGET(Group, InWork)

private:
    const int tier;
};

ResearchScreen::ResearchScreen(Game& game) : FeatureScreen(game)
{
    const std::string sheet = LayerLooks[layer()].itemSheet;
    Glass.SetPicture(sheet + "/glass");
    ResearchFill.SetPicture(sheet + "/liquid");
    Max.SetPicture(ItemIcon(layer(), ItemPicture::Complete));
    CurrentStoryText.SetText("Story:\nComing Soon!");
    // The rows are numbered from 0, and that number is the tier they show.
    Shelf.Resize<ShelfRow>(TierCount, game);

    StartButton.OnPress([&game] { game.research.StartResearch(); });
    AutoResearchButton.OnPress([&game] { game.research.ToggleAutoResearch(); });
}

void ResearchScreen::Refresh()
{
    const int tier = game.research.CurrentItem();

    TitleText.SetText(BoostedTitle("Research", data().CraftingResearchAdTimer));
    AutoResearchButton.SetShown(game.research.AutoResearchLimit() > 0);
    AutoResearchButton.SetText("Auto Research:\n" + Methods::YesNo(data().AutoResearchToggled));
    AutoResearchButton.SetSelected(data().AutoResearchToggled);
    if (MasteryEffectResearchText.SetShown(data().MasteryUnlocked))
        MasteryEffectResearchText.SetText(MysticalEffectText(game));
    Shelf.Refresh();
    Completed.Follow(data().TimesResearched.ToInt());

    Max.SetShown(game.research.IsFinished());
    // Both panels are guarded by the tier count. With nine tiers, tier 8 still fills this panel
    // but has no successor, and at 9 both are hidden. Calling the helpers past that point would
    // read beyond their tables.
    if (CurrentPanel.SetShown(tier < TierCount)) {
        RefreshCurrent(tier);
        RefreshStart(tier);
    }
    if (NextPanel.SetShown(tier + 1 < TierCount))
        RefreshNext(tier + 1);
}

void ResearchScreen::RefreshCurrent(int tier)
{
    const LargeNumber duration = game.research.ResearchTime(tier);
    const LargeNumber left = duration - data().ResearchTime;

    Current.SetPicture(Icon(tier));
    ResearchFill.SetFill(Methods::ProgressBarByFill(data().ResearchTime, duration));
    // Grey marks a tier that lies at or beyond HighestResearch, so its colour is not given away
    // while it is first being researched.
    ResearchFill.SetTint(IsReached(tier) ? ItemColors[tier] : Colors::Grey);
    Bubbles.SetShown(data().Researching);
    Bubbles.SetValue(game.app.timeScale);

    NameItem(CurrentItemText, tier, Strings::LayerNameSingular(layer()));
    // Up to 61 seconds the plain count is enough; above that the same time is added in its long
    // form.
    CurrentTimeText.SetText(Notate(left) + " Seconds" + (left > 61 ? Methods::FormatTimeLarge(Style(), left) : ""));
    CurrentDescriptionText.SetText(Description(tier));
    CurrentBoostText.SetText(BoostText(tier));
}

void ResearchScreen::RefreshStart(int tier)
{
    const LargeNumber cost = game.research.BaseResearchCost(tier);
    // What the start is judged by, for the first item the run's prestige energy: the Energy in hand can differ.
    const LargeNumber held = game.research.Supply();
    // One comparison colours both the text and the bar, so they cannot disagree.
    const Color verdict = held >= cost ? Colors::Green : Colors::Red;

    CurrentRequirementText.SetText(fmt::format("Requirement:\n{}/{} {}", NotateHeld(held, cost),
                                               Notate(cost, {.roundUp = true}), SourceTag(tier)));
    CurrentRequirementText.SetColor(verdict);
    RequirementFill.SetFill(Methods::ProgressToGoal(held, cost));
    RequirementFill.SetTint(verdict);

    // This answer from game.research words the caption, while the button's colour goes by the
    // supply compared above.
    const bool met = game.research.IsRequirementMet();
    std::string caption = data().Researching ? "Researching!" : met ? "Start Research!" : "Cannot start yet!";
    // The fuel line and the label for the requirement take turns: before Fire is unlocked the
    // label is shown, afterwards the fuel joins the caption.
    if (data().FireUnlocked)
        caption += (data().Researching ? "\n" : " You will gain:\n") + FuelText(tier);
    StartButton.SetText(caption);
    // A running research keeps the button from turning red even when the supply is below the cost.
    StartButton.SetAffordable(data().Researching || held >= cost, Colors::Red);

    CurrentRequirementPreFuelText.SetShown(!data().FireUnlocked);
    CurrentRequirementPreFuelText.SetText(met ? "Requirement has been met..." : "Requirement has NOT been met...");
}

// The tier passed in is already that of the next item, so nothing here adds 1 again.
void ResearchScreen::RefreshNext(int tier)
{
    const LargeNumber duration = game.research.ResearchTime(tier);

    Next.SetPicture(Icon(tier));
    NameItem(NextItemText, tier, Strings::LayerName(layer()));
    NextTimeText.SetText(Notate(duration) + " Seconds\n"
                         + (duration > 60 ? Methods::FormatTimeLarge(Style(), duration) : ""));
    if (NextRequirementStartText.SetShown(data().FireUnlocked))
        NextRequirementStartText.SetText(FuelText(tier));
}

std::string ResearchScreen::Icon(int tier) const
{
    return ItemIcon(layer(), IsReached(tier) ? tier : ItemPicture::Unreached);
}

std::string ResearchScreen::SourceTag(int tier) const
{
    // Red is the first tier and is paid for in Energy. Any other tier is paid for with the one
    // below it, so tier 3 asks for items of tier 2. Testing for Red first keeps the index from
    // dropping below the table.
    return tier == ItemTier::Red ? EnergyTag() : KnownItemTag(tier - 1);
}

std::string ResearchScreen::FuelText(int tier) const
{
    return "+" + Notate(game.fire.FuelGains(tier), {.mantissaDigits = 2, .normalDigits = 0}) + game.fire.FuelItem();
}

std::string ResearchScreen::Description(int tier) const
{
    std::string noun = Strings::LayerNameSingular(layer());
    // The name lands in the middle of a sentence, so a name like Flask becomes flask. front()
    // needs it to be non-empty.
    noun.front() = static_cast<char>(std::tolower(noun.front()));

    // The sentence for Tubes is the default and is replaced for the other layers.
    std::string use = "When crafted, you can deploy them in Adventure!";
    if (layer() != ContentLayer::Tubes) {
        use = tier == ItemTier::Red
                  ? "It produces " + EnergyTag()
                  : fmt::format("It boosts {}, which in the end boosts {}/s!", SourceTag(tier), EnergyTag());
    }
    return fmt::format("Description:\nUnlocks the ability to craft this {}. {}\n<color=orange>Base Crafting Cost: {}{}",
                       noun, use, Notate(game.crafting.CraftingCost(tier)), SourceTag(tier));
}

std::string ResearchScreen::BoostText(int tier) const
{
    // Tubes raise army stats, so the figures come from tables by tier; the other layers ask
    // game.lab for a multiplier.
    if (layer() == ContentLayer::Tubes)
        return fmt::format("Base Effect Per Tube\n{}x {}", BaseStatsPerTube[tier], ArmyNames[tier]);
    return fmt::format("Boost Per {}\n{}x boost on {}{}", Strings::LayerNameSingular(layer()),
                       Notate(game.lab.EffectBaseBase(tier)), SourceTag(tier),
                       tier == ItemTier::Red ? " production" : "");
}

void ResearchScreen::NameItem(Label& label, int tier, const std::string& noun) const
{
    label.SetText(Methods::Join(IsReached(tier) ? ItemNames[tier] : "???", noun));
    label.SetColor(IsReached(tier) ? ItemColors[tier] : Colors::White);
}

} // namespace zendrik

#include "ResearchScreen.moc"
#include "moc_ResearchScreen.cpp"
