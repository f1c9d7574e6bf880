#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// What opens over any screen: the intro, the first-start panel, the patch notes and the question before closing.
class SettingsPopUpsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SettingsPopUpsScreen(Game& game);
    void Refresh() override;

    WIDGET(Group, IntroAnimation)

    WIDGET(Group, StartSettingsPanel)
    WIDGET(Button, MusicButton)
    WIDGET(Button, FpsButton)
    WIDGET(Button, NotationButton)
    WIDGET(Button, CraftingFlashingButton)
    WIDGET(Button, MonospaceButton)
    WIDGET(Button, CloseStartSettingsButton)

    WIDGET(Group, PatchNotesPanel)
    WIDGET(Label, VersionTextPatch)
    WIDGET(Button, ClosePatchNotesButton)

    WIDGET(Group, CloseConfirm)
    WIDGET(Label, CloseConfirmText)
    WIDGET(Button, CloseGameButton)
    WIDGET(Button, CancelCloseButton)

private:
    void RefreshStartSettings();
    void RefreshCloseConfirm();
};

} // namespace zendrik
