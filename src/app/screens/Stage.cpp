#include "app/screens/Stage.h"

#include "kit/Screen.h"
#include "ui/Navigation.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <stdexcept>

namespace zendrik {
namespace {

constexpr auto SlotNames = Table<const char*>({"backdrop", "content", "energyReadOut", "researchBar", "tutorialStrip",
                                               "adStrip", "liveStrip", "sideBar", "banners", "whole", "top"});

} // namespace

struct Stage::Mount {
    ScreenEntry entry;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<QQuickItem> view;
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
    for (Mount& mount : mounts)
        mount.view.reset();
    // Delegates that were on their way out still read their rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Mount& mount : mounts)
        mount.screen.reset();
}

void Stage::Refresh()
{
    const int starts = app.game ? app.game->navigation.TimesStarted() : 0;
    if (std::exchange(navigationStarts, starts) != starts)
        Clear();

    int order = 0;
    for (Mount& mount : mounts)
        RunGuarded([&] { Refresh(mount, order++); });
}

void Stage::Refresh(Mount& mount, int order)
{
    const bool shown = app.IsActive(mount.entry.scene) && mount.entry.isShown(app);
    if (shown && !mount.screen) {
        mount.screen = mount.entry.make(app);
        QQmlEngine::setObjectOwnership(mount.screen.get(), QQmlEngine::CppOwnership);
        mount.screen->Refresh();
        mount.view = MakeView(mount, order);
    } else if (shown) {
        mount.screen->Refresh();
    }
    if (mount.view)
        mount.view->setVisible(shown);
}

std::unique_ptr<QQuickItem> Stage::MakeView(const Mount& mount, int order)
{
    QQuickItem* slot = slotItems[static_cast<int>(mount.entry.slot)];
    QQmlComponent component(&engine, QUrl(QString("qrc:/views/") + mount.entry.view));
    if (!component.isReady())
        throw std::runtime_error(component.errorString().toStdString());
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
