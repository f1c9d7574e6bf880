#include "platform/qt/QtSettings.h"

#include <QFile>

namespace zendrik {

QtConfig::QtConfig(const QDir& dataFolder)
{
    Read(":/assets/zendrik.ini");
    Read(dataFolder.filePath("zendrik.ini"));
}

void QtConfig::Read(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    // QSettings takes a value with a comma in it for a list.
    for (const QString& key : file.allKeys())
        values[key.toStdString()] = file.value(key).toStringList().join(',').toStdString();
}

std::string QtConfig::Value(std::string_view key) const
{
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

QtPreferences::QtPreferences(const QDir& dataFolder)
    : store(dataFolder.filePath("preferences.ini"), QSettings::IniFormat)
{
}

std::optional<std::string> QtPreferences::Get(const std::string& key) const
{
    const QVariant value = store.value(key);
    return value.isValid() ? std::optional(value.toString().toStdString()) : std::nullopt;
}

void QtPreferences::Set(const std::string& key, const std::string& value)
{
    store.setValue(key, QString::fromStdString(value));
    store.sync();
    // Made with the permissions that the umask allows, which the later writes keep.
    QFile::setPermissions(store.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace zendrik
