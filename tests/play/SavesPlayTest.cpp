/*
 * Plays the app through its window to check that progress outlives restarts, damaged files, a load
 * that fails, a trip through the clipboard and a closed window. Start begins from a chosen save,
 * while Launch opens the app again over what the last run left on disk. A test therefore changes
 * the files between two runs, then reads the title screen's texts or, after Play, the loaded
 * data(). The order matters: damage done after Launch would come too late for what the title
 * screen has already read.
 */
#include "persistence/MainMenu.h"
#include "persistence/SaveSystem.h"
#include "support/PlayTest.h"
#include "ui/Navigation.h"

#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

using namespace SavePaths;
using testing::Contains;
using testing::ContainsRegex;
using testing::Not;

class SavesPlay : public PlayTest {
protected:
    // Makes the text of a save file with the running app's own save system, so a test can put a
    // valid save in place of another.
    std::string Envelope(const PlayerData& player) const { return driver->app.saveSystem->Envelope().Save(player); }
    // Belongs to the run that driver points at, so a Start or Launch has to come first.
    FileSystem& files() const { return driver->device.files; }
};

TEST_F(SavesPlay, WhatWasAutosavedIsThereAfterARestart)
{
    Driver& first = Start("new-player");
    first.Tap("Start Research!");
    // Nothing here asks for a save. Of the 21 seconds played, the title screen of the next run
    // shows 20, the moment of the last autosave.
    first.Wait(21);
    ASSERT_EQ(data().CurrentResearch, 1);

    Driver& second = Launch();
    EXPECT_THAT(second.Texts(), Shows("Active Playtime: 0:00:00:20"));
    second.Play();
    EXPECT_EQ(data().CurrentResearch, 1);
}

TEST_F(SavesPlay, ADamagedSaveLeadsToABackupThatPlaysWhateverElseLiesAmongTheBackups)
{
    Start("late-tubes").Wait(11);
    files().Write(PlayerDataPath, "damaged");
    // With the previous copy damaged as well, there is nothing left to fall back on by itself, and
    // the title has to send the player to the backups.
    files().Write(Previous(PlayerDataPath), "damaged too");
    // Stray files must neither push the real backup out of the list nor appear in it as entries
    // that cannot be read.
    for (int number = 0; number < 200; ++number)
        files().Write(BackUpPath + ("junk-" + std::to_string(number) + ".txt"), "junk");

    Driver& player = Launch();
    EXPECT_THAT(player.Texts(), Shows("Open Backups to go on from a recent copy."));
    player.Tap("Close");
    player.Tap("Backups");
    EXPECT_THAT(player.Texts(), Not(Shows("This backup cannot be read.")));
    player.Tap("Click to load this Backup!");
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
    // Gives the restored game time to be stored, since the next launch plays the main save, which
    // was damaged until now.
    player.Wait(11);

    Launch().Play();
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
}

TEST_F(SavesPlay, ADamagedDiamondSaveComesBackWholeFromItsPreviousCopy)
{
    Start("first-diamonds").Wait(11);
    const LargeNumber earned = premiumData().DiamondsEarned;
    // Without this, a run that earned nothing would pass the comparison at the end even if the
    // diamonds were lost.
    ASSERT_GT(earned, 0);
    std::string text = files().Read(PremiumDataPath, MaxSaveBytes);
    // Flips the lowest bit of one byte, so a digit 4 would become a 5. The length stays the same
    // and the text may still parse, which leaves the damage to be found from the contents.
    text[text.size() / 2] ^= 1;
    files().Write(PremiumDataPath, text);

    Driver& player = Launch();
    EXPECT_THAT(player.Texts(), Shows("Your diamond save could not be read, so its previous copy was loaded"));
    player.Tap("Close");
    player.Play();
    EXPECT_EQ(premiumData().DiamondsEarned, earned);
}

TEST_F(SavesPlay, AnAmountThatIsNotFiniteInASaveShowsOnNoPage)
{
    constexpr std::array Fields{
        "/player/Flasks/Energy",         "/player/Flasks/PrestigeEnergy", "/player/Flasks/TotalEnergy",
        "/player/Flasks/Items/0",        "/player/Flasks/ItemsTotal/0",   "/player/Flasks/GoldenItems",
        "/player/Flasks/Fire",           "/player/Flasks/Fuel",           "/player/Flasks/Normal/0/Energy",
        "/player/Flasks/MasteryTiers/0", "/player/Shared/Playtime",       "/premium/DiamondsEarned",
    };
    // The first two amounts are not finite as written. The third has an exponent one past the
    // limit, and the last passes it only once its mantissa of 1e300 is carried over into the
    // exponent.
    const nlohmann::json amounts[] = {
        {{"mantissa", "Infinity"}, {"exponent", 0}},
        {{"mantissa", "NaN"}, {"exponent", 0}},
        {{"mantissa", 9.9}, {"exponent", LargeNumber::MaxExponent + 1}},
        {{"mantissa", 1e300}, {"exponent", LargeNumber::MaxExponent}},
    };
    const auto stored = nlohmann::json::parse(ReadProjectFile("tests/saves/golden-flasks.json").value());
    for (const nlohmann::json& amount : amounts) {
        // Each amount goes into a fresh copy of the stored save, and into all the fields at once.
        nlohmann::json save = stored;
        for (const char* field : Fields)
            save[nlohmann::json::json_pointer(field)] = amount;
        Driver& player = Start(ParseTestSave(save.dump()));

        Navigation& navigation = game().navigation;
        for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>()) {
            bool offered = NavigationTree[entry].panel != Panel::None;
            // Climbs from the entry itself through its parents and stops at the first one that is
            // hidden or disabled, because a player could not reach the page below it.
            for (std::optional<NavEntry> above = entry; offered && above; above = NavigationTree[*above].parent)
                offered = !navigation.IsHidden(*above) && navigation.IsEnabled(*above);
            if (!offered)
                continue;
            navigation.Press(entry);
            player.Wait(0.1);
            // A letter on either side rules a match out, so "Info" and "banana" pass while "Inf/s"
            // or a bare "nan" fails.
            EXPECT_THAT(player.Texts(),
                        Not(Contains(ContainsRegex("(^|[^A-Za-z])([Ii]nf(inity)?|[Nn]a[Nn])([^A-Za-z]|$)"))))
                << NavigationTree[entry].label << " with " << amount.dump();
        }
    }
}

