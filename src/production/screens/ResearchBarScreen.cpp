/*
 * Shows the running research as a tinted bar with a caption, read anew from game.research at each
 * refresh.
 */
#include "production/screens/ResearchBarScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "layers/Dark.h"
#include "production/Research.h"

#include <fmt/core.h>

namespace zendrik {

ResearchBarScreen::ResearchBarScreen(Game& game) : FeatureScreen(game)
{
    BarResearchFill.SetTint(LayerLooks[layer()].energyDark);
}

void ResearchBarScreen::Refresh()
{
    const Research& research = game.research;
    const LargeNumber progress = research.Progress();

    // The prefix depends on FreezeMode first: an ice age without it adds nothing.
    std::string text = !data().FreezeMode ? "" : game.dark.IceAge() ? "(ICE AGE!!) " : "(FREEZE MODE!) ";
    // Once finished, no current item is asked for. The mspace tag stays open to cover the
    // percentage, which ends the text.
    text += research.IsFinished()
                ? "MAX"
                : fmt::format("{}Research: {} {}", KnownItemTag(research.CurrentItem()),
                              globalData().Monospace ? "<mspace=0.6em>" : "", Methods::ProgressPercent(progress, 6));
    BarResearchPercentText.SetText(text);
    BarResearchFill.SetFill(Methods::ProgressBarByFill(progress, 1));
    ResearchCompleteReward.SetText(research.ResearchCompleteReward());
    ResearchCompleteBar.Follow(research.Celebrations());
}

} // namespace zendrik

#include "moc_ResearchBarScreen.cpp"
