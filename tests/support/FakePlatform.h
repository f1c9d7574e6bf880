#pragma once

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "support/FakeAds.h"
#include "support/FakeCloud.h"
#include "support/FakeFiles.h"

#include <map>
#include <mutex>
#include <vector>

namespace zendrik {

// Appending is locked, so several threads may log at once. Reading `lines` or `errors` takes no
// lock, so a test must do it while no other thread is logging.
struct FakeLog final : Logger {
    void Line(std::string_view text) override { Append(lines, text); }
    void Error(std::string_view text) override { Append(errors, text); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    void Append(std::vector<std::string>& to, std::string_view text)
    {
        const std::scoped_lock lock(mutex);
        to.emplace_back(text);
    }

    std::mutex mutex;
};

struct FakeConfig final : Config {
    // A key that is not set gives an empty text, not an error.
    std::string Value(std::string_view key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? "" : found->second;
    }

    // The transparent `std::less<>` lets `Value` search by string view without building a string.
    // `WriteSaveFiles` takes its pass phrase and vector from these defaults, so changing them
    // changes the files it writes.
    std::map<std::string, std::string, std::less<>> values{
        {"save/passphrase", "zendrik-save-phrase-0001"},
        {"save/iv", "zendrik-vector01"},
    };
};

struct FakePreferences final : Preferences {
    // Unlike `FakeConfig`, this tells a key that was never set from one set to an empty text.
    std::optional<std::string> Get(const std::string& key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, const std::string& value) override { values[key] = value; }

    std::map<std::string, std::string> values;
};

struct FakeDevice final : Device {
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void SetWindowMode(WindowMode mode) override { windowMode = mode; }
    Span SafeArea() const override { return {}; }
    void CaptureScreenshot(const std::string& fileName) override { screenshots.push_back(fileName); }

    std::string clipboard;
    std::vector<std::string> openedLinks;
    WindowMode windowMode = WindowMode::Windowed;
    std::vector<std::string> screenshots;
};

struct FakeAudio final : Audio {
    void SetMusicPlaying(bool value) override { playing = value; }

    bool playing = false;
};

/// Keeps each request until the test answers it.
struct FakeHttp final : HttpClient {
    // A test answers by calling `answer` itself, with whatever body it likes, at any later time or
    // not at all.
    struct Request {
        std::string url;
        OnBody answer;
    };

    void Get(const std::string& url, HttpLimits, OnBody onBody) override { requests.push_back({url, onBody}); }
    // Waiting requests do not count as busy and `Finish` does not answer them, so a shutdown does
    // not depend on the test having answered.
    bool Busy() const override { return false; }
    void Finish(double) override {}

    std::vector<Request> requests;
};

/// Reads the project's assets folder, unless a test has put something else in a file's place.
struct FakeAssets final : Assets {
    std::optional<std::string> Read(const std::string& path) const override;

    // An entry that holds no value makes the file read as missing. A path with no entry is read
    // from the project.
    std::map<std::string, std::optional<std::string>> replaced;
};

/// A device that lives in memory.
struct FakePlatform {
    static constexpr double StartTime = 1'772'366'400; // 2026-03-01T12:00:00Z

    SimulatedClock clock{DateTime::FromUnixSeconds(StartTime)};
    Random random{1};
    FakeLog log;
    FakeConfig config;
    FakePreferences preferences;
    FakeDevice device;
    FakeAudio audio;
    FakeHttp http;
    FakeCloud cloud;
    FakeCredentials credentials;
    FakeAssets assets;
    FakeAds ads;
    // Keeps a reference to `clock`, which is declared above it and so is built before it and
    // destroyed after it. Files are stamped with the same time that the game sees.
    FakeFiles files{clock};

    // Comes last so that every fake exists before it is bound here. The mutex in `FakeLog` keeps
    // the whole struct from being copied, so no copy can end up using the fakes of another object.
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
