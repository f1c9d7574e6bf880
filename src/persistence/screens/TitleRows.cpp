/*
 * Fills the rows that the title screen repeats: its tabs, the items around the centrepiece, the
 * backups and the pop-ups. Tabs and pop-ups read the menu anew in `Refresh`, while an item changes
 * only through `Show`. A backup's row is filled once, when it is made, so a changed list of
 * backups needs new rows.
 */
#include "persistence/screens/TitleRows.h"

#include "core/Pictures.h"
#include "core/TimeText.h"
#include "persistence/screens/SaveSummary.h"

namespace zendrik {
namespace {

constexpr Color Error{1, 0.5, 0.5};
constexpr Color Sucess{0.5, 1, 0.5};

} // namespace

TitleTabRow::TitleTabRow(MainMenu& menu, TitlePanel panel, const char* label, const char* picture)
    : menu(menu), panel(panel)
{
    Tab.SetText(label);
    Tab.SetPicture(picture);
    Tab.OnPress([&menu, panel] { menu.Navigate(panel); });
}

void TitleItemRow::Show(ContentLayer layer)
{
    Item.SetPicture(ItemIcon(layer, tier));
    Light.SetTint(ItemColors[tier]);
}

BackupSaveRow::BackupSaveRow(const BackupSave& backup, bool playable, Action load)
{
    const PlayerData& record = backup.record;
    CurrentResearchFlask.SetPicture(ResearchIcon(record, ContentLayer::Flasks));
    CurrentResearchTube.SetPicture(ResearchIcon(record, ContentLayer::Tubes));
    CurrentResearchTube.SetShown(record.Shared.TubesUnlocked);
    FlaskProgress.SetText(LayerProgressText(record, ContentLayer::Flasks));
    TubeProgress.SetText(LayerProgressText(record, ContentLayer::Tubes));
    Age.SetText("Save Age:\n" + Methods::FormatTimeMedium(backup.age));
    ClickToLoad.SetText(backup.readable ? "Click to load this Backup!" : "This backup cannot be read.");
    // A readable backup stays locked too when the caller says that the game cannot be played.
    LoadButton.SetEnabled(backup.readable && playable);
    LoadButton.OnPress(std::move(load));
}

PlayfabErrorHandler::PlayfabErrorHandler(MainMenu& menu, int place) : menu(menu), place(place)
{
    // `this->` is needed because the parameter `menu` hides the member and is not captured.
    // `shownId` is read at the press, so the pop-up that closes is the one last drawn here, even
    // if the stack has shifted since.
    CloseButton.OnPress([this] { this->menu.ClosePopUp(shownId); });
}

void PlayfabErrorHandler::Refresh()
{
    // `place` must lie within the stack, so the rows have to be cut to its size before they are
    // refreshed.
    const TitlePopUp& popUp = menu.PopUps().at(place);
    const bool isError = popUp.tone == PopUpTone::Error;
    shownId = popUp.id;
    Message.SetText(popUp.text);
    Message.SetColor(isError ? Error : Sucess);
    Emblem.SetPicture(isError ? "glyphs/warning" : "glyphs/check");
    Emblem.SetTint(isError ? Error : Sucess);
}

} // namespace zendrik

#include "moc_TitleRows.cpp"
