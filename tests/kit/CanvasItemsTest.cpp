/*
 * Renders the canvas items in a real Qt Quick window and checks the pixels, the sizes and the
 * warnings that come out. Each test passes a piece of QML, which the fixture wraps in a Surface;
 * Show only displays it, and Picture also returns the rendered frame. Tests then change properties
 * of the root and grab the window again to see how live items react.
 */
#include "kit/canvas/CanvasItems.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <gmock/gmock.h>

namespace zendrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CanvasItems : public testing::Test {
protected:
    CanvasItems()
    {
        // Has to come before any QML is loaded, as Show imports Zendrik.Canvas.
        RegisterCanvasItems();
        window.setColor(Qt::black);
        window.resize(300, 200);
    }

    // Returns nothing because ASSERT_TRUE can only leave a void function. A second call replaces
    // the earlier root, whose deletion takes it out of the window.
    void Show(const QByteArray& body)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import Zendrik.Canvas; Surface { id: root; " + body + " }", {});
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        window.show();
        QCoreApplication::processEvents();
    }

    QImage Picture(const QByteArray& body)
    {
        Show(body);
        return window.grabWindow();
    }

    QQmlEngine engine;
    QQuickWindow window;
    // Declared last and so destroyed first, while the window and the engine that it depends on
    // still exist.
    std::unique_ptr<QQuickItem> root;
};

/// Collects what Qt logs for as long as it lives.
class Warnings : public QObject {
public:
    // Qt's message handler is a plain function without a context argument, so the object makes
    // itself a named child of the application for Collect to find. With two alive at once, the
    // lookup by name would not tell them apart.
    Warnings() : QObject(qApp), previous(qInstallMessageHandler(Collect)) { setObjectName(Name); }
    ~Warnings() override { qInstallMessageHandler(previous); }

    // Declared before the previous handler, so it is already constructed when that member's
    // initializer installs Collect.
    std::vector<std::string> texts;

private:
    static constexpr auto Name = "warnings";

    static void Collect(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        static_cast<Warnings*>(qApp->findChild<QObject*>(Name))->texts.push_back(text.toStdString());
    }

    QtMessageHandler previous;
};

TEST_F(CanvasItems, AMissingPictureWarnsOnceAndOnlyWhenShown)
{
    const Warnings warnings;
    Picture(R"(visible: false
        Artwork { width: 9; height: 9 }
        Artwork { width: 9; height: 9; picture: "FlaskSheet/3" }
        Repeater { model: 2; Artwork { width: 9; height: 9; picture: "nothing/1" } }
        RichText { text: '<sprite="Energy" index=0><sprite="Energy" index=99>' })");
    // Nothing was painted yet, so even the missing pictures are silent. Once shown, the two copies
    // of "nothing/1" share one warning, the Artwork without a picture gives none, and
    // "FlaskSheet/3" is found despite its capitals.
    EXPECT_THAT(warnings.texts, ElementsAre());

    root->setVisible(true);
    window.grabWindow();
    EXPECT_THAT(warnings.texts, ElementsAre(HasSubstr("nothing/1"), HasSubstr("energy/99")));
}

TEST_F(CanvasItems, StaySharpAtAnyZoomAndPosition)
{
    const QImage native = Picture(R"(
        Box { x: 3; y: 3; width: 150; height: 90; radius: 12; color: "navy"; borderWidth: 3; borderColor: "red"
            RichText { width: 150; height: 45; size: 18; text: "Sharp 12" }
            Artwork { y: 45; width: 45; height: 45; picture: "flasksheet/0" } })");
    Picture(R"(Surface { zoom: 2
        Box { x: 1.1; y: 0.9; width: 50; height: 30; radius: 4; color: "navy"; borderWidth: 1; borderColor: "red"
            RichText { width: 50; height: 15; size: 6; text: "Sharp 12" }
            Artwork { y: 15; width: 15; height: 15; picture: "flasksheet/0" } } })");
    // With the inner zoom of 2 this makes 3, which turns 50 by 30 into the native 150 by 90 and
    // text size 6 into 18. The position becomes 3.3 and 2.7, so the images match only if it snaps
    // to the whole pixel 3.
    root->setProperty("zoom", 1.5);
    EXPECT_TRUE(window.grabWindow() == native);
}

