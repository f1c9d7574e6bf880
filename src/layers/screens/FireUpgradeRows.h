#pragma once

#include "core/screens/FeatureScreen.h"
#include "layers/FireUpgradeTable.h"
#include "layers/IceUpgradeTable.h"

namespace zendrik {

class FireUpgradeRow : public FeatureScreen {
    Q_OBJECT

public:
    FireUpgradeRow(Game& game, FireUpgrade upgrade);
    void Refresh() override;

    WIDGET(Button, Upgrade)
    /// Shown where there is more than one level.
    WIDGET(Label, LevelText)
    /// Shown once the last level is bought.
    WIDGET(Group, Max)

private:
    std::string Name() const;
    std::string EffectText() const;

    const FireUpgrade upgrade;
    const std::string name;
};

class IceUpgradeRow : public FeatureScreen {
    Q_OBJECT

public:
    IceUpgradeRow(Game& game, IceUpgrade upgrade);
    void Refresh() override;

    /// Selected while the upgrade is on.
    WIDGET(Button, Upgrade)
    WIDGET(Group, Bought)

private:
    const IceUpgrade upgrade;
    const std::string name;
};

} // namespace zendrik
