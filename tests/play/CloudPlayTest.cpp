/*
 * Plays the cloud account by the login form against a server process, with two data folders
 * standing for two devices. LogInOn writes the server's address into a device's settings, launches
 * the program there and submits the form, so after each log-in driver, data() and game() speak of
 * the program started last. The checks look at the texts on screen, at the token rows in the
 * server's database and at what a device keeps in its folder. Several tests kill or freeze the
 * server in the middle to see what survives on the device.
 */
#include "persistence/CloudCopy.h"
#include "persistence/MainMenu.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "server/Database.h"
#include "support/PlayTest.h"
#include "support/ServerProcess.h"

#include <QDirIterator>
#include <QFile>

namespace zendrik {
namespace {

using testing::Not;

constexpr auto Password = "correct horse";

class CloudPlay : public PlayTest {
protected:
    CloudPlay()
    {
        // Without a session bus the tests cannot reach the developer's own keychain.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // D-Bus clients that find no address may still look for the user's bus in this folder, so
        // both variables have to go.
        qunsetenv("XDG_RUNTIME_DIR");
    }

    /// Starts the program of one device, and sends its login form by the keyboard.
    void LogInOn(const QTemporaryDir& device, const std::string& password)
    {
        QFile settings(device.filePath("zendrik.ini"));
        ASSERT_TRUE(settings.open(QFile::WriteOnly));
        settings.write(QByteArray::fromStdString("[cloud]\nurl=" + server.Url() + "\n"));
        // Closing flushes the text, so the address is on disk before the launch below reads the
        // folder.
        settings.close();

        options.dataFolder = device.path();
        Launch().Tap("Cloud");
        driver->Tap("Username");
        driver->Type("ada");
        // The password field comes before the username in the tab order, and the e-mail after it.
        // So one step back reaches the password, and two steps forward reach the e-mail.
        driver->Key("Shift+Tab");
        driver->Type(password);
        driver->Key("Tab");
        driver->Key("Tab");
        driver->Type("ada@example.org");
        driver->Key("Return");
        driver->Wait(0.1);
    }

    void RegisterAndPlay()
    {
        LogInOn(folder, Password);
        ASSERT_THAT(driver->Texts(), Shows("New Account was made under: ada"));
        // One log-in can leave several pop-ups, so they are closed until none is left before the
        // menu is used.
        while (!driver->app.menu->PopUps().empty())
            driver->Tap("Close");
        driver->Tap("Play Cloud Save");
        driver->Wait(0.1);
        data().GoldenItems = 1234;
        // Eleven seconds pass the autosave that comes after ten, which carries the 1234 to the
        // cloud.
        driver->Wait(11);
    }

    int Tokens() const
    {
        // An aggregate without grouping gives exactly one row, so the first cell exists even when
        // the table is empty. The count covers all users, which serves here as a test makes one
        // account at most.
        return std::stoi(Database(server.Folder() + "/accounts.db").Run("SELECT count(*) FROM tokens", {})[0][0]);
    }

    void LogOut()
    {
        while (!driver->app.menu->PopUps().empty())
            driver->Tap("Close");
        driver->Tap("Log Out");
        driver->Wait(0.1);
    }

