#pragma once

#include "core/screens/FeatureScreen.h"
#include "production/AcceleratorCatalogue.h"

namespace zendrik {

/// What a row and the information panel both say about an accelerator.
class AcceleratorPart : public FeatureScreen {
    Q_OBJECT

public:
    using FeatureScreen::FeatureScreen;

    /// The picture inside the ring.
    WIDGET(Image, Icon)
    /// Tints the ring and its glow.
    WIDGET(Image, Ring)
    WIDGET(Button, SpendButton)

protected:
    static constexpr Digits EffectDigits{.mantissaDigits = 3, .normalDigits = 3};
    static constexpr Digits ChangeDigits{.mantissaDigits = 2, .normalDigits = 3};

    /// What one spend would do to an effect.
    struct Change {
        LargeNumber difference;
        LargeNumber factor;
    };

    Change ChangeOf(AcceleratorRow row) const;
    void ShowEmblem(AcceleratorRow row, Color color);
    /// Whether the accelerator wears its colour: a normal one does once the item of that colour is reached.
    bool HasColor(AcceleratorRow row) const;
    static Color ColorOf(AcceleratorRow row);
    std::string Name(AcceleratorRow row) const;
    /// Stands for what the accelerator is fed with.
    std::string FundsTag(AcceleratorRow row) const;
    /// Stands for what is in its pool.
    std::string PoolTag(AcceleratorRow row) const;
};

} // namespace zendrik
