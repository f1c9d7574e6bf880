#pragma once

#include <optional>
#include <string>

namespace zendrik {

class Assets {
public:
    virtual ~Assets() = default;
    /// The content of the file at `path` below assets/.
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

} // namespace zendrik
