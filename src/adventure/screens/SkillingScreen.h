/*
 * Declares the skill page's widgets and the methods that fill them. Refresh runs the two private
 * methods after the row lists; the class keeps no values of its own besides the widgets, as what
 * they show is read from the game.
 */
#pragma once

#include "adventure/Skills.h"
#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The ten skills of the selected tab, the selected skill, and the controls that assign shards.
class SkillingScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SkillingScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, TitleText)
    WIDGET(Rows, SkillButtons)
    WIDGET(Rows, Skills)

    WIDGET(Image, SkillIcon)
    WIDGET(Image, SkillGlow)
    WIDGET(Group, SkillInfo)
    WIDGET(Label, SkillName)
    WIDGET(Label, SkillDesc)
    WIDGET(Label, SkillXP)
    WIDGET(Image, SkillFill)
    WIDGET(Button, SkillAssignButton)

    WIDGET(Label, SkillingShardsText)
    WIDGET(Slider, TubeSlider)
    WIDGET(Label, PercentText)
    WIDGET(Button, DistributeAllButton)
    WIDGET(Button, DistributeColorButton)
    WIDGET(Slider, ChangeAllSlider)
    WIDGET(Button, ChangeAllButton)

private:
    // For a locked skill this stops after the icon and the glow.
    void RefreshSelected(SkillId skill);
    void RefreshAssignment();
};

} // namespace zendrik
