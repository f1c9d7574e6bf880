/*
 * Reads the options, prepares Qt and the platform, and runs the application in a window until the
 * event loop ends. Options are handled before Qt starts, so the version can be printed without a
 * display. The data folder may be refused, and then a notice takes the place of the game. The
 * objects in main are destroyed in reverse order, so the frame clock and the stop signals go
 * before the window and the application they were made from.
 */
#include "app/screens/FolderInUseWindow.h"
#include "app/screens/FrameClock.h"
#include "app/screens/GameWindow.h"
#include "app/screens/Options.h"
#include "app/screens/StopSignals.h"
#include "platform/qt/QtPlatform.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <fmt/core.h>
#include <memory>

using namespace zendrik;

namespace {

// The window's default size stands here and again in main's option list, so a new one must go into
// both.
constexpr const char* Usage = R"(Usage: zendrik [options]

  --data-dir DIR  keep saves, backups, settings and logs in DIR
  --size WxH      the window's size in pixels (default 1280x720)
  --scene NAME    start in LoadingScreen (the title menu), SampleScene (the game) or Solitaire
  --version       print the version
  --help          print this text
)";

/// Without a graphics card, OpenGL costs many times what the software scene graph does.
void ChooseSceneGraph()
{
    // The renderD entries are device files, which QDir lists only with the System filter.
    const bool hasGraphicsCard = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).empty();
    // A backend chosen through the environment variable is left as it is.
    if (!hasGraphicsCard && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The threaded loop would drive the animations at the display's rate.
    qputenv("QSG_RENDER_LOOP", "basic");
}

/// Says so on standard error and, where there is a display, in a window; the program then ends, having written nothing.
int RefuseFolder(const FolderRefused& refusal)
{
    fmt::print(stderr, "{}\n", refusal.what());
    // These two platforms show nothing on a screen, so the event loop would wait for a window that
    // no one can close.
    if (QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal") {
        FolderInUseWindow window(refusal);
        window.show();
        QGuiApplication::exec();
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.addOptions({{"data-dir", "", "DIR"},
                       {"size", "", "WxH", "1280x720"},
                       {"scene", "", "NAME", "LoadingScreen"},
                       {"version", ""}});
    ParseArguments(parser, argc, argv, Usage);
    if (parser.isSet("version")) {
        fmt::print("Zendrik {}\n", GameVersion());
        return EXIT_SUCCESS;
    }
    const std::optional<QSize> size = ParseWindowSize(parser.value("size"));
    const std::optional<Scene> scene = SceneNamed(parser.value("scene").toStdString());
    // RefuseArguments must not return: `*size` and `*scene` are read further down without another
    // check.
    if (!size)
        RefuseArguments("Not a window size: " + parser.value("size"), Usage);
    if (!scene)
        RefuseArguments("No such scene: " + parser.value("scene"), Usage);

    RefuseWithoutDisplay();
    ChooseSceneGraph();
    // Switched on only around the making of QGuiApplication, since Qt aborts the program there if
    // it finds no usable platform plugin.
    ExplainPlatformFailure(true);
    const QGuiApplication qt(argc, argv);
    ExplainPlatformFailure(false);
    // Must come before the data folder is looked up, because Qt builds AppDataLocation from the
    // application's name.
    QGuiApplication::setApplicationName("Zendrik");
    QGuiApplication::setDesktopFileName("zendrik");
    QGuiApplication::setWindowIcon(QIcon(":/assets/sprites/app/icon.svg"));

    const QString dataFolder = parser.isSet("data-dir")
                                   ? parser.value("data-dir")
                                   : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    SystemClock clock;
    // A pointer, so that it can be filled inside the try block and still outlive `app`, which
    // keeps a reference to its platform.
    std::unique_ptr<QtPlatform> device;
    try {
        device.reset(
            new QtPlatform{.dataFolder = dataFolder, .clock = clock, .seed = QRandomGenerator::system()->generate64()});
    } catch (const FolderRefused& refusal) {
        return RefuseFolder(refusal);
    }
    Application app(device->platform, *scene);

    GameWindow window(app);
    device->device.Attach(window);
    window.resize(*size);
    window.show();
    const FrameClock frames(app, window);
    const StopSignals stops(app);
    const int status = QGuiApplication::exec();
    // Runs while the application and the device still exist. The exit status stays that of the
    // event loop.
    app.FinishPendingWork();
    return status;
}
