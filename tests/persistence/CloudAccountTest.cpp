/*
 * Drives the menu's cloud account, and later the running game's cloud save, against a fake cloud
 * whose key-value map the tests fill, damage and read back. Requests are answered in
 * FinishPendingWork, so a result shows only after that call. Opening the loading screen again
 * stands for a restart: files, stored passwords and cloud values carry over, while the menu begins
 * anew.
 */
#include "persistence/CloudAccount.h"

#include "persistence/MainMenu.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "support/GameTest.h"
#include "ui/Notifications.h"

namespace zendrik {
namespace {

using namespace CloudKeys;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

constexpr auto Email = "ada@example.org";

class CloudAccountTest : public testing::Test {
protected:
    // The scene change takes effect in the frame, so the menu is fetched after it. The pending
    // work then brings the answers to an automatic login.
    MainMenu& Open()
    {
        app.LoadScene(Scene::LoadingScreen);
        app.Frame(0);
        app.FinishPendingWork();
        return *app.menu;
    }
    MainMenu& LogIn()
    {
        MainMenu& menu = Open();
        menu.account.login = {.userUsername = "ada", .userEmail = Email, .userPassword = "correct horse"};
        menu.account.CloudLogin();
        app.FinishPendingWork();
        return menu;
    }
    const SaveEnvelope& envelope() const { return app.saveSystem->Envelope(); }
    // Throws when nothing was uploaded under the player key, which fails the test.
    PlayerData Uploaded() const { return envelope().Load<PlayerData>(values.at(Player)); }
    std::string NewestBanner() const { return app.game->notifications.Banners().back().text; }

    // The values and the application both refer into the fakes, so the fakes are declared first
    // and destroyed last.
    FakePlatform fakes;
    CloudValues& values = fakes.cloud.values;
    Application app{fakes.platform};
};

TEST_F(CloudAccountTest, AStoredLoginNeedsItsPasswordAndALogOutForgetsBoth)
{
    LogIn();
    EXPECT_EQ(Open().account.State(), CloudState::Ready);

    // Takes the passwords away but leaves the login file, so the next start still fills in the
    // address and asks for no more than the password, without a pop-up.
    const auto passwords = std::exchange(fakes.credentials.passwords, {});
    EXPECT_EQ(Open().account.State(), CloudState::LoggedOut);
    EXPECT_EQ(app.menu->account.login.userEmail, Email);
    EXPECT_THAT(app.menu->PopUps(), IsEmpty());

    fakes.credentials.passwords = passwords;
    Open().account.Logout();
    EXPECT_EQ(app.menu->account.State(), CloudState::LoggedOut);
    EXPECT_THAT(fakes.credentials.passwords, IsEmpty());
    EXPECT_FALSE(fakes.files.Exists(SavePaths::PlayfabFile));
    // The previous copy has to go as well, or a login would outlast the log out there.
    EXPECT_FALSE(fakes.files.Exists(SavePaths::Previous(SavePaths::PlayfabFile)));
}

TEST_F(CloudAccountTest, ThePasswordOfAnOldLoginFileMovesToTheStore)
{
    const SimpleAES cipher("zendrik-save-phrase-0001", "zendrik-vector01");
    app.saveSystem->SaveText(cipher.EncryptString(R"({"userEmail":"ada@example.org","userPassword":"old secret"})"),
                             SavePaths::PlayfabFile);
    EXPECT_EQ(Open().account.State(), CloudState::Ready);
    EXPECT_EQ(fakes.credentials.passwords[Email], "old secret");
    // Each write keeps the replaced text as the previous copy, so a single rewrite would leave the
    // old password readable in that copy.
    for (const std::string& path : {std::string(SavePaths::PlayfabFile), SavePaths::Previous(SavePaths::PlayfabFile)})
        EXPECT_EQ(app.saveSystem->LoadPlayer<PlayfabData>(path).userPassword, "") << path;
}

TEST_F(CloudAccountTest, OldValuesAreMergedAndOneThatDoesNotReadStays)
{
    Data flasks;
    flasks.GoldenItems = 77;
    GlobalData shared;
    shared.MapUnlocked = true;
    // An old value is a tag such as FLASK> followed by an envelope. The four take three ways:
    // Flasks and Shared are merged and removed, the damaged Tubes value stays, and the Cylinders
    // value is removed though its text is no save.
    values = {{OutdatedFlasks, "FLASK>" + envelope().Save(flasks)},
              {OutdatedTubes, "TUBE>damaged"},
              {OutdatedCylinders, "anything"},
              {OutdatedShared, "GLOBAL>" + envelope().Save(shared)}};
    LogIn();
    EXPECT_THAT(values, UnorderedElementsAre(Key(Player), Key(OutdatedTubes)));
    EXPECT_EQ(Uploaded().Flasks.GoldenItems, 77);
    EXPECT_TRUE(Uploaded().Shared.MapUnlocked);
}

TEST_F(CloudAccountTest, OldValuesOutlastAnUploadThatFails)
{
    MainMenu& menu = LogIn();
    values = {{OutdatedFlasks, "FLASK>" + envelope().Save(Data{})}};
    menu.account.ObtainData();
    // Set after the fetch was asked for, so the fetch still succeeds and the upload that follows
    // it is refused.
    fakes.cloud.failure = CloudError{.text = "Full."};
    // Answered between the fetch and the upload's refusal, so a removal would go through.
    fakes.cloud.GetUserData(Email, {}, [this](const CloudError&) { fakes.cloud.failure.reset(); });
    app.FinishPendingWork();
    EXPECT_THAT(values, ElementsAre(Key(OutdatedFlasks)));
}

TEST_F(CloudAccountTest, ASaveThatDoesNotReadIsNeitherPlayedNorReplaced)
{
    values = {{Player, "damaged"}};
    MainMenu& menu = LogIn();
    menu.PlayPlayfab();
    EXPECT_FALSE(app.SceneIsEnding());
    EXPECT_EQ(values.at(Player), "damaged");
    EXPECT_THAT(menu.PopUps(), ElementsAre(Field(&TitlePopUp::text, HasSubstr("could not be loaded"))));
}

TEST_F(CloudAccountTest, ALocalGameIsUploadedOnlyByHandAndTheBannerWaitsForTheAnswer)
{
    LogIn().PlayLocal();
    app.Frame(0);
    SaveManager& saves = app.game->saveManager;
    app.game->controller.data->GoldenItems = 5;
    saves.Save();
    // The login had already uploaded a fresh save, so the 0 shows that a local save leaves the
    // cloud copy alone.
    EXPECT_EQ(Uploaded().Flasks.GoldenItems, 0);

    saves.ManualCloudSave();
    EXPECT_THAT(app.game->notifications.Banners(), IsEmpty());
    app.FinishPendingWork();
    EXPECT_EQ(NewestBanner(), "Saved to Playfab Cloud.");
    EXPECT_EQ(Uploaded().Flasks.GoldenItems, 5);

    // The cooldown counts up to 60, so at 12 the player has 60 - 12 = 48 seconds to wait. This
    // refusal needs no answer from the cloud and shows at once.
    saves.CloudSaveCooldown = 12;
    saves.ManualCloudSave();
    EXPECT_EQ(NewestBanner(), "Please wait 48 Seconds to Cloud Save.");

    saves.CloudSaveCooldown = 60;
    fakes.cloud.failure = CloudError{.text = "Down."};
    saves.ManualCloudSave();
    app.FinishPendingWork();
    EXPECT_EQ(NewestBanner(), "No active Playfab Account. Or Playfab isn't working properly.");
}

} // namespace
} // namespace zendrik
