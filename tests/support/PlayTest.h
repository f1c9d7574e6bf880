#pragma once

#include "core/Controller.h"
#include "core/Game.h"
#include "drive/Driver.h"
#include "support/Matchers.h"
#include "support/ProjectFiles.h"

#include <QTemporaryDir>

namespace zendrik {

/// The fixture of the tests that go through the real views. Any warning of Qt or QML fails the test.
class PlayTest : public testing::Test {
protected:
    /// Starts at the title menu, on whatever the data folder holds. A program that was running ends without a save.
    Driver& Launch();
    /// Writes the save, launches and plays it.
    Driver& Start(const SavedGame& save);
    Driver& Start(const std::string& testSave) { return Start(ReadTestSave(testSave)); }
    void TearDown() override { Stop(); }
    void Stop();

    Game& game() const { return *driver->app.game; }
    Data& data() const { return *game().controller.data; }
    GlobalData& globalData() const { return game().controller.globalData; }
    PremiumData& premiumData() const { return game().controller.premiumData; }

    QTemporaryDir folder;
    DriverOptions options{.dataFolder = folder.path()};
    std::unique_ptr<Driver> driver;
};

/// `EXPECT_THAT(driver->Texts(), Shows("Start Research!"))`
inline auto Shows(const std::string& text)
{
    return testing::Contains(testing::HasSubstr(text));
}

} // namespace zendrik
