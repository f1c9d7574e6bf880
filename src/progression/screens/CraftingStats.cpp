/*
 * Fills one item's row with its stock, net rate and mastery progress, read afresh on each Refresh,
 * while picture, name and press handler are set once in the constructor.
 */
#include "progression/screens/CraftingStats.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "production/Crafting.h"
#include "production/Mastery.h"
#include "progression/Stats.h"

namespace zendrik {

CraftingStats::CraftingStats(Game& game, int id) : FeatureScreen(game), id(id)
{
    Item.SetPicture(ItemIcon(layer(), id));
    MasteryFill.SetTint(ItemColors[ItemTier::Purple]);
    CraftButton.SetText(ItemNames[id]);
    CraftButton.OnPress([&game, id] { game.crafting.GoTo(id); });
}

void CraftingStats::Refresh()
{
    const LargeNumber net = game.stats.NetProduction(id);
    // "~" takes precedence over the sign: a net of 5 normally gets "+", but "~" if
    // FastNotAffordable holds. Zero and negative rates get no prefix here.
    const char* prefix = game.stats.FastNotAffordable(id) ? "~" : net > 0 ? "+" : "";

    Current.SetText(Notate(data().Items[id]));
    Production.SetText(prefix + Notate(net, Signed(net)) + "/s");
    Production.SetColor(net < 0 ? Colors::Red : Colors::Grey);
    MasteryFill.SetFill(Methods::ProgressToGoal(data().MasteryXP[id], game.mastery.MasteryCap(id)));
    CraftButton.SetSelected(id == game.crafting.CurrentCraftingSlotID());
}

} // namespace zendrik

#include "moc_CraftingStats.cpp"
