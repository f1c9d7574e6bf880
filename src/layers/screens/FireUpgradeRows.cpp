/*
 * Draws one button per Fire or Ice upgrade, with its picture, name, effect, price and level. Each
 * row is tied to one upgrade for life: the constructor picks the picture, formats the fixed name
 * and sends presses to game.fire or game.ice. Refresh first asks whether the row is to be seen at
 * all, and only then builds the text that changes. The picture tables are matched to upgrades by
 * position, so they must grow and be reordered together with the enumerations.
 */
#include "layers/screens/FireUpgradeRows.h"

#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/Words.h"
#include "layers/Fire.h"
#include "layers/FlasksAssembly.h"
#include "layers/Ice.h"
#include "progression/Achievements.h"

#include <fmt/format.h>

namespace zendrik {
namespace {

/// A picture by its name, or one from the active layer's item sheet.
struct Emblem {
    constexpr Emblem(const char* name) : name(name) {}
    constexpr Emblem(int item) : item(item) {}
    // A null name marks a picture from the item sheet. The layer matters only for those; a named
    // picture is the same in each layer.
    std::string In(ContentLayer layer) const { return name ? name : ItemIcon(layer, item); }

    const char* name = nullptr;
    int item = 0;
};

// In the order of the upgrades' enumerations.
constexpr auto NormalFireEmblems = Table<Emblem>({
    "icons/accelerators",
    "icons/accelerators",
    ItemTier::Purple,
    ItemTier::Purple,
    ItemTier::Blue,
    ItemTier::Green,
    ItemTier::Pink,
    ItemPicture::Golden,
    ItemPicture::Fire,
    "icons/accelerators",
    ItemPicture::Golden,
    "icons/achievements",
    ItemPicture::Golden,
    ItemPicture::Ice,
    ItemPicture::Mystical,
    ItemPicture::Ice,
});
// A missing entry in the middle would shift the later ones, so that those upgrades show their
// neighbour's picture.
constexpr auto FlaskFireEmblems =
    Table<Emblem>({ItemPicture::Fire, "energy/0", ItemPicture::Mystical, ItemPicture::Mystical});
constexpr auto TubeFireEmblems = Table<Emblem>({
    "blueenergy/0",
    "potionsheet/6",
    "blueenergy/0",
    "blueenergyaccelerator/0",
    ItemPicture::Mystical,
    "flasksheet/18",
    "flasksheet/19",
    "flasksheet/20",
    "icons/simulators",
});
constexpr auto NormalIceEmblems = Table<Emblem>({
    ItemTier::Pink,
    "icons/accelerators",
    "icons/accelerators",
    ItemPicture::Fire,
    ItemPicture::Ice,
    ItemPicture::Golden,
    ItemPicture::Mystical,
});
constexpr auto FlaskIceEmblems = Table<Emblem>({
    "icons/juice",
    ItemPicture::Mystical,
    "icons/samples",
    "icons/warehouse",
    "icons/assembly",
    "icons/assembly",
});
constexpr auto TubeIceEmblems = Table<Emblem>({
    "icons/arena",
    "icons/skilling",
    "skillshard/0",
    "icons/autodeploy",
    "icons/simulators",
    ItemTier::Purple,
    "blueenergy/0",
    "icons/skilling",
    "icons/adventure",
    "icons/arena",
    "icons/map",
    "shardsheet/1",
    ItemPicture::Fire,
});

// A boost of 1 or less gives an empty text, so the name shows no multiplier. A boost of 1.05 gives
// "1.050x".
std::string AchievementBoostText(ContentLayer layer)
{
    const double boost = Achievements::BoostPerAchievement(layer);
    return boost > 1 ? ToFixed(boost, 3) + "x" : "";
}

} // namespace

// Name() reads the upgrade member, so upgrade must stay declared before name in the class: members
// are initialised in order of declaration, whatever the order written here.
FireUpgradeRow::FireUpgradeRow(Game& game, FireUpgrade upgrade) : FeatureScreen(game), upgrade(upgrade), name(Name())
{
    Upgrade.SetPicture(UpgradeEntry(upgrade, NormalFireEmblems, FlaskFireEmblems, TubeFireEmblems).In(layer()));
    Upgrade.OnPress([&game, upgrade] { game.fire.BuyUpgrade(upgrade); });
}

void FireUpgradeRow::Refresh()
{
    const Fire& fire = game.fire;
    // A hidden row stops here and keeps its old texts. They are rebuilt in full by the first
    // Refresh that shows it again.
    if (!Upgrade.SetShown(fire.HasRow(upgrade)))
        return;

    const bool maxed = Max.SetShown(fire.Maxed(upgrade));
    const std::string price = maxed ? "\nMAX!" : "\nCost: " + fire.FireItem() + Notate(fire.UpgradeCost(upgrade));
    Upgrade.SetText(name + EffectText() + price);
    Upgrade.SetAffordable(fire.Buyable(upgrade));

    const int limit = KindOf(upgrade).limit;
    // One-step upgrades need no level, and a maxed row shows Max instead. At level 3, a limit of
    // 10 gives "3/10", while an unlimited upgrade gives "Lv 3".
    if (LevelText.SetShown(limit > 1 && !maxed)) {
        const std::string level = Methods::Grouped(fire.Level(upgrade));
        LevelText.SetText(limit == FireUpgradeKind::Unlimited ? "Lv " + level : fmt::format("{}/{}", level, limit));
    }
}

// The upgrade table supplies a pattern with named places. All four arguments are passed each time,
// and fmt ignores those that a pattern does not use. The pattern is known only at run time, hence
// fmt::runtime.
std::string FireUpgradeRow::Name() const
{
    return fmt::format(fmt::runtime(KindOf(upgrade).name), fmt::arg("golden", ItemTag(ItemPicture::Golden)),
                       fmt::arg("fire", game.fire.FireItem()), fmt::arg("base", game.fire.Base(upgrade)),
                       fmt::arg("achievement", AchievementBoostText(layer())));
}

std::string FireUpgradeRow::EffectText() const
{
    const Fire& fire = game.fire;
    if (upgrade == FireUpgradeId::AutoResearch) {
        const int level = fire.Level(upgrade);
        return Methods::Join(level < data().HighestResearch ? ItemNames[level] : "???", Strings::LayerName(layer()));
    }
    switch (KindOf(upgrade).type) {
    case FireUpgrade::Type::Boost:
        return "\nCurrently: " + Notate(fire.PowBoost(upgrade)) + "x";
    case FireUpgrade::Type::Percent:
        return "\nCurrently: " + ToFixed(fire.LinearBoost(upgrade), 0) + "%/s";
    case FireUpgrade::Type::Constant:
        return "\nCurrently: " + ToFixed(fire.LinearBoost(upgrade), 2);
    // Other kinds have no running value, so the price follows the name directly.
    default:
        return {};
    }
}

IceUpgradeRow::IceUpgradeRow(Game& game, IceUpgrade upgrade)
    : FeatureScreen(game), upgrade(upgrade),
      name(fmt::format(fmt::runtime(KindOf(upgrade).name), fmt::arg("layer", Strings::LayerName(layer())),
                       fmt::arg("energy", Strings::BlueEnergy)))
{
    Upgrade.SetPicture(UpgradeEntry(upgrade, NormalIceEmblems, FlaskIceEmblems, TubeIceEmblems).In(layer()));
    Upgrade.OnPress([&game, upgrade] { game.ice.BuyUpgrade(upgrade); });
}

void IceUpgradeRow::Refresh()
{
    const Ice& ice = game.ice;
    if (!Upgrade.SetShown(ice.HasRow(upgrade)))
        return;

    // A copy, because the name is fixed and the additions below differ from one Refresh to the
    // next.
    std::string text = name;
    if (upgrade == FlaskIceUpgrade::GoldenWarehouse)
        text += " (" + Notate(game.assembly.GoldBoost()) + "x)";
    // The price gives way to the on or off state once bought. The button's handler stays the same,
    // so a press on a bought row also goes to BuyUpgrade.
    if (Bought.SetShown(ice.Bought(upgrade)))
        text += "\n" + Methods::OnOff(ice.IsOn(upgrade));
    else
        text += "\nCost: " + ice.IceItem() + Notate(ice.UpgradeCost(upgrade));
    Upgrade.SetText(text);
    Upgrade.SetAffordable(ice.Buyable(upgrade));
    Upgrade.SetSelected(ice.IsOn(upgrade));
}

} // namespace zendrik

#include "moc_FireUpgradeRows.cpp"
