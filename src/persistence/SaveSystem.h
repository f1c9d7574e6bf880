#pragma once

#include "platform/Platform.h"

namespace zendrik {

class SaveSystem {
public:
    explicit SaveSystem(const Platform&) {} // TODO

};

} // namespace zendrik
