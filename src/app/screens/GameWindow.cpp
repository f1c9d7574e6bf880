/*
 * Hosts the QML root object, passes key presses on to the application and runs one frame whenever
 * it is told to. A frame steps the game first and then refreshes the window's screen and the
 * stage, so the views show what the step has left behind. A request to close becomes a request to
 * quit. The stage can be made only after the view has loaded, as it looks up its slots in the root
 * object.
 */
#include "app/screens/GameWindow.h"

#include "core/Array.h"
#include "kit/KitEngine.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QThreadPool>

namespace zendrik {
namespace {

struct KeyBinding {
    Qt::Key qt;
    Key key;
    /// False for the keys that a text box with the focus keeps to itself.
    bool whileTyping = false;
};

// Qt reports Tab with Shift held as Backtab, and the keypad's Enter apart from Return, so each
// pair shares one game key. Letters, arrows and Space are left to a text box being typed in.
constexpr auto KeyBindings = Table<KeyBinding>({
    {.qt = Qt::Key_Up, .key = Key::Up},
    {.qt = Qt::Key_Down, .key = Key::Down},
    {.qt = Qt::Key_Left, .key = Key::Left},
    {.qt = Qt::Key_Right, .key = Key::Right},
    {.qt = Qt::Key_W, .key = Key::W},
    {.qt = Qt::Key_A, .key = Key::A},
    {.qt = Qt::Key_S, .key = Key::S},
    {.qt = Qt::Key_D, .key = Key::D},
    {.qt = Qt::Key_Q, .key = Key::Q},
    {.qt = Qt::Key_E, .key = Key::E},
    {.qt = Qt::Key_O, .key = Key::O},
    {.qt = Qt::Key_Space, .key = Key::Space},
    {.qt = Qt::Key_Tab, .key = Key::Tab, .whileTyping = true},
    {.qt = Qt::Key_Backtab, .key = Key::Tab, .whileTyping = true},
    {.qt = Qt::Key_Return, .key = Key::Return, .whileTyping = true},
    {.qt = Qt::Key_Enter, .key = Key::Return, .whileTyping = true},
    {.qt = Qt::Key_Escape, .key = Key::Escape, .whileTyping = true},
});

/// Qt tells the two Shift keys apart only by their native symbol.
bool IsRightShift(const QKeyEvent& event)
{
    constexpr quint32 RightShiftSymbol = 0xffe2;
    return event.nativeVirtualKey() == RightShiftSymbol;
}

} // namespace

GameWindow::GameWindow(Application& app) : app(app), windowScreen(app)
{
    // QPainter shares even small fills out among this pool's threads, and waking them all costs more than it saves.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    PrepareKit(*engine());

    // Fills in the values before the root object's bindings first read them.
    windowScreen.Refresh();
    setTitle("Zendrik");
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    setInitialProperties({{"screen", QVariant::fromValue<QObject*>(&windowScreen)}});
    setSource(QUrl("qrc:/views/app/screens/Window.qml"));
    if (!rootObject())
        qFatal("The window's view did not load; are Qt Quick's QML modules installed?");
    stage = std::make_unique<Stage>(app, *engine(), *rootObject());
}

GameWindow::~GameWindow()
{
    // The stage holds pointers to items inside the root object, so it goes first. The root object
    // goes next, while windowScreen, which it reads, still lives.
    stage.reset();
    delete rootObject();
}

void GameWindow::Frame(double realStep, Views views)
{
    // Stands ahead of the check for skipped views, so that an ending scene is cleared even while
    // the window is not exposed.
    if (app.SceneIsEnding())
        stage->Clear();
    RunGuarded([&] { app.Frame(realStep); });
    // The game has made its step by now. The animations do not get the skipped time later either.
    if (views == Views::Skipped)
        return;
    windowScreen.Refresh();
    stage->Refresh();
    animations.Advance(realStep);
}

bool GameWindow::event(QEvent* event)
{
    if (event->type() != QEvent::Close)
        return QQuickView::event(event);
    // The window stays until the application has quit.
    RunGuarded([this] { app.RequestQuit(); });
    event->ignore();
    return true;
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    // The Shift modifier does not say which key is down, so the right one is followed through its
    // own press and release. While both are held, the press does not count as left Shift.
    rightShiftHeld = rightShiftHeld || IsRightShift(*event);
    const bool leftShift = event->modifiers().testFlag(Qt::ShiftModifier) && !rightShiftHeld;
    for (const KeyBinding& binding : KeyBindings) {
        // A held key counts as one press, as its repeats are dropped. The event still goes on to
        // the base class below, so QML items get the key as well.
        if (binding.qt == event->key() && !event->isAutoRepeat() && (binding.whileTyping || !IsTyping()))
            app.keyboard.Press(binding.key, leftShift);
    }
    QQuickView::keyPressEvent(event);
}

void GameWindow::keyReleaseEvent(QKeyEvent* event)
{
    rightShiftHeld = rightShiftHeld && !IsRightShift(*event);
    QQuickView::keyReleaseEvent(event);
}

bool GameWindow::IsTyping() const
{
    const QQuickItem* focused = activeFocusItem();
    return focused && focused->isVisible() && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

} // namespace zendrik
