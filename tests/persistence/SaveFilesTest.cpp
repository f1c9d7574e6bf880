/*
 * Tests how saves and backups reach the disk and what remains when that goes wrong. The first
 * tests use fake files that can fail a chosen operation or lose power; the later ones use a real
 * folder, for thread limits, file size limits, locks and pipes. Writes are handed over and finish
 * later, so the helpers wait for them, and the wait returns an error text or nothing on success.
 */
#include "core/LoginData.h"
#include "persistence/SafeWrite.h"
#include "persistence/SaveSystem.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zendrik {
namespace {

using namespace SavePaths;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs `write` on the files that `prepare` makes, failing its first operation, then its second, and so on. Each is
/// tried as a single failure and as a power cut, which nothing outlives. `check` learns whether the write succeeded.
void FailEachOperation(auto prepare, auto write, auto check)
{
    for (const bool powerCut : {false, true}) {
        bool succeeded = false;
        // Ends with the first round that outlasts its failure. A write of three operations runs
        // four times: rounds 0, 1 and 2 each break one, and round 3 never reaches its failure, so
        // count is 3, not above failing, and the write must report success.
        for (int failing = 0; !succeeded; ++failing) {
            SCOPED_TRACE(testing::Message() << "operation " << failing << ", power cut " << powerCut);
            FakePlatform fakes;
            prepare(fakes.files);
            int count = 0;
            // A power cut fails the chosen operation and all after it, a single failure just the
            // one, which leaves the write free to clean up.
            fakes.files.fails = [&](auto, auto) { return powerCut ? count++ >= failing : count++ == failing; };
            succeeded = write(fakes);
            ASSERT_EQ(succeeded, count <= failing) << "a failure must be reported, and only a failure";
            // The check writes again, which has to work.
            fakes.files.fails = nullptr;
            if (powerCut)
                fakes.files.CutPower();
            check(fakes, succeeded);
        }
    }
}

// Builds a save system of its own for each write, as a restarted program would, so nothing but the
// files carries over. Returns true when the wait brings no error.
bool WriteSave(FakePlatform& fakes, const std::string& text)
{
    SaveSystem saves(fakes.files, fakes.log, fakes.config);
    saves.SaveText(text, PlayerDataPath);
    return !saves.WaitForWrite(PlayerDataPath);
}

bool WriteBackup(FakePlatform& fakes, const std::string& text)
{
    SaveSystem saves(fakes.files, fakes.log, fakes.config);
    saves.SaveBackup(text);
    // The wait names the folder, because the rotation chooses the file.
    return !saves.WaitForWrite(BackUpPath);
}

std::vector<std::string> Backups(const FakeFiles& files)
{
    std::vector<std::string> texts;
    // Looks one number past the last regular backup, so a surplus file is counted too.
    for (int number = 0; number <= MaxBackups; ++number) {
        if (files.Has(BackUpDataPath(number)))
            texts.push_back(files.Text(BackUpDataPath(number)));
    }
    return texts;
}

TEST(SaveFiles, AWriteThatFailsOrIsCutOffLeavesTheWholeOldOrTheWholeNewSave)
{
    FailEachOperation([](FakeFiles& files) { files.Put(PlayerDataPath, "the old save"); },
                      [](FakePlatform& fakes) { return WriteSave(fakes, "the new save"); },
                      [](FakePlatform& fakes, bool succeeded) {
                          const std::string left = fakes.files.Text(PlayerDataPath);
                          EXPECT_THAT(left, AnyOf("the old save", "the new save"));
                          EXPECT_TRUE(!succeeded || left == "the new save");

                          ASSERT_TRUE(WriteSave(fakes, "the next save"));
                          EXPECT_EQ(fakes.files.Text(PlayerDataPath), "the next save");
                          // Whichever save survived becomes the previous copy of the next write,
                          // and a temporary file left by the failure is gone.
                          EXPECT_EQ(fakes.files.Text(Previous(PlayerDataPath)), left);
                          EXPECT_FALSE(fakes.files.Has(Temporary(PlayerDataPath)));
                      });
}

TEST(SaveFiles, ARotationThatFailsOrIsCutOffLosesNoBackupButTheOldest)
{
    std::vector<std::string> expected;
    for (int number = 1; number < MaxBackups; ++number)
        expected.push_back(std::to_string(number));

    FailEachOperation(
        [](FakeFiles& files) {
            for (int number = 0; number < MaxBackups; ++number)
                files.Put(BackUpDataPath(number), std::to_string(number));
        },
        [](FakePlatform& fakes) { return WriteBackup(fakes, "new"); },
        [&](FakePlatform& fakes, bool) {
            std::vector<std::string> left = Backups(fakes.files);
            // The oldest may be gone and the new one may be missing, depending on where the
            // failure struck. The others must all be there in order.
            std::erase_if(left, [](const std::string& text) { return text == "0" || text == "new"; });
            EXPECT_EQ(left, expected);

            ASSERT_TRUE(WriteBackup(fakes, "next"));
            EXPECT_EQ(Backups(fakes.files).size(), MaxBackups);
            EXPECT_EQ(fakes.files.Text(BackUpDataPath(MaxBackups - 1)), "next");
        });
}

TEST(SaveFiles, BackupsCloseTheirGapsAndKeepTheirAges)
{
    FakePlatform fakes;
    const DateTime start = fakes.clock.Now();
    for (const int number : {1, 2, 30})
        fakes.files.Put(BackUpDataPath(number), std::to_string(number));
    fakes.files.Put(Temporary(BackUpDataPath(7)), "no backup");
    fakes.clock.Advance(100);

    ASSERT_TRUE(WriteBackup(fakes, "new"));
    // The numbers 1, 2 and 30 move down to 0, 1 and 2, and the new backup gets 3. The temporary
    // file is not counted.
    EXPECT_THAT(Backups(fakes.files), ElementsAre("1", "2", "30", "new"));
    // Number 2 is the former 30. Its time did not move with the clock, so it was renamed and not
    // written anew.
    EXPECT_EQ(fakes.files.files.at(BackUpDataPath(2)).written, start);
    EXPECT_EQ(fakes.files.Text(BackUpDataPath(3)), "new");
}

TEST(SaveFiles, ThePremiumExportFallsBackOnTheEmergencyFile)
{
    FakePlatform fakes;
    const SaveSystem saves(fakes.files, fakes.log, fakes.config);
    EXPECT_EQ(saves.ExportPlayer() + saves.ExportPremium(false), "");
    fakes.files.Put(EmergencyPremiumPath, "emergency");
    EXPECT_EQ(saves.ExportPremium(false), "PREMIUM>emergency");
    fakes.files.Put(PremiumDataPath, "usual");
    EXPECT_EQ(saves.ExportPremium(false), "PREMIUM>usual");
    // Asked for the emergency file, the export prefers it even though the usual one exists.
    EXPECT_EQ(saves.ExportPremium(true), "PREMIUM>emergency");
}

class SavesOnDisk : public testing::Test {
protected:
    ~SavesOnDisk() override { std::filesystem::remove_all(folder); }

