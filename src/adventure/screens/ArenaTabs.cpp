/*
 * Fills the arena's three tabs: the army with its deploy controls, the zones, and the combined
 * figures. Each tab builds its rows once in its constructor, and a refresh only rewrites their
 * contents from the game. The helpers at the top choose a number format by kind of stat, so that
 * the rows and the deploy button word an amount alike.
 */
#include "adventure/screens/ArenaTabs.h"

#include "adventure/Adventure.h"
#include "core/Strings.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

constexpr Digits Whole{.normalDigits = 0};

// These stats are shares of 1 and are shown as percentages.
bool IsChance(ArmyStat stat)
{
    return stat == ArmyStat::DropChance || stat == ArmyStat::CriticalChance;
}

// For totals only. A chance of exactly 1 already gets the capped text; the value itself is not
// changed.
std::string ChanceText(LargeNumber chance)
{
    return chance >= 1 ? "100.000% (Hardcapped)" : Methods::Percent(chance, 3);
}

/// An amount of the stat that a kind of tube feeds.
std::string AmountText(const NumberStyle& style, ArmyStat stat, LargeNumber amount)
{
    // Attack and protection are plain amounts, chances are percentages, and the rest are
    // multipliers with an "x". A chance is not capped here, since this may be a gain and not a
    // total.
    if (stat == ArmyStat::Attack || stat == ArmyStat::Protection)
        return Methods::Notate(style, amount, Whole);
    return IsChance(stat) ? Methods::Percent(amount, 3) : Methods::Notate(style, amount) + "x";
}

// The order must match `StatNames`: a row turns its position into a `Figure` and uses the same
// value to look up its name and icon.
enum class Figure { Attack, Protection, HP, Regen, DropChance, ShardGains, KillCount, AttackTime, EnemySpawnTime };

struct FigureLook {
    const char* name;
    const char* icon;
};

constexpr auto StatNames = Table<FigureLook>({
    {.name = "Attack", .icon = "arena/attack"},
    {.name = "Protection", .icon = "arena/protection"},
    {.name = "Max HP", .icon = "arena/health"},
    {.name = "HP Regeneration", .icon = "arena/regeneration"},
    {.name = "Drop Chance", .icon = "arena/luck"},
    {.name = "Skill Shard Gains", .icon = "skillshard/0"},
    {.name = "Kill Count", .icon = "arena/kills"},
    {.name = "Attack Time", .icon = "arena/time"},
    {.name = "Enemy Spawn Time", .icon = "arena/spawn"},
});

} // namespace

// One kind of tube in the army. The class is declared in this source file, so its `Q_OBJECT` code
// comes in through the `.moc` include at the end.
class ArmyRow : public FeatureScreen {
    Q_OBJECT

public:
    ArmyRow(Game& game, int kind) : FeatureScreen(game), kind(kind)
    {
        ArmyButton.SetPicture(ItemIcon(ContentLayer::Tubes, kind));
        ArmyButton.OnPress([&game, kind] { game.adventure.army.SelectTube(kind); });
        AutoDeployFill.SetTint(ItemColors[kind]);
    }

    void Refresh() override
    {
        // Kinds not yet reached by the current research hide their button and skip the rest.
        if (!ArmyButton.SetShown(kind < data().CurrentResearch))
            return;
        ArmyButton.SetTint(kind == game.adventure.army.TubeSelected ? Colors::Green : Colors::White);
        Current.SetText(Notate(data().TubeArmy[kind], Whole));
        Production.SetText(fmt::format("{}: {}", ArmyNames[kind], StatText()));
        AutoDeployFill.SetShown(data().AutoDeployUnlocked[kind]);
        AutoDeployFill.SetFill(game.adventure.autoDeploy.Progress(kind));
    }

    WIDGET(Button, ArmyButton)
    WIDGET(Label, Current)
    WIDGET(Label, Production)
    WIDGET(Image, AutoDeployFill)

private:
    // Shows the whole army's value for the stat this kind feeds, not the share this kind adds.
    // Shard gains are handled first because they need three fixed decimals.
    std::string StatText() const
    {
        const ArmyStat stat = StatOfKind(kind);
        const LargeNumber value = game.adventure.army.YourArmy(stat);
        if (stat == ArmyStat::SkillShards)
            return ToFixed(value, 3) + "x";
        return IsChance(stat) ? ChanceText(value) : AmountText(Style(), stat, value);
    }

    const int kind;
};

ArmyTab::ArmyTab(Game& game) : FeatureScreen(game)
{
    Army& army = game.adventure.army;
    ArmyStatsList.Resize<ArmyRow>(TierCount, game);
    DeploySlider.SetRange(0, 1, 0.01);
    // The slider reports a double while the army takes a float, hence the cast.
    DeploySlider.OnMove([&army](double share) { army.MoveDeploySlider(static_cast<float>(share)); });
    DeployButton.OnPress([&army] { army.Deploy(); });
    DeployAllButton.OnPress([&army] { army.DeployAll(); });
}

