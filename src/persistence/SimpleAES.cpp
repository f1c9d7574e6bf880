/*
 * Enciphers text with AES-256 in CBC mode and writes it as Base64, or undoes both in the opposite
 * order. The constructor derives the key once, and both directions share `RunCipher`. A failure
 * while enciphering is a `std::runtime_error`, but while deciphering it is a `DecodeError`,
 * because there the text itself can be the cause.
 */
#include "persistence/SimpleAES.h"

#include "core/DecodeError.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>

namespace zendrik {
namespace {

constexpr int KeyIterations = 100;
constexpr std::size_t BytesPerGroup = 3;
constexpr std::size_t Base64PerGroup = 4;

// The values are those OpenSSL expects for its direction argument, so the cast in `RunCipher`
// needs no mapping.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Sha1(std::string_view bytes)
{
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, EVP_sha1(), nullptr))
        throw std::runtime_error("SHA-1 is not available");
    return digest;
}

/// PBKDF1 without salt gives 20 bytes; the rest comes from hashing the last round again behind a "1".
SimpleAES::Key DeriveKey(std::string_view passPhrase)
{
    std::string digest(passPhrase);
    // Starts at 1 and so hashes 99 times. The hundredth round is the first `Sha1` below, and the
    // extra bytes also start from round 99.
    for (int round = 1; round < KeyIterations; ++round)
        digest = Sha1(digest);
    // Two digests give 40 bytes, of which the key takes 32: all 20 of the first and 12 of the
    // second.
    const std::string material = Sha1(digest) + Sha1("1" + digest);
    SimpleAES::Key key;
    std::copy_n(Bytes(material), key.size(), key.begin());
    return key;
}

// The cipher and the encoder work in place: touching a save's worth of fresh memory costs more than they do.

bool RunCipher(Direction direction, std::string& bytes, const SimpleAES::Key& key, const SimpleAES::Block& iv)
{
    using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const int encrypt = static_cast<int>(direction);
    // Taken before the resize, which adds room for one block: padding lengthens a text by 1 to 16
    // bytes, so 32 bytes become 48.
    const int length = static_cast<int>(bytes.size());
    bytes.resize(bytes.size() + iv.size());
    int body = 0;
    int tail = 0;
    // A null context ends the chain at once. When deciphering, the final call checks the padding,
    // which is where damage or another key usually shows.
    const bool done = context
                      && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt)
                      && EVP_CipherUpdate(context.get(), WritableBytes(bytes), &body, Bytes(bytes), length)
                      && EVP_CipherFinal_ex(context.get(), WritableBytes(bytes) + body, &tail);
    // Both counts start at 0, so the size is defined after a failure too.
    bytes.resize(body + tail);
    return done;
}

/// Goes from the last piece to the first, so the longer text overwrites only bytes that are already encoded.
std::string ToBase64(std::string buffer)
{
    constexpr std::size_t groupsPerPiece = 1'024;
    constexpr std::size_t pieceBytes = groupsPerPiece * BytesPerGroup;
    constexpr std::size_t pieceText = groupsPerPiece * Base64PerGroup;
    const std::size_t length = buffer.size();
    // Rounds up to whole groups: 10 bytes make 4 groups, or 16 characters.
    buffer.resize((length + BytesPerGroup - 1) / BytesPerGroup * Base64PerGroup);
    // The extra byte takes the zero that `EVP_EncodeBlock` writes after its text. A separate
    // buffer is needed because a piece's output can overlap its own input.
    std::array<unsigned char, pieceText + 1> encoded;
    // With 5,000 bytes, piece 1 reads 1,928 bytes from 3,072 and writes from 4,096; piece 0
    // follows. Only the last piece can be short, so "=" appears only at the end.
    for (std::size_t piece = (length + pieceBytes - 1) / pieceBytes; piece-- > 0;) {
        const std::size_t start = piece * pieceBytes;
        const int count = static_cast<int>(std::min(pieceBytes, length - start));
        const int written = EVP_EncodeBlock(encoded.data(), Bytes(buffer) + start, count);
        std::copy_n(encoded.data(), written, WritableBytes(buffer) + piece * pieceText);
    }
    return buffer;
}

std::string FromBase64(std::string_view spacedText)
{
    std::string text(spacedText);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" for a zero wherever it stands, and drops some other characters from the end.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    const bool wellPadded = padding == 0 || (padding < BytesPerGroup && text.back() == '=');
    const std::size_t groups = text.size() / Base64PerGroup;
    std::string bytes(groups * BytesPerGroup, '\0');
    // `EVP_DecodeBlock` counts the padding as zero bytes, so a good result fills the whole buffer.
    // "QQ==" yields 3 bytes, and the resize below cuts them to 1.
    if (text.empty() || text.size() % Base64PerGroup != 0 || !wellPadded
        || EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size())) != std::ssize(bytes))
        throw DecodeError("The text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace

SimpleAES::SimpleAES(std::string_view passPhrase, std::string_view initVector) : key(DeriveKey(passPhrase))
{
    // The copy below reads exactly 16 bytes, so a shorter text must not get that far.
    if (initVector.size() != iv.size())
        throw std::invalid_argument("The initialisation vector must be 16 bytes long");
    std::copy_n(Bytes(initVector), iv.size(), iv.begin());
}

std::string SimpleAES::EncryptString(std::string plainText) const
{
    if (!RunCipher(Direction::Encrypt, plainText, key, iv))
        throw std::runtime_error("AES is not available");
    return ToBase64(std::move(plainText));
}

std::string SimpleAES::DecryptString(std::string_view cipherText) const
{
    // Checked before `FromBase64` copies the text, so an oversized paste costs no further memory.
    if (cipherText.size() > MaxSaveBytes)
        throw DecodeError("The text is too long to be a save");
    std::string bytes = FromBase64(cipherText);
    if (!RunCipher(Direction::Decrypt, bytes, key, iv))
        throw DecodeError("The text is damaged or was made with another key");
    return bytes;
}

} // namespace zendrik