    static std::string NewFolder()
    {
        // mkdtemp fills in the six X in place, so it needs a string that can be written to.
        std::string name = testing::TempDir() + "zendrik-XXXXXX";
        return mkdtemp(name.data());
    }
    // Reads past the save system and does not wait for its writes, so a test has to let them
    // finish first.
    std::string Text(const std::string& path) { return files.Read(path, MaxSaveBytes); }
    // Returns the error, so a result that tests true means the write failed.
    std::optional<std::string> Write(const std::string& text)
    {
        saves.SaveText(text, PlayerDataPath);
        return saves.WaitForWrite(PlayerDataPath);
    }

    const std::string folder = NewFolder();
    PosixFileSystem files{folder};
    FakePlatform fakes;
    SaveSystem saves{files, fakes.log, fakes.config};
};

TEST_F(SavesOnDisk, WritesOfOnePathKeepTheirOrderAndAReadWaitsForThem)
{
    for (int i = 1; i <= 20; ++i)
        saves.SaveText(std::to_string(i), PlayerDataPath);
    // The export waits for the twenty queued writes. That 19 is the previous copy shows that the
    // last two ran in order.
    EXPECT_EQ(saves.ExportPlayer(), "20");
    EXPECT_EQ(Text(Previous(PlayerDataPath)), "19");
    EXPECT_EQ(files.List(SaveDirectory).size(), 2);
}

/// While it lives, no thread can be started: each would need more stack than the address space holds, so the system
/// refuses it as it refuses a thread beyond its limit.
class NoThreads {
public:
    // Changes the default attributes of the whole process, which threads started without
    // attributes of their own take over, and remembers the usual ones for the destructor.
    NoThreads()
    {
        pthread_getattr_default_np(&usual);
        pthread_attr_t refused;
        pthread_attr_init(&refused);
        pthread_attr_setstacksize(&refused, std::size_t{1} << 60);
        pthread_setattr_default_np(&refused);
        pthread_attr_destroy(&refused);
    }
    // A copy would restore and destroy the same attributes twice.
    NoThreads(const NoThreads&) = delete;
    NoThreads& operator=(const NoThreads&) = delete;
    ~NoThreads()
    {
        pthread_setattr_default_np(&usual);
        pthread_attr_destroy(&usual);
    }

private:
    pthread_attr_t usual{};
};

TEST_F(SavesOnDisk, AWriteThatGetsNoThreadRunsAtOnceAndInItsTurn)
{
    Write("first");
    // May still be running when the third write comes. The third has to wait its turn even though
    // it runs on the calling thread, or the previous copy would not be "second".
    saves.SaveText("second", PlayerDataPath);
    {
        const NoThreads refused;
        saves.SaveText("third", PlayerDataPath);
        EXPECT_FALSE(saves.IsWriting(PlayerDataPath));
        EXPECT_EQ(Text(PlayerDataPath), "third");
        EXPECT_EQ(Text(Previous(PlayerDataPath)), "second");
    }
    EXPECT_EQ(saves.WaitForWrite(PlayerDataPath), std::nullopt);
    EXPECT_THAT(fakes.log.errors, testing::IsEmpty());
}

TEST_F(SavesOnDisk, AWriteThatRunsOutOfRoomChangesNothing)
{
    Write("first");
    Write("second");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it is, since a process without privileges could not raise it again.
    const rlimit small{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the save system can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const auto failure = Write(std::string(1000, 'x'));
    // The limit covers every file the process writes, so it is lifted before anything else runs.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_TRUE(failure);
    EXPECT_THAT(fakes.log.errors, ElementsAre(HasSubstr("Failed to save data: ")));
    EXPECT_EQ(Text(PlayerDataPath), "second");
    EXPECT_EQ(Text(Previous(PlayerDataPath)), "first");
}

TEST_F(SavesOnDisk, ATemporaryFileHeldElsewhereStopsTheWrite)
{
    Write("first");
    files.Write(Temporary(PlayerDataPath), "held");
    // A flock lock belongs to the open file and not to the process, so this second opening shuts
    // out the save system within the same test.
    const int holder = open(files.FullPath(Temporary(PlayerDataPath)).c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_TRUE(Write("second"));
    EXPECT_THAT(fakes.log.errors, Contains("FILE IS LOCKED!"));
    // Neither the save nor the held file changed.
    EXPECT_EQ(Text(PlayerDataPath) + Text(Temporary(PlayerDataPath)), "firstheld");

    // Closing releases the lock. The leftover temporary file does not stop the next write.
    close(holder);
    EXPECT_FALSE(Write("third"));
}

TEST_F(SavesOnDisk, AnEndlessFileOrAPipeDoesNotHangTheRead)
{
    // Opening a pipe that nobody writes to blocks by default, and /dev/zero never comes to an end,
    // so a plain read to the end would hang on either.
    ASSERT_EQ(mkfifo(files.FullPath("pipe").c_str(), S_IRWXU), 0);
    std::filesystem::create_symlink("/dev/zero", files.FullPath("endless"));
    EXPECT_FALSE(saves.TryLoadPlayer<PlayfabData>("pipe"));
    EXPECT_FALSE(saves.TryLoadPlayer<PlayfabData>("endless"));
}

} // namespace
} // namespace zendrik
