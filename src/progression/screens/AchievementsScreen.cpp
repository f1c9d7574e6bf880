/*
 * Shows the achievements as a grid of tiles beside a panel for the selected one. The tiles and the
 * panel share a single int, SelectedAch: pressing a tile only writes its id there, and the next
 * Refresh moves the highlight and fills the panel from it. Both take their picture from
 * TilePicture, so an unreached achievement looks the same in either place.
 */
#include "progression/screens/AchievementsScreen.h"

#include "core/Maths.h"
#include "core/Pictures.h"
#include "progression/Achievements.h"

#include <fmt/core.h>

namespace zendrik {
namespace {

std::string TilePicture(const Achievements& achievements, ContentLayer layer, int id)
{
    return achievements.IsUnreached(id) ? ItemIcon(layer, ItemPicture::Unreached) : achievements.Picture(id);
}

} // namespace

class AchievementTile : public FeatureScreen {
    Q_OBJECT

public:
    AchievementTile(Game& game, int& selected, int id) : FeatureScreen(game), selected(selected), id(id)
    {
        AchievementPicture.OnPress([&selected, id] { selected = id; });
    }

    void Refresh() override
    {
        const Achievements& achievements = game.achievements;
        // When this answers false, the tint, selection and picture below keep their earlier
        // values.
        if (!AchievementPicture.SetShown(achievements.HasTile(id)))
            return;
        AchievementPicture.SetTint(id == selected ? Colors::Green : Colors::White);
        AchievementPicture.SetSelected(id == selected);
        AchievementPicture.SetPicture(TilePicture(achievements, layer(), id));
    }

    WIDGET(Button, AchievementPicture)

private:
    // Refers to the screen's own SelectedAch, so the screen has to outlive its tiles. It is const
    // here because only the press handler writes, through the constructor's parameter.
    const int& selected;
    int id;
};

AchievementsScreen::AchievementsScreen(Game& game) : FeatureScreen(game)
{
    // Resize supplies the tile's index as the last constructor argument, which becomes its id.
    AchievementsList.Resize<AchievementTile>(game.achievements.AchievementCount(), game, SelectedAch);
}

void AchievementsScreen::Refresh()
{
    AchievementsList.Refresh();
    ShowTotals();
    // SelectedAch starts at 0, so with no achievements the test is 0 < 0 and the panel is left
    // alone instead of asking for an id that does not exist.
    if (SelectedAch < game.achievements.AchievementCount())
        ShowSelected();
}

void AchievementsScreen::ShowTotals()
{
    const Achievements& achievements = game.achievements;
    const int completed = achievements.CompletedCount();
    const int count = achievements.AchievementCount();
    const std::string boost =
        achievements.IsBoosting()
            ? fmt::format(" ({}x{})", Notate(achievements.AchievementBoost()), ItemTag(ItemPicture::Golden))
            : "";
    AchievementsCompletedText.SetText(fmt::format("Achievements Completed:\n{}/{}{}", completed, count, boost));
    CompletedFill.SetFill(Methods::ProgressBarByFill(completed, count));
    DiamondText.SetText(Methods::Grouped(achievements.Diamonds().ToDouble()) + ItemTag(ItemPicture::Diamond));

    // Uses the same HasTile test as the tiles themselves: if ids 0, 1 and 3 of five have one, the
    // number is 3.
    int tiles = 0;
    for (int id = 0; id < count; ++id)
        tiles += achievements.HasTile(id);
    TilesShown.SetValue(tiles);
}

void AchievementsScreen::ShowSelected()
{
    const Achievements& achievements = game.achievements;
    const bool completed = achievements.IsCompleted(SelectedAch);
    Laurels.SetShown(completed);
    AchievementIcon.SetPicture(TilePicture(achievements, layer(), SelectedAch));
    AchievementFill.SetFill(achievements.Share(SelectedAch));
    // Only the name and picture are withheld for an unreached achievement; its fill and progress
    // text are still set.
    AchievementNameText.SetText(achievements.IsUnreached(SelectedAch) ? "???" : achievements.Name(SelectedAch));
    AchievementStatusText.SetText((completed ? "Achieved!\n" : "") + achievements.Progress(SelectedAch));
}

} // namespace zendrik

#include "AchievementsScreen.moc"
#include "moc_AchievementsScreen.cpp"
