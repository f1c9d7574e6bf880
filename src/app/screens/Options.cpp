#include "app/screens/Options.h"

#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>

namespace zendrik {

std::optional<QSize> ParseWindowSize(const QString& text)
{
    constexpr int ShortestSide = 100;
    constexpr int LongestSide = 16384;

    const QStringList sides = text.split('x');
    const auto isSound = [](const QString& side) {
        return side.toInt() >= ShortestSide && side.toInt() <= LongestSide;
    };
    if (sides.size() != 2 || !isSound(sides.front()) || !isSound(sides.back()))
        return std::nullopt;
    return QSize(sides.front().toInt(), sides.back().toInt());
}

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

} // namespace zendrik
