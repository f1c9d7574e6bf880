/*
 * Checks who may use a data folder, what a copy leaves in it when it is stopped, and with which
 * permissions. Most tests run the game or its driver program as child processes, because locks,
 * signals, user ids and file size limits belong to a whole process. They talk to the driver in
 * lines of text and then read the folder from outside. The tests of the refusal window and of the
 * permissions run inside the test process instead. A process must be finished or killed before its
 * folder is free for the next one.
 */
#include "app/screens/FolderInUseWindow.h"
#include "core/LoginData.h"
#include "persistence/SaveEnvelope.h"
#include "persistence/SavePaths.h"
#include "persistence/SaveSystem.h"
#include "support/FakePlatform.h"
#include "support/PlayTest.h"
#include "ui/Notifications.h"

#include <QProcess>
#include <QQuickItem>
#include <QThread>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace zendrik {
namespace {

using namespace SavePaths;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

/// What a run of a program of the game left.
struct Outcome {
    // True only if the program exited by itself within the wait; a crash or a timeout leaves it
    // false.
    bool ended = false;
    int status = -1;
    std::string errors;
    // Holds only what Ask has not read from the output before.
    std::string replies;
};

/// Sets the child's limits before the program starts.
using Preparation = std::function<void()>;

/// A program of the game on a data folder, off screen, with a cache folder of its own.
class GameProcess {
public:
    GameProcess(const QString& program, const QString& dataFolder, const QString& cacheFolder,
                const Preparation& preparation = {}, const QStringList& arguments = {}, const QString& display = {})
    {
        // Starts from the inherited environment, as an empty one would also lose paths and
        // settings that the program needs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without a display the program draws off screen; with one it is a client of that X server
        // and feels its end.
        environment.insert("QT_QPA_PLATFORM", display.isEmpty() ? "offscreen" : "xcb");
        environment.insert("DISPLAY", display);
        environment.insert("XDG_CACHE_HOME", cacheFolder);
        process.setProcessEnvironment(environment);
        if (preparation)
            process.setChildProcessModifier(preparation);
        // This returns before the program is ready. What is written to it meanwhile waits in the
        // pipe.
        process.start(program, QStringList{"--data-dir", dataFolder} + arguments);
    }
    ~GameProcess()
    {
        // The kill gives the program no chance to save or tidy up. The wait after it makes sure
        // that its locks are gone before another process starts on the folder.
        process.kill();
        process.waitForFinished();
    }

    /// Sends one command to the driver and waits for its answer.
    std::string Ask(const std::string& command)
    {
        process.write(QByteArray::fromStdString(command + "\n"));
        // Waits for up to 60 s in steps of one. With no answer the line is empty, so a caller that
        // looks for an "ok" fails there.
        for (int tries = 0; !process.canReadLine() && tries < 60; ++tries)
            process.waitForReadyRead(1000);
        return process.readLine().toStdString();
    }

    /// Sends the commands, ends the input and waits for the end.
    Outcome Finish(const std::string& commands = "")
    {
        constexpr int Milliseconds = 60'000;
        process.write(QByteArray::fromStdString(commands));
        // The program sees the end of its input only after the commands already written, so those
        // are still carried out.
        process.closeWriteChannel();
        Outcome outcome;
        // The exit status is asked for only once the process has ended, so a timeout counts as not
        // ended.
        outcome.ended = process.waitForFinished(Milliseconds) && process.exitStatus() == QProcess::NormalExit;
        outcome.status = process.exitCode();
        outcome.errors = process.readAllStandardError().toStdString();
        outcome.replies = process.readAllStandardOutput().toStdString();
        return outcome;
    }

    QProcess process;
};

/// Every file and folder below `folder`, with what a write would change.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The time of a folder counts as well, since it changes when an entry is added or removed,
        // even if the file is gone again by the time of the listing.
        const auto written = entry.last_write_time().time_since_epoch().count();
        // Folders count as 0, as file_size is meant for files. A file of 1,200 bytes thus reads as
        // its time, a space and "1200".
        const auto size = entry.is_regular_file() ? entry.file_size() : 0;
        contents[entry.path()] = std::to_string(written) + " " + std::to_string(size);
    }
    return contents;
}

