#include "platform/qt/FileLogger.h"

#include <cstdio>
#include <fmt/core.h>
#include <utility>

namespace zendrik {
namespace {

/// A failure that repeats every frame must not fill the disk.
constexpr qint64 LargestLog = 4 << 20;

/// Qt's message handler is a plain function. The lock is held while a message is written and while the receiver
/// changes, so a logger is never destroyed under a message that another thread is writing. It may be taken again by a
/// message that writing a message raises.
std::recursive_mutex receiverLock;
FileLogger* qtReceiver = nullptr;

} // namespace

FileLogger::FileLogger(const QDir& folder, Echo echo) : echo(echo), file(folder.filePath("Player.log"))
{
    folder.mkpath(".");
    if (file.exists()) {
        const QString previous = folder.filePath("Player-prev.log");
        QFile::remove(previous);
        QFile::rename(file.fileName(), previous);
    }
    file.open(QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const std::scoped_lock lock(receiverLock);
    formerReceiver = std::exchange(qtReceiver, this);
    formerHandler = qInstallMessageHandler(HandleQtMessage);
}

FileLogger::~FileLogger()
{
    const std::scoped_lock lock(receiverLock);
    qInstallMessageHandler(formerHandler);
    qtReceiver = formerReceiver;
}

void FileLogger::Line(std::string_view text)
{
    Write(fmt::format("{}\n", text), echo == Echo::Everything);
}

void FileLogger::Error(std::string_view text)
{
    Write(fmt::format("Error: {}\n", text), true);
}

void FileLogger::HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const std::scoped_lock lock(receiverLock);
    FileLogger* receiver = qtReceiver;
    if (!receiver)
        return;
    if (type == QtDebugMsg || type == QtInfoMsg) {
        receiver->Line(message.toStdString());
        return;
    }
    ++receiver->qtWarnings;
    receiver->Error(message.toStdString());
}

void FileLogger::Write(const std::string& line, bool toStandardError)
{
    const std::scoped_lock lock(mutex);
    if (toStandardError)
        std::fputs(line.c_str(), stderr);
    if (file.isOpen() && file.pos() < LargestLog)
        file.write(line.data(), static_cast<qint64>(line.size()));
}

} // namespace zendrik
