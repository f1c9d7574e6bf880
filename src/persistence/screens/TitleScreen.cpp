/*
 * Draws the title screen from `MainMenu` and sends the player's presses back to it. The
 * constructor makes the fixed rows and connects the buttons once; after that `Refresh` brings the
 * widgets up to date. The local save and the backups are redrawn only when the menu's start count
 * has changed, the panels and pop-ups on each refresh. Presses that may start the game call
 * `ShowLoading` right after the menu has acted, as it asks the application whether the scene is
 * ending.
 */
#include "persistence/screens/TitleScreen.h"

#include "app/Application.h"
#include "core/Links.h"
#include "core/Pictures.h"
#include "persistence/screens/SaveSummary.h"
#include "persistence/screens/TitleRows.h"

#include <utility>

namespace zendrik {
namespace {

struct TitleTab {
    TitlePanel panel;
    const char* label;
    const char* picture;
};

constexpr auto TitleTabs = Table<TitleTab>({
    {.panel = TitlePanel::Local, .label = "Local", .picture = "glyphs/save"},
    {.panel = TitlePanel::Backup, .label = "Backups", .picture = "glyphs/backup"},
    {.panel = TitlePanel::Playfab, .label = "Cloud", .picture = "glyphs/cloud"},
    {.panel = TitlePanel::Import, .label = "Import Save", .picture = "glyphs/import"},
    {.panel = TitlePanel::Export, .label = "Export Save", .picture = "glyphs/export"},
    {.panel = TitlePanel::Report, .label = "Report", .picture = "glyphs/bug"},
});

} // namespace

TitleScreen::TitleScreen(Application& app) : app(app), menu(*app.menu)
{
    for (const TitleTab& tab : TitleTabs)
        Tabs.Add<TitleTabRow>(menu, tab.panel, tab.label, tab.picture);
    // Each row is given its place as its tier, so row 0 shows tier 0.
    Items.Resize<TitleItemRow>(TierCount);
    VersionText.SetText("Zendrik v" + app.version);
    CopyLogsButton.SetText("Copy the Logs");
    JoinDiscordButton.SetEnabled(HasLink(app.platform, Link::Chat));
    OpenPasteSiteButton.SetEnabled(HasLink(app.platform, Link::Paste));
    ConnectButtons();
}

void TitleScreen::ConnectButtons()
{
    PlayLocalButton.OnPress([this] {
        menu.PlayLocal();
        ShowLoading();
    });
    Playfab.Connect(menu, [this] { ShowLoading(); });
    RetryButton.OnPress([this] { menu.Start(); });
    JoinDiscordButton.OnPress([this] { menu.JoinDiscord(); });
    CopyLogsButton.OnPress([this] { CopyLogs(); });
    OpenPasteSiteButton.OnPress([this] { menu.ReportBugStep2(); });
    // The front of the stack is the pop-up to close; with an empty stack a press does nothing.
    CloseNewestPopUp.OnPress([this] {
        if (!menu.PopUps().empty())
            menu.ClosePopUp(menu.PopUps().front().id);
    });
    SaveText.Connect(app.platform.device, {
                                              .exportSave = [this] { return menu.ExportPlayerData(); },
                                              .importSave =
                                                  [this](const std::string& text) {
                                                      menu.ImportPlayerData(text);
                                                      ShowLoading();
                                                  },
                                              .copiesEmptyText = true,
                                          });
}

void TitleScreen::CopyLogs()
{
    // The button must not claim a copy that the menu did not make.
    if (!menu.ReportBugStep1())
        return;
    CopyLogsButton.SetText("Copied!");
    CopyLogsButton.SetTint(Colors::Green);
}

void TitleScreen::Refresh()
{
    // `exchange` stores the new count and gives the old one. With `shownStart` at 0 and a first
    // start counted as 1, both parts are drawn; the next refresh compares 1 with 1 and skips them.
    if (std::exchange(shownStart, menu.TimesStarted()) != menu.TimesStarted()) {
        ShowLocalSave();
        ListBackups();
    }
    LocalRecommended.SetShown(menu.IsLocalRecommended());
    RefreshPanels();
    // The rows must match the stack before they are refreshed, since each looks up its own place
    // in it.
    PopUps.Resize<PlayfabErrorHandler>(static_cast<int>(menu.PopUps().size()), menu);
    PopUps.Refresh();
    ErrorHandlerPanel.SetShown(PopUps.Count() > 0);
}

void TitleScreen::ShowLocalSave()
{
    const PlayerData& player = menu.LocalPlayerData;
    const ContentLayer layer = player.CurrentItem;
    // A save without any play time is greeted as a new one.
    const bool isNew = player.Shared.Playtime == 0;
    Centrepiece.SetPicture(ResearchIcon(player, layer));
    CentrepieceLight.SetTint(ItemColors[(layer == ContentLayer::Tubes ? player.Tubes : player.Flasks).CurrentResearch]);
    for (int tier = 0; tier < TierCount; ++tier)
        Items.At<TitleItemRow>(tier).Show(layer);

    LocalGreeting.SetText(!menu.CanPlay() ? "Your save could not be loaded"
                          : isNew         ? "Welcome to the lab!"
                                          : "Welcome back!");
    LocalProgressText.SetShown(menu.CanPlay());
    LocalProgressText.SetText(ProgressText(player));
    PlayLocalButton.SetShown(menu.CanPlay());
    RetryButton.SetShown(!menu.CanPlay());
    // The reason is dereferenced unchecked, which relies on `LoadFailure` holding one whenever
    // `CanPlay` is false.
    if (LoadFailureText.SetShown(!menu.CanPlay()))
        LoadFailureText.SetText(*menu.LoadFailure() + "\n\nThe game will not start over it, so that nothing is lost.");
}

void TitleScreen::ListBackups()
{
    // The list is emptied first, so that the count below starts again at 0.
    BackupSaves.Truncate(0);
    for (const BackupSave& backup : menu.BackupSaves) {
        // `id` is the number of rows before this one is added, and so the backup's index in
        // `menu.BackupSaves`: the first gets 0, the third 2. Skipping a backup in this loop would
        // make later rows load the wrong one.
        BackupSaves.Add<BackupSaveRow>(backup, menu.CanPlay(), [this, id = BackupSaves.Count()] {
            menu.PlayBackup(id);
            ShowLoading();
        });
    }
}

void TitleScreen::ShowLoading()
{
    // This hides the loading screen as well: a press that did not end the scene, such as a refused
    // import, leaves the title usable.
    LoadingScreen.SetShown(app.SceneIsEnding());
}

void TitleScreen::RefreshPanels()
{
    const TitlePanel shown = menu.ShownPanel();
    Local.SetShown(shown == TitlePanel::Local);
    BackUp.SetShown(shown == TitlePanel::Backup);
    // The cloud section is refreshed only while its panel is the one shown.
    if (Playfab.SetShown(shown == TitlePanel::Playfab))
        Playfab.Refresh();
    Import.SetShown(shown == TitlePanel::Import);
    ExportPanel.SetShown(shown == TitlePanel::Export);
    Report.SetShown(shown == TitlePanel::Report);
    ShowLoading();
    Tabs.Refresh();
}

} // namespace zendrik

#include "moc_TitleScreen.cpp"