/// The contents once the writes under way have ended.
std::map<std::string, std::string> SettledContents(const fs::path& folder)
{
    std::map<std::string, std::string> contents = Contents(folder);
    for (int tries = 0; tries < 10; ++tries) {
        QThread::msleep(300);
        // exchange stores the new listing and hands back the one before. The right side is taken
        // by reference, so it is the new one by the time the two are compared. Two equal listings
        // 300 ms apart count as settled; after ten tries, or about 3 s, the last one is returned
        // as it is.
        if (std::exchange(contents, Contents(folder)) == contents)
            break;
    }
    return contents;
}

/// The player record that the save file of a data folder holds.
PlayerData SavedPlayer(const fs::path& dataFolder)
{
    const FakeConfig config;
    // The programs under test must seal their saves with the same passphrase and vector, or the
    // record cannot be opened here.
    const SaveEnvelope envelope(config.Value("save/passphrase"), config.Value("save/iv"));
    std::ostringstream text;
    text << std::ifstream(dataFolder / PlayerDataPath).rdbuf();
    return envelope.Load<PlayerData>(text.str());
}

fs::perms Permissions(const fs::path& path)
{
    // Does not follow a link, so a link is judged by itself and not by its target.
    return fs::symlink_status(path).permissions();
}

/// What Qt and QML warn of while it lives.
class Warnings {
public:
    // Installing a handler returns the one before it, which the destructor puts back.
    Warnings() : previous(qInstallMessageHandler(Collect)) {}
    // A copy would put the handler back twice and clear the texts while the other still collects.
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings()
    {
        qInstallMessageHandler(previous);
        // The texts outlive the object, so they are emptied for the next one.
        texts().clear();
    }

    // Qt takes a plain function as its handler, with no place for an object, so the texts have to
    // be static. Held in a function, they are made at the first use.
    static std::vector<std::string>& texts()
    {
        static std::vector<std::string> collected;
        return collected;
    }

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        texts().push_back(text.toStdString());
    }

    QtMessageHandler previous;
};

/// The texts that the items below `item` show.
void CollectTexts(const QQuickItem& item, std::string& into)
{
    // Items without such a property give an invalid value and are passed over, but their children
    // are still visited.
    if (const QVariant text = item.property("text"); text.isValid())
        into += text.toString().toStdString() + "\n";
    // Follows the tree of what is drawn, which can differ from the tree of object ownership.
    for (const QQuickItem* child : item.childItems())
        CollectTexts(*child, into);
}

class DataFolderPlay : public PlayTest {
protected:
    /// Where the tests run as root, who reads every folder, the programs run as a player who may be shut out of one.
    Preparation AsAPlayer() const
    {
        constexpr uid_t Player = 65534;
        const bool root = geteuid() == 0;
        if (root) {
            fs::create_directories(data.toStdString());
            // The player must pass through the temporary folder to reach the two inside. The
            // execute right alone allows that, without letting it list what else is there.
            fs::permissions(folder.path().toStdString(), fs::perms::owner_all | fs::perms::others_exec);
            fs::create_directory(cache.toStdString());
            // Only the two folders change hands, not what they already hold, so a file that root
            // left in one stays root's.
            for (const QString& own : {data, cache})
                EXPECT_EQ(chown(own.toUtf8().constData(), Player, Player), 0);
        }
        // Runs in the child between the fork and the start of the program. The groups go first and
        // the user last, because a process that has given up root may no longer change its groups.
        // On failure the child ends through _exit, which skips the exit handlers it shares with
        // the test. For anyone but root it does nothing.
        return [root] {
            if (root && (setgroups(0, nullptr) != 0 || setgid(Player) != 0 || setuid(Player) != 0))
                _exit(EXIT_FAILURE);
        };
    }

