/*
 * Runs one driver at a time and carries the clock over from each to the next.
 */
#include "support/PlayTest.h"

namespace zendrik {

Driver& PlayTest::Launch()
{
    Stop();
    driver = std::make_unique<Driver>(options);
    return *driver;
}

Driver& PlayTest::Start(const SavedGame& save)
{
    // The old program must be gone before its files are replaced.
    Stop();
    WriteSaveFiles(save, options.dataFolder.toStdString());
    Launch().Play();
    return *driver;
}

void PlayTest::Stop()
{
    if (!driver)
        return;
    EXPECT_EQ(driver->device.log.QtWarnings(), 0) << "see standard error";
    // The next launch starts at the time this one reached, so time never runs backwards within a
    // test.
    options.now = driver->clock.Now();
    driver.reset();
}

} // namespace zendrik
