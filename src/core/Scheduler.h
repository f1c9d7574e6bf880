#pragma once

#include <functional>
#include <vector>

namespace zendrik {

/// The waits that are rules, such as quitting two seconds after the save. They end with their scene.
class Scheduler {
public:
    using Action = std::function<void()>;

    /// Runs `action` in the first later frame by which that much real time has passed.
    void After(double realSeconds, Action action);
    void Advance(double realStep);
    void Clear() { waits.clear(); }

private:
    struct Wait {
        double secondsLeft;
        Action action;
    };

    std::vector<Wait> waits;
};

} // namespace zendrik