    /// A folder that its owner may write but not read, so that it cannot be locked itself: the lock on it needs a
    /// descriptor of it, as it needs one open for writing on NFS.
    void MakeReadable(bool readable) const
    {
        // With write and execute left, the owner can still make and open files by name, so play
        // and saving go on.
        fs::permissions(data.toStdString(),
                        readable ? fs::perms::owner_all : fs::perms::owner_write | fs::perms::owner_exec);
    }

    /// A second copy started beside `first` says that the game is already running and ends; the first saves on.
    void ExpectOnlyTheFirstToPlay(GameProcess& first, const Preparation& asPlayer) const
    {
        const Outcome second = GameProcess(drive, data, cache, asPlayer).Finish("play\n");
        EXPECT_NE(second.status, 0);
        EXPECT_THAT(second.errors, AllOf(HasSubstr("already running"), HasSubstr(data.toStdString())));
        EXPECT_THAT(second.replies, Not(HasSubstr("ok")));

        // Eleven seconds take the first copy past an autosave, so a folder lost to the second
        // would show as a failed save below.
        ASSERT_THAT(first.Ask("wait 11"), HasSubstr(R"("ok":true)"));
        const Outcome outcome = first.Finish();
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(outcome.errors, Not(HasSubstr("Failed to save")));
    }

    // In this fixture the names `game` and `data` hide the accessors of PlayTest, so the state of
    // a game is read from its files or through a driver.
    const QString game = ZENDRIK_GAME;
    const QString drive = ZENDRIK_DRIVE;
    // Just a path: nothing makes this folder until a test or a program does, so the tests can also
    // cover a first start.
    const QString data = folder.filePath("Zendrik");
    const QString cache = folder.filePath("cache");
};

TEST_F(DataFolderPlay, ASecondCopyOnTheSameFolderEndsWithoutWritingAndACrashLetsTheFolderGo)
{
    GameProcess first(drive, data, cache);
    ASSERT_THAT(first.Ask("play"), HasSubstr(R"("ok":true)"));
    ASSERT_THAT(first.Ask("wait 11"), HasSubstr(R"("ok":true)"));
    // The answer to a wait can come while the save is still being written, so the listing is taken
    // once it has settled.
    const auto before = SettledContents(data.toStdString());
    ASSERT_TRUE(before.contains(data.toStdString() + "/" + PlayerDataPath));

    // Both programs must refuse, as each opens the data folder by itself.
    for (const QString& program : {drive, game}) {
        GameProcess second(program, data, cache);
        const Outcome outcome = second.Finish("play\n");
        EXPECT_TRUE(outcome.ended) << program.toStdString();
        EXPECT_NE(outcome.status, 0) << program.toStdString();
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr("already running"), HasSubstr(data.toStdString())));
        EXPECT_THAT(outcome.replies, Not(HasSubstr("ok")));
        // Times and sizes are compared too, so even a file rewritten with the same bytes would be
        // noticed.
        EXPECT_EQ(Contents(data.toStdString()), before) << program.toStdString();
    }
    EXPECT_THAT(first.Ask("wait 11"), HasSubstr(R"("ok":true)"));

    // Killed like this, the first copy cannot remove its lock file. The third must start all the
    // same, so what counts is the lock that ends with its process and not the file that stays
    // behind.
    first.process.kill();
    first.process.waitForFinished();
    GameProcess third(drive, data, cache);
    const Outcome outcome = third.Finish("play\nwait 1\n");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.replies, Not(HasSubstr(R"("ok":false)")));
    EXPECT_THAT(outcome.replies, HasSubstr(R"("ok":true)"));
}

TEST_F(DataFolderPlay, ASignalToEndSavesThePlayBeforeItAndEndsTheGame)
{
    // A shutdown, Ctrl+C, and a log-out that comes while the game is already ending.
    for (const std::vector<int>& requests : std::vector<std::vector<int>>{{SIGTERM}, {SIGINT, SIGHUP}}) {
        SCOPED_TRACE(requests.size());
        // Each round starts from a fresh save, or the playtime of the round before would satisfy
        // the last check.
        fs::remove_all(data.toStdString());
        WriteSaveFiles(ReadTestSave("new-player"), data.toStdString());
        GameProcess running(game, data, cache, {}, {"--scene", "SampleScene"});
        // The process has an id to signal only once it is started.
        ASSERT_TRUE(running.process.waitForStarted());
        QThread::sleep(5); // Well short of the first autosave, after ten seconds of play.
        for (const int request : requests)
            ::kill(static_cast<pid_t>(running.process.processId()), request);

        const Outcome outcome = running.Finish();
        EXPECT_TRUE(outcome.ended) << outcome.errors;
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        // No autosave had come yet, so more than a second of playtime can only stem from the save
        // made on the way out.
        EXPECT_GT(SavedPlayer(data.toStdString()).Shared.Playtime, 1);
    }
}

