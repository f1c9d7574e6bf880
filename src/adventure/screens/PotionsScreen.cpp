/*
 * Lists cauldrons, potion totals and tube stocks, with lists that follow the player's progress.
 * `Refresh` sets the three row counts first and then refreshes the rows, so a newly added row is
 * filled in the same pass. The rows read the game afresh each time and keep only their own index
 * or potion.
 */
#include "adventure/screens/PotionsScreen.h"

#include "adventure/Potions.h"
#include "adventure/screens/CauldronRow.h"
#include "core/Pictures.h"

#include <fmt/core.h>

namespace zendrik {

class PotionRow : public FeatureScreen {
    Q_OBJECT

public:
    PotionRow(Game& game, int index) : FeatureScreen(game), potion(AllPotions[index])
    {
        Icon.SetPicture(SheetPicture("potionsheet", index));
        PerPotion.SetText(fmt::format("+{}x Per Potion", ToFixed(PotionKinds[potion].effect, 3)));
    }

    void Refresh() override
    {
        Current.SetText(Notate(data().Potions[potion]));
        Production.SetText(Notate(game.potions.PotionEffect(potion)) + "x " + PotionKinds[potion].name);
    }

    WIDGET(Image, Icon)
    WIDGET(Label, Current)
    WIDGET(Label, PerPotion)
    WIDGET(Label, Production)

private:
    const Potion potion;
};

class TubeStockRow : public FeatureScreen {
    Q_OBJECT

public:
    TubeStockRow(Game& game, int tier) : FeatureScreen(game), tier(tier) { Icon.SetPicture(ItemIcon(layer(), tier)); }

    void Refresh() override
    {
        // What brewing uses up of this tier per second; the red line is left out when it is 0.
        const LargeNumber use = game.potions.TotalPotionCostPerSecond(tier);
        Current.SetText(Notate(data().Items[tier]) + (use > 0 ? "\n<color=red>-" + Notate(use) + "/s" : ""));
    }

    WIDGET(Image, Icon)
    WIDGET(Label, Current)

private:
    const int tier;
};

PotionsScreen::PotionsScreen(Game& game) : FeatureScreen(game)
{
    ToggleAllAutosButton.SetText("Toggle All Autos");
    ToggleAllAutosButton.OnPress([&game] { game.potions.ToggleAllAutos(); });
}

void PotionsScreen::Refresh()
{
    const int cauldrons = game.potions.HighestCauldron();
    CauldronsList.Resize<CauldronRow>(cauldrons, game);
    // Integer division leaves out a potion whose group of cauldrons is incomplete: if a group were
    // 2, five cauldrons would list 2 potions.
    PotionsStatsList.Resize<PotionRow>(cauldrons / CauldronsPerPotion, game);
    // The cap keeps every row's tier within the tables, however high the research goes.
    TubesStatsList.Resize<TubeStockRow>(std::min(data().HighestResearch, TierCount), game);

    CauldronsList.Refresh();
    PotionsStatsList.Refresh();
    TubesStatsList.Refresh();
    PotionsPerBrewText.SetText(Notate(game.potions.BrewResult()) + " Potions Per Brew");
}

} // namespace zendrik

#include "PotionsScreen.moc"
#include "moc_PotionsScreen.cpp"