TEST_F(SavesPlay, ALoadThatFailedIsNotOfferedUntilItSucceeds)
{
    // Opened straight on the test's folder, because files() needs a driver and no run has begun
    // yet.
    PosixFileSystem disk(folder.path().toStdString());
    // A plain file of that name keeps the folder from being used, so the load fails until it is
    // removed.
    disk.Write("Saves", "a file in the folder's place");
    Driver& player = Launch();
    EXPECT_THROW(player.Play(), DriverError);

    disk.Remove("Saves");
    player.Tap("Try Again");
    player.Play();
}

TEST_F(SavesPlay, ASaveTravelsThroughTheClipboard)
{
    Start("late-tubes");
    Driver& player = Launch();
    player.Tap("Export Save");
    player.TapNamed("ExportButton");
    player.Tap("Copy");
    const std::string text = player.device.device.ClipboardText();
    EXPECT_EQ(text, files().Read(PlayerDataPath, MaxSaveBytes));
    // Puts a fresh player's save on disk, so the Tubes layer found at the end can only come from
    // the imported text.
    files().Write(PlayerDataPath, Envelope({}));

    Driver& other = Launch();
    other.Tap("Import Save");
    // Three times the largest size a save may have: it must be refused with a message.
    other.device.device.SetClipboardText(std::string(3 * MaxSaveBytes, 'A'));
    other.Tap("Paste");
    other.TapNamed("ImportButton");
    EXPECT_THAT(other.Texts(), Shows("[INVALID] Data Import: Not a proper save!"));
    other.Tap("Close");
    EXPECT_THAT(other.Texts(), Not(Shows("[INVALID]")));

    // Emptying the box brings its placeholder back, which is then tapped to type into the box.
    other.Tap("Clear");
    other.Tap("Put an exported save text here.");
    other.Type(text);
    other.TapNamed("ImportButton");
    // A good import enters the game by itself, without a press on Play.
    ASSERT_TRUE(other.app.IsActive(Scene::SampleScene));
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
}

TEST_F(SavesPlay, TheTitlesCopyTakesEvenAnEmptyBoxAndTheMarksOutlastClearAndExport)
{
    Driver& title = Launch();
    title.Tap("Export Save");
    title.device.device.SetClipboardText("an older text");
    // Nothing has been exported yet, so this copies the empty box over the older text.
    title.Tap("Copy");
    EXPECT_EQ(title.device.device.ClipboardText(), "");
    title.TapNamed("ExportButton");
    title.Tap("Clear");
    EXPECT_THAT(title.Texts(), Shows("Copied!"));

    // In the game an empty box copies nothing.
    Driver& player = Start("new-player");
    player.Go("Settings/Save Related");
    player.device.device.SetClipboardText("an older text");
    player.TapNamed("CopyCodeButton");
    EXPECT_EQ(player.device.device.ClipboardText(), "an older text");
    EXPECT_THAT(player.Texts(), Not(Shows("Copied!")));
    // The import box is cleared after the paste, and the export box is cleared and filled again
    // after the copy. Both marks must still be there afterwards.
    for (const char* button : {"PasteCodeButton", "ClearImportButton", "ExportButton", "CopyCodeButton",
                               "ClearExportButton", "ExportButton"})
        player.TapNamed(button);
    EXPECT_THAT(player.Texts(), Shows("Pasted!"));
    EXPECT_THAT(player.Texts(), Shows("Copied!"));
}

TEST_F(SavesPlay, ClosingTheWindowSavesBeforeItAsks)
{
    Driver& player = Start("new-player");
    player.Tap("Start Research!");
    player.window.close();
    EXPECT_FALSE(player.app.HasQuit());

    // The question was left unanswered and no time was played, so the research can only have been
    // stored when the window was closed.
    Launch().Play();
    EXPECT_TRUE(data().Researching);
}

} // namespace
} // namespace zendrik
