#pragma once

#include "core/Feature.h"

namespace zendrik {

class SaveManager : public Feature {
public:
    using Feature::Feature;

    void Start() {} // TODO
    void Load() {} // TODO
    void Save() {} // TODO
    void SaveSolitaire() {} // TODO

    double CloudSaveCooldown = 60;
};

} // namespace zendrik
