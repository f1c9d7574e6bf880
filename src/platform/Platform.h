#pragma once

namespace zendrik {

class Advertising;
class Assets;
class Audio;
class Clock;
class CloudService;
class Config;
class CredentialStore;
class Device;
class FileSystem;
class HttpClient;
class Logger;
class Preferences;
class Random;

/// Everything that the game needs of the device it runs on.
struct Platform {
    Clock& clock;
    Random& random;
    Logger& log;
    Config& config;
    Preferences& preferences;
    Device& device;
    Audio& audio;
    HttpClient& http;
    CloudService& cloud;
    CredentialStore& credentials;
    Assets& assets;
    Advertising& ads;
    FileSystem& files;
};

} // namespace zendrik
