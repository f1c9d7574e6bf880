/*
 * Runs the save manager against a faked file system, clock and log, and judges it by the files it
 * leaves, the live records and the banners shown. Envelope turns a record into the text of a save,
 * which can then be compared with a file or with the live game, or handed to Import. Tests make
 * storage fail through `fails`, which picks operations, or `locked`, which names files, and clear
 * them to let it work again. TakeBanners empties what it reads, so a later check sees just what
 * came since.
 */
#include "persistence/SaveManager.h"

#include "persistence/SaveSystem.h"
#include "support/GameTest.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

using namespace SavePaths;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SaveManagerTest : public GameTest {
protected:
    std::string Envelope(const auto& record) const { return app.saveSystem->Envelope().Save(record); }
    std::string Live() const { return Envelope(game.controller.playerData); }
    std::size_t BackupCount() { return fakes.files.List(BackUpPath).size(); }
    void FillTheDisk()
    {
        fakes.files.fails = [](auto operation, auto) { return operation == "Write"; };
    }
    std::vector<std::string> TakeBanners()
    {
        const std::vector<std::string> texts = BannerTexts();
        game.notifications.CloseAllNotifications();
        return texts;
    }

    SaveManager& saves = game.saveManager;
};

TEST_F(SaveManagerTest, TheFirstSaveAndEveryTenthAddABackupAndAFailedOneIsTriedAgain)
{
    for (int i = 0; i < 10; ++i) {
        saves.Save();
        EXPECT_EQ(BackupCount(), 1);
    }
    // Ten saves have made one backup, number 0, so the eleventh save is due to add number 1.
    // Locking the temporary file of that one makes it fail.
    fakes.files.locked = {Temporary(BackUpDataPath(1))};
    saves.Save();
    EXPECT_EQ(BackupCount(), 1);
    fakes.files.locked = {};
    // The retry comes with one of these two saves, not with both: the count ends at 2, not at 3.
    saves.Save();
    saves.Save();
    EXPECT_EQ(BackupCount(), 2);
}

TEST_F(SaveManagerTest, TheCardGamesSaveStampsOnlyTheSharedRecord)
{
    const DateTime start = fakes.clock.Now();
    saves.Save();
    fakes.clock.Advance(60);
    saves.SaveSolitaire();
    // Read back from the file. Flasks keeps the time of the full save there, while Shared has
    // moved on by the 60 seconds that passed before the card game's save.
    const auto stored = app.saveSystem->LoadPlayer<PlayerData>(PlayerDataPath);
    EXPECT_EQ(stored.Flasks.Offline, start);
    EXPECT_EQ(stored.Shared.Offline, start + 60);
    EXPECT_TRUE(stored.Flasks.UsesNewOffline && stored.Shared.UsesNewOffline && stored.Shared.OfflineProgressCheck);
}

