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

/// Ends the program with a plain word when there is no desktop session to show the window on: Qt itself would abort
/// with advice about reinstalling. A platform named in QT_QPA_PLATFORM, such as offscreen, is taken as it is.
void RefuseWithoutDisplay();
/// Until the application object stands, turns Qt's failure to open its platform into the same plain word.
void ExplainPlatformFailure(bool on);

} // namespace zendrik
