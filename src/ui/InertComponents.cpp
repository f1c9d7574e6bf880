/*
 * Words a status from the newest item, the energy and the location of the active layer.
 * UpdateStatus fills in these basics; InitiateStatus calls it, then adds the session's time and,
 * while the adventure panel is shown, puts the zone in place of the item.
 */
#include "ui/InertComponents.h"

#include "adventure/Zones.h"
#include "core/Pictures.h"
#include "core/TimeText.h"
#include "platform/Clock.h"
#include "ui/Navigation.h"

#include <cctype>

namespace zendrik {
namespace {

std::string ImageKey(const std::string& name)
{
    std::string key;
    // Read as unsigned because std::tolower is undefined for negative values other than EOF.
    // "Locked Tube" becomes "lockedtube".
    for (const unsigned char letter : name) {
        if (letter != ' ')
            key += static_cast<char>(std::tolower(letter));
    }
    return key;
}

} // namespace

void DiscordController::InitiateStatus()
{
    // Comes first because it assigns the state anew. The session text appended below would
    // otherwise be lost, or pile up with repeated calls.
    UpdateStatus();
    activity.state += "     \t\n" + Methods::FormatTime2(elapsedTime) + " In Session";
    // The clock gives seconds and the status takes milliseconds: 1.5 becomes 1500.
    activity.start = static_cast<std::int64_t>(game.platform.clock.Now().UnixSeconds() * 1000);
    activity.end = 0;
    if (game.navigation.IsShown(Panel::TubeAdventure)) {
        // CurrentZone counts from 1, the names from 0.
        const std::string zone = ZoneNames[data().CurrentZone - 1];
        activity.largeImage = ImageKey(zone);
        activity.largeText = "Adventure: " + zone;
    }
}

void DiscordController::UpdateStatus()
{
    const bool tubes = layer() == ContentLayer::Tubes;
    const std::string vessel = tubes ? "Tube" : "Flask";
    // Handled apart because the lookup below would otherwise use index -1.
    if (data().CurrentResearch == 0) {
        activity.largeImage = ImageKey("Locked" + vessel);
        activity.largeText = "A Locked " + vessel + "!";
    } else {
        activity.largeText = ItemNames[data().CurrentResearch - 1] + (" " + vessel);
        activity.largeImage = ImageKey(activity.largeText) + (tubes ? "" : "rich");
    }

    // A chat line can show neither sprites nor tags.
    NumberStyle style = Style();
    style.monospace = false;
    if (style.notation == static_cast<int>(Notation::Flask))
        style = style.With(Notation::Scientific);
    activity.state = Methods::Notate(style, data().Energy) + (tubes ? " Blue Energy" : " Energy");
    activity.details = game.navigation.location;
    activity.instance = true;
}

} // namespace zendrik
