#pragma once

#include <optional>
#include <string>

namespace zendrik {

/// A small key-value store outside the save.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

} // namespace zendrik
