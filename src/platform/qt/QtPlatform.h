/*
 * Builds the services of the Qt build as members of one struct and gathers them in `platform`.
 * Members are initialised in the order of declaration and destroyed in reverse, so that order is
 * part of the design: the folder lock precedes what works in the folder and is released after it.
 */
#pragma once

#include "persistence/SavePaths.h"
#include "platform/HouseAds.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/posix/FolderLock.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/qt/FileLogger.h"
#include "platform/qt/QtAudio.h"
#include "platform/qt/QtCloudService.h"
#include "platform/qt/QtCredentialStore.h"
#include "platform/qt/QtDevice.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtSettings.h"

namespace zendrik {

/// "Saves" of "Saves/".
inline std::string FolderName(std::string_view path)
{
    // Without a slash `find` gives `npos`, and `substr` then returns the whole path.
    return std::string(path.substr(0, path.find('/')));
}

/// The real device, on a clock and a seed that are handed in.
struct QtPlatform {
    const QDir dataFolder;
    // Only referred to, so the caller's clock must outlive this struct.
    Clock& clock;
    const std::uint64_t seed;
    const FileLogger::Echo echo = FileLogger::Echo::Errors;

    /// Taken before anything is written in the folder; throws `FolderRefused`.
    FolderLock folderLock{QFile::encodeName(dataFolder.absolutePath()).toStdString(),
                          {FolderName(SavePaths::SaveDirectory), FolderName(SavePaths::BackUpPath)}};
    Random random{seed};
    FileLogger log{dataFolder, echo};
    QtConfig config{dataFolder};
    QtPreferences preferences{dataFolder};
    QtDevice device{dataFolder};
    QtAudio audio{};
    QtHttpClient http{};
    // Reads `config` while being initialised, so it must stay declared below it.
    QtCloudService cloud{config.Value("cloud/url"), config.Value("cloud/title")};
    QtCredentialStore credentials{};
    QtAssets assets{};
    HouseAds ads{};
    PosixFileSystem files{QFile::encodeName(dataFolder.absolutePath()).toStdString(), &folderLock};

    // Stays last, because its initialisers name the members above.
    Platform platform{
        .clock = clock,
        .random = random,
        .log = log,
        .config = config,
        .preferences = preferences,
        .device = device,
        .audio = audio,
        .http = http,
        .cloud = cloud,
        .credentials = credentials,
        .assets = assets,
        .ads = ads,
        .files = files,
    };
};

} // namespace zendrik
