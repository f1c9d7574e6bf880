#pragma once

#include "platform/Config.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QSettings>
#include <map>

namespace zendrik {

/// The built-in zendrik.ini, overridden key by key by the one in the data folder.
class QtConfig final : public Config {
public:
    explicit QtConfig(const QDir& dataFolder);
    std::string Value(std::string_view key) const override;

private:
    void Read(const QString& path);

    std::map<std::string, std::string, std::less<>> values;
};

class QtPreferences final : public Preferences {
public:
    explicit QtPreferences(const QDir& dataFolder);
    std::optional<std::string> Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;

private:
    QSettings store;
};

} // namespace zendrik
