/*
 * Declares the save page: play times, manual saves, an embedded save section, and a full reset
 * with its own question.
 */
#pragma once

#include "core/screens/FeatureScreen.h"
#include "persistence/screens/SaveSystemSaveSection.h"

namespace zendrik {

/// The page "Save Related".
class SaveSettingsScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit SaveSettingsScreen(Game& game);
    void Refresh() override;

    // Holds both times in one text, the active one above the total.
    WIDGET(Label, GameTimeText)
    WIDGET(Button, LocalSaveButton)
    WIDGET(Button, CloudSaveButton)
    WIDGET(SaveSystemSaveSection, SaveSection)

    WIDGET(Button, FullResetButton)
    WIDGET(Group, FullResetPanel)
    WIDGET(Button, FullResetYes)
    WIDGET(Button, FullResetNo)
};

} // namespace zendrik
