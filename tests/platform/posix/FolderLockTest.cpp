/*
 * Checks on real folders that one copy of the game at a time holds the data folder, and that a
 * copy whose folder was replaced does not write over what another has saved. FolderLock takes the
 * folder or throws; PosixFileSystem gets a pointer to the lock, and saves through it succeed or
 * fail by what has become of the folder. The tests play both copies in one process: the first
 * saves with its lock, while the other holds a FolderLock of its own and writes through a file
 * system that was given none.
 */
#include "platform/posix/FolderLock.h"
#include "persistence/PrivateFiles.h"
#include "persistence/SafeWrite.h"
#include "persistence/SaveSystem.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zendrik {
namespace {

using namespace SavePaths;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

// Has to differ from the user who runs the test, which is root where this is used.
constexpr uid_t AnotherUser = 65534;

class FolderLocks : public testing::Test {
protected:
    ~FolderLocks() override { fs::remove_all(base); }

    static fs::path NewFolder()
    {
        std::string name = testing::TempDir() + "zendrik-XXXXXX";
        return mkdtemp(name.data());
    }

    /// Removes the data folder and makes an empty one in its place, as a player or a cleaning program may.
    void MakeAgain() const
    {
        fs::remove_all(data);
        // The new folder is another directory under the same path, which a lock on the old one
        // does not cover.
        fs::create_directory(data);
    }

    /// Writes the save as the game does, and tells why it failed.
    std::optional<std::string> Save(FileSystem& files, const std::string& text)
    {
        // No value means that the save went through, so a check with EXPECT_TRUE expects a
        // failure.
        try {
            ReplaceFile(files, fakes.log, PlayerDataPath, text);
            return std::nullopt;
        } catch (const FileError& error) {
            return error.what();
        }
    }

