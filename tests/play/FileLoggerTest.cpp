#include "platform/qt/FileLogger.h"

#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace zendrik {

// Qt's worker threads log whenever they like, also while a game scene and its logger are being torn down.
TEST(FileLogger, AMessageOfAnotherThreadNeverOutlivesTheLoggerItWritesTo)
{
    const QTemporaryDir folder;
    std::atomic<bool> done = false;
    std::thread chatter([&] {
        while (!done)
            qWarning("a warning from a worker");
    });
    for (int round = 0; round < 300; ++round) {
        const FileLogger logger(QDir(folder.path()), FileLogger::Echo::Errors);
        std::this_thread::yield();
    }
    const FileLogger last(QDir(folder.path()), FileLogger::Echo::Errors);
    for (int wait = 0; wait < 1000 && last.QtWarnings() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
    chatter.join();
    EXPECT_GT(last.QtWarnings(), 0);
}

} // namespace zendrik
