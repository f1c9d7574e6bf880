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
    void Drop(const std::vector<Mount*>& dropped);

    Application& app;
    QQmlEngine& engine;
    std::vector<QQuickItem*> slotItems;
    std::vector<Mount> mounts;
    /// The game whose records the screens show, and how often it had replaced them.
    std::pair<const Game*, int> shownGame{};
};

} // namespace zendrik
