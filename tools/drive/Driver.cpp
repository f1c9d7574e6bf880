/*
 * Plays the game through its real window, without a display, by sending it mouse and key events. A
 * target is looked up by text or name, scrolled into view and checked for a reachable point before
 * it is clicked. Time passes only as the driver advances its clock, a frame at a time, and an
 * input ends by settling, so that the next command finds the finished result. A target that cannot
 * be used raises a DriverError.
 */
#include "drive/Driver.h"

#include "cylinders/Space.h"
#include "drive/ItemSearch.h"
#include "persistence/MainMenu.h"
#include "production/Crafting.h"
#include "progression/TheMap.h"
#include "ui/Navigation.h"
#include "ui/screens/SideBarRow.h"

#include <QKeySequence>
#include <QTest>
#include <cmath>

namespace zendrik {
namespace {

/// The entry whose path of labels ends in `path`; of several, one that the side bar offers.
NavEntry EntryAt(const std::string& path, const Navigation& navigation)
{
    std::optional<NavEntry> best;
    // An entry counts as offered when neither it nor its direct parent is hidden.
    const auto isOffered = [&](NavEntry entry) {
        const std::optional<NavEntry> parent = NavigationTree[entry].parent;
        return !navigation.IsHidden(entry) && !(parent && navigation.IsHidden(*parent));
    };
    for (const NavEntry entry : Enumerate<NavEntry, NavEntryCount>()) {
        // The slash makes the path begin at a whole label, so "Lab" does not match a label that
        // merely ends in those letters.
        const bool matches = SideBarRow::ControlName(entry).endsWith('/' + QString::fromStdString(path));
        // The first match is kept unless it is not offered and a later one is.
        if (matches && (!best || (!isOffered(*best) && isOffered(entry))))
            best = entry;
    }
    if (!best)
        throw DriverError("the side bar has no entry \"" + path + "\"");
    return *best;
}

Panel PreviewPanel(const std::string& name)
{
    if (name == "Space")
        return Panel::CylinderSpace;
    if (name == "Chemistry")
        return Panel::CylinderChemistry;
    if (name == "Greek")
        return Panel::CylinderGreek;
    throw DriverError("no such screen \"" + name + "\"");
}

/// Every item researched, and some of each in stock.
Data CylindersRecord()
{
    constexpr int Stock = 1'000;

    Data record;
    record.ItemPromotion = ContentLayer::Cylinders;
    record.CurrentResearch = record.HighestResearch = TierCount;
    record.Unlocked.fill(true);
    record.Items.fill(Stock);
    record.ItemsTotal.fill(Stock);
    record.CraftingSlotID.fill(TierCount); // Idle, so that the stock stays as it is.
    // Unlocked beforehand, so that no banner announces them.
    record.CraftingUnlocked = record.SpaceUnlocked = true;
    return record;
}

} // namespace

// Must run before the Qt application and the first window are created, because Qt reads both
// choices then.
void Driver::ChooseOffScreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

Driver::Driver(const DriverOptions& options)
    : clock(options.now), device{.dataFolder = options.dataFolder,
                                 .clock = clock,
                                 .seed = options.seed,
                                 .echo = options.echo},
      app(device.platform), window(app)
{
    // The device can be given the window only now, as the window needs the app, which in turn
    // needs the device's platform.
    device.device.Attach(window);
    window.resize(options.size);
    window.show();
    window.requestActivate();
    Frame(0);
    LayOut();
}

Driver::~Driver()
{
    // Pending work may still use the members, so it has to end before they are destroyed.
    app.FinishPendingWork();
}

void Driver::Play()
{
    // The menu is looked at only while the title scene is active.
    if (app.IsActive(Scene::LoadingScreen) && app.menu->ShownPanel() != TitlePanel::Local)
        Tap("Local");
    TapNamed("PlayLocalButton");
    if (!app.IsActive(Scene::SampleScene))
        throw DriverError("the game did not start");
}

void Driver::Go(const std::string& path)
{
    const NavEntry entry = EntryAt(path, RunningGame().navigation);
    OpenGroupsAbove(entry);
    TapNamed(SideBarRow::ControlName(entry).toStdString());
}

void Driver::OpenGroupsAbove(NavEntry entry)
{
    const std::optional<NavEntry> group = NavigationTree[entry].parent;
    if (!group)
        return;
    // Works from the outermost group inwards, since the row of an inner group exists only while
    // the outer one is open.
    OpenGroupsAbove(*group);
    // A tap on an open group would close it.
    if (!RunningGame().navigation.IsExpanded(*group))
        TapNamed(SideBarRow::ControlName(*group).toStdString());
}

void Driver::Tap(const std::string& text, int skipped)
{
    Click(ReachText(text, skipped));
}

void Driver::Hold(double seconds, const std::string& text)
{
    Press(ReachText(text, 0), seconds);
}

void Driver::TapNamed(const std::string& name)
{
    Click(Reach(Named(name), name));
}

void Driver::Click(QPoint point)
{
    Press(point, 0);
}

// With zero seconds the release follows the press without a frame in between. A longer press runs
// frames while the button is down, so that repeats can happen.
void Driver::Press(QPoint point, double seconds)
{
    QTest::mousePress(&window, Qt::LeftButton, {}, point);
    if (seconds > 0)
        Wait(seconds);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, point);
    Settle();
}

void Driver::Drag(QPoint from, QPoint to)
{
    constexpr int Moves = 8;
    // Slow enough, by the events' own time stamps, that a list stops where it is let go.
    constexpr int MillisecondsPerMove = 120;

    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int move = 1; move <= Moves; ++move) {
        // From x 0 to 80 the moves go to 10, 20 and so on, and the eighth lands exactly on the
        // target.
        QTest::mouseMove(&window, from + (to - from) * move / Moves, MillisecondsPerMove);
        Frame(FrameSeconds());
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to, MillisecondsPerMove);
    Settle();
}

