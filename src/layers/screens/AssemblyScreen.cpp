/*
 * Fills the widgets that the Assembly pages have in common: the title, the free mystical flasks,
 * the charge button and the rows of tiers. AssemblyScreen does the shared refresh, StationRow sets
 * up one tier's look and its time label, and StationScreen tracks which row is selected. Values
 * are read from the game on every refresh, so apart from the selection no game state is kept here.
 */
#include "layers/screens/AssemblyScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "layers/FlasksAssembly.h"
#include "production/Mastery.h"

#include <fmt/core.h>
#include <utility>

namespace zendrik {
namespace {

constexpr float FillAlpha = 0.75F;

} // namespace

std::string AssemblyIcon(int picture)
{
    return SheetPicture("assemblysheet", picture);
}

AssemblyScreen::AssemblyScreen(Game& game, const std::string& page) : FeatureScreen(game)
{
    TitleText.SetText("Assembly\n" + page);
    // The handler keeps a reference to the game, which therefore has to outlive the button.
    ChargeButton.OnPress([&game] { game.assembly.ActivateProcessCharge(); });
}

void AssemblyScreen::Refresh()
{
    MysticalText.SetText("<color=red>(Allocating Affects Research Speed!)</color>\n"
                         + Notate(game.mastery.MysticalItems(), {.mantissaDigits = 2, .normalDigits = 0})
                         + Strings::Flask(ItemPicture::Mystical));
    RefreshCharge();
    // Visibility is settled first, so that the rows refresh with the current state.
    for (int tier = 0; tier < Tiers.Count(); ++tier)
        Tiers.At<Screen>(tier).SetShown(game.assembly.HasRow(tier));
    Tiers.Refresh();
}

// One button serves two states: while the charge is active it shows the time left, otherwise the
// samples gathered towards the goal. Text, fill and colour all have to follow the same `active`
// value.
void AssemblyScreen::RefreshCharge()
{
    const bool active = data().AssemblyProcessingChargeActivated;
    const double secondsLeft = data().AssemblyProcessingChargeTime;
    const LargeNumber samples = data().AssemblyProcessingChargeSamples;
    const LargeNumber goal = data().AssemblyProcessingChargeGoal;

    ChargeButton.SetText("Manual Sample Processing Charge:\n"
                         + (active
                                ? "2x Processing + Automation: " + Methods::FormatMinutes(secondsLeft)
                                : fmt::format("{}/{} Samples Needed!", NotateHeld(samples, goal, {.normalDigits = 0}),
                                              Notate(goal, {.normalDigits = 0, .roundUp = true}))));
    ChargeButton.SetFill(active ? Methods::ProgressBarByFill(secondsLeft, FlasksAssembly::ChargeSeconds)
                                : Methods::ProgressToGoal(samples, goal));
    ChargeButton.SetAffordable(game.assembly.CanActivateCharge(), active ? Colors::Yellow : Colors::White);
}

StationRow::StationRow(Game& game, int tier, int pictures) : FeatureScreen(game)
{
    Icon.SetPicture(AssemblyIcon(pictures + tier));
    Glow.SetTint(ItemColors[tier]);
    Fill.SetTint(ItemColors[tier].WithAlpha(FillAlpha));
}

// Quick cycles show a rate, as a countdown would be unreadable. Otherwise 1.5 seconds into a cycle
// of 4 reads "2.50s". The Max keeps the label from going negative when the elapsed time exceeds
// the cycle.
void StationRow::ShowTime(LargeNumber elapsed, LargeNumber cycle, LargeNumber perSecond)
{
    const bool quick = Flowing.SetShown(cycle <= FlasksAssembly::ShortestCycle);
    Time.SetText(quick ? Notate(perSecond) + "/s" : ToFixed(Max(cycle - elapsed, 0), 2) + 's');
}

void StationScreen::ShowSelected(int tier, const char* product)
{
    QObject* row = &Tiers.At<StationRow>(tier);
    // Stores the new row and compares it with the old one in a single step, so the signal fires
    // only on a real change and not on each refresh.
    if (std::exchange(selected, row) != row)
        emit selectedChanged();
    SelectedTitle.SetText(Methods::Join(ItemNames[tier], product));
    SelectedTitle.SetColor(ItemColors[tier]);
}

} // namespace zendrik

#include "moc_AssemblyScreen.cpp"
