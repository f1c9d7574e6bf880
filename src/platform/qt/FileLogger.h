#pragma once

#include "platform/Logger.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <mutex>

namespace zendrik {

/// Writes Player.log, after keeping the last run's as Player-prev.log. Qt's own messages go there too.
class FileLogger final : public Logger {
public:
    enum class Echo { Errors, Everything };

    /// What `echo` names is also written to standard error.
    FileLogger(const QDir& folder, Echo echo);
    ~FileLogger() override;

    void Line(std::string_view text) override;
    void Error(std::string_view text) override;

    /// How many warnings and errors Qt or QML have raised.
    int QtWarnings() const { return qtWarnings; }

private:
    static void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message);
    void Write(const std::string& line, bool toStandardError);

    const Echo echo;
    std::mutex mutex;
    QFile file;
    std::atomic<int> qtWarnings = 0;
    FileLogger* formerReceiver = nullptr;
    QtMessageHandler formerHandler = nullptr;
};

} // namespace zendrik