TEST_F(DataFolderPlay, ADisplayThatGoesAwayAsAtALogOutSavesThePlayBeforeTheGameEnds)
{
    QProcess display;
    // With -displayfd the server picks a free display number by itself and writes it to its output
    // once it takes connections. The line read below thus gives both the number and the sign that
    // it is ready.
    display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    ASSERT_TRUE(display.waitForStarted()) << "Xvfb, which scripts/setup test installs, gives the display to take away";
    for (int tries = 0; !display.canReadLine() && tries < 20; ++tries)
        display.waitForReadyRead(500);
    const QString number = QString::fromUtf8(display.readLine()).trimmed();
    ASSERT_FALSE(number.isEmpty());
    WriteSaveFiles(ReadTestSave("new-player"), data.toStdString());
    // A line of "99", for example, becomes the display ":99".
    GameProcess running(game, data, cache, {}, {"--scene", "SampleScene"}, ":" + number);
    ASSERT_TRUE(running.process.waitForStarted());
    QThread::sleep(5); // Well short of the first autosave, after ten seconds of play.

    display.terminate();
    display.waitForFinished();
    const Outcome outcome = running.Finish();
    EXPECT_TRUE(outcome.ended) << outcome.errors;
    // The message comes from Qt's X11 plugin and shows that the game ended over the lost display
    // and not for some other reason.
    EXPECT_THAT(outcome.errors, HasSubstr("X11 connection broke"));
    EXPECT_GT(SavedPlayer(data.toStdString()).Shared.Playtime, 1);
}

TEST_F(DataFolderPlay, AFolderMadeAgainUnderARunningGameAndTakenByASecondCopyIsNotWrittenOverByTheFirst)
{
    GameProcess first(drive, data, cache);
    ASSERT_THAT(first.Ask("play"), HasSubstr(R"("ok":true)"));
    // The running copy keeps its lock, but on the folder that is now deleted. The new one under
    // the same name is free, so the second copy can start on it.
    fs::remove_all(data.toStdString());
    fs::create_directory(data.toStdString());
    GameProcess second(drive, data, cache);
    ASSERT_THAT(second.Ask("play"), HasSubstr(R"("ok":true)"));
    ASSERT_THAT(second.Ask("wait 11"), HasSubstr(R"("ok":true)"));
    const auto seconds = SettledContents(data.toStdString());
    ASSERT_TRUE(seconds.contains(data.toStdString() + "/" + PlayerDataPath));

    // The command itself succeeds, as the clock runs on; the save that falls due in it is the one
    // refused.
    EXPECT_THAT(first.Ask("wait 11"), HasSubstr(R"("ok":true)"));
    EXPECT_THAT(first.Ask("texts"), AllOf(HasSubstr("Your game could not be saved!"),
                                          HasSubstr("another copy of Zendrik now plays on it")));
    // Nothing of the second copy's may change, not even the time of a file.
    EXPECT_EQ(SettledContents(data.toStdString()), seconds);
    EXPECT_THAT(first.Finish().errors, HasSubstr("Failed to save data: The data folder " + data.toStdString()));
}

