#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// One row of the presets panel.
class CraftingPreset : public FeatureScreen {
    Q_OBJECT

public:
    /// The first row is Orange's.
    CraftingPreset(Game& game, int position);
    void Refresh() override;

    WIDGET(Image, Icon)
    WIDGET(Image, Glow)
    WIDGET(Label, Assign)
    WIDGET(Button, ActiveButton)
    WIDGET(Button, CopyToCraftingButton)
    WIDGET(Button, CopyFromCraftingButton)
    WIDGET(Input, CustomPresetInput)
    WIDGET(Button, SetCustomPresetButton)

private:
    void SetCustomPreset();

    int id;
    /// Leaving the text box stores it only after an edit.
    bool edited = false;
};

} // namespace zendrik