    ServerProcess server;
    QTemporaryDir secondDevice;
};

TEST_F(CloudPlay, AGameGoesOnFromAnotherDeviceWithTheRightPasswordOnly)
{
    RegisterAndPlay();

    LogInOn(secondDevice, "wrong horse");
    // A single submission shows both errors, since the same form logs in and registers: the
    // password does not fit the account, and the name is taken already.
    EXPECT_THAT(driver->Texts(), Shows("Error: Login failed.\nPlayfab: "));
    EXPECT_THAT(driver->Texts(), Shows("Error: Register failed.\nPlayfab: "));
    EXPECT_THAT(driver->Texts(), Not(Shows("Play Cloud Save")));

    LogInOn(secondDevice, Password);
    EXPECT_THAT(driver->Texts(), Shows("Email: ada@example.org"));
    EXPECT_TRUE(driver->app.menu->IsPlayfabRecommended());
    driver->Tap("Play Cloud Save");
    driver->Wait(0.1);
    EXPECT_EQ(data().GoldenItems, 1234);

    // Neither device may hold the password as plain bytes in a file, at whatever depth below its
    // folder.
    for (const QString& path : {folder.path(), secondDevice.path()}) {
        for (QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QFile::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(Password)) << file.fileName().toStdString();
        }
    }
}

TEST_F(CloudPlay, LoggingOutEndsTheLogInOnTheServerAndHereEvenWithoutIt)
{
    LogInOn(folder, Password);
    ASSERT_EQ(Tokens(), 1);
    LogOut();
    EXPECT_EQ(Tokens(), 0);
    EXPECT_THAT(driver->Texts(), Not(Shows("Play Cloud Save")));

    LogInOn(folder, Password);
    ASSERT_THAT(driver->Texts(), Shows("Play Cloud Save"));
    // With the server gone, the log-out cannot delete the token there, but it still has to remove
    // the login file here.
    server.Kill();
    LogOut();
    if (const std::string pictures = qgetenv("ZENDRIK_PICTURES").toStdString(); !pictures.empty())
        driver->Shot(pictures + "/logged-out-offline.png");
    EXPECT_THAT(driver->Texts(), Not(Shows("Play Cloud Save")));
    EXPECT_FALSE(driver->app.saveSystem->SaveExists(SavePaths::PlayfabFile));
    server.Restart();
    EXPECT_EQ(Tokens(), 1) << "that one waits for its time to run out";
}

TEST_F(CloudPlay, TheFormStillTakesItsKeysOnceTheErrorsAreClosed)
{
    LogInOn(folder, "short");
    ASSERT_THAT(driver->Texts(), Shows("Error: Register failed.\nPlayfab: The password must have"));
    while (!driver->app.menu->PopUps().empty())
        driver->Tap("Close");

    // From the e-mail, where the typing ended, to the password.
    driver->Key("Tab");
    // Joined to the "short" that the field still holds, this makes "shorter", which the server
    // accepts.
    driver->Type("er");
    driver->Key("Return");
    driver->Wait(0.1);
    EXPECT_THAT(driver->Texts(), Shows("New Account was made under: ada"));
}

TEST_F(CloudPlay, TheGameIsStillSavedHereWhenTheServerDies)
{
    RegisterAndPlay();
    server.Kill();
    data().GoldenItems = 5678;
    driver->Wait(11);

    Launch().Play();
    EXPECT_EQ(data().GoldenItems, 5678);
}

TEST_F(CloudPlay, TheServerDyingInMidUploadLeavesTheLocalSaveWhole)
{
    RegisterAndPlay();
    server.Freeze();
    data().GoldenItems = 5678;
    game().saveManager.Save();
    driver->device.cloud.Finish(0.2);
    // Without this check the upload might already be over, and the kill would prove nothing about
    // an interrupted one.
    ASSERT_TRUE(driver->device.cloud.Busy());
    server.Kill();

    Launch().Play();
    EXPECT_EQ(data().GoldenItems, 5678);
}

TEST_F(CloudPlay, TheKeysOfAnOlderBuildAreMergedAndThenRemoved)
{
    LogInOn(folder, Password);
    Data oldLayer;
    oldLayer.GoldenItems = 4321;
    const std::string oldValue = "FLASKS>" + driver->app.saveSystem->Envelope().Save(oldLayer);
    driver->device.cloud.UpdateUserData({{CloudKeys::OutdatedFlasks, oldValue}}, {}, {});
    driver->Wait(0.1);

    LogInOn(secondDevice, Password);
    CloudValues stored;
    const auto keep = [&](const CloudValues& values) { stored = values; };
    CloudService& cloud = driver->device.cloud;
    // The fetch is nested in the log-in's callback because it needs the id that the log-in brings.
    // The callbacks hold references to locals of this test, so the wait below must see them
    // through before it ends.
    cloud.LogIn("ada@example.org", Password, [&](const std::string& id) { cloud.GetUserData(id, keep, {}); }, {});
    driver->Wait(0.1);
    EXPECT_FALSE(stored.contains(CloudKeys::OutdatedFlasks));
    // The 4321 was stored only under the outdated key, so finding it in the player's record shows
    // that the log-in merged the value before the key went.
    EXPECT_EQ(driver->app.saveSystem->Envelope().Load<PlayerData>(stored.at(CloudKeys::Player)).Flasks.GoldenItems,
              4321);
}

} // namespace
} // namespace zendrik