TEST_F(DataFolderPlay, AFolderPutBackUnderAnIdleGameAndPlayedOnByASecondCopyIsNotWrittenOverByTheFirst)
{
    const fs::path root = data.toStdString();
    const fs::path away = folder.filePath("away").toStdString();
    // The logs are left out: the first copy's goes on under the name that the second gave it.
    const auto savedThere = [&root] {
        auto contents = SettledContents(root);
        std::erase_if(contents, [](const auto& entry) { return entry.first.ends_with(".log"); });
        return contents;
    };
    // The first copy idles as one stopped by Ctrl+Z, or on a computer asleep, does: its clock waits for a command.
    for (const bool folderItself : {true, false}) {
        SCOPED_TRACE(folderItself ? "the folder moved away and copied back" : "its lock file removed");
        fs::remove_all(root);
        // Made here because AsAPlayer makes the folder only where the tests run as root.
        fs::create_directories(root);
        // Where it cannot be read, the lock file alone keeps the folder.
        const Preparation asPlayer = folderItself ? Preparation() : AsAPlayer();
        MakeReadable(folderItself);
        GameProcess first(drive, data, cache, asPlayer);
        ASSERT_THAT(first.Ask("play"), HasSubstr(R"("ok":true)"));
        ASSERT_THAT(first.Ask("wait 11"), HasSubstr(R"("ok":true)"));
        if (folderItself) {
            // The move takes the locked folder away, and the copy puts the same files back as new
            // ones that nobody has locked. To the first copy the folder looks unchanged by name
            // and content.
            fs::rename(root, away);
            fs::copy(away, root, fs::copy_options::recursive);
            fs::remove_all(away);
        } else {
            ASSERT_TRUE(fs::remove(root / "Zendrik.lock"));
        }
        GameProcess second(drive, data, cache, asPlayer);
        const Outcome played = second.Finish("play\nwait 21\n");
        ASSERT_EQ(played.status, 0) << played.errors;
        const auto seconds = savedThere();
        // The second copy played only 21 s itself, so more than 25 means that it went on from what
        // the first had saved.
        ASSERT_GT(SavedPlayer(root).Shared.Playtime, 25);

        EXPECT_THAT(first.Ask("wait 11"), HasSubstr(R"("ok":true)"));
        EXPECT_THAT(first.Ask("texts"), AllOf(HasSubstr("Your game could not be saved!"),
                                              HasSubstr("another copy of Zendrik has saved there since")));
        EXPECT_EQ(savedThere(), seconds);
        // The first copy's own play comes to two waits of 11, or 22 s. Had it written over the
        // folder, the playtime would now lie below 25.
        EXPECT_GT(SavedPlayer(root).Shared.Playtime, 25);
        EXPECT_THAT(first.Finish().errors, HasSubstr("Failed to save data: The data folder " + root.string()));
        // The folder must be readable again to be listed and emptied, by the next round and by the
        // cleanup at the end.
        MakeReadable(true);
    }
}

TEST_F(DataFolderPlay, WhicheverLockACopyHoldsASecondCopyMeetsIt)
{
    // The first copy locks only the file in its folder, or the folder too, and the second could lock only the other.
    for (const bool firstReadable : {false, true}) {
        SCOPED_TRACE(firstReadable ? "the folder was readable at the first start" : "it was readable at the second");
        fs::remove_all(data.toStdString());
        fs::create_directories(data.toStdString());
        const Preparation asPlayer = AsAPlayer();
        MakeReadable(firstReadable);
        GameProcess first(drive, data, cache, asPlayer);
        ASSERT_THAT(first.Ask("play"), HasSubstr(R"("ok":true)"));

        // The second copy finds the opposite of what the first found: a readable folder if the
        // first could not read it, and the other way round.
        MakeReadable(!firstReadable);
        ExpectOnlyTheFirstToPlay(first, asPlayer);
        MakeReadable(true);
    }
}

