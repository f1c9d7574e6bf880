#pragma once

#include "kit/Screen.h"

namespace zendrik {

class Application;

class TitleScreen : public Screen {
    Q_OBJECT

public:
    explicit TitleScreen(Application& app);
    void Refresh() override {}

    WIDGET(Button, PlayLocalButton)
};

} // namespace zendrik
