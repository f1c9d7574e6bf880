#pragma once

#include <cstddef>
#include <stdexcept>

namespace zendrik {

/// No save comes near this size, so a longer text is refused unread.
constexpr std::size_t MaxSaveBytes = std::size_t{4} << 20;

/// A text is not a save of the kind that was asked for. The message never quotes the text.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zendrik
