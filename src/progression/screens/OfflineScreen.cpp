/*
 * Shows how long the player was away and what that time has paid, as groups of lines cut from one
 * report text. Refresh rewrites the time and the picture at each call, but rebuilds the rows only
 * when the report differs from the one last shown. The rows get their text at construction, hence
 * their empty Refresh.
 */
#include "progression/screens/OfflineScreen.h"

#include "core/Pictures.h"
#include "core/TimeText.h"
#include "core/Words.h"
#include "progression/Offline.h"

#include <algorithm>

namespace zendrik {

class GainLine : public Screen {
    Q_OBJECT

public:
    explicit GainLine(std::string_view markup) { GainText.SetText(markup); }
    void Refresh() override {}

    WIDGET(Label, GainText)
};

class GainGroup : public Screen {
    Q_OBJECT

public:
    explicit GainGroup(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            Lines.Add<GainLine>(line);
    }
    void Refresh() override {}

    WIDGET(Rows, Lines)
};

OfflineScreen::OfflineScreen(Game& game) : FeatureScreen(game)
{
    Note.SetText("Note: Offline does not apply form of costs.\nFor crafting, it does not take how many slots are being "
                 "used into consideration, even if you aren't crafting it, you will get offline progress!");
    Note.SetColor(Colors::Green);
    CloseOfflineButton.OnPress([&game] { game.offline.CloseOffline(); });
}

void OfflineScreen::Refresh()
{
    OfflineTimeText.SetText("You were gone for:\n" + Methods::FormatTime2(game.offline.TimeAway));
    // With nothing researched the index would be -1, so the clamp falls back to the first item.
    Sleeper.SetPicture(ItemIcon(layer(), std::clamp(data().CurrentResearch - 1, 0, TierCount - 1)));
    if (shownReport == game.offline.Report)
        return;

    shownReport = game.offline.Report;
    // Drops the groups of the previous report, which would otherwise stay above the new ones.
    OfflineProgresText.Truncate(0);
    for (const std::string& group : Methods::Split(shownReport, {"\n\n"})) {
        if (const auto lines = Methods::Split(group, {"\n"}); !lines.empty())
            OfflineProgresText.Add<GainGroup>(lines);
    }
}

} // namespace zendrik

#include "OfflineScreen.moc"
#include "moc_OfflineScreen.cpp"
