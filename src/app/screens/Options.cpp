/*
 * Deals with what can end the program before its window stands: a bad command line or the lack of
 * a display. Bad arguments end it with status 2, a missing display with status 1.
 * RefuseWithoutDisplay catches variables that are not set at all, while the message handler
 * catches a platform that fails to open although they are.
 */
#include "app/screens/Options.h"

#include <QCommandLineParser>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace zendrik {

std::optional<QSize> ParseWindowSize(const QString& text)
{
    constexpr int ShortestSide = 100;
    constexpr int LongestSide = 16384;

    const QStringList sides = text.split('x');
    // toInt gives 0 for text that is no number, which falls below the shortest side. So "1600x720"
    // passes, while "1600x", "99x720" and "1600x720x2" give no size.
    const auto isSound = [](const QString& side) {
        return side.toInt() >= ShortestSide && side.toInt() <= LongestSide;
    };
    if (sides.size() != 2 || !isSound(sides.front()) || !isSound(sides.back()))
        return std::nullopt;
    return QSize(sides.front().toInt(), sides.back().toInt());
}

// The caller adds its own options to the parser first, as unknown ones are refused here. The list
// is built from argv because QCoreApplication's own needs an application object, and parse()
// reports errors where process() would end the program itself.
void ParseArguments(QCommandLineParser& parser, int argc, char** argv, const char* usage)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!parser.parse(arguments))
        RefuseArguments(parser.errorText(), usage);
    if (!parser.positionalArguments().empty())
        RefuseArguments("Unexpected argument '" + parser.positionalArguments().front() + "'.", usage);
    if (parser.isSet("help")) {
        std::fputs(usage, stdout);
        std::exit(EXIT_SUCCESS);
    }
}

void RefuseArguments(const QString& reason, const char* usage)
{
    constexpr int UsageError = 2;
    std::fprintf(stderr, "%s\n\n%s", qUtf8Printable(reason), usage);
    std::exit(UsageError);
}

namespace {

constexpr int NoDisplay = 1;

constexpr const char* DisplayAdvice = "Start it from a terminal or the menu of a desktop session. To run it without a "
                                      "window, as the tests do, set QT_QPA_PLATFORM=offscreen.\n";

QtMessageHandler formerHandler = nullptr;

void HandlePlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains("platform plugin")) {
        std::fprintf(stderr,
                     "Zendrik could not open its window on this desktop session (DISPLAY=%s, WAYLAND_DISPLAY=%s).\n%s",
                     qgetenv("DISPLAY").constData(), qgetenv("WAYLAND_DISPLAY").constData(), DisplayAdvice);
        // Qt aborts once the handler of a fatal message returns, so the program ends here. _Exit
        // runs no exit handlers or static destructors.
        std::_Exit(NoDisplay);
    }
    if (formerHandler)
        formerHandler(type, context, message);
}

} // namespace

void RefuseWithoutDisplay()
{
    // An empty variable counts as not set, and one that is set is enough to go on.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    std::fprintf(stderr,
                 "Zendrik shows a window and needs a desktop session, but neither DISPLAY nor WAYLAND_DISPLAY "
                 "is set.\n%s",
                 DisplayAdvice);
    std::exit(NoDisplay);
}

// Meant to be called in pairs: on remembers the handler in place, and off puts that one back.
void ExplainPlatformFailure(bool on)
{
    if (on)
        formerHandler = qInstallMessageHandler(HandlePlatformMessage);
    else
        qInstallMessageHandler(formerHandler);
}

} // namespace zendrik
