/*
 * Declares the Juice station's screen, whose panel follows the selected tier.
 */
#pragma once

#include "layers/screens/AssemblyScreen.h"

namespace zendrik {

// A declaration is enough here, as only a reference is returned.
class JuiceProducer;

class JuiceScreen : public StationScreen {
    Q_OBJECT

public:
    explicit JuiceScreen(Game& game);
    void Refresh() override;

    WIDGET(Label, SpeedText)
    WIDGET(Button, AllocateButton)
    WIDGET(Button, MaxAllocateButton)
    WIDGET(Button, CapButton)
    WIDGET(Button, RefundButton)

private:
    JuiceProducer& Producer() const;
};

} // namespace zendrik
