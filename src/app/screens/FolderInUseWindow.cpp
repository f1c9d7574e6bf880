#include "app/screens/FolderInUseWindow.h"

#include "kit/KitEngine.h"
#include "platform/posix/FolderLock.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

namespace zendrik {

FolderInUseScreen::FolderInUseScreen(const FolderInUse& refusal)
{
    Message.SetText("It is using the data folder\n<color=#e8ecf8>" + refusal.folder
                    + "</color>\n\nOnly one game at a time can use a data folder. Close the other one first, or start "
                      "this one with --data-dir and another folder.");
    CloseButton.SetText("Close");
    CloseButton.OnPress([] { QGuiApplication::quit(); });
}

FolderInUseWindow::FolderInUseWindow(const FolderInUse& refusal) : screen(refusal)
{
    constexpr QSize Size{520, 240};

    PrepareKit(*engine());
    setTitle("Zendrik");
    setColor(Qt::black);
    setResizeMode(SizeRootObjectToView);
    setInitialProperties({{"screen", QVariant::fromValue<QObject*>(&screen)}});
    setSource(QUrl("qrc:/views/app/screens/FolderInUse.qml"));
    resize(Size);
}

FolderInUseWindow::~FolderInUseWindow()
{
    delete rootObject();
}

} // namespace zendrik

#include "moc_FolderInUseWindow.cpp"
