#include "app/screens/Options.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <iostream>
#include <memory>

using namespace zendrik;

namespace {

constexpr const char* Usage =
    R"(Usage: zendrik-drive --data-dir DIR [--size 1600x720] [--seed N] [--now 2026-03-01T12:00:00Z]

Plays the game off screen on a simulated clock. Reads one command a line and answers each with one line of JSON:

  play | go ENTRY | tap TEXT | hold SECONDS TEXT | click X Y | drag X Y X2 Y2 | key NAME | type TEXT
  wait SECONDS | away SECONDS | texts | state | shot FILE | preview Space|Chemistry|Greek
)";

DriverOptions ReadOptions(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.addOptions({{"data-dir", "", "DIR"},
                       {"size", "", "WxH", "1600x720"},
                       {"seed", "", "N", "1"},
                       {"now", "", "TIME", "2026-03-01T12:00:00Z"}});
    ParseArguments(parser, argc, argv, Usage);

    bool seedRead = false;
    const std::uint64_t seed = parser.value("seed").toULongLong(&seedRead);
    const std::optional<QSize> size = ParseWindowSize(parser.value("size"));
    const std::optional<DateTime> now = DateTime::FromIso(parser.value("now").toStdString());
    if (parser.value("data-dir").isEmpty())
        RefuseArguments("The data folder is missing.", Usage);
    if (!seedRead || !size || !now)
        RefuseArguments("The size, the seed or the time is not readable.", Usage);
    return {parser.value("data-dir"), *size, seed, *now, FileLogger::Echo::Everything};
}

} // namespace

int main(int argc, char** argv)
{
    const DriverOptions options = ReadOptions(argc, argv);
    Driver::ChooseOffScreenPlatform();
    const QGuiApplication qt(argc, argv);
    std::unique_ptr<Driver> made;
    try {
        made = std::make_unique<Driver>(options);
    } catch (const FolderRefused& refusal) {
        std::cerr << refusal.what() << std::endl;
        return EXIT_FAILURE;
    }
    Driver& driver = *made;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << RunCommand(driver, line) << std::endl;
}