void Driver::Key(const std::string& name)
{
    const QKeySequence keys(QString::fromStdString(name), QKeySequence::PortableText);
    // Only a single combination is accepted: an empty name counts zero, and "Ctrl+K, Ctrl+C"
    // counts two. The count is tested first because keys[0] needs an entry.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw DriverError("no such key \"" + name + "\"");
    QTest::keyClick(&window, keys[0].key(), keys[0].keyboardModifiers());
    Settle();
}

void Driver::Type(const std::string& text)
{
    // One event for the whole text, as a keyboard that composes sends it: a save text has many thousand characters.
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_unknown, QString::fromStdString(text), {});
    Settle();
}

void Driver::Wait(double seconds)
{
    // Only the last stretch can be seen afterwards, so the views rest until then, as in a minimised window.
    constexpr double SecondsShown = 3;
    // Repeated subtraction can leave a tiny remainder, which would otherwise cost an extra frame.
    constexpr double Tolerance = 1e-9;

    for (double left = seconds; left > Tolerance && !app.HasQuit();) {
        const double step = std::min(left, FrameSeconds());
        left -= step;
        // The remaining time already excludes this step, so the final frame has 0 left and is
        // always refreshed.
        Frame(step, left < SecondsShown ? GameWindow::Views::Refreshed : GameWindow::Views::Skipped);
    }
    LayOut();
}

// No frame runs while the clock jumps, so the game meets the whole absence at once when it
// resumes.
void Driver::Away(double seconds)
{
    app.Pause();
    clock.Advance(seconds);
    app.Resume();
    Settle();
}

void Driver::Preview(const std::string& name)
{
    // Checked first, so that a wrong name fails before the game is changed.
    const Panel panel = PreviewPanel(name);
    Game& game = RunningGame();
    game.map.GoToLocation(ContentLayer::Cylinders);
    // The layer has no record of its own, so the preview lends it one.
    previewRecord = std::make_unique<Data>(CylindersRecord());
    // The controller merely points at the record, which the driver owns and has to keep alive. The
    // slots are rebuilt afterwards because they must match the new record.
    game.controller.data = previewRecord.get();
    game.crafting.RebuildSlots();
    game.space.StartSpace();
    game.navigation.Show(panel);
    Settle();
}

std::vector<std::string> Driver::Texts()
{
    std::vector<std::string> texts;
    for (const QString& markup : ShownMarkup(*window.rootObject()))
        texts.push_back(markup.toStdString());
    return texts;
}

// Writes PNG whatever the extension of the path.
void Driver::Shot(const std::string& path)
{
    if (!window.grabWindow().save(QString::fromStdString(path), "PNG"))
        throw DriverError("cannot write " + path);
}

QRect Driver::PlaceOf(const std::string& name)
{
    const QQuickItem& item = Named(name);
    return item.mapRectToScene(item.boundingRect()).toRect();
}

void Driver::Frame(double realStep, GameWindow::Views views)
{
    // After quitting, a frame does nothing, so loops that wait for a change have to test for it
    // themselves.
    if (app.HasQuit())
        return;
    // The clock and the window advance by the same step, which keeps the time of day and the game
    // in agreement.
    clock.Advance(realStep);
    window.Frame(realStep, views);
    if (views == GameWindow::Views::Refreshed)
        QCoreApplication::sendPostedEvents();
}

void Driver::Settle()
{
    constexpr int FramesForAnInput = 2;
    // Runs at least two frames, and more while a scene is ending. Without the test for quitting,
    // the loop could go on forever, as frames no longer have an effect then.
    for (int frame = 0; frame < FramesForAnInput || (app.SceneIsEnding() && !app.HasQuit()); ++frame)
        Frame(FrameSeconds());
    LayOut();
}

void Driver::LayOut()
{
    // A reply may ask for more, or change what is shown.
    app.FinishPendingWork();
    // Shows the results of the finished work without letting time pass.
    Frame(0);
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves deferred deletions undone, and removed
    // items would linger.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Handling this event makes the window lay out and draw its items now, so that the positions
    // read next are current.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &draw);
}

QPoint Driver::Reach(QQuickItem& control, const std::string& description)
{
    if (!control.isEnabled())
        throw DriverError("\"" + description + "\" is disabled");
    // Scrolling moves the control, so the point can be worked out only afterwards.
    ScrollIntoView(control);
    const std::optional<QPoint> point = ReachablePoint(*window.rootObject(), control);
    if (!point)
        throw DriverError("\"" + description + "\" is covered");
    return *point;
}

QPoint Driver::ReachText(const std::string& text, int skipped)
{
    // An index beyond the matches gives a null pointer instead of failing: with two matches,
    // skipping two ends in the error below.
    QQuickItem* control = ControlsWithText(*window.rootObject(), QString::fromStdString(text)).value(skipped);
    if (!control)
        throw DriverError("no control shows \"" + text + "\"");
    return Reach(*control, text);
}

QQuickItem& Driver::Named(const std::string& name)
{
    QQuickItem* item = ItemNamed(*window.rootObject(), QString::fromStdString(name));
    if (!item)
        throw DriverError("\"" + name + "\" is not shown");
    return *item;
}

// Every use of the game passes through here, because app.game can be null while the title scene is
// active.
Game& Driver::RunningGame()
{
    if (!app.IsActive(Scene::SampleScene))
        throw DriverError("the game scene is not running");
    return *app.game;
}

} // namespace zendrik