// The slider is set from the army each time, so it also follows changes that did not come from
// dragging it. With nothing to deploy, the button still shows its text but looks unaffordable.
void ArmyTab::Refresh()
{
    const Army& army = game.adventure.army;
    ArmyStatsList.Refresh();
    DeploySlider.SetValue(army.DeploySlider());
    DeployPercent.SetText(Methods::Percent(army.DeploySlider()));
    DeployButton.SetText(fmt::format(
        "Deploy Tubes!\n+{}\n{}\nCost: -{} {}", AmountText(Style(), StatOfKind(army.TubeSelected), army.DeployGain()),
        ArmyNames[army.TubeSelected], Notate(army.DeployAmount(), Whole), Strings::Tube(army.TubeSelected)));
    DeployButton.SetAffordable(army.DeployAmount() > 0);
}

// The row stands for one fixed zone; pressing it asks the combat code to go there, and the next
// refresh marks it as "Here".
ZoneRow::ZoneRow(Game& game, int zone) : FeatureScreen(game), zone(zone)
{
    ZoneButton.SetPicture(ZoneSprite(zone));
    ZoneButton.OnPress([&game, zone] { game.adventure.combat.SelectZone(zone); });
    Background.SetPicture(ZoneBackground(zone));
}

void ZoneRow::Refresh()
{
    const Zones& zones = game.adventure.zones;
    const bool here = zone == zones.CurrentZoneIndex();
    ZoneButton.SetSelected(here);
    Production.SetText(here ? "Here" : "");
    // A closed second zone reads "Beat Stage 15 Lava Factory". The name comes from the zone
    // before, which exists because the first zone is never closed. Open zones show their current
    // stage, then their highest.
    if (Locked.SetShown(!zones.IsOpen(zone)))
        Current.SetText(fmt::format("Beat Stage {} {}", Zones::ZoneRequirement(zone), ZoneNames[zone - 1]));
    else
        Current.SetText(
            fmt::format("{} S{} | S{}", ZoneNames[zone], data().CurrentStage[zone], data().HighestStage[zone]));
}

// One line of the stats tab. The icon and name are set once, and only the figure changes
// afterwards.
class StatRow : public FeatureScreen {
    Q_OBJECT

public:
    StatRow(Game& game, int position) : FeatureScreen(game), figure(static_cast<Figure>(position))
    {
        Icon.SetPicture(StatNames[figure].icon);
        Current.SetText(fmt::format("{}:", StatNames[figure].name));
        // Gives the row's Qt object a readable name, by which it can be looked up.
        setObjectName(StatNames[figure].name);
    }

    void Refresh() override { Production.SetText(FigureText()); }

    WIDGET(Image, Icon)
    WIDGET(Label, Current)
    WIDGET(Label, Production)

private:
    // Most figures come from the army, but shard gains and kill count come from the rewards. The
    // units are added here, so they must suit the source: "x" for multipliers, "s" for times.
    std::string FigureText() const
    {
        const Army& army = game.adventure.army;
        switch (figure) {
        case Figure::Attack:
            return Notate(army.YourArmy(ArmyStat::Attack), Whole);
        case Figure::Protection:
            return Notate(army.YourArmy(ArmyStat::Protection), Whole);
        case Figure::HP:
            return Notate(army.YourArmy(ArmyStat::HP), Whole);
        case Figure::Regen:
            return Notate(army.YourArmy(ArmyStat::Regen), Whole) + Strings::PerSecond;
        case Figure::DropChance:
            return ChanceText(army.YourArmy(ArmyStat::DropChance));
        case Figure::ShardGains:
            return Notate(game.adventure.rewards.ShardGains()) + "x";
        case Figure::KillCount:
            return Notate(game.adventure.rewards.KillCount()) + "x";
        case Figure::AttackTime:
            return ToFixed(double{army.AttackTime()}, 3) + "s";
        case Figure::EnemySpawnTime:
            return ToFixed(army.EnemySpawnCooldown(), 3) + "s";
        }
        // Reached only if the position matched no figure; every listed one returns above.
        return {};
    }

    const Figure figure;
};

StatsTab::StatsTab(Game& game) : FeatureScreen(game)
{
    // The count comes from the table, so a new row there appears without a change here, provided
    // `Figure` and `FigureText` gain the same entry.
    StatsList.Resize<StatRow>(StatNames.Length, game);
}

void StatsTab::Refresh()
{
    // Looks at the stage being fought, not the highest one. The note appears from the stage after
    // `LastShardGrowthStage`, not on that stage itself.
    const bool grown = game.adventure.zones.CurrentStage() > KillRewards::LastShardGrowthStage;
    ShardGainText.SetText(fmt::format("+{}{} On Reward{}", Notate(game.adventure.rewards.ShardGains()),
                                      Strings::SkillShard, grown ? "\n(Highest Stage Reached)" : ""));
    StatsList.Refresh();
}

} // namespace zendrik

#include "ArenaTabs.moc"
#include "moc_ArenaTabs.cpp"
