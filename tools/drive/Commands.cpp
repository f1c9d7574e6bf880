/*
 * Turns one text line into a call on the driver and its outcome into one line of JSON. The first
 * word picks the command, whose arguments are then taken from the rest of the line in order.
 * Errors are thrown as exceptions from any depth and become an answer in a single place.
 */
#include "drive/Commands.h"

#include "core/Controller.h"
#include "core/Game.h"
#include "core/RecordJson.h"
#include "drive/Driver.h"
#include "persistence/MainMenu.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zendrik {
namespace {

/// What follows the command's name, read from left to right.
class Arguments {
public:
    explicit Arguments(const std::string& line) : rest(QString::fromStdString(line)) {}

    // Cuts at a single space: "click 10 20" yields "click" and leaves "10 20". A second space in a
    // row would yield an empty word.
    QString Word()
    {
        QString word = rest.section(' ', 0, 0);
        rest = rest.section(' ', 1);
        return word;
    }

    double Number()
    {
        bool read = false;
        const double number = Word().toDouble(&read);
        // The conversion also accepts "inf" and "nan", which would pass the later range checks or
        // never count down.
        if (!read || !std::isfinite(number))
            throw DriverError("a number is missing");
        return number;
    }

    double Seconds()
    {
        const double seconds = Number();
        if (seconds < 0)
            throw DriverError("a time cannot be negative");
        return seconds;
    }

    QPoint Point()
    {
        constexpr double Farthest = 1e6;
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated. The limit keeps the rounding to int from overflowing.
        const double x = std::clamp(Number(), -Farthest, Farthest);
        return QPointF(x, std::clamp(Number(), -Farthest, Farthest)).toPoint();
    }

    // Takes all that is left, spaces included, so it must be the last argument read. A line cannot
    // hold a line break, so a backslash followed by n stands in for one.
    std::string Text()
    {
        if (rest.isEmpty())
            throw DriverError("a text is missing");
        return rest.replace("\\n", "\n").toStdString();
    }

private:
    QString rest;
};

std::string Json(const nlohmann::json& value)
{
    // Invalid UTF-8 is replaced, as dump would otherwise throw, even while an error is being
    // reported.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string State(const Application& app)
{
    // Before the game runs, the records are those that the title menu holds.
    const PlayerData& player = app.game ? app.game->controller.playerData : app.menu->LocalPlayerData;
    const PremiumData& premium = app.game ? app.game->controller.premiumData : app.menu->LocalPremiumData;
    return R"(,"player":)" + ToJson(player) + R"(,"premium":)" + ToJson(premium);
}

/// Returns the members that the answer has beside "ok".
std::string Run(Driver& driver, Arguments arguments)
{
    const QString command = arguments.Word();
    if (command == "texts")
        return R"(,"texts":)" + Json(driver.Texts());
    if (command == "state")
        return State(driver.app);

    if (command == "play") {
        driver.Play();
    } else if (command == "go") {
        driver.Go(arguments.Text());
    } else if (command == "tap") {
        driver.Tap(arguments.Text());
    } else if (command == "click") {
        driver.Click(arguments.Point());
    } else if (command == "drag") {
        // Taken first, so that the start and the end cannot be swapped by the order of evaluation.
        const QPoint from = arguments.Point();
        driver.Drag(from, arguments.Point());
    } else if (command == "hold") {
        const double seconds = arguments.Seconds();
        driver.Hold(seconds, arguments.Text());
    } else if (command == "key") {
        driver.Key(arguments.Text());
    } else if (command == "type") {
        driver.Type(arguments.Text());
    } else if (command == "wait") {
        driver.Wait(arguments.Seconds());
    } else if (command == "away") {
        // Unlike "wait", this lets a negative time through.
        driver.Away(arguments.Number());
    } else if (command == "shot") {
        driver.Shot(arguments.Text());
    } else if (command == "preview") {
        driver.Preview(arguments.Text());
    } else {
        throw DriverError("no such command \"" + command.toStdString() + "\"");
    }
    return "";
}

} // namespace

std::string RunCommand(Driver& driver, const std::string& line)
{
    try {
        return R"({"ok":true)" + Run(driver, Arguments(line)) + "}";
    } catch (const std::exception& error) {
        // What the command did before it failed is not undone.
        return R"({"ok":false,"error":)" + Json(error.what()) + "}";
    }
}

} // namespace zendrik
