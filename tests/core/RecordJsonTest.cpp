/*
 * Checks that game records become JSON in one fixed format and come back unchanged, and how the
 * reader treats text that does not fit. ToJson and FromJson are used as a pair. Differences that
 * can be repaired, such as absent fields or lists of another length, are brought to the current
 * shape, while a wrong type, a number out of range or an oversized text throws DecodeError.
 */
#include "core/RecordJson.h"

#include "core/LoginData.h"
#include "core/PlayerData.h"
#include "core/PremiumData.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace zendrik {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(RecordJson, WritesTheSaveFormatExactly)
{
    const std::string text = ToJson(PlayerData());
    // Each large number is written twice, with lower-case and capital keys, and whole values keep
    // a decimal point. The order of the fields is part of what is checked.
    EXPECT_THAT(text, StartsWith(R"({"CurrentItem":0,"Flasks":{"tutorial":0,)"
                                 R"("Energy":{"mantissa":5.0,"exponent":1,"Mantissa":5.0,"Exponent":1},)"));
    for (const char* piece : {R"("fpsTarget":30.0,"UIScaleChange":0.1865055,)", R"("CylindersUniqueUpgradeLevel":[],)",
                              R"("FreezeData":{"Normal":null,)", R"("Presets":[null,null,)", R"("PTElements":null,)",
                              R"("Offline":"0001-01-01T00:00:00","UsesNewOffline":false},"Tubes":{)"})
        EXPECT_THAT(text, HasSubstr(piece));
}

