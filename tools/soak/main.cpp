/*
 * Plays a saved game on one screen for hours of game time, as fast as the processor allows, and
 * prints the process's memory at fixed intervals so that growth shows as a trend. The save is
 * written to a temporary folder and a driver plays it from there. Once the screen is open, a loop
 * in main does the work of Qt's event loop: it advances the clock, refreshes the window, delivers
 * posted events and draws.
 */
#include "drive/Driver.h"
#include "support/ProjectFiles.h"
#include "ui/Navigation.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <fmt/core.h>
#include <fstream>
#include <malloc.h>

using namespace zendrik;

namespace {

constexpr const char* Usage = R"(Usage: zendrik-soak SAVE LABEL HOURS

Plays tests/saves/SAVE.json with the side bar's screen LABEL open for HOURS of game time, at 1600x720 and 30 frames
a second with the software scene graph, each frame refreshed and drawn, as fast as it can. Every ten minutes of game
time it prints the memory: what the process holds, and what of the heap is in use and free.
QT_QPA_PLATFORM=offscreen runs it without a display.
)";

// Reads word by word until one equals the field, then takes the number after it as kilobytes. A
// missing file or field gives 0.
double Megabytes(const char* file, const std::string& field)
{
    std::ifstream summary(file);
    std::string word;
    while (summary >> word && word != field) {
    }
    double kilobytes = 0;
    summary >> kilobytes;
    return kilobytes / 1024;
}

void PrintMemory(double hours)
{
    constexpr double Megabyte = 1 << 20;
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the heap
    // in use is the sum of both.
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("{:5.2f} h  anonymous {:5.1f} MB  PSS {:5.1f} MB  heap in use {:5.1f} MB, free {:4.1f} MB\n", hours,
               Megabytes("/proc/self/status", "RssAnon:"), Megabytes("/proc/self/smaps_rollup", "Pss:"),
               static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte,
               static_cast<double>(heap.fordblks) / Megabyte);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // atof gives 0 for text that doesn't start with a number, so such hours end here too.
    if (argc != 4 || !ReadProjectFile(fmt::format("tests/saves/{}.json", argv[1])) || !(std::atof(argv[3]) > 0)) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication qt(argc, argv);
    const QString label = QString::fromUtf8(argv[2]);
    const double hours = std::atof(argv[3]);

    const QTemporaryDir folder;
    WriteSaveFiles(ReadTestSave(argv[1]), folder.path().toStdString());
    Driver driver({.dataFolder = folder.path()});
    driver.Play();
    const auto entries = Enumerate<NavEntry, NavEntryCount>();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](NavEntry entry) {
        return NavigationTree[entry].panel != Panel::None && label == QString::fromUtf8(NavigationTree[entry].label);
    });
    if (entry == entries.end()) {
        fmt::print(stderr, "There is no screen \"{}\".\n", argv[2]);
        return 2;
    }
    driver.app.game->navigation.Go(*entry);
    driver.Wait(0);

    constexpr double FrameSeconds = 1.0 / 30;
    constexpr int FramesBetweenPrints = 10 * 60 * 30;
    constexpr int FramesBetweenFileWrites = 300;
    // Half an hour makes 54000 frames. The last one is included, so memory is printed at frames 0,
    // 18000, 36000 and 54000.
    const long frames = std::lround(hours * 3600 / FrameSeconds);
    for (long frame = 0; frame <= frames; ++frame) {
        if (frame % FramesBetweenPrints == 0)
            PrintMemory(static_cast<double>(frame) * FrameSeconds / 3600);
        if (frame % FramesBetweenFileWrites == 0)
            driver.app.FinishPendingWork();
        driver.clock.Advance(FrameSeconds);
        driver.window.Frame(FrameSeconds, GameWindow::Views::Refreshed);
        QCoreApplication::sendPostedEvents();
        // Outside an event loop, deferred deletions need this explicit call; without it, objects
        // passed to deleteLater would pile up and count as growth.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&driver.window, &draw);
    }
}
