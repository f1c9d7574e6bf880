/*
 * Draws one cauldron: its batch, its cost, and the buttons to brew, cancel and automate. `Refresh`
 * gathers brewing, automation and affordability into a `State` once, and the parts that depend on
 * them work from that copy. Pictures and bars are updated on every refresh, while the cost text is
 * rebuilt only when the state changes or a second has passed.
 */
#include "adventure/screens/CauldronRow.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

/// The costs creep up with every skill level; once a second is often enough to read them.
constexpr double CostTextSeconds = 1;
// Keeps the ingredient bars faint enough for what lies beneath them to show through.
constexpr float AffordFillAlpha = 0.35F;

} // namespace

// The potion and its colours are settled here, and later refreshes build on them. The recipe needs
// at least one ingredient, whose tier gives the main colour; the second bar appears only for
// recipes with more than one.
CauldronRow::CauldronRow(Game& game, int cauldron)
    : FeatureScreen(game), cauldron(cauldron), potion(CurrentPotion(cauldron))
{
    const Recipe& recipe = PotionKinds[potion].recipe;
    const Color color = ItemColors[recipe[0].tier];
    Glow.SetTint(color);
    Fill.SetTint(color);
    BrewAffordFill2.SetShown(recipe.size() > 1);
    for (int part = 0; part < recipe.size(); ++part)
        AffordFill(part).SetTint(ItemColors[recipe[part].tier].WithAlpha(AffordFillAlpha));

    BrewButton.OnPress([&game, cauldron] { game.potions.Brew(cauldron); });
    PotionAutoButton.OnPress([&game, cauldron] { game.potions.UnlockAutoBrew(cauldron); });
    CancelBrewButton.SetText("Cancel");
    CancelBrewButton.OnPress([this] {
        // The button stays until the next frame, and a second press would be refunded again.
        if (data().Brewing[this->cauldron])
            this->game.potions.CancelBrew(this->cauldron);
    });
}

void CauldronRow::Refresh()
{
    const State state{.brewing = data().Brewing[cauldron],
                      .automated = game.potions.IsAutomated(cauldron),
                      .affordable = game.potions.CanBrew(cauldron)};

    PlatformImage.SetTint(state.automated ? Colors::Amber : Colors::White);
    Item.SetPicture(SheetPicture(state.brewing ? "boilingcauldrons" : "cauldrons", static_cast<int>(potion)));
    // A running batch blocks the button and also makes it look unaffordable, however many tubes
    // are in stock.
    BrewButton.SetEnabled(!state.brewing);
    BrewButton.SetAffordable(!state.brewing && state.affordable);
    CancelBrewButton.SetShown(state.brewing);
    RefreshBatch();
    RefreshCost(state);
    RefreshAuto();
}

// The time left is held at 0 when the brewed time runs past the batch time. Batches shorter than
// `ShortestBatch` show a full bar, which would otherwise race too fast to read.
void CauldronRow::RefreshBatch()
{
    const LargeNumber brewTime = game.potions.BrewTime(potion);
    const LargeNumber brewed = data().BrewTimes[cauldron];
    TimeText.SetText(
        fmt::format("{} Potion\n{}", PotionKinds[potion].name, Methods::FormatTime2(Max(brewTime - brewed, 0))));
    Fill.SetFill(brewTime >= Potions::ShortestBatch ? Methods::ProgressBarByFill(brewed, brewTime) : 1);
}

// Each bar compares the stock of one ingredient with its cost, so it shows which of them is
// lacking.
void CauldronRow::RefreshCost(State state)
{
    const Recipe cost = game.potions.BrewCost(potion);
    for (int part = 0; part < cost.size(); ++part)
        AffordFill(part).SetFill(Methods::ProgressBarByFill(data().Items[cost[part].tier], cost[part].tubes));

    costTextAge += game.RealDeltaTime;
    // A changed state gets new text at once. Otherwise the age adds up over refreshes: 0.6 s plus
    // a refresh of 0.5 s makes 1.1, so the text is rebuilt and the age starts again at 0.
    if (state == costState && costTextAge < CostTextSeconds)
        return;
    costState = state;
    costTextAge = 0;
    BrewButton.SetText(CostText(state));
}

// An idle cauldron shows the cost of a batch in green or red. One brewing by hand shows the
// heading alone, and one brewing automatically shows its use per second. Automation is tested
// first, so its heading also stands between batches.
std::string CauldronRow::CostText(State state) const
{
    std::string heading = state.automated ? "Auto Brewing\n" : state.brewing ? "Brewing\n" : "Brew\n";
    if (!state.brewing) {
        // The brackets are needed, because `+` binds more tightly than `?:`.
        return heading + (state.affordable ? "<color=green>" : "<color=red>")
               + TubeLines(game.potions.BrewCost(potion), {.mantissaDigits = 2, .normalDigits = 0}, "");
    }
    if (!state.automated)
        return heading;
    return heading
           + TubeLines(game.potions.PotionCostPerSecond(cauldron), {.mantissaDigits = 2, .normalDigits = 1}, "/s");
}

// Puts a line break before each ingredient but the first, so the text neither starts nor ends with
// one. An empty recipe gives an empty string.
std::string CauldronRow::TubeLines(const Recipe& cost, Digits digits, const char* unit) const
{
    std::string lines;
    for (const Ingredient& part : cost)
        lines += (lines.empty() ? "-" : "\n-") + Notate(part.tubes, digits) + Strings::Tube(part.tier) + unit;
    return lines;
}

// Before the unlock the button shows its price in this cauldron's own potion; afterwards it shows
// whether automation is switched on.
void CauldronRow::RefreshAuto()
{
    const std::string detail = data().AutoBrewUnlocked[cauldron]
                                   ? Methods::OnOff(data().AutoBrewToggled[cauldron])
                                   : std::to_string(Potions::AutoBrewPrice(cauldron)) + PotionTag(potion);
    PotionAutoButton.SetText("Auto:\n" + detail);
    PotionAutoButton.SetAffordable(game.potions.CanUnlockAutoBrew(cauldron));
    PotionAutoButton.SetSelected(game.potions.IsAutomated(cauldron));
}

} // namespace zendrik

#include "moc_CauldronRow.cpp"
