#pragma once



namespace zendrik {

class Application;

class AdManager {
public:
    explicit AdManager(Application&) {} // TODO

    void StartAdManager() {} // TODO
    void Update() {} // TODO
};

} // namespace zendrik
