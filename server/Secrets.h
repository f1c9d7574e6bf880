#pragma once

#include <cstddef>
#include <string>

namespace zendrik {

std::string RandomHex(std::size_t bytes);

/// "scrypt$N$r$p$salt$key". The cost is part of it, so that it can be raised without locking anyone out.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

/// Tokens are long and random, so a fast hash without salt protects them.
std::string HashToken(const std::string& token);

} // namespace zendrik
