/*
 * Declares the Samples screen, which adds processing and automation buttons to a station.
 */
#pragma once

#include "layers/screens/AssemblyScreen.h"

namespace zendrik {

class SamplesScreen : public StationScreen {
    Q_OBJECT

public:
    explicit SamplesScreen(Game& game);
    void Refresh() override;

    WIDGET(Button, ProcessButton)
    WIDGET(Button, AutomateButton)
};

} // namespace zendrik
