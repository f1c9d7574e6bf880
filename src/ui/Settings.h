#pragma once

#include "core/Feature.h"

namespace zendrik {

class Settings : public Feature {
public:
    using Feature::Feature;

    void StartSettings() {} // TODO
    void CloseGameConfirm() {} // TODO
    void ReturnToMenu() {} // TODO
};

} // namespace zendrik