    std::string Saved() const
    {
        std::ifstream file(data / PlayerDataPath);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Stays above `data`, which is built from it: members are initialised in the order of their
    // declaration.
    const fs::path base = NewFolder();
    const fs::path data = base / "Zendrik";
    FakePlatform fakes;
};

TEST_F(FolderLocks, NoFileInTheFolderCanLetASecondCopyIn)
{
    const FolderLock first(data);
    EXPECT_THAT(first.Problem(), IsEmpty());
    // What an older version locked: unreadable, or gone while the game runs.
    std::ofstream(data / "Zendrik.lock").flush();
    fs::permissions(data / "Zendrik.lock", fs::perms::none);
    EXPECT_THROW(FolderLock second(data), FolderInUse);
    fs::remove(data / "Zendrik.lock");
    EXPECT_THROW(FolderLock second(data), FolderInUse);
    try {
        FolderLock second(data / "." / "");
        ADD_FAILURE() << "the same folder by another path";
    } catch (const FolderInUse& refusal) {
        EXPECT_EQ(refusal.folder, data.string());
        EXPECT_THAT(refusal.what(), AllOf(HasSubstr("already running"), HasSubstr(data.string())));
    }
}

TEST_F(FolderLocks, AFolderMadeAgainIsLockedBeforeTheGameWritesThere)
{
    FolderLock lock(data);
    PosixFileSystem files(data, &lock);
    ASSERT_EQ(Save(files, "before"), std::nullopt);
    // The next save has to make the folder itself and lock it as well. Further down an empty one
    // already stands there, and the save has to lock that.
    fs::remove_all(data);
    EXPECT_EQ(Save(files, "while it was gone"), std::nullopt);
    EXPECT_THROW(FolderLock second(data), FolderInUse);

    MakeAgain();
    EXPECT_EQ(Save(files, "after"), std::nullopt);
    EXPECT_EQ(Saved(), "after");
    EXPECT_THROW(FolderLock second(data), FolderInUse);
}

TEST_F(FolderLocks, AFolderMadeAgainAndTakenByAnotherCopyIsWrittenNoMore)
{
    auto first = std::make_unique<FolderLock>(data);
    PosixFileSystem files(data, first.get());
    SaveSystem saves(files, fakes.log, fakes.config);
    saves.SaveText("first copy", PlayerDataPath);
    ASSERT_EQ(saves.WaitForWrite(PlayerDataPath), std::nullopt);

    MakeAgain();
    {
        // Holds the new folder to the end of this block. The save after the block meets no lock
        // and is refused all the same.
        const FolderLock second(data);
        PosixFileSystem theirs(data, nullptr);
        ASSERT_EQ(Save(theirs, "second copy"), std::nullopt);

        saves.SaveText("first copy, later", PlayerDataPath);
        EXPECT_THAT(saves.WaitForWrite(PlayerDataPath).value_or(""),
                    AllOf(HasSubstr(data.string()), HasSubstr("another copy of Zendrik now plays on it")));
        EXPECT_THAT(fakes.log.errors, testing::Contains(HasSubstr("Failed to save data: ")));
        EXPECT_EQ(Saved(), "second copy");
    }
    // Its records are older than what the other copy saved there: it stays out even when that one has ended.
    EXPECT_TRUE(Save(files, "first copy, at the end"));
    EXPECT_EQ(Saved(), "second copy");
    // One entry, the save itself: the refused writes leave no file of their own behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(data / SaveDirectory), {}), 1);
}

TEST_F(FolderLocks, AFolderPutBackAsThisCopyLeftItIsWrittenOnAndOneWhereAnotherCopySavedIsNot)
{
    // What the first copy knows of the save before the folder changes under it. Having written it,
    // read it or found none must each be enough to notice that another copy has saved.
    enum class Before { Saved, Read, FoundNone };
    struct Case {
        const char* name;
        Before before;
        bool folderCopied;
        bool anotherCopySaves;
    };
    for (const Case& row : {Case{"it saved, and the folder was copied back", Before::Saved, true, false},
                            Case{"it saved, and its lock file was removed", Before::Saved, false, false},
                            Case{"it saved, and another copy saved in the copy", Before::Saved, true, true},
                            Case{"it read the save, and another copy saved in the copy", Before::Read, true, true},
                            Case{"it found no save, and another copy made one", Before::FoundNone, true, true}}) {
        SCOPED_TRACE(row.name);
        fs::remove_all(data);
        if (row.before != Before::FoundNone) {
            fs::create_directories(data / SaveDirectory);
            std::ofstream(data / PlayerDataPath) << "found";
        }
        // Declared before `files`, which gets its address, and so destroyed after it.
        const auto first = std::make_unique<FolderLock>(data);
        PosixFileSystem files(data, first.get());
        KeepFilesPrivate(files, fakes.log); // As at the start, which looks for folders that the first save makes.
        if (row.before == Before::Saved) {
            ASSERT_EQ(Save(files, "first copy"), std::nullopt);
            AddBackup(files, fakes.log, "first copy"); // As the first save of a game does.
        } else if (row.before == Before::Read)
            EXPECT_EQ(files.Read(PlayerDataPath, 100), "found");
        else
            EXPECT_FALSE(files.Exists(PlayerDataPath));

        // While it is stopped, as by Ctrl+Z, or its computer sleeps. The copy has new inodes and times, as `cp -r`
        // gives.
        if (row.folderCopied) {
            // The locked folder is moved off and deleted and a copy takes its path, so the lock
            // held no longer covers what lies there.
            fs::rename(data, base / "away");
            fs::copy(base / "away", data, fs::copy_options::recursive);
            fs::remove_all(base / "away");
        } else {
            // The folder itself stays, and with it the lock on it; just the file is lost.
            ASSERT_TRUE(fs::remove(data / "Zendrik.lock"));
        }
        if (row.anotherCopySaves) {
            // Ends with this block, before the first copy saves again. The refusal below thus
            // comes from the changed save, not from a folder still in use.
            const FolderLock second(data);
            PosixFileSystem theirs(data, nullptr);
            ASSERT_EQ(Save(theirs, "second copy"), std::nullopt);
        }

        const std::optional<std::string> failure = Save(files, "first copy, later");
        if (!row.anotherCopySaves) {
            EXPECT_EQ(failure, std::nullopt);
            EXPECT_EQ(Saved(), "first copy, later");
            continue;
        }
        EXPECT_THAT(failure.value_or(""),
                    AllOf(HasSubstr(data.string()), HasSubstr("another copy of Zendrik has saved there since")));
        EXPECT_TRUE(Save(files, "first copy, at the end"));
        EXPECT_EQ(Saved(), "second copy");
        // It lets the folder go, for the other copy to play on again.
        EXPECT_NO_THROW(FolderLock third(data));
    }
}

TEST_F(FolderLocks, EachOfTheTwoLocksKeepsOutACopyThatCanTakeOnlyTheOther)
{
    // A copy on NFS, or on a folder that it may not read, can lock only the file in it.
    const auto lockTheFile = [this] {
        // The open file carries the lock, so the caller keeps it until it closes the file. LOCK_NB
        // makes flock fail at once instead of waiting for the holder.
        const int file = open((data / "Zendrik.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        const int locked = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? file : -1;
        if (locked < 0 && file >= 0)
            close(file);
        return locked;
    };
    {
        const FolderLock first(data);
        EXPECT_EQ(lockTheFile(), -1);
        EXPECT_EQ(errno, EWOULDBLOCK);
    }
    // This time just the file is locked, and FolderLock must refuse although the folder itself is
    // free.
    const int first = lockTheFile();
    ASSERT_GE(first, 0);
    EXPECT_THROW(FolderLock second(data), FolderInUse);
    close(first);
    EXPECT_NO_THROW(FolderLock second(data));
}

TEST_F(FolderLocks, WithoutAnyLockTheGameSaysWhyAndStillWrites)
{
    // Nobody, root included, can make a folder under a plain file. The lock reports this through
    // Problem and does not throw.
    std::ofstream(base / "file").flush();
    const FolderLock underAFile(base / "file" / "Zendrik");
    EXPECT_THAT(underAFile.Problem(), AllOf(HasSubstr((base / "file").string()), HasSubstr("Another copy")));

    if (geteuid() != 0) { // Only an owner who is not root can shut itself out of its folder.
        // It cannot be locked itself, and a file in it stands in.
        fs::create_directory(data);
        // Without the right to read, the folder cannot be opened for a lock, but files in it can
        // still be made.
        fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
        FolderLock unreadable(data);
        PosixFileSystem files(data, &unreadable);
        EXPECT_THAT(unreadable.Problem(), IsEmpty());
        EXPECT_THROW(FolderLock second(data), FolderInUse);
        EXPECT_EQ(Save(files, "saved"), std::nullopt);
        // Reading is given back because clearing the test's folder at the end has to list it.
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(Saved(), "saved");
    }
}

TEST_F(FolderLocks, AFolderOfAnotherUserIsRefusedAndLeftAsItWas)
{
    // `theirs` is the folder that the refusal has to name, which may be one inside the folder
    // played on.
    const auto refuses = [](const fs::path& folder, const fs::path& theirs) {
        try {
            FolderLock refused(folder, {"Saves", "Backups_2"});
            ADD_FAILURE() << "played on a folder of another user";
        } catch (const FolderNotOwned& refusal) {
            EXPECT_EQ(refusal.folder, theirs.string());
            EXPECT_THAT(refusal.what(), AllOf(HasSubstr("Another user owns"), HasSubstr(theirs.string())));
        }
    };
    if (geteuid() != 0) {
        refuses("/", "/"); // The system's, and nothing is made in it.
        GTEST_SKIP() << "only root can give a folder to another user";
    }
    for (const std::string own : {"", "Saves", "Backups_2"}) {
        SCOPED_TRACE(own);
        fs::remove_all(data);
        fs::create_directories(data / SaveDirectory);
        fs::create_directories(data / BackUpPath);
        const fs::path theirs = own.empty() ? data : data / own;
        // Open to everyone, so that access is no reason to refuse, and a change of the rights
        // before the refusal would show below.
        fs::permissions(theirs, fs::perms::all);
        ASSERT_EQ(chown(theirs.c_str(), AnotherUser, AnotherUser), 0);
        refuses(data, theirs);

        EXPECT_EQ(fs::status(theirs).permissions(), fs::perms::all);
        std::vector<fs::path> left;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data))
            left.push_back(entry.path().lexically_relative(data));
        // The iterator gives the entries in no fixed order. A lock file made before the refusal
        // would turn up in this list.
        std::ranges::sort(left);
        EXPECT_THAT(left, testing::ElementsAre("Backups_2", "Saves"));
    }
}

} // namespace
} // namespace zendrik
