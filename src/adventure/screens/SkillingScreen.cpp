/*
 * Fills the skill page's widgets from the Skilling feature and the save data, and sends presses
 * and slider moves back to that feature. The page holds two lists of rows: tabs, which stand for
 * colors, and skill rows, which stand for positions within the selected color. Neither the page
 * nor its rows remember the selection; they ask Skilling again at each refresh, so a press has
 * only to change it there. Refresh renews the title and both lists first, then the selected skill,
 * then the controls that assign shards.
 */
#include "adventure/screens/SkillingScreen.h"

#include "adventure/Skilling.h"
#include "adventure/screens/SkillDescs.h"
#include "core/Maths.h"
#include "core/Pictures.h"
#include "core/Strings.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

using Strings::SkillShard;

// A hundredth of the sliders' range of 0 to 1, so a handle moves by whole percents: 0.37 is 37%.
constexpr double SliderStep = 0.01;

// The skill's number is also its index in the picture sheet, so the order of SkillId and that of
// the pictures must change together.
std::string Medal(SkillId skill)
{
    return SheetPicture("skills", static_cast<int>(skill));
}

} // namespace

class SkillTab : public FeatureScreen {
    Q_OBJECT

public:
    SkillTab(Game& game, int color) : FeatureScreen(game), color(color)
    {
        Tab.SetText(ItemNames[color]);
        Tab.SetPicture(ItemIcon(ContentLayer::Tubes, color));
        // Both captures name the constructor's parameters, which hide the members. The color is
        // copied and the reference leads to the Game itself, so the handler still works after the
        // constructor has returned.
        Tab.OnPress([&game, color] { game.skilling.GoToSkill(color); });
    }

    void Refresh() override
    {
        Tab.SetShown(game.skilling.IsColorOpen(color));
        Tab.SetTint(game.skilling.ColorSelected() == color ? Colors::Green : Colors::White);
        // Asked for this tab's own color, so a tab can show its badge while another one is
        // selected.
        Badge.SetShown(game.skilling.CanUnlockInColor(color));
    }

    WIDGET(Button, Tab)
    WIDGET(Group, Badge)

private:
    const int color;
};

/// Shows the skill at its position of whichever tab is selected.
class SkillRow : public FeatureScreen {
    Q_OBJECT

public:
    SkillRow(Game& game, int position) : FeatureScreen(game), position(position)
    {
        // Skill() runs at the press, not here, so the row acts on the tab selected at that moment.
        // `this->game` is needed because plain `game` would name the parameter, which the handler
        // does not capture.
        Box.OnPress([this] { this->game.skilling.Select(Skill()); });
        Unlock.OnPress([this] { this->game.skilling.UnlockSkill(Skill()); });
    }

    void Refresh() override
    {
        const SkillId skill = Skill();
        Icon.SetPicture(Medal(skill));
        // What SetShown returns decides whether the texts are filled in. The two conditions are
        // opposites, so a row refreshes either its training half or its offer, not both.
        if (Box.SetShown(game.skilling.IsUnlocked(skill)))
            RefreshTraining(skill);
        if (Unlock.SetShown(!game.skilling.IsUnlocked(skill)))
            RefreshOffer(skill);
    }

    WIDGET(Image, Icon)
    WIDGET(Button, Box)
    WIDGET(Label, NameText)
    WIDGET(Label, EffectText)
    WIDGET(Label, LevelText)
    WIDGET(Image, Fill)
    WIDGET(Button, Unlock)

private:
    // One row stands for a different skill on each tab, so a SkillId must not be kept from one
    // refresh to the next.
    SkillId Skill() const { return SkillAt(game.skilling.ColorSelected(), position); }

    void RefreshTraining(SkillId skill)
    {
        const Skilling& skilling = game.skilling;
        const SkillKind& kind = SkillKinds[skill];
        const int color = SkillToColor(skill);
        const LargeNumber effect =
            kind.IsAdditive() ? skilling.SkillEffectAdditive(skill) : skilling.SkillEffect(skill);
        const LargeNumber shards = data().SkillTubes[skill];

        Box.SetSelected(skilling.SkillSelected() == skill);
        NameText.SetText(kind.name);
        EffectText.SetText(Notate(effect) + "x " + kind.effectName);
        // The rate is the shards in this skill times the XP gain of its color: 50 shards at a gain
        // of 2 read 100 XP/s.
        LevelText.SetText(fmt::format("Level {}\n{}{}\n({} XP/s)",
                                      Notate(data().SkillLevel[skill], {.mantissaDigits = 2, .normalDigits = 0}),
                                      Notate(shards), SkillShard, Notate(shards * skilling.XPGain(color))));
        Fill.SetFill(Methods::ProgressToGoal(data().SkillXP[skill], skilling.XPCap(skill)));
        Fill.SetTint(ItemColors[color]);
    }