TEST(RecordJson, WritesTheShortestDigitsOfEachPrecision)
{
    // The same value can need different digits: a timer is written as a float, so 123,456,789
    // becomes 123456790.0. NaN and the infinities are written as strings, because JSON has no
    // numbers for them.
    const struct {
        double value;
        std::string asDouble, asTimer;
    } cases[] = {
        {100'000, "100000.0", "100000.0"},
        {1.0 / 3, "0.3333333333333333", "0.33333334"},
        {123'456'789, "123456789.0", "123456790.0"},
        {-2.5e-7, "-2.5E-07", "-2.5E-07"},
        {1e20, "1E+20", "1E+20"},
        {NAN, R"("NaN")", R"("NaN")"},
        {-INFINITY, R"("-Infinity")", R"("-Infinity")"},
    };
    for (const auto& [value, asDouble, asTimer] : cases) {
        PremiumData premium;
        premium.ResetTubeUpgradesCooldown = premium.DiamondFlasksSpent = value;
        const std::string text = ToJson(premium);
        EXPECT_THAT(text, HasSubstr(":" + asTimer + R"(,"DiamondFlasksSpent":)" + asDouble + ","));
        // The texts are compared and not the values, since the timer has already lost digits in
        // the first writing.
        EXPECT_EQ(ToJson(FromJson<PremiumData>(text)), text);
    }
}

TEST(RecordJson, ReadsBackWhatItWrote)
{
    PlayerData player;
    std::mt19937 random(1);
    // Random mantissas use all the digits of a double, so a writer that saved even one digit too
    // few would be caught.
    for (LargeNumber& xp : player.Tubes.SkillXP)
        xp.mantissa = std::uniform_real_distribution(1.0, 10.0)(random);
    // This is the largest double below ten. Rounded while being written, it would become 10 and no
    // longer be a normalised mantissa.
    player.Flasks.Energy.mantissa = std::nextafter(10.0, 0.0);
    player.Flasks.Ice = LargeNumber::NaN();
    player.Flasks.Fire = LargeNumber::Infinity();
    // A quote, a backslash, a line break, a control character and a letter outside ASCII each need
    // care in a JSON string.
    player.Flasks.Presets[2] = "\"[[\\\n\x01é";
    player.Tubes.FreezeData.Booster.emplace()[3].Unlocked = true;
    player.Shared.GeneralAchievementsCompleted = {true, false};
    player.Shared.Offline = DateTime::FromUnixSeconds(1'772'366'400.25);

    const PlayerData read = FromJson<PlayerData>(ToJson(player));
    // NaN is not equal to itself, so the whole records are compared through their texts.
    EXPECT_EQ(ToJson(read), ToJson(player));
    EXPECT_EQ(read.Tubes.SkillXP, player.Tubes.SkillXP);
    EXPECT_EQ(read.Flasks.Presets, player.Flasks.Presets);
    EXPECT_EQ(read.Shared.Offline, player.Shared.Offline);
}

TEST(RecordJson, ForcesTheShapeOfAnOlderSave)
{
    // A null record falls back to its defaults, unknown keys are skipped with all they contain,
    // and the lower-case keys win over the capital ones. A mantissa of 250 with exponent 1 is
    // normalised to 2.5e3, and exponents near the 64-bit limit become infinity.
    const PlayerData player = FromJson<PlayerData>(R"({"Tubes":null,"Shared":{"fpsTarget":60,"DarkTubeData":null},
        "Flasks":{"Unknown":[{"Mantissa":{"Exponent":[1],"a":2}}],"Items":[{"mantissa":250,"exponent":1,"Mantissa":7}],"ItemsTotal":null,
            "Normal":[null,{"Unlocked":true}],"FlaskUniqueUpgradeLevel":[1,2,3,4.0,5],"CylindersUniqueUpgradeLevel":[1],
            "Fire":{"mantissa":50,"exponent":9223372036854775000},"Ice":{"mantissa":9.99,"exponent":9223372036854775807},
            "FreezeData":{"CurrentStage":[4]}}})");
    const Data& flasks = player.Flasks;
    EXPECT_EQ(flasks.Items[0].mantissa, 2.5);
    EXPECT_EQ(flasks.Items[0].exponent, 3);
    EXPECT_EQ(flasks.Fire, LargeNumber::Infinity());
    EXPECT_EQ(flasks.Ice, LargeNumber::Infinity());
    EXPECT_TRUE(flasks.Normal[1].Unlocked);
    // A list that is too long is cut to its fixed length, and 4.0 is accepted as a whole number.
    // The next list is too short and is filled up with zeros.
    EXPECT_THAT(flasks.FlaskUniqueUpgradeLevel, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(flasks.FreezeData.CurrentStage.value(), testing::ElementsAre(4, 0, 0, 0, 0, 0, 0));
    // A field that is absent keeps its default, here 1 and not 0.
    EXPECT_EQ(flasks.CurrentZone, 1);
    EXPECT_EQ(ToJson(player.Tubes), ToJson(PlayerData().Tubes));
    EXPECT_EQ(player.Shared.fpsTarget, 60);
    EXPECT_EQ(ToJson(FromJson<PlayerData>("{}")), ToJson(PlayerData()));
}

TEST(RecordJson, RefusesWhatIsNotSuchARecord)
{
    // Null is refused for a plain number, though it is allowed for some records and lists.
    // 2147483648 is one more than an int holds, and 1e999 is beyond a double. Deep nesting is
    // refused even under an unknown key, and so are an empty record padded past MaxSaveBytes and
    // the valid text of another kind of record.
    const std::string texts[] = {
        "",
        "null",
        "[]",
        "{} x",
        R"({"CurrentItem":0)",
        R"({"CurrentItem":null})",
        R"({"CurrentItem":"1"})",
        R"({"CurrentItem":0.5})",
        R"({"CurrentItem":2147483648})",
        R"({"Flasks":[]})",
        R"({"Flasks":{"Items":3}})",
        R"({"Flasks":{"Energy":null}})",
        R"({"Flasks":{"Energy":{"mantissa":1e999}}})",
        R"({"Flasks":{"Energy":{"exponent":18446744073709551615}}})",
        R"({"Shared":{"Offline":"yesterday"}})",
        R"({"CurrentItem":0,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "{}" + std::string(MaxSaveBytes, ' '),
        ToJson(PremiumData()),
    };
    for (const std::string& text : texts)
        EXPECT_THROW(FromJson<PlayerData>(text), DecodeError) << text.substr(0, 80);
}

TEST(RecordJson, AnOversizedOrBrokenTextLeavesTheSaveReadable)
{
    Data data;
    // The byte 0xff cannot occur in UTF-8, and the string alone already exceeds the size that the
    // reader accepts. The writer has to deal with both, or the next load would throw.
    data.Presets[0] = "\xff" + std::string(MaxSaveBytes, '1');
    data.PTElements.emplace(100'000);
    EXPECT_NO_THROW(FromJson<Data>(ToJson(data)));
}

TEST(RecordJson, ThePasswordIsReadButNeverWritten)
{
    const auto login = FromJson<PlayfabData>(R"({"userUsername":"a","userEmail":null,"userPassword":"secret"})");
    EXPECT_EQ(login.userPassword, "secret");
    // A null e-mail is read as an empty string and written as one, while the absent userID remains
    // null.
    EXPECT_EQ(ToJson(login), R"({"userUsername":"a","userEmail":"","userID":null})");
}

} // namespace
} // namespace zendrik