TEST_F(CanvasItems, ABoxHasNoSeamsAndRespectsClipAndOpacity)
{
    const QImage picture = Picture(R"(Item { width: 50; height: 100; clip: true; opacity: 0.5
        Box { width: 100; height: 100; radius: 20; color: "white" } })");
    // The first pixel lies outside the rounded corner, the second just past the clip at x = 50.
    EXPECT_EQ(qRed(picture.pixel(2, 2)), 0);
    EXPECT_EQ(qRed(picture.pixel(50, 50)), 0);
    // White at half opacity over black is 127. Parts of the box that overlapped would be brighter
    // along these lines and gaps darker, wherever they cross from the corner into the edges.
    for (int i = 10; i < 50; ++i) {
        EXPECT_NEAR(qRed(picture.pixel(i, 10)), 127, 1);
        EXPECT_NEAR(qRed(picture.pixel(10, i)), 127, 1);
    }
}

TEST_F(CanvasItems, APartialRepaintLeavesNoTraces)
{
    // Ends in an unfinished property so that a number appended to it sets the first step. Later
    // steps move, shrink or hide items, which uncovers what was beneath them.
    const QByteArray scene = R"(zoom: 1.28
        Box { width: 200; height: 120; color: "#80204060"; bottomColor: "#406080"; borderWidth: 1; borderColor: "red" }
        Box { x: 5.3; y: 60.4; width: 150 - 13.7 * step; height: 9; color: "#80ffffff" }
        Artwork { x: 3.3 * step; y: 70; width: 40; height: 40; picture: "flasksheet/0"; fill: 1 - step / 10 }
        RichText { x: 1.7 * step; y: 2.1 * step; text: "<i>jÅf" + "8".repeat(9 - step); visible: step != 3 }
        property int step: )";
    constexpr int LastStep = 6;
    const QImage fresh = Picture(scene + QByteArray::number(LastStep));

    Picture(scene + '0');
    for (int step = 1; step <= LastStep; ++step) {
        root->setProperty("step", step);
        // Sent directly so that every step is painted as a frame of its own instead of being
        // merged with the next.
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &frame);
    }
    // Unlike grabWindow(), this shows what the frames have left behind.
    EXPECT_TRUE(window.screen()->grabWindow(window.winId()).toImage().convertToFormat(fresh.format()) == fresh);
}

TEST_F(CanvasItems, ALabelSizesItselfAndItsParentWithoutLoops)
{
    // Qt reports a binding loop as a warning, so an empty list at the end shows that label and
    // parent settled their sizes without one.
    const Warnings warnings;
    Show(R"(property alias text: label.text; property alias overflowing: label.overflowing
        width: Math.min(label.implicitWidth, 100); height: Math.min(label.implicitHeight, 60)
        RichText { id: label; anchors.fill: parent; size: 10; text: "Short" })");
    EXPECT_LT(root->width(), 40);
    EXPECT_EQ(root->height(), 12);

    root->setProperty("text", "Enough words to fill a second line");
    // The width stops at its limit of 100 and the text wraps into two lines of 12. The height is
    // limited to 60, or five such lines, which the next text exceeds.
    EXPECT_EQ(root->size(), QSizeF(100, 24));
    EXPECT_FALSE(root->property("overflowing").toBool());

    root->setProperty("text", QString("Far too much. ").repeated(30));
    EXPECT_TRUE(root->property("overflowing").toBool());
    EXPECT_THAT(warnings.texts, ElementsAre());
}

} // namespace
} // namespace zendrik
