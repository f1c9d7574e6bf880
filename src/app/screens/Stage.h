#pragma once

#include "app/screens/Catalog.h"

class QQmlEngine;
class QQuickItem;

namespace zendrik {

/// Makes each screen and its view when it is first shown, and refreshes those that are shown.
class Stage {
public:
    Stage(Application& app, QQmlEngine& engine, QQuickItem& root);
    ~Stage();

    void Refresh();
    /// Screens refer to their scene's rules, so this must come before a scene ends.
    void Clear();

private:
    struct Mount;

    void Refresh(Mount& mount, int order);
    std::unique_ptr<QQuickItem> MakeView(const Mount& mount, int order);

    Application& app;
    QQmlEngine& engine;
    std::vector<QQuickItem*> slotItems;
    std::vector<Mount> mounts;
    int navigationStarts = 0;
};

} // namespace zendrik
