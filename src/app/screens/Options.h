#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QCommandLineParser;

namespace zendrik {

/// Reads "1600x720".
std::optional<QSize> ParseWindowSize(const QString& text);

/// Parses the command line before there is a display to connect to. Ends the program after --help or a bad argument.
void ParseArguments(QCommandLineParser& parser, int argc, char** argv, const char* usage);
[[noreturn]] void RefuseArguments(const QString& reason, const char* usage);

} // namespace zendrik
