/*
 * Opens features once the player has enough of something, from one table whose rows pair a stored
 * flag with an amount, a threshold and an optional layer. `Update` walks the rows, opens those
 * that apply to the active layer, then raises a banner and marks the side-bar entry. `ProgressOf`
 * and `UnlockThreshold` read the same rows, so a goal on screen and the test that opens it share
 * one number. A row whose flag is set is skipped from then on, so its banner comes once.
 */
#include "progression/UnlockEngine.h"

#include "core/Maths.h"
#include "core/Measure.h"
#include "core/Strings.h"
#include "layers/Dark.h"
#include "ui/Navigation.h"
#include "ui/Notifications.h"

#include <fmt/format.h>

namespace zendrik {
namespace {

using Flag = bool& (*)(Data&, GlobalData&);

// Flags come from three owners, whose member pointers have different types. Each of these
// templates turns one into a plain function of the type `Flag`, so that a single column of the
// table can hold them.
template <bool Data::*Field>
bool& OfLayer(Data& data, GlobalData&)
{
    return data.*Field;
}

template <bool GlobalData::*Field>
bool& Shared(Data&, GlobalData& shared)
{
    return shared.*Field;
}

template <GlobalData::DarkData GlobalData::*Field>
bool& DarkOf(Data&, GlobalData& shared)
{
    return (shared.*Field).DarkUnlocked;
}

// Takes a member of `Data` that can be indexed by tier, as with `Items` and `AssemblyJuice` here,
// and reads its red entry.
template <auto Field>
LargeNumber ReadRed(const Data& data)
{
    return (data.*Field)[ItemTier::Red];
}

constexpr Measure Energy = Read<&Data::Energy>;
constexpr Measure GoldenItems = Read<&Data::GoldenItems>;
constexpr Measure RedItems = ReadRed<&Data::Items>;

constexpr auto Flasks = ContentLayer::Flasks;
constexpr auto Tubes = ContentLayer::Tubes;

// An id may have several rows as long as their layers differ: Prestige asks for 1e12 Energy on
// Flasks and 1e8 on Tubes. If two rows held for the same layer, lookups would miss the second, for
// `FindUnlock` stops at the first.
struct Unlock {
    UnlockId id;
    Flag flag;
    /// The one layer on which the row is tested; every layer without one.
    std::optional<ContentLayer> layer = {};
    Measure amount;
    // A `LargeNumber`, since the Ice goals of 1e1000 and 1e1250 lie beyond the range of a double.
    LargeNumber threshold;
    /// {0} is the layer's item, {1} its plural.
    const char* banner = nullptr;
    // A row that has this needs a `banner` as well, because `Update` formats the text without
    // testing it for null. Without it, the row opens silently, as the Tubes row does.
    std::optional<NavEntry> marked = {};
    /// False for a goal that is shown but leads nowhere yet.
    bool opens = true;

