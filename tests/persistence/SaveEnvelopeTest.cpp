/*
 * Checks that a record turned into encrypted text reads back the same and that other texts are
 * refused with DecodeError. The known text pins the format itself: a change that still reads its
 * own output but no longer the saves of players would fail there.
 */
#include "persistence/SaveEnvelope.h"

#include "core/LoginData.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

class SaveEnvelopeTest : public testing::Test {
protected:
    const SaveEnvelope envelope{"zendrik-save-phrase-0001", "zendrik-vector01"};
    /// Made with the openssl command.
    const std::string known =
        "NOYWUhOlN/iOsDQJgr47VCv87w0Mv0bWIbUzH6cxnOtX/0uABhz4hjzfmgvwL6kcuQLcT2tby0aoUP9W6M4drQ==";
};

TEST_F(SaveEnvelopeTest, MatchesTheKnownTextAndSkipsWhiteSpace)
{
    EXPECT_EQ(envelope.Save(PlayfabData{.userUsername = "a", .userEmail = "a@example.org"}), known);
    // The break falls after nine characters, inside a Base64 group of four.
    const std::string spaced = " " + known.substr(0, 9) + "\r\n\t" + known.substr(9) + "\n\n";
    EXPECT_EQ(envelope.Load<PlayfabData>(spaced).userEmail, "a@example.org");
}

TEST_F(SaveEnvelopeTest, ReadsBackEveryLengthOfPadding)
{
    // Lengths 0 to 47 cover three AES blocks of 16 bytes, so each amount of padding occurs.
    for (PlayfabData login; login.userEmail.size() < 48; login.userEmail += 'x')
        EXPECT_EQ(envelope.Load<PlayfabData>(envelope.Save(login)).userEmail, login.userEmail);
}

TEST(SimpleAES, ReadsBackTextsOfManyPieces)
{
    const SimpleAES cipher("phrase", "zendrik-vector01");
    // 6,144 is 384 whole blocks, tried with one byte less and one more.
    for (const int length : {0, 6'143, 6'144, 6'145, 200'000}) {
        const std::string text(length, 'x');
        EXPECT_TRUE(cipher.DecryptString(cipher.EncryptString(text)) == text) << length;
    }
}

TEST_F(SaveEnvelopeTest, RefusesDamagedAndForeignTexts)
{
    const std::string texts[] = {
        " \n",
        "====",
        known + "----",
        known + known,
        "*" + known.substr(1),
        known + std::string(MaxSaveBytes, ' '),
        SaveEnvelope("another phrase", "zendrik-vector01").Save(PlayfabData()),
        SaveEnvelope("zendrik-save-phrase-0001", "another-vector-1").Save(PlayfabData()),
    };
    for (const std::string& text : texts)
        EXPECT_THROW(envelope.Load<PlayfabData>(text), DecodeError) << text.substr(0, 100);
    // A save cut off at any point, even to nothing, is refused.
    for (std::size_t length = 0; length < known.size(); ++length)
        EXPECT_THROW(envelope.Load<PlayfabData>(known.substr(0, length)), DecodeError) << length;
    EXPECT_THROW(SaveEnvelope("phrase", "short"), std::invalid_argument);
}

} // namespace
} // namespace zendrik
