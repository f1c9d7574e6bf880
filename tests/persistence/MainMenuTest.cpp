/*
 * Opens the main menu over in-memory files and a clock moved by hand, then checks the pop-ups, the
 * backup list and the files left behind. Opening the menu is what loads, repairs, merges and
 * cleans up saves, so tests put files in place first and often open twice to see whether a repair
 * reached the disk. The hook files.fails makes chosen operations fail by name or path. Starting a
 * game ends the scene, and the game can be looked at after one more frame.
 */
#include "persistence/MainMenu.h"

#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "support/GameTest.h"

namespace zendrik {
namespace {

using namespace SavePaths;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class MainMenuTest : public testing::Test {
protected:
    // The scene changes in the frame, so the menu is fetched after it. Calling this again starts a
    // new menu over the same files, like a restart of the program.
    MainMenu& Open()
    {
        app.LoadScene(Scene::LoadingScreen);
        app.Frame(0);
        return *app.menu;
    }
    std::string Envelope(const auto& record) const { return app.saveSystem->Envelope().Save(record); }
    std::string SaveWith(LargeNumber golden) const
    {
        PlayerData player;
        player.Flasks.GoldenItems = golden;
        return Envelope(player);
    }
    std::string OldLayerWith(LargeNumber golden) const
    {
        Data layer;
        layer.GoldenItems = golden;
        return Envelope(layer);
    }
    /// One character of the text changed, as a failing disk would.
    static std::string Damaged(std::string text)
    {
        // An A becomes a B and anything else an A, so the text differs whatever stood there, while
        // its length stays the same.
        text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
        return text;
    }
    // Reads the file again, so it shows what is on disk and not what a menu holds in memory.
    PlayerData Stored() const { return app.saveSystem->LoadPlayer<PlayerData>(PlayerDataPath); }
    static auto Says(const char* text) { return Field(&TitlePopUp::text, HasSubstr(text)); }
    // Looks for the text under any path, so a test need not know the name a file was kept under.
    static auto HoldsFile(const std::string& text)
    {
        return Contains(Pair(testing::_, Field(&FakeFiles::File::text, text)));
    }

    FakePlatform fakes;
    // A reference into the fakes, as is the application's platform, so the fakes are declared
    // before both.
    FakeFiles& files = fakes.files;
    Application app{fakes.platform};
};

TEST_F(MainMenuTest, AFirstStartIsQuietAndWritesANewGame)
{
    const MainMenu& menu = Open();
    EXPECT_THAT(menu.PopUps(), IsEmpty());
    EXPECT_FALSE(menu.IsLocalRecommended());
    // A missing save with no previous copy is logged but not shown to the player, who has lost
    // nothing on a first start.
    EXPECT_EQ(std::ranges::count(fakes.log.lines, "EPIC LOAD FAIL. FILE AINT EXISTIN YET"), 2);
    EXPECT_EQ(files.Text(PlayerDataPath), Envelope(PlayerData{}));
}

TEST_F(MainMenuTest, TheCleanUpDeletesOnlyStrayTextFiles)
{
    const auto kept = {"Saves/EmergencyPremiumData.txt", "Saves/CylinderLocalData.txt", "Saves/PlayfabData.txt.bak",
                       "Saves/picture.png"};
    for (const char* path : kept)
        files.Put(path, "text");
    // The name holds .txt without ending in it and is deleted all the same, while the .txt.bak
    // above is a previous copy and stays.
    files.Put("Saves/notes.txt.old", "text");
    Open();
    EXPECT_FALSE(files.Has("Saves/notes.txt.old"));
    for (const char* path : kept)
        EXPECT_TRUE(files.Has(path)) << path;
}

TEST_F(MainMenuTest, ADamagedSaveGoesOnFromItsPreviousCopy)
{
    PremiumData diamonds;
    diamonds.DiamondsEarned = 40;
    // Both saves get a damaged file beside a whole previous copy, to show that the repair works
    // for each on its own.
    for (const auto& [path, whole] : {std::pair{PlayerDataPath, SaveWith(7)}, {PremiumDataPath, Envelope(diamonds)}}) {
        files.Put(path, Damaged(whole));
        files.Put(Previous(path), whole);
    }
    MainMenu& menu = Open();
    EXPECT_EQ(menu.LocalPlayerData.Flasks.GoldenItems, 7);
    EXPECT_EQ(menu.LocalPremiumData.DiamondsEarned, 40);
    EXPECT_THAT(menu.PopUps(),
                ElementsAre(Field(&TitlePopUp::text, "Your diamond save could not be read, so its previous copy was "
                                                     "loaded in its place.\nThe unreadable file was kept as "
                                                     "/data/Saves/PremiumLocalData.unreadable-1.txt"),
                            Says("Your save could not be read, so its previous copy was loaded in its place.")));

    // Only what does not read is set aside, and it outlasts the writes that follow.
    EXPECT_FALSE(files.Has("Saves/PlayerLocalData.unreadable-1.txt.bak"));
    EXPECT_FALSE(files.Has("Saves/PremiumLocalData.unreadable-1.txt.bak"));
    MainMenu& again = Open();
    // The second start is quiet because the first one wrote the recovered saves back.
    EXPECT_THAT(again.PopUps(), IsEmpty());
    again.PlayLocal();
    app.Frame(0);
    EXPECT_EQ(app.game->controller.data->GoldenItems, 7);
    EXPECT_EQ(app.game->controller.premiumData.DiamondsEarned, 40);
    app.game->saveManager.Save();
    // Saving hands the write to the save system, so the files are read after the wait.
    app.saveSystem->WaitForWrites();
    EXPECT_EQ(files.Text("Saves/PlayerLocalData.unreadable-1.txt"), Damaged(SaveWith(7)));
    EXPECT_EQ(app.saveSystem->LoadPlayer<PremiumData>(PremiumDataPath).DiamondsEarned, 40);
}

TEST_F(MainMenuTest, ASaveThatIsMissingComesBackFromItsPreviousCopy)
{
    files.Put(Previous(PlayerDataPath), SaveWith(7));
    EXPECT_THAT(Open().PopUps(), ElementsAre(Field(&TitlePopUp::text, "Your save was missing, so its previous copy "
                                                                      "was loaded in its place.")));
    EXPECT_EQ(Stored().Flasks.GoldenItems, 7);
    // No pop-up the second time: the copy was written back as the save, so it is no longer
    // missing.
    EXPECT_THAT(Open().PopUps(), IsEmpty());
}

TEST_F(MainMenuTest, ASaveThatNoCopyReadsStartsAnewAndOutlastsEveryLaterWrite)
{
    files.Put(PlayerDataPath, "damaged");
    files.Put(Previous(PlayerDataPath), "damaged companion");
    files.Put(PremiumDataPath, "damaged diamonds");
    // A backup that does not read offers no way back, so the pop-up below says that there is none.
    files.Put(BackUpDataPath(0), "damaged backup");
    EXPECT_THAT(Open().PopUps(),
                ElementsAre(Field(&TitlePopUp::text, "Your diamond save could not be read, and it has no previous "
                                                     "copy, so your diamonds and diamond upgrades start anew. The "
                                                     "diamond save has no backups.\nThe unreadable file was kept as "
                                                     "/data/Saves/PremiumLocalData.unreadable-1.txt"),
                            Field(&TitlePopUp::text, "Your save could not be read, nor could its previous copy, so a "
                                                     "new game was started. There is no backup to go back to.\nThe "
                                                     "unreadable files were kept as "
                                                     "/data/Saves/PlayerLocalData.unreadable-1.txt and "
                                                     "/data/Saves/PlayerLocalData.unreadable-1.txt.bak")));
    EXPECT_EQ(Stored().Flasks.GoldenItems, 0);

    // A second loss after the first. Its file needs a name of its own, or it would replace the
    // damaged one already kept.
    files.Put(PlayerDataPath, "damaged again");
    // Now one backup is sound, so the pop-up points to Backups instead of saying there is nothing
    // to go back to.
    files.Put(BackUpDataPath(1), SaveWith(5));
    EXPECT_THAT(Open().PopUps(), ElementsAre(Says("Open Backups to go on from a recent copy.")));
    EXPECT_THAT(Open().PopUps(), IsEmpty());
    for (const char* text : {"damaged", "damaged companion", "damaged again", "damaged diamonds"})
        EXPECT_THAT(files.files, HoldsFile(text));
}

TEST_F(MainMenuTest, ASaveThatCannotBeSetAsideIsNeitherPlayedNorWrittenOver)
{
    files.Put(PlayerDataPath, "damaged");
    // Fails whatever touches a set-aside name, while the save itself could still be written over.
    files.fails = [](auto, const std::string& path) { return path.find("unreadable") != std::string::npos; };
    MainMenu& menu = Open();
    menu.PlayLocal();
    // An import would replace the unreadable save as surely as a new game would, so it has to be
    // refused too.
    menu.ImportPlayerData(SaveWith(7));
    EXPECT_FALSE(app.SceneIsEnding());
    EXPECT_EQ(files.Text(PlayerDataPath), "damaged");

    files.fails = nullptr;
    // Once the disk works again, another start of the same menu sets the file aside and allows
    // playing.
    menu.Start();
    EXPECT_TRUE(menu.CanPlay());
}

TEST_F(MainMenuTest, AnUnusableCipherSettingLeavesTheSaveAlone)
{
    files.Put(PlayerDataPath, SaveWith(7));
    fakes.config.values["save/iv"] = "short";
    // The setting changed after the fixture's application was built, so a second one is built on
    // the same fakes to read it.
    Application misconfigured(fakes.platform);
    misconfigured.Frame(0);
    EXPECT_FALSE(misconfigured.menu->CanPlay());
    EXPECT_EQ(files.Text(PlayerDataPath), SaveWith(7));
}

TEST_F(MainMenuTest, OldSplitFilesGoOnlyOnceTheMergedSaveIsOnDisk)
{
    files.Put(PlayerDataPath, SaveWith(7));
    files.Put(OutdatedFlasksPath, "damaged");
    files.Put(OutdatedTubesPath, OldLayerWith(9));
    // Writing fails but deleting still works, so an old file removed before the merged save is
    // written would be noticed.
    files.fails = [](auto operation, auto) { return operation == "Write"; };
    EXPECT_FALSE(Open().CanPlay());
    EXPECT_TRUE(files.Has(OutdatedTubesPath));

    files.fails = nullptr;
    Open();
    // The damaged Flasks file is not merged, so the 7 of the current save remains, and the damaged
    // file stays on disk.
    EXPECT_EQ(Stored().Flasks.GoldenItems, 7);
    EXPECT_EQ(Stored().Tubes.GoldenItems, 9);
    // The old file was made from a plain layer record, and after the merge the layer still has to
    // name itself as Tubes.
    EXPECT_EQ(Stored().Tubes.ItemPromotion, ContentLayer::Tubes);
    EXPECT_FALSE(files.Has(OutdatedTubesPath));
    EXPECT_EQ(files.Text(OutdatedFlasksPath), "damaged");
}

TEST_F(MainMenuTest, BackupsAreListedInOrderAndOnlySoundOnesPlay)
{
    files.Put(BackUpDataPath(8), "damaged");
    fakes.clock.Advance(60);
    // Written before 9, and as text its number would sort ahead of both 8 and 9, so the order
    // checked below can come only from comparing numbers.
    files.Put(BackUpDataPath(10), SaveWith(10));
    files.Put(BackUpDataPath(9), SaveWith(9));
    fakes.clock.Advance(5);
    MainMenu& menu = Open();
    // Starting again has to rebuild the list and not add to it: three rows, not six.
    menu.Start();
    ASSERT_EQ(menu.BackupSaves.size(), 3);
    // The oldest file was written before both steps of the clock: 60 + 5 = 65.
    EXPECT_EQ(menu.BackupSaves.front().age, 65);

    // Row 0 is the damaged backup 8, which is listed but does not start a game. Row 1 is backup 9.
    menu.PlayBackup(0);
    EXPECT_FALSE(app.SceneIsEnding());
    menu.PlayBackup(1);
    app.Frame(0);
    EXPECT_EQ(app.game->controller.data->GoldenItems, 9);
}

TEST_F(MainMenuTest, BackupsAreListedByWhenEachWasWrittenWhoeverReadThem)
{
    for (int number = 0; number < 3; ++number) {
        files.Put(BackUpDataPath(number), SaveWith(number + 1));
        fakes.clock.Advance(60);
    }
    // A backup tool, or a search, has just read the oldest.
    files.files.at(BackUpDataPath(0)).accessed = fakes.clock.Now();
    MainMenu& menu = Open();

    std::vector<LargeNumber> listed;
    for (const BackupSave& backup : menu.BackupSaves)
        listed.push_back(backup.record.Flasks.GoldenItems);
    EXPECT_THAT(listed, ElementsAre(1, 2, 3));
    // The last of the three was written one step of 60 before the menu opened.
    EXPECT_EQ(menu.BackupSaves.back().age, 60);
}

TEST_F(MainMenuTest, TheGamesOwnBackupsAreListedInTheOrderItWroteThemWhateverTheTimesOfTheirFiles)
{
    // Seconds after the first write at which each file seems written: the clock was set back before the newest, or a
    // copy of the folder gave each file the moment it was copied, in the order the folder lists them. A file of
    // another program keeps the place that its time gives it.
    for (const std::vector<double>& times : {std::vector<double>{60, 120, 30}, {0.002, 0, 0.001}}) {
        SCOPED_TRACE(times.front());
        // The round before left its own saves and backups behind.
        files.files.clear();
        const DateTime first = fakes.clock.Now();
        for (int number = 0; number < 3; ++number) {
            files.Put(BackUpDataPath(number), SaveWith(number + 1));
            files.files.at(BackUpDataPath(number)).written = first + times[static_cast<std::size_t>(number)];
        }
        files.Put(BackUpPath + std::string("copied.txt"), SaveWith(9));
        files.files.at(BackUpPath + std::string("copied.txt")).written = first + 90;
        MainMenu& menu = Open();

        std::vector<LargeNumber> listed;
        for (const BackupSave& backup : menu.BackupSaves)
            listed.push_back(backup.record.Flasks.GoldenItems);
        // In the first round the times alone give 3, 1, 9, 2. The copied file keeps its third
        // place, and the game's own backups fill the other places by number, which gives 1, 2, 9,
        // 3. In the second round the copied file is the latest, so it comes last.
        EXPECT_THAT(listed, times.front() > 1 ? ElementsAre(1, 2, 9, 3) : ElementsAre(1, 2, 3, 9));
    }
}

TEST_F(MainMenuTest, OtherFilesAmongTheBackupsNeverPushOneOut)
{
    for (int number = 0; number < 4; ++number)
        files.Put(BackUpDataPath(number), SaveWith(number + 1));
    // A whole save under a temporary name is listed too, as the fifth row.
    files.Put(BackUpDataPath(4) + ".tmp", SaveWith(5));
    fakes.clock.Advance(60);
    // The junk is newer than the game's backups and far outnumbers them, so a list cut to the
    // newest files before reading them would lose the real ones.
    for (int number = 0; number < 200; ++number)
        files.Put(BackUpPath + ("junk-" + std::to_string(number) + ".txt"), "junk");
    fakes.clock.Advance(1);
    files.Put(BackUpPath + std::string("copied.txt"), SaveWith(6));
    MainMenu& menu = Open();

    std::vector<LargeNumber> listed; // -1 for a row that cannot be read
    for (const BackupSave& backup : menu.BackupSaves)
        listed.push_back(backup.readable ? backup.record.Flasks.GoldenItems : -1);
    EXPECT_THAT(listed, ElementsAre(1, 2, 3, 4, 5, 6));
    // Row 3 has to start the fourth backup, so the rows still match their records with the junk
    // left out.
    menu.PlayBackup(3);
    app.Frame(0);
    EXPECT_EQ(app.game->controller.data->GoldenItems, 4);
}

TEST_F(MainMenuTest, AnImportStartsTheGameOnlyFromAPlayerSave)
{
    files.Put(PlayerDataPath, SaveWith(7));
    MainMenu& menu = Open();
    // A sound envelope of another record, an empty text and plain nonsense are refused alike.
    for (const std::string& text : {Envelope(PremiumData{}), {""}, {"nonsense"}}) {
        menu.ImportPlayerData(text);
        ASSERT_THAT(menu.PopUps(), ElementsAre(Says("[INVALID] Data Import: Not a proper save!")));
        // Closed so that the next round finds exactly one pop-up again.
        menu.ClosePopUp(menu.PopUps().front().id);
    }
    EXPECT_FALSE(app.SceneIsEnding());
    EXPECT_EQ(menu.ExportPlayerData(), SaveWith(7));

    menu.ImportPlayerData(SaveWith(8));
    app.Frame(0);
    // The imported text is stored as it came, with a line break after it, which reading skips as
    // white space.
    EXPECT_EQ(files.Text(PlayerDataPath), SaveWith(8) + "\n");
    EXPECT_EQ(app.game->controller.data->GoldenItems, 8);
}

TEST_F(MainMenuTest, TheProblemReportCopiesBothLogsOrNothing)
{
    files.Put("Player.log", "now");
    MainMenu& menu = Open();
    menu.ReportBugStep1();
    // There is no previous log yet, so its part stays empty and the report is copied anyway.
    const std::string report = "<----->PLAYER.LOG (Debug log for current game session)<----->\n\nnow\n"
                               "<----->PLAYER-PREV.LOG (Debug log for previous game session)<----->\n\n";
    EXPECT_EQ(fakes.device.clipboard, report);
    EXPECT_EQ(files.Text("Player.log2"), "now");

    files.Put("Player-prev.log", "before");
    files.fails = [](auto, auto path) { return path == "Player-prev.log2"; };
    menu.ReportBugStep1();
    // The second log could not be copied, so the clipboard keeps the earlier report instead of
    // half a new one.
    EXPECT_EQ(fakes.device.clipboard, report);
    EXPECT_THAT(menu.PopUps(), ElementsAre(Says("Error: here is the message: ")));
}

} // namespace
} // namespace zendrik
