/*
 * Turns passwords and tokens into text for storage, and makes random hex text. A password goes
 * through scrypt, and the result carries its own cost and salt, so a check repeats the hash with
 * those values and compares the whole text. A token gets a single SHA-256.
 */
#include "server/Secrets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <semaphore>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zendrik {
namespace {

struct ScryptCost {
    std::uint64_t n, r, p;
};

constexpr ScryptCost CurrentCost{.n = 1 << 15, .r = 8, .p = 3}; // 32 MiB a hash
// OpenSSL fails a hash that needs more than this. At r = 8, an n of 1 << 17 takes 128 MiB and
// fits, while 1 << 18 does not.
constexpr std::uint64_t ScryptMemoryLimit = 256 << 20;
constexpr std::size_t SaltBytes = 16;
/// Hashes under way at once, so that a burst of log-ins takes a bounded amount of memory.
constexpr std::ptrdiff_t HashesAtOnce = 4;
std::counting_semaphore<HashesAtOnce> hashing(HashesAtOnce);

using Digest = std::array<unsigned char, 32>;

std::string Hex(std::span<const unsigned char> bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Scrypt(const std::string& password, const std::string& salt, ScryptCost cost)
{
    Digest key;
    // Waits while four other hashes run. The slot is given back before the result is checked, so a
    // failed hash does not keep it.
    hashing.acquire();
    const int made =
        EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), cost.n, cost.r, cost.p, ScryptMemoryLimit, key.data(), key.size());
    hashing.release();
    if (made != 1)
        throw std::runtime_error("scrypt failed");
    return fmt::format("scrypt${}${}${}${}${}", cost.n, cost.r, cost.p, salt, Hex(key));
}

} // namespace

std::string RandomHex(std::size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random numbers are to be had");
    return Hex(random);
}

std::string HashPassword(const std::string& password)
{
    // The salt is hashed as its 32 hex characters, not as the 16 bytes behind them, so a check can
    // use the stored text as it stands.
    return Scrypt(password, RandomHex(SaltBytes), CurrentCost);
}

bool PasswordMatches(const std::string& password, const std::string& hash)
{
    std::string spaced = hash;
    std::replace(spaced.begin(), spaced.end(), '$', ' ');
    std::string scheme, salt;
    ScryptCost cost{};
    if (!(std::istringstream(spaced) >> scheme >> cost.n >> cost.r >> cost.p >> salt))
        throw std::runtime_error("a stored password hash is damaged");

    // Uses the stored cost, not `CurrentCost`, so older hashes still match after that is raised.
    const std::string candidate = Scrypt(password, salt, cost);
    // CRYPTO_memcmp reads the same number of bytes from both, hence the size check first; its time
    // does not tell where they differ.
    return candidate.size() == hash.size() && CRYPTO_memcmp(candidate.data(), hash.data(), hash.size()) == 0;
}

std::string HashToken(const std::string& token)
{
    Digest digest;
    if (EVP_Digest(token.data(), token.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(digest);
}

} // namespace zendrik