TEST_F(DataFolderPlay, AFolderOfAnotherUserIsRefusedAndNothingIsWrittenInIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    constexpr uid_t AnotherUser = 65534;
    const fs::path root = data.toStdString();
    WriteSaveFiles(ReadTestSave("late-tubes"), root);
    // The first round gives away the data folder itself, the second only the one for the saves
    // inside it. The message has to name the folder concerned.
    for (const fs::path& theirs : {root, root / "Saves"}) {
        // Open to everyone, so that the refusal can rest on the owner alone and not on a write
        // that fails.
        fs::permissions(theirs, fs::perms::all);
        ASSERT_EQ(chown(theirs.c_str(), AnotherUser, AnotherUser), 0);
        const auto before = Contents(root);
        for (const QString& program : {drive, game}) {
            const Outcome outcome = GameProcess(program, data, cache).Finish("play\n");
            EXPECT_NE(outcome.status, 0) << program.toStdString();
            EXPECT_THAT(outcome.errors, AllOf(HasSubstr("Another user owns the folder " + theirs.string()),
                                              HasSubstr("could hide your saves")));
            EXPECT_THAT(outcome.replies, Not(HasSubstr("ok")));
            EXPECT_EQ(Contents(root), before) << program.toStdString();
            // On its own folder a start narrows the permissions, so unchanged ones show that the
            // refusal came first.
            EXPECT_EQ(Permissions(theirs), fs::perms::all);
        }
        // Taken back so that in the next round the folder inside is the only one with another
        // owner.
        ASSERT_EQ(chown(theirs.c_str(), geteuid(), getegid()), 0);
    }
}

TEST_F(DataFolderPlay, AFolderThatCannotBeLockedItselfIsLockedByAFileInIt)
{
    fs::create_directory(data.toStdString());
    if (geteuid() == 0) {
        // Left by a copy that root ran, and unreadable to the player: it is replaced.
        const fs::path lockFile = data.toStdString() + "/Zendrik.lock";
        std::ofstream(lockFile).flush();
        fs::permissions(lockFile, fs::perms::none);
    }
    // This must follow the making of the lock file: it hands over the folder but leaves the file
    // with root. The player may then remove a file that it cannot open, because that right comes
    // from the folder.
    const Preparation asPlayer = AsAPlayer();
    MakeReadable(false);
    GameProcess first(drive, data, cache, asPlayer);
    ASSERT_THAT(first.Ask("play"), HasSubstr(R"("ok":true)"));
    // Replacing the old lock file must not look to the copy itself like the arrival of another
    // one.
    EXPECT_THAT(first.Ask("texts"), Not(HasSubstr("Another copy of Zendrik started on this data folder")));
    ExpectOnlyTheFirstToPlay(first, asPlayer);
}

TEST_F(DataFolderPlay, TheRefusalWindowSaysWhyAndClosesWithoutAWarning)
{
    // Set up before the first window and kept until the last check, as its end clears the texts.
    const Warnings warnings;
    const std::string place = data.toStdString();
    // The pair stores both as a plain FolderRefused, so the window has just what that type keeps
    // to build its texts from.
    for (const auto& [refusal, heading] : {std::pair<FolderRefused, std::string>{FolderInUse(place), "already running"},
                                           {FolderNotOwned(place), "not yours"}}) {
        auto window = std::make_unique<FolderInUseWindow>(refusal);
        window->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->rootObject());
        std::string shown;
        CollectTexts(*window->rootObject(), shown);
        EXPECT_THAT(shown, AllOf(HasSubstr(heading), HasSubstr(place), HasSubstr("Close")));
        // The window is taken down while the warnings are still collected, so those that come from
        // closing count too.
        window.reset();
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(Warnings::texts(), IsEmpty());
}

