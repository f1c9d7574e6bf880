/*
 * Measures what screens cost in a running game: the time to open, the processor share while open,
 * and the memory afterwards. One driver and one game serve the whole run, so a memory reading
 * includes whatever earlier screens left behind. A screen is opened, left to settle and then timed
 * under a real Qt event loop. Without labels, Research goes first and the others follow in the
 * order of the enumeration, which also decides the order of named screens.
 */
#include "app/screens/FrameClock.h"
#include "drive/Driver.h"
#include "support/ProjectFiles.h"
#include "ui/Navigation.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <ctime>
#include <fmt/core.h>
#include <fstream>

using namespace zendrik;

namespace {

constexpr const char* Usage = R"(Usage: zendrik-window-bench SAVE [LABEL...]

Plays tests/saves/SAVE.json at 1600x720 and 30 frames a second in real time, with the software scene graph. For each
screen of the side bar, or those named, it prints the time to open it, the share of a core that it takes, and the memory
(PSS).
QT_QPA_PLATFORM=offscreen runs it without a display.
)";

/// A field of the process's memory summary, such as "Pss:".
double MemoryInMegabytes(const std::string& field)
{
    // Words are compared whole, so a search for "Pss:" doesn't stop at "Pss_Anon:". If the field
    // isn't found, the result is 0.
    std::ifstream summary("/proc/self/smaps_rollup");
    std::string word;
    while (summary >> word && word != field) {
    }
    double kilobytes = 0;
    summary >> kilobytes;
    return kilobytes / 1024;
}

// Counts the time of all threads in the process, so a share worked out from it can exceed 1.
double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Returns the share of a core that it took.
double RunInRealTime(Driver& driver, int milliseconds)
{
    const FrameClock frames(driver.app, driver.window);
    QEventLoop loop;
    // The share is divided by the nominal duration, so the timer has to be precise; a coarse one
    // may be off by 5%.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const double before = ProcessorSeconds();
    loop.exec();
    // For example, 0.5 processor seconds in 2500 ms give 0.2, printed as 20.0%.
    return (ProcessorSeconds() - before) * 1000 / milliseconds;
}

void Measure(Driver& driver, NavEntry entry)
{
    constexpr int MillisecondsToCalmDown = 1000;
    constexpr int MillisecondsMeasured = 2500;

    QElapsedTimer stopwatch;
    stopwatch.start();
    driver.app.game->navigation.Go(entry);
    driver.Wait(0);
    const qint64 opening = stopwatch.elapsed();

    // The result is dropped: this second absorbs work left over from opening, which would
    // otherwise raise the measured share.
    RunInRealTime(driver, MillisecondsToCalmDown);
    const double share = RunInRealTime(driver, MillisecondsMeasured);
    // The libraries' share of the PSS falls as other processes map them too; the anonymous part stays.
    fmt::print("{:<14} opens in {:>3} ms  {:>5.1f}% of a core  {:>4.0f} MB, {:>3.0f} MB of it anonymous\n",
               NavigationTree[entry].label, opening, share * 100, MemoryInMegabytes("Pss:"),
               MemoryInMegabytes("Pss_Anon:"));
}

// Climbs through the parents up to the root, so an entry below a hidden one isn't offered even if
// it isn't hidden itself.
bool IsOffered(const Navigation& navigation, NavEntry entry)
{
    const std::optional<NavEntry> parent = NavigationTree[entry].parent;
    return !navigation.IsHidden(entry) && (!parent || IsOffered(navigation, *parent));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || !ReadProjectFile(fmt::format("tests/saves/{}.json", argv[1]))) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication qt(argc, argv);
    const QStringList labels = QGuiApplication::arguments().mid(2);

    const QTemporaryDir folder;
    WriteSaveFiles(ReadTestSave(argv[1]), folder.path().toStdString());
    Driver driver({.dataFolder = folder.path()});
    driver.Play();
    // Research comes first, for the memory of a game that has shown nothing else.
    if (labels.empty())
        Measure(driver, NavEntry::Research);
    for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>()) {
        const NavigationButton& button = NavigationTree[entry];
        const bool wanted =
            labels.empty() ? entry != NavEntry::Research : labels.contains(QString::fromUtf8(button.label));
        if (wanted && button.panel != Panel::None && IsOffered(driver.app.game->navigation, entry))
            Measure(driver, entry);
    }
}
