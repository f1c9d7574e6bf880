/*
 * Turns a save into the short texts and the picture that stand for it on the title screen. Each
 * text is built from the same two pieces, `EnergyText` and `GoldenText`, which pick the layer's
 * record and write its amount in the number style of that save. Nothing is stored here, so the
 * result depends on the given save alone.
 */
#include "persistence/screens/SaveSummary.h"

#include "core/Feature.h"
#include "core/Pictures.h"
#include "core/Strings.h"
#include "core/TimeText.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

const Data& RecordOf(const PlayerData& player, ContentLayer layer)
{
    return layer == ContentLayer::Tubes ? player.Tubes : player.Flasks;
}

std::string Amount(const PlayerData& player, LargeNumber amount)
{
    return Methods::Notate(NumberStyleOf(player.Shared), amount, {.monospace = false});
}

std::string EnergyText(const PlayerData& player, ContentLayer layer)
{
    return Amount(player, RecordOf(player, layer).Energy) + Strings::Energy(layer);
}

std::string GoldenText(const PlayerData& player, ContentLayer layer)
{
    return Amount(player, RecordOf(player, layer).GoldenItems) + Strings::Item(layer, ItemPicture::Golden);
}

} // namespace

std::string LayerProgressText(const PlayerData& player, ContentLayer layer)
{
    return EnergyText(player, layer) + '\n' + GoldenText(player, layer);
}

std::string ProgressText(const PlayerData& player)
{
    const GlobalData& shared = player.Shared;
    // `text` is one of the two functions above, so both lines are put together alike: the flasks
    // first, then " | " and the tubes, but only once `MapUnlocked` is set.
    const auto line = [&](auto text) {
        return text(player, ContentLayer::Flasks)
               + (shared.MapUnlocked ? " | " + text(player, ContentLayer::Tubes) : "");
    };
    return fmt::format("{}\n{}\nActive Playtime: {}\nTotal: {}", line(EnergyText), line(GoldenText),
                       Methods::FormatTime2(shared.Playtime), Methods::FormatTime2(shared.PlaytimeTotal));
}

std::string ResearchIcon(const PlayerData& player, ContentLayer layer)
{
    // Past the last tier comes the golden item.
    return ItemIcon(layer, RecordOf(player, layer).CurrentResearch);
}

} // namespace zendrik
