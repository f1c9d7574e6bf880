/*
 * Keeps one mount for each entry of the catalog, in its order, and makes the screen and view when
 * the entry is first shown. Refresh drops everything if the game has changed, then goes through
 * the mounts to make, refresh, show or hide each. A hidden mount keeps its screen and view but is
 * not refreshed. Clearing and remaking both go through Drop, which holds to the order of
 * destruction.
 */
#include "app/screens/Stage.h"

#include "core/Controller.h"
#include "core/Game.h"
#include "kit/Screen.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

namespace zendrik {
namespace {

// Indexed by the value of Slot, so the order must match that enumeration. Each is the object name
// of an item below the root.
constexpr auto SlotNames = Table<const char*>({"backdrop", "content", "energyReadOut", "researchBar", "tutorialStrip",
                                               "adStrip", "liveStrip", "sideBar", "banners", "whole", "top"});

/// A record and the layer it is read as. The Cylinders layer may borrow another's record.
using ShownLayer = std::pair<const Data*, ContentLayer>;

// Both halves matter when a mount is compared: the pointer tells a change of record, the layer a
// change in how the same record is read.
ShownLayer ActiveLayer(const Application& app)
{
    const Data* record = app.game ? app.game->controller.data : nullptr;
    return {record, record ? record->ItemPromotion : ContentLayer::Flasks};
}

} // namespace

struct Stage::Mount {
    ScreenEntry entry;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<QQuickItem> view;
    /// The layer that was active when the screen was made.
    ShownLayer layer{};
};

Stage::Stage(Application& app, QQmlEngine& engine, QQuickItem& root) : app(app), engine(engine)
{
    for (const char* name : SlotNames)
        slotItems.push_back(root.findChild<QQuickItem*>(name));
    for (ScreenEntry& entry : Catalog())
        mounts.push_back({.entry = std::move(entry)});
}

Stage::~Stage()
{
    Clear();
}

void Stage::Clear()
{
    std::vector<Mount*> all;
    for (Mount& mount : mounts)
        all.push_back(&mount);
    Drop(all);
}

void Stage::Drop(const std::vector<Mount*>& dropped)
{
    // Two loops rather than one, since the deferred deletions have to run after the last view and
    // before the first screen has gone.
    for (Mount* mount : dropped)
        mount->view.reset();
    // Delegates that were on their way out still read their rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Mount* mount : dropped)
        mount->screen.reset();
}

void Stage::Refresh()
{
    // A game that restarts can keep its address, so the count is compared too: going from {game,
    // 0} to {game, 1} clears the stage. The new pair is stored at once, so one change clears it
    // once.
    const std::pair<const Game*, int> game{app.game.get(), app.game ? app.game->TimesRestarted() : 0};
    if (std::exchange(shownGame, game) != game)
        Clear();

    int order = 0;
    // The count includes hidden mounts, so a view's z is its entry's place in the catalog,
    // whenever it is made.
    for (Mount& mount : mounts)
        RunGuarded([&] { Refresh(mount, order++); });
}

void Stage::Refresh(Mount& mount, int order)
{
    // isShown is asked only while the entry's scene is active.
    const bool shown = app.IsActive(mount.entry.scene) && mount.entry.isShown(app);
    // One that shows another layer than the active one is made anew before it is shown again.
    if (shown && mount.screen && mount.entry.followsLayer && mount.layer != ActiveLayer(app))
        Drop({&mount});
    if (shown && !mount.screen) {
        mount.screen = mount.entry.make(app);
        mount.layer = ActiveLayer(app);
        // The mount owns the screen, so QML's garbage collector must not delete it.
        QQmlEngine::setObjectOwnership(mount.screen.get(), QQmlEngine::CppOwnership);
        // Comes before MakeView, so that the view's bindings start from filled-in values.
        mount.screen->Refresh();
        mount.view = MakeView(mount, order);
    } else if (shown) {
        mount.screen->Refresh();
    }
    // There is no view before the first showing, nor after MakeView has thrown. In that case the
    // screen stays, so the view is not tried again until the mount is dropped.
    if (mount.view)
        mount.view->setVisible(shown);
}

std::unique_ptr<QQuickItem> Stage::MakeView(const Mount& mount, int order)
{
    QQuickItem* slot = slotItems[static_cast<int>(mount.entry.slot)];
    QQmlComponent component(&engine, QUrl(QString("qrc:/views/") + mount.entry.view));
    if (!component.isReady())
        throw std::runtime_error(component.errorString().toStdString());
    // Given as initial properties, the slot and depth are set before the view completes. The
    // parent is the visual one only; the returned pointer owns the view.
    QObject* view = component.createWithInitialProperties({
        {"screen", QVariant::fromValue<QObject*>(mount.screen.get())},
        {"parent", QVariant::fromValue(slot)},
        {"z", order},
    });
    if (!view)
        throw std::runtime_error(component.errorString().toStdString());
    return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem*>(view));
}

} // namespace zendrik
