import QtQuick
import Kit

// The canvas, and the slots that the screens' views are put in.
Item {
    id: window

    required property QtObject screen

    readonly property real leastHeight: 360
    readonly property real sideBarWidth: screen.SideBar.shown ? Theme.sideBarWidth : 0
    readonly property real safeWidth: width * (screen.SafeRight.value - screen.SafeLeft.value)

    // Takes room only while a view is shown in it.
    component Strip: Item {
        property real room

        width: parent.width
        height: visibleChildren.length > 0 ? room : 0
    }

    Binding { target: Theme; property: "accent"; value: window.screen.Accent.tint }
    Binding { target: Theme; property: "sideBarOnRight"; value: window.screen.SideBarOnRight.shown }
    Binding { target: Theme; property: "popUpLayer"; value: popUps }

    Surface {
        x: window.width * window.screen.SafeLeft.value
        zoom: Math.max(0.1, Math.min(window.safeWidth / window.screen.CanvasWidth.value, window.height / window.leastHeight))
        width: window.safeWidth / zoom
        height: window.height / zoom

        Box { anchors.fill: parent; radius: 0; color: Theme.skyTop; bottomColor: Theme.skyBottom }

        Item { objectName: "backdrop"; anchors.fill: parent }

        Item {
            x: Theme.sideBarOnRight ? 0 : window.sideBarWidth
            width: parent.width - window.sideBarWidth
            height: parent.height

            Item {
                objectName: "content"
                anchors { fill: parent; bottomMargin: banners.height }
            }

            // Banners have room of their own, so that they never cover a control.
            Strip { id: banners; objectName: "banners"; anchors.bottom: parent.bottom; room: Theme.bannerRoom }
        }

        Rectangle {
            objectName: "sideBarPanel"
            x: Theme.sideBarOnRight ? parent.width - width : 0
            width: window.sideBarWidth
            height: parent.height
            visible: width > 0
            color: Theme.sideBar

            Item { id: researchBar; objectName: "researchBar"; width: parent.width; height: 15 }
            Item { id: energy; objectName: "energyReadOut"; anchors.top: researchBar.bottom; width: parent.width; height: 60 }
            Strip { id: tutorial; objectName: "tutorialStrip"; anchors.top: energy.bottom; room: 25 }
            Strip { id: ads; objectName: "adStrip"; anchors.top: tutorial.bottom; room: 35 }
            Strip { id: live; objectName: "liveStrip"; anchors.top: ads.bottom; room: 35 }
            Item { objectName: "sideBar"; anchors { top: live.bottom; bottom: parent.bottom } width: parent.width }

            Rectangle {
                x: Theme.sideBarOnRight ? 0 : parent.width - width
                width: 1
                height: parent.height
                color: Theme.outline
            }
        }

        Item { objectName: "whole"; anchors.fill: parent }
        Item { id: popUps; anchors.fill: parent }
        Item { objectName: "top"; anchors.fill: parent }
    }
}
