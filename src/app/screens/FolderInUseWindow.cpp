/*
 * Shows the texts of a refused data folder in a 520 by 240 window whose QML view reads the screen
 * member.
 */
#include "app/screens/FolderInUseWindow.h"

#include "kit/KitEngine.h"
#include "platform/posix/FolderLock.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

namespace zendrik {

FolderInUseScreen::FolderInUseScreen(const FolderRefused& refusal)
{
    Heading.SetText(refusal.heading);
    Message.SetText(refusal.before + "\n<color=#e8ecf8>" + refusal.folder + "</color>\n" + refusal.after);
    CloseButton.SetText("Close");
    CloseButton.OnPress([] { QGuiApplication::quit(); });
}

FolderInUseWindow::FolderInUseWindow(const FolderRefused& refusal) : screen(refusal)
{
    constexpr QSize Size{520, 240};

    PrepareKit(*engine());
    setTitle("Zendrik");
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    // Handed over before setSource, which creates the root object and applies these properties to
    // it.
    setInitialProperties({{"screen", QVariant::fromValue<QObject*>(&screen)}});
    setSource(QUrl("qrc:/views/app/screens/FolderInUse.qml"));
    resize(Size);
}

FolderInUseWindow::~FolderInUseWindow()
{
    // Members are destroyed before the base class, so leaving the root item to QQuickView would
    // let it outlive the screen.
    delete rootObject();
}

} // namespace zendrik

#include "moc_FolderInUseWindow.cpp"
