#pragma once

#include "core/screens/FeatureScreen.h"

namespace zendrik {

/// The purifiers, and the sum that turns what they made into singularity shards.
class PurificationScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit PurificationScreen(Game& game);
    void Refresh() override;

    WIDGET(Button, ToggleAllButton)
    WIDGET(Rows, SimulationPurifiers)
    WIDGET(Group, LockedPurifiers)

    WIDGET(Label, SingularityShardsText)
    WIDGET(Label, PurifiedFragmentsText)
    WIDGET(Label, SingularityShardsConversionText)
    WIDGET(Button, ConvertButton)

private:
    std::string Factors() const;
};

} // namespace zendrik
