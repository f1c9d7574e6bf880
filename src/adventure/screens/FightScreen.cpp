/*
 * Turns the state of the fight into pictures, texts, bars and cues. Each refresh advances the
 * clock behind the resting pulse and then updates the screen part by part. The enemy has to be
 * handled before the timers, because the spawn popup asks whether the enemy's picture is shown.
 * Two kinds of row help: soldiers, made once for each tier, and floating numbers, which read a
 * shared list by position and hide themselves when they have nothing to show.
 */
#include "adventure/screens/FightScreen.h"

#include "adventure/Adventure.h"
#include "core/Maths.h"
#include "core/Strings.h"

#include <fmt/core.h>

#include <cmath>

namespace zendrik {
namespace {

struct NumberLook {
    Color color;
    double posYShift;
};

// Indexed by `NumberKind`, so the entries must stay in the order of that enum; a new kind needs
// its entry at the matching place.
constexpr auto NumberLooks = Table<NumberLook>({
    {.color = Colors::Red, .posYShift = 0},               // ArmyLoss
    {.color = Colors::Red, .posYShift = 0},               // EnemyLoss
    {.color = {1, 0, 1}, .posYShift = 10},                // Critical
    {.color = {0, 1, 1}, .posYShift = 20},                // Reward
    {.color = {0.568F, 0.153F, 0.937F}, .posYShift = 20}, // Shards
});

/// A bar that refills faster than this would only flicker.
constexpr float ShortestVisibleAttack = 0.2F;

} // namespace

/// One soldier stands for each kind of tube in the army.
class TroopRow : public FeatureScreen {
    Q_OBJECT

public:
    TroopRow(Game& game, int kind) : FeatureScreen(game), kind(kind)
    {
        Soldier.SetPicture(ItemIcon(ContentLayer::Tubes, kind));
    }

    // The row stays in the list when the army has no tubes of this kind; only its picture is
    // hidden.
    void Refresh() override { Soldier.SetShown(data().TubeArmy[kind] > 0); }

    WIDGET(Image, Soldier)

private:
    const int kind;
};

/// Shows the number at its place in the rules' list, if there is one and its turn has come.
class NumberRow : public FeatureScreen {
    Q_OBJECT

public:
    NumberRow(Game& game, int position) : FeatureScreen(game), position(position) {}

    void Refresh() override
    {
        const std::vector<DamageNumber>& numbers = game.adventure.numbers.DamageList();
        // The bounds test has to come first, as it guards the access to `numbers[position]`. Rows
        // can outnumber the entries, and an entry with a negative age is still waiting for its
        // turn.
        if (!Amount.SetShown(position < std::ssize(numbers) && numbers[position].age >= 0))
            return;
        const DamageNumber& number = numbers[position];
        Amount.SetText(Text(number));
        Amount.SetColor(NumberLooks[number.kind].color);
        // Only the army's own losses appear away from the enemy; critical hits, rewards and shards
        // share the enemy's side.
        OverEnemy.SetShown(number.kind != NumberKind::ArmyLoss);
        Shift.SetValue(NumberLooks[number.kind].posYShift);
        // The age as a share of the time a number is shown: half of `SecondsShown` gives 0.5.
        Life.SetValue(number.age / DamageNumbers::SecondsShown);
    }

    WIDGET(Label, Amount)
    WIDGET(Group, OverEnemy)
    WIDGET(Number, Shift)
    /// From 0 to 1.
    WIDGET(Number, Life)

private:
    std::string Text(const DamageNumber& number) const
    {
        const std::string amount = Notate(number.amount, {.normalDigits = 0});
        switch (number.kind) {
        case NumberKind::Critical:
            // The wording is fixed, so the amount of a critical number is not displayed.
            return "CRITICAL!\n10x KILLS";
        case NumberKind::Reward:
            return "+" + amount + EnergyTag();
        case NumberKind::Shards:
            return "+" + amount + Strings::SkillShard;
        default:
            return "-" + amount + " HP";
        }
    }

