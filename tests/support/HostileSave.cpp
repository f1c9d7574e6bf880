/*
 * Feeds arbitrary bytes to a headless game and plays on with whatever could be read. A text that
 * does not decode is an accepted outcome; any other exception, or a logged error, reaches the
 * caller.
 */
#include "support/HostileSave.h"

#include "core/RecordJson.h"
#include "persistence/SaveManager.h"
#include "support/HeadlessGame.h"

namespace zendrik {
namespace {

template <typename Record>
bool TryRead(std::string_view json, Record& record)
{
    try {
        // The record is assigned only after decoding succeeds, so a failure leaves it as it was.
        record = FromJson<Record>(json);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

void PlayActiveLayer(HeadlessGame& host)
{
    constexpr double OneDay = 24 * 60 * 60;
    host.game.RefreshGame(Game::TimeAway::Credited);
    host.Wait(2, Application::LongestStep);
    host.Away(OneDay);
    host.Wait(1, Application::LongestStep);
}

} // namespace

void PlayHostileSave(std::string_view bytes)
{
    HeadlessGame host;
    host.game.saveManager.Import(bytes);

    PlayerData& player = host.game.controller.playerData;
    // The premium record is tried first and may fail, since play needs only the player record.
    TryRead(bytes, host.premiumData());
    if (!TryRead(bytes, player))
        return;
    PlayActiveLayer(host);
    player.CurrentItem = player.CurrentItem == ContentLayer::Flasks ? ContentLayer::Tubes : ContentLayer::Flasks;
    PlayActiveLayer(host);

    // The results are dropped: these lines only check that the played records decode again, and
    // here a `DecodeError` is not caught.
    FromJson<PlayerData>(ToJson(player));
    FromJson<PremiumData>(ToJson(host.premiumData()));
    if (!host.fakes.log.errors.empty())
        throw std::runtime_error(host.fakes.log.errors.front());
}

} // namespace zendrik
