#pragma once

#include <string>
#include <string_view>

namespace zendrik {

/// The settings file, zendrik.ini.
class Config {
public:
    virtual ~Config() = default;
    /// The value of a key such as "links/chat"; empty when it has none.
    virtual std::string Value(std::string_view key) const = 0;
};

} // namespace zendrik