    const int position;
};

FightScreen::FightScreen(Game& game) : FeatureScreen(game)
{
    PausedText.SetText("Paused!");
    Troops.Resize<TroopRow>(TierCount, game);
}

void FightScreen::Refresh()
{
    // Counts game time rather than refreshes, so the pulse in `LerpGold` keeps its speed at any
    // frame rate.
    secondsShown += game.GameDeltaTime;
    PlayCues();
    RefreshStage();
    RefreshArmy();
    RefreshEnemy();
    RefreshTimers();
    RefreshNumbers();
}

void FightScreen::PlayCues()
{
    const Combat::Tally& events = game.adventure.combat.Events();
    ArmyStruck.Follow(events.armyStrikes);
    EnemyStruck.Follow(events.enemyStrikes);
    ArmyWounded.Follow(events.armyWounds);
    EnemyFell.Follow(events.kills);
    ArmyFell.Follow(events.defeats);
}

void FightScreen::RefreshStage()
{
    const Zones& zones = game.adventure.zones;
    const int stage = zones.CurrentStage();
    const int zone = zones.CurrentZoneIndex();

    Background.SetPicture(ZoneBackground(zone));
    Title.SetText(fmt::format("Adventure\n{}\nS{}{}", ZoneNames[zone], stage, stage < MaxStage ? "" : " (MAX)"));
    CurrentKillsText.SetText(KillsText() + (zones.IsBoss() ? " (BOSS)" : ""));
    // Only the highest stage has kills left to count. An earlier stage is already beaten and shows
    // a full bar, and resting shows an empty one.
    if (zones.IsOnHighestStage())
        KillsFill.SetFill(Methods::ProgressToGoal(data().Kills[zone], zones.KillRequirement()));
    else
        KillsFill.SetFill(zones.IsResting() ? 0 : 1);
    PausedText.SetShown(data().paused);
    DeployTroopsWarning.SetShown(!game.adventure.army.HasTroops());
    DoubleDropChance.SetShown(zones.IsBoss());
    FiveTimesRegen.SetShown(zones.IsResting());
}

std::string FightScreen::KillsText() const
{
    const Zones& zones = game.adventure.zones;
    // Resting is tested before the stages are compared, so a resting army never reads "Defeated!".
    if (zones.IsResting())
        return "Resting";
    if (zones.CurrentStage() < zones.HighestStage())
        return "Defeated!";
    const LargeNumber kills = data().Kills[zones.CurrentZoneIndex()];
    const LargeNumber goal = zones.KillRequirement();
    // The goal is rounded up so that the text does not promise a lower requirement than the real
    // one.
    return fmt::format("{}/{} Kills", NotateHeld(kills, goal, {.normalDigits = 1}),
                       Notate(goal, {.normalDigits = 1, .roundUp = true}));
}

void FightScreen::RefreshArmy()
{
    const Army& army = game.adventure.army;
    // Research counts from 1 and kinds from 0: research 3 gives kind 2. With no research yet, the
    // -1 is raised to 0, which keeps the index valid.
    const int newestKind = std::max(data().CurrentResearch - 1, 0);
    const LargeNumber shield = data().YouCurrentShield;
    const LargeNumber fullShield = army.YourArmy(ArmyStat::Shield);

    You.SetPicture(ItemIcon(layer(), newestKind));
    You.SetTint(ItemColors[newestKind]);
    Troops.Refresh();
    YouAttackText.SetText(Whole(army.YourArmy(ArmyStat::Attack)));
    YouDefenseText.SetText(Whole(army.YourArmy(ArmyStat::Protection)));
    ShowPoints(YouHPText, YouHPFill, data().YouCurrentHP, army.YourArmy(ArmyStat::HP));
    YouHPFill.SetTint(game.adventure.zones.IsResting() ? LerpGold() : Colors::White);
    YouShield.SetShown(shield > 0);
    // The figures are filled in only when both values are nonzero, so the bar is not asked for a
    // share of an empty maximum.
    if (YouShieldFill.SetShown(shield != 0 && fullShield != 0))
        ShowPoints(YouShieldText, YouShieldFill, shield, fullShield);
}

void FightScreen::RefreshEnemy()
{
    const Zones& zones = game.adventure.zones;
    const int zone = zones.CurrentZoneIndex();

    // One test both shows the boss marker and picks the sheet, so the marker and the picture
    // cannot disagree.
    Enemy.SetPicture(Boss.SetShown(zones.IsBossNext(0)) ? SheetPicture("bosses", zone) : ItemIcon(layer(), zone));
    Enemy.SetTint(ItemColors[zone]);
    // `RefreshTimers` reads this visibility back to decide on the spawn popup.
    Enemy.SetShown(game.adventure.combat.IsEnemyPresent());
    EnemyAttackText.SetText(Whole(zones.EnemyAttack()));
    EnemyDefenseText.SetText(Whole(zones.EnemyProtection()));
    EnemyRewardText.SetText("+" + Whole(game.adventure.rewards.Reward()) + EnergyTag());
    ShowPoints(EnemyHPText, EnemyHPFill, data().EnemyCurrentHP, zones.EnemyHPMax());
}

void FightScreen::RefreshTimers()
{
    const Army& army = game.adventure.army;
    const Combat& combat = game.adventure.combat;

    const float attackTime = army.AttackTime();
    const float windUp = Methods::ProgressBarByFill(combat.YouCurrentAttackingTime, attackTime);
    AttackSeconds.SetValue(attackTime);
    YouAttackFill.SetFill(windUp);
    // The enemy's bar follows the army's wind-up, as both use the same attack time. At 0.2 seconds
    // or less it stays full: an attack time of 0.15 gives 1, while 0.5 gives the real progress.
    EnemyAttackFill.SetFill(attackTime > ShortestVisibleAttack ? windUp : 1);

    // An absent enemy means a countdown only outside the rest stage. When the popup is hidden, its
    // text and bar are left as they were.
    if (!EnemySpawnPopup.SetShown(!Enemy.IsShown() && !game.adventure.zones.IsResting()))
        return;
    const LargeNumber cooldown = army.EnemySpawnCooldown();
    // The counter runs upwards, so the rest is what the text needs: a cooldown of 3 with 1.25
    // passed reads "Spawning in 1.75s".
    EnemyAttackingTimeText.SetText(
        fmt::format("Spawning in {}s", ToFixed(cooldown - combat.EnemySpawnCurrentCooldown, 2)));
    EnemySpawnFill.SetFill(Methods::ProgressBarByFill(combat.EnemySpawnCurrentCooldown, cooldown));
}

void FightScreen::RefreshNumbers()
{
    // Rows are kept for the next numbers, so that a fast fight makes no new items.
    const auto live = static_cast<int>(game.adventure.numbers.DamageList().size());
    // The count never shrinks here: with five rows and two live numbers it stays at five, and the
    // spare three hide themselves in the refresh below.
    DamageList.Resize<NumberRow>(std::max(live, DamageList.Count()), game);
    DamageList.Refresh();
}

void FightScreen::ShowPoints(Label& label, Image& bar, LargeNumber points, LargeNumber most) const
{
    // A defeat leaves the last enemy's hit points behind, which may be more than the rest stage's.
    label.SetText(Whole(Min(points, most)) + " / " + Whole(most));
    bar.SetFill(Methods::ProgressBarByFill(points, most));
}

Color FightScreen::LerpGold() const
{
    // The negative half of the sine is cut to 0, so the bar rests at its base gold for half of
    // each cycle of about 1.57 seconds. At the peak, a pulse of 1 gives (1, 0.75, 0.25).
    const auto pulse = static_cast<float>(std::max(std::sin(4 * secondsShown), 0.0));
    return {0.81F + 0.19F * pulse, 0.62F + 0.13F * pulse, 0.17F + 0.08F * pulse};
}

} // namespace zendrik

#include "FightScreen.moc"
#include "moc_FightScreen.cpp"