    void RefreshOffer(SkillId skill)
    {
        const SkillKind& kind = SkillKinds[skill];
        Unlock.SetText(fmt::format("Unlock {} Skill\n-{}{}", kind.effectName, Notate(kind.unlockCost), SkillShard));
        // Two separate answers: an open color alone enables the button, while CanUnlock is passed
        // on as its affordability.
        Unlock.SetEnabled(game.skilling.IsColorOpen(SkillToColor(skill)));
        Unlock.SetAffordable(game.skilling.CanUnlock(skill));
    }

    const int position;
};

SkillingScreen::SkillingScreen(Game& game) : FeatureScreen(game)
{
    Skilling& skilling = game.skilling;
    // Both counts are constants, so the rows are made once here; a change of tab only refreshes
    // them.
    SkillButtons.Resize<SkillTab>(SkillColorCount, game);
    Skills.Resize<SkillRow>(SkillsPerColor, game);

    SkillAssignButton.OnPress([&skilling] { skilling.AddShards(); });
    DistributeAllButton.OnPress([&skilling] { skilling.DistributeAllSkillShards(); });
    DistributeColorButton.OnPress([&skilling] { skilling.DistributeAllSkillShardsThisColor(); });
    ChangeAllButton.OnPress([&skilling] { skilling.ChangeAllSliders(); });

    TubeSlider.SetRange(0, 1, SliderStep);
    TubeSlider.OnMove([&skilling](double share) { skilling.TubeSlider = share; });
    ChangeAllSlider.SetRange(0, 1, SliderStep);
    // ChangeAllSliders takes no argument, so the new share must be stored before the call. The
    // button applies the stored share again without a move of the handle.
    ChangeAllSlider.OnMove([&skilling](double share) {
        skilling.ChangeAllSlider = share;
        skilling.ChangeAllSliders();
    });
}

void SkillingScreen::Refresh()
{
    TitleText.SetText(fmt::format("Skilling\n{}", ItemNames[game.skilling.ColorSelected()]));
    SkillButtons.Refresh();
    Skills.Refresh();
    RefreshSelected(game.skilling.SkillSelected());
    RefreshAssignment();
}

void SkillingScreen::RefreshSelected(SkillId skill)
{
    const Color color = ItemColors[SkillToColor(skill)];
    SkillIcon.SetPicture(Medal(skill));
    SkillGlow.SetTint(color);
    // The icon and the glow above are set for a locked skill too. The rest is skipped while its
    // group is hidden.
    if (!SkillInfo.SetShown(game.skilling.IsUnlocked(skill)))
        return;

    const LargeNumber xp = data().SkillXP[skill];
    const LargeNumber cap = game.skilling.XPCap(skill);
    SkillName.SetText(SkillKinds[skill].name);
    SkillName.SetColor(color);
    SkillDesc.SetText(SkillDescs[skill]);
    // The cap is rounded up so that the text does not name a goal below the real one, which would
    // make a skill seem due for a level too early.
    SkillXP.SetText(NotateHeld(xp, cap) + " / " + Notate(cap, {.roundUp = true}));
    SkillFill.SetFill(Methods::ProgressToGoal(xp, cap));
    SkillFill.SetTint(color.WithAlpha(0.75));
    SkillAssignButton.SetText("Assign Shards To Skill\n-" + Notate(game.skilling.ShardValue()) + SkillShard);
    SkillAssignButton.SetTint(color);
}

void SkillingScreen::RefreshAssignment()
{
    const Skilling& skilling = game.skilling;
    SkillingShardsText.SetText(Notate(data().SkillShards) + SkillShard);
    // The handle is set from the stored share at each refresh, so a change made elsewhere shows
    // here as well.
    TubeSlider.SetValue(skilling.TubeSlider);
    PercentText.SetText(Methods::Percent(skilling.TubeSlider));
    DistributeColorButton.SetText(fmt::format("Distribute To\n{} Skills", ItemNames[skilling.ColorSelected()]));
    DistributeAllButton.SetText("Distribute To\nAll Skills");
    ChangeAllSlider.SetValue(skilling.ChangeAllSlider);
    ChangeAllButton.SetText("Change All Sliders: " + Methods::Percent(skilling.ChangeAllSlider));
}

} // namespace zendrik

#include "SkillingScreen.moc"
#include "moc_SkillingScreen.cpp"
