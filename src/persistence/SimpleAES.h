#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zendrik {

/// AES-256 in CBC mode, as one line of Base64. It keeps no state between calls and may be used from any thread.
class SimpleAES {
public:
    using Key = std::array<unsigned char, 32>;
    using Block = std::array<unsigned char, 16>;

    /// Throws `std::invalid_argument` unless `initVector` is 16 bytes long.
    SimpleAES(std::string_view passPhrase, std::string_view initVector);

    std::string EncryptString(std::string plainText) const;
    /// Skips white space. Throws `DecodeError` for a text that is empty, damaged or made with another key.
    std::string DecryptString(std::string_view cipherText) const;

private:
    Key key;
    Block iv{};
};

} // namespace zendrik