    // With no layer set, the active one is compared with itself, so the row holds everywhere.
    bool IsOf(ContentLayer active) const { return layer.value_or(active) == active; }
    bool OpensOn(ContentLayer active) const { return opens && IsOf(active); }
};

// The banners are formatted at run time, so a wrong placeholder shows up as an exception when the
// row opens, not as a compile error.
constexpr auto BoostersBanner = "You unlocked Boosters Accelerators!";
constexpr auto ItemAcceleratorsBanner = "You unlocked {0} Accelerators!";
constexpr auto PrestigeBanner = "You unlocked Prestige!";
constexpr auto IceBanner = "You unlocked Ice {1}!";
constexpr auto FireBanner = "You unlocked Fire!";
constexpr auto DarkBanner = "You unlocked the Dark {1}! Go to The Map to see :)";

// clang-format off
constexpr auto Unlocks = Table<Unlock>({
    {.id = UnlockId::Map, .flag = Shared<&GlobalData::MapUnlocked>,
     .amount = GoldenItems, .threshold = 1e100,
     .banner = "YOU UNLOCKED THE MAP! MORE CONTENT WOO!!", .marked = NavEntry::TheMap},
    {.id = UnlockId::DailySolitaire, .flag = Shared<&GlobalData::DailySolitaireUnlocked>,
     .amount = Energy, .threshold = 1e8,
     .banner = "You unlocked the Daily Solitaire minigame! Go check it friend!",
     .marked = NavEntry::DailySolitaire},
    {.id = UnlockId::DiamondShop, .flag = Shared<&GlobalData::DiamondShopUnlocked>,
     .amount = Energy, .threshold = 1e8,
     .banner = "You unlocked the Diamond Shop! You can spend your Diamond Flasks on special perks :)",
     .marked = NavEntry::DiamondShop},
    {.id = UnlockId::Tubes, .flag = Shared<&GlobalData::TubesUnlocked>, .layer = Flasks,
     .amount = GoldenItems, .threshold = 1e100},
    {.id = UnlockId::Cylinders, .flag = Shared<&GlobalData::CylindersUnlocked>, .layer = Tubes,
     .amount = GoldenItems, .threshold = 1e100, .opens = false},
    {.id = UnlockId::Crafting, .flag = OfLayer<&Data::CraftingUnlocked>,
     .amount = Read<&Data::CurrentResearch>, .threshold = 1,
     .banner = "You unlocked {0} Crafting!", .marked = NavEntry::Crafting},
    {.id = UnlockId::Booster, .flag = OfLayer<&Data::BoosterUnlocked>, .layer = Flasks,
     .amount = GoldenItems, .threshold = 500,
     .banner = BoostersBanner, .marked = NavEntry::Boosters},
    {.id = UnlockId::Booster, .flag = OfLayer<&Data::BoosterUnlocked>, .layer = Tubes,
     .amount = Energy, .threshold = 1e35,
     .banner = BoostersBanner, .marked = NavEntry::Boosters},
    {.id = UnlockId::Item, .flag = OfLayer<&Data::ItemUnlocked>, .layer = Flasks,
     .amount = RedItems, .threshold = 1e13,
     .banner = ItemAcceleratorsBanner, .marked = NavEntry::ItemAccelerators},
    {.id = UnlockId::Item, .flag = OfLayer<&Data::ItemUnlocked>, .layer = Tubes,
     .amount = RedItems, .threshold = 1e30,
     .banner = ItemAcceleratorsBanner, .marked = NavEntry::ItemAccelerators},
    {.id = UnlockId::Mastery, .flag = OfLayer<&Data::MasteryUnlocked>,
     .amount = GoldenItems, .threshold = 250,
     .banner = "You unlocked Mastery!", .marked = NavEntry::Mastery},
    {.id = UnlockId::Prestige, .flag = OfLayer<&Data::PrestigeUnlocked>, .layer = Flasks,
     .amount = Energy, .threshold = 1e12,
     .banner = PrestigeBanner, .marked = NavEntry::Prestige},
    {.id = UnlockId::Prestige, .flag = OfLayer<&Data::PrestigeUnlocked>, .layer = Tubes,
     .amount = Energy, .threshold = 1e8,
     .banner = PrestigeBanner, .marked = NavEntry::Prestige},
    {.id = UnlockId::Ice, .flag = OfLayer<&Data::IceUnlocked>, .layer = Flasks,
     .amount = Energy, .threshold = LargeNumber::Scientific(1, 1'000),
     .banner = IceBanner, .marked = NavEntry::Ice},
    {.id = UnlockId::Ice, .flag = OfLayer<&Data::IceUnlocked>, .layer = Tubes,
     .amount = Energy, .threshold = LargeNumber::Scientific(1, 1'250),
     .banner = IceBanner, .marked = NavEntry::Ice},
    {.id = UnlockId::Fire, .flag = OfLayer<&Data::FireUnlocked>, .layer = Flasks,
     .amount = Read<&Data::TimesResearched>, .threshold = 5,
     .banner = FireBanner, .marked = NavEntry::Fire},
    {.id = UnlockId::Fire, .flag = OfLayer<&Data::FireUnlocked>, .layer = Tubes,
     .amount = Energy, .threshold = 1e10,
     .banner = FireBanner, .marked = NavEntry::Fire},
    {.id = UnlockId::Assembly, .flag = OfLayer<&Data::AssemblyUnlocked>, .layer = Flasks,
     .amount = Energy, .threshold = 1e80,
     .banner = "You unlocked Assembly!", .marked = NavEntry::Juice},
    {.id = UnlockId::AssemblySamples, .flag = OfLayer<&Data::AssemblySamplesUnlocked>, .layer = Flasks,
     .amount = ReadRed<&Data::AssemblyJuice>, .threshold = 100,
     .banner = "You unlocked Samples in Assembly!", .marked = NavEntry::Samples},
    {.id = UnlockId::Adventure, .flag = OfLayer<&Data::AdventureUnlocked>, .layer = Tubes,
     .amount = RedItems, .threshold = 5,
     .banner = "You unlocked Adventure!!!", .marked = NavEntry::Adventure},
    {.id = UnlockId::Potions, .flag = OfLayer<&Data::PotionsUnlocked>, .layer = Tubes,
     .amount = RedItems, .threshold = 100,
     .banner = "You unlocked Potions!", .marked = NavEntry::Potions},
    {.id = UnlockId::Skilling, .flag = OfLayer<&Data::SkillingUnlocked>, .layer = Tubes,
     .amount = Read<&Data::SkillShards>, .threshold = 1,
     .banner = "You unlocked Skilling!", .marked = NavEntry::Skilling},
    {.id = UnlockId::Simulations, .flag = OfLayer<&Data::SimulationsUnlocked>, .layer = Tubes,
     .amount = Energy, .threshold = 1e125,
     .banner = "You unlocked Simulations!!", .marked = NavEntry::Simulations},
    {.id = UnlockId::Space, .flag = OfLayer<&Data::SpaceUnlocked>, .layer = ContentLayer::Cylinders,
     .amount = RedItems, .threshold = 10,
     .banner = "You unlocked Space!!! Wooo!!!", .marked = NavEntry::Space},
    {.id = UnlockId::Dark, .flag = DarkOf<&GlobalData::DarkFlaskData>, .layer = Flasks,
     .amount = Energy, .threshold = Dark::UnlockEnergy,
     .banner = DarkBanner, .marked = NavEntry::TheMap},
    {.id = UnlockId::Dark, .flag = DarkOf<&GlobalData::DarkTubeData>, .layer = Tubes,
     .amount = Energy, .threshold = Dark::UnlockEnergy,
     .banner = DarkBanner, .marked = NavEntry::TheMap},
});
// clang-format on

const Unlock* FindUnlock(UnlockId id, ContentLayer layer)
{
    for (const Unlock& unlock : Unlocks) {
        if (unlock.id == id && unlock.IsOf(layer))
            return &unlock;
    }
    return nullptr;
}

} // namespace

LargeNumber UnlockThreshold(UnlockId id, ContentLayer layer)
{
    const Unlock* unlock = FindUnlock(id, layer);
    // 0 stands for no row on this layer, as for Assembly on Tubes; an amount compared with it
    // would count as enough.
    return unlock ? unlock->threshold : 0;
}

float GoalProgress::Share() const
{
    constexpr LargeNumber LargestLinearGoal = 1000;

    // The flag outranks the amount, which may have been spent since: an opened feature keeps a
    // full bar.
    if (Completed)
        return 1;
    // Large goals are measured by their powers of ten. With 1e6 of 1e12 the bar compares 6 with
    // 12, where a plain ratio would be a millionth. `Max` keeps the logarithm at 0 or above when
    // the amount is below 1.
    const float share = Goal > LargestLinearGoal ? Methods::ProgressBarByFill(Log10(Max(Current, 1)), Log10(Goal))
                                                 : Methods::ProgressBarByFill(Current, Goal);
    // The amounts themselves are compared here, since logarithms come close long before the goal:
    // 9e99 of 1e100 is about 99.95 to 100.
    return Methods::ShortOfGoal(share, Current >= Goal);
}

GoalProgress UnlockEngine::ProgressOf(UnlockId id) const
{
    // The lookup goes by `IsOf`, not `OpensOn`, so the Cylinders goal has progress to show though
    // `Update` passes it over.
    if (const Unlock* unlock = FindUnlock(id, layer()))
        return {unlock->amount(data()), unlock->threshold, unlock->flag(data(), globalData())};
    return {};
}

void UnlockEngine::Update()
{
    for (const Unlock& unlock : Unlocks) {
        // A reference into the stored data, so that `UnlockFeature` can set it and the test after
        // the call can tell whether this row has just opened.
        bool& unlocked = unlock.flag(data(), globalData());
        if (unlocked || !unlock.OpensOn(layer()))
            continue;
        Controller::UnlockFeature(unlock.amount(data()), unlock.threshold, unlocked);
        if (!unlocked || !unlock.marked)
            continue;
        game.notifications.AddNotification(
            BannerColor::Blue,
            fmt::format(fmt::runtime(unlock.banner), Strings::LayerNameSingular(layer()), Strings::LayerName(layer())));
        game.navigation.Activate(*unlock.marked);
    }
}

} // namespace zendrik