TEST_F(DataFolderPlay, AStartUnderAFileSizeLimitLeavesNothingThatStopsTheNextStart)
{
    WriteSaveFiles(ReadTestSave("late-tubes"), data.toStdString());
    const Preparation smallFiles = [] {
        constexpr rlim_t Bytes = 20 * 512; // What `ulimit -f 20` allows in a POSIX shell.
        // The soft and the hard limit are the same 10,240 bytes, so the program cannot raise its
        // own unless it is privileged.
        const rlimit limit{Bytes, Bytes};
        // An ignored signal stays ignored in the program that is started, whereas a handler would
        // be lost there. By default the signal would end the process at the first write beyond the
        // limit.
        std::signal(SIGXFSZ, SIG_IGN); // As a shell leaves it, so that a write that is too long fails.
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const std::string screens = "go Arena\ngo Crafting\ngo Lab\ngo Shop\n";
    // The outcome is not looked at, since this run may fail in any way. It only has to leave its
    // traces in the folder and the cache, which the next start shares.
    GameProcess(drive, data, cache, smallFiles).Finish("play\n" + screens + "wait 11\n");

    GameProcess next(drive, data, cache);
    const Outcome outcome = next.Finish("texts\nplay\n" + screens);
    EXPECT_TRUE(outcome.ended) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // Asked for before "play", this text shows that the menu came up whole.
    EXPECT_THAT(outcome.replies, HasSubstr("Join the Chat"));
    EXPECT_THAT(outcome.replies, Not(HasSubstr(R"("ok":false)")));
}

TEST_F(DataFolderPlay, TheGameMakesItsFolderAndFilesForThePlayerAlone)
{
    options.dataFolder = data;
    Driver& player = Launch();
    player.Play();
    player.Wait(101); // Ten saves, and so a backup.
    // From here on the steps call forth the files that play alone does not leave: the picture, the
    // preferences and the login.
    player.Key("O");
    player.device.preferences.Set("OfflineTimeGame", "0");
    player.app.saveSystem->SavePlayer(PlayfabData{.userEmail = "player@example.com"}, PlayfabFile);
    // Saves are written in the background, so the listing could otherwise miss a file or meet one
    // half made.
    player.app.saveSystem->WaitForWrites();
    Stop();

    std::vector<std::string> seen;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.toStdString())) {
        const fs::path name = entry.path().lexically_relative(data.toStdString());
        seen.push_back(name);
        const fs::perms expected =
            entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
        EXPECT_EQ(Permissions(entry.path()), expected) << name;
    }
    // The iterator starts below the folder, so the folder itself needs a check of its own.
    EXPECT_EQ(Permissions(data.toStdString()), fs::perms::owner_all);
    // The loop above judges just the files it meets. This one makes sure that each kind was there
    // to be judged.
    for (const std::string& made :
         {std::string(PlayerDataPath), Previous(PlayerDataPath), std::string(PremiumDataPath), BackUpDataPath(0),
          std::string(PlayfabFile), std::string("Player.log"), std::string("preferences.ini"), std::string("ZK_0.png")})
        EXPECT_THAT(seen, testing::Contains(made));
}

TEST_F(DataFolderPlay, AFolderLeftOpenByAnOlderVersionIsClosedOnStartAndThePlayersOwnFilesStay)
{
    const fs::path root = data.toStdString();
    WriteSaveFiles(ReadTestSave("late-tubes"), root);
    fs::create_directories(root / BackUpPath);
    // The contents do not matter here, only the names, so one small save stands in for all of
    // them.
    for (const std::string& file : {BackUpDataPath(0), std::string(PlayfabFile), std::string("Player-prev.log"),
                                    std::string("ZK_3.png"), std::string("notes.txt")})
        fs::copy_file(root / PremiumDataPath, root / file);
    constexpr fs::perms Open =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    // In octal the files get 644 and the folders 744. The owner keeps the execute right on
    // folders, or someone other than root could not go into them.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), entry.is_directory() ? Open | fs::perms::owner_exec : Open);
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                              | fs::perms::others_exec);

    options.dataFolder = data;
    // The launch alone has to narrow the permissions; no play and no save follows.
    Launch();
    EXPECT_EQ(Permissions(root), fs::perms::owner_all);
    for (const fs::path folder : {SaveDirectory, BackUpPath})
        EXPECT_EQ(Permissions(root / folder), fs::perms::owner_all) << folder;
    constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
    for (const std::string& file : {std::string(PlayerDataPath), std::string(PremiumDataPath), BackUpDataPath(0),
                                    std::string(PlayfabFile), std::string("Player-prev.log"), std::string("ZK_3.png")})
        EXPECT_EQ(Permissions(root / file), Private) << file;
    // The game makes no file of this name, so it keeps its 644. The data folder, closed to others,
    // now shields it anyway.
    EXPECT_EQ(Permissions(root / "notes.txt"), Open);
}

} // namespace
} // namespace zendrik
