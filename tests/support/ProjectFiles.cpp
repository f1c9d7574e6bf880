/*
 * Turns the short, hand-written test saves into records, and records into the files a game loads.
 * `ReadTestSave` finds the JSON, `ParseTestSave` expands its amounts and decodes both parts, and
 * `WriteSaveFiles` seals them in an envelope.
 */
#include "support/ProjectFiles.h"

#include "persistence/SaveEnvelope.h"
#include "support/FakePlatform.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zendrik {
namespace {

// Walks objects and arrays to any depth and rewrites amounts in place. "1.5e300" is split at the e
// into 1.5 and 300 and becomes an object with a mantissa and an exponent; "250" has no e and gets
// the exponent 0 before `Scientific` builds the amount.
void ExpandAmounts(nlohmann::json& value)
{
    if (value.is_structured()) {
        for (nlohmann::json& member : value)
            ExpandAmounts(member);
        return;
    }
    if (!value.is_string())
        return;
    const auto text = value.get<std::string>();
    // Only digits, dots and e count as an amount, so names, empty texts and "-5" stay texts. A
    // text member made up of digits alone would be converted too.
    if (text.empty() || text.find_first_not_of("0123456789.e") != std::string::npos)
        return;
    const std::size_t e = text.find('e');
    const auto amount = LargeNumber::Scientific(std::stod(text.substr(0, e)),
                                                e == std::string::npos ? 0 : std::stoll(text.substr(e + 1)));
    value = {{"mantissa", amount.mantissa}, {"exponent", amount.exponent}};
}

} // namespace

std::optional<std::string> ReadProjectFile(const std::string& path)
{
    const std::ifstream file(ZENDRIK_SOURCE_DIR "/" + path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

SavedGame ReadTestSave(const std::string& name)
{
    // A missing save throws `std::bad_optional_access` here, so a misspelt name does not pass as
    // an empty save.
    return ParseTestSave(ReadProjectFile("tests/saves/" + name + ".json").value());
}

SavedGame ParseTestSave(const std::string& json)
{
    auto save = nlohmann::json::parse(json);
    ExpandAmounts(save);
    // A part that is left out is decoded from an empty object.
    return {FromJson<PlayerData>(save.value("player", nlohmann::json::object()).dump()),
            FromJson<PremiumData>(save.value("premium", nlohmann::json::object()).dump())};
}

void WriteSaveFiles(const SavedGame& save, const std::string& dataFolder)
{
    const FakeConfig config;
    const SaveEnvelope envelope(config.Value("save/passphrase"), config.Value("save/iv"));
    // An output stream creates a file but not its folder, so the folder must exist first.
    std::filesystem::create_directories(dataFolder + "/Saves");
    std::ofstream(dataFolder + "/Saves/PlayerLocalData.txt") << envelope.Save(save.player);
    std::ofstream(dataFolder + "/Saves/PremiumLocalData.txt") << envelope.Save(save.premium);
}

std::optional<std::string> FakeAssets::Read(const std::string& path) const
{
    const auto found = replaced.find(path);
    return found != replaced.end() ? found->second : ReadProjectFile("assets/" + path);
}

} // namespace zendrik
