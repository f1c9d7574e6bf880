#include "persistence/ProblemReport.h"

#include "platform/FileSystem.h"

namespace zendrik {
namespace {

constexpr std::size_t MaxLogBytes = std::size_t{64} << 20;

/// Leaves a copy that a player can attach while the log itself is still being written.
std::string CopyLog(FileSystem& files, const std::string& name)
{
    if (!files.Exists(name))
        return "";
    std::string text = files.Read(name, MaxLogBytes);
    files.Write(name + "2", text);
    return text;
}

} // namespace

std::string ProblemReport(FileSystem& files)
{
    return "<----->PLAYER.LOG (Debug log for current game session)<----->\n\n" + CopyLog(files, "Player.log")
           + "\n<----->PLAYER-PREV.LOG (Debug log for previous game session)<----->\n\n"
           + CopyLog(files, "Player-prev.log");
}

} // namespace zendrik