TEST_F(SaveManagerTest, AManualSaveTellsTheTruth)
{
    saves.ManualLocalSave(true);
    EXPECT_THAT(TakeBanners(), ElementsAre("All player data has been saved locally!"));
    // One file out of reach is enough: the success banner must give way to the failure, which is
    // looked for after a frame has run.
    fakes.files.locked = {Temporary(PremiumDataPath)};
    saves.ManualLocalSave(true);
    Frame();
    EXPECT_THAT(TakeBanners(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(SaveManagerTest, AFailingAutosaveIsToldOnceEvenWithBannersOff)
{
    globalData().Notifications = false;
    for (int spell = 0; spell < 2; ++spell) {
        FillTheDisk();
        Wait(35, 0.25);
        // One banner for the whole wait of 35, however many saves failed. The second pass expects
        // one again, so the working storage in between must rearm the warning without a banner of
        // its own.
        EXPECT_THAT(TakeBanners(), ElementsAre(HasSubstr("could not be saved")));
        fakes.files.fails = nullptr;
        Wait(11, 0.25);
    }
}

TEST_F(SaveManagerTest, AGameWhoseLoadFailedNeverWrites)
{
    fakes.files.Put(PlayerDataPath, "out of reach");
    // Every operation fails during the load, reading included. Storage then works again, and still
    // neither the wait nor the import of a valid save may replace the file.
    fakes.files.fails = [](auto, auto) { return true; };
    saves.Load();
    fakes.files.fails = nullptr;
    Wait(11, 0.25);
    saves.Import(Live());
    EXPECT_EQ(fakes.files.Text(PlayerDataPath), "out of reach");
    EXPECT_EQ(BackupCount(), 0);
    EXPECT_THAT(TakeBanners(), Contains(HasSubstr("could not be saved")));
}

TEST_F(SaveManagerTest, ExportThenImportIsTheIdentity)
{
    Load("late-tubes");
    globalData().Notifications = true;
    Wait(3);
    const std::string text = saves.ExportPlayer();
    EXPECT_EQ(fakes.files.Text(PlayerDataPath), text);

    // Another game is loaded first, so that the equality below can come from the import alone.
    Load("new-player");
    saves.Import(text);
    EXPECT_EQ(ToJson(game.controller.playerData), ToJson(app.saveSystem->Envelope().Load<PlayerData>(text)));
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Tubes);
    EXPECT_EQ(fakes.files.Text(PlayerDataPath), text + "\n");
    EXPECT_THAT(TakeBanners(), Contains("Player Data Import: Sucess!"));
}

TEST_F(SaveManagerTest, AFullDiskStopsAnImportButNotAnExport)
{
    FillTheDisk();
    // Makes the live game differ from the blank one imported below, so an import that took effect
    // in spite of the failed write would show.
    data().GoldenItems = 7;
    const std::string text = saves.ExportPlayer();
    EXPECT_EQ(text, Live());
    saves.Import(Envelope(PlayerData{}));
    EXPECT_EQ(Live(), text);
    EXPECT_THAT(TakeBanners(), Not(Contains(HasSubstr("Sucess"))));
}

TEST_F(SaveManagerTest, ATaggedImportReplacesOnePart)
{
    PlayerData source;
    source.Tubes.GoldenItems = 7;
    source.Shared.notation = 3;
    // The tag decides where the record goes: taken from Tubes, it lands in Flasks and is marked as
    // Flasks there.
    saves.Import("FLASKS>" + Envelope(source.Tubes));
    EXPECT_EQ(data().GoldenItems, 7);
    EXPECT_EQ(data().ItemPromotion, ContentLayer::Flasks);
    saves.Import("TUBES>" + Envelope(source.Tubes));
    saves.Import("SHARED>" + Envelope(source.Shared));
    EXPECT_EQ(game.controller.playerData.Tubes.GoldenItems, 7);
    EXPECT_EQ(globalData().notation, 3);
    EXPECT_THAT(TakeBanners(), ElementsAre("[FLASKS] Data Import: Sucess!", "[TUBES] Data Import: Sucess!",
                                           "[SHARED] Data Import: Sucess!"));
}

TEST_F(SaveManagerTest, AnImportMendsTheAmountsTimesAndCountsThatTheGameNeverMakes)
{
    PlayerData source;
    source.Flasks.Runtime = LargeNumber::NaN();
    source.Flasks.TubeArmy[ItemTier::Red] = -3;
    source.Flasks.PrestigeEnergy = LargeNumber::Infinity();
    source.Shared.Playtime = LargeNumber::Infinity();
    saves.Import(Envelope(source));
    EXPECT_EQ(data().Runtime, 0);
    EXPECT_EQ(data().TubeArmy[ItemTier::Red], 0);
    EXPECT_EQ(data().PrestigeEnergy, 50);
    EXPECT_EQ(globalData().Playtime, 0);

    // The first import has already left 0 and 50 here. Other values go in so that the tagged
    // imports have to mend the same fields themselves.
    data().Runtime = globalData().Playtime = data().PrestigeEnergy = 5;
    saves.Import("FLASKS>" + Envelope(source.Flasks));
    saves.Import("SHARED>" + Envelope(source.Shared));
    EXPECT_EQ(data().Runtime, 0);
    EXPECT_EQ(data().PrestigeEnergy, 50);
    EXPECT_EQ(globalData().Playtime, 0);
}

TEST_F(SaveManagerTest, ATextThatIsNoSaveChangesNothing)
{
    data().GoldenItems = 7;
    const std::string before = saves.ExportPlayer();
    const std::string premium = Envelope(PremiumData{});
    // Sound records of the wrong kind or under the wrong tag stand beside broken texts: `before`,
    // a whole save, is refused under SHARED, and so is its first half without a tag.
    const std::vector<std::string> texts{" ",
                                         ">",
                                         premium,
                                         "PREMIUM>" + premium,
                                         "FLASKS>" + premium,
                                         "SHARED>" + before,
                                         "TUBES>",
                                         "FLASKS>>" + Envelope(Data{}),
                                         Envelope(Data{}),
                                         before.substr(0, before.size() / 2),
                                         std::string(2 * MaxSaveBytes, 'A')};
    for (const std::string& text : texts) {
        saves.Import(text);
        EXPECT_THAT(TakeBanners(), ElementsAre("[INVALID] Data Import: Not a proper save!")) << text.substr(0, 20);
    }
    saves.Import("");
    EXPECT_THAT(TakeBanners(), ElementsAre("Empty Import Box: Please enter a save!"));
    EXPECT_EQ(Live(), before);
    EXPECT_EQ(fakes.files.Text(PlayerDataPath), before);
}

TEST_F(SaveManagerTest, AResetLeavesOnlyTheNewSavesTheBackupsAndTheCopiesSetAside)
{
    premiumData().DiamondsEarned = 7;
    fakes.files.Put(OutdatedTubesPath, "old");
    fakes.files.Put(BackUpDataPath(0), "backup");
    const std::string setAside = "Saves/PlayerLocalData.unreadable-1.txt";
    fakes.files.Put(setAside, "old game");
    fakes.files.Put(Previous(setAside), "older game");
    // The reset must not hang on removing the premium file: with that removal failing, the
    // diamonds are still in the file afterwards and the log holds no error.
    fakes.files.fails = [](auto operation, auto path) { return operation == "Remove" && path == PremiumDataPath; };
    saves.ResetSaveFiles();
    EXPECT_EQ(fakes.files.List(SaveDirectory).size(), 4);
    EXPECT_EQ(fakes.files.Text(setAside), "old game");
    EXPECT_EQ(fakes.files.Text(Previous(setAside)), "older game");
    EXPECT_EQ(app.saveSystem->LoadPlayer<PremiumData>(PremiumDataPath).DiamondsEarned, 7);
    EXPECT_EQ(fakes.files.Text(BackUpDataPath(0)), "backup");
    EXPECT_THAT(fakes.log.errors, testing::IsEmpty());
}

} // namespace
} // namespace zendrik
