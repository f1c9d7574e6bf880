import QtQuick
import Kit

// The newest banner stands at the edge opposite the side bar, and pushes the older ones along.
Item {
    id: view

    required property QtObject screen

    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: -Theme.smallGap; bottomMargin: Theme.smallGap }

    PushButton {
        id: closeAll
        widget: view.screen.CloseAllNotificationsButton
        x: Theme.sideBarOnRight ? parent.width - width : 0
        width: 90
        height: parent.height
        size: Theme.smallSize
    }

    ListView {
        id: list

        readonly property real closeAllRoom: closeAll.visible ? closeAll.width + Theme.smallGap : 0
        property int shownCount: 0

        x: Theme.sideBarOnRight ? 0 : closeAllRoom
        width: parent.width - closeAllRoom
        height: parent.height
        orientation: ListView.Horizontal
        layoutDirection: Theme.sideBarOnRight ? Qt.LeftToRight : Qt.RightToLeft
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.smallGap
        clip: true
        cacheBuffer: 0
        model: view.screen.Banners

        // A new banner is the first row, so a list that was scrolled along would keep it out of sight.
        onCountChanged: {
            if (count > shownCount)
                positionViewAtBeginning()
            shownCount = count
        }

        WheelHandler {
            parent: list
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: wheel => {
                const along = -Theme.wheelScroll(wheel.angleDelta.y + wheel.angleDelta.x)
                const wanted = list.contentX + (list.layoutDirection === Qt.RightToLeft ? -along : along)
                const last = list.originX + Math.max(0, list.contentWidth - list.width)
                list.contentX = Math.max(list.originX, Math.min(wanted, last))
            }
        }

        delegate: Control {
            id: banner

            required property QtObject row

            // The list lets go of a closed banner only after its row is gone.
            widget: row?.CloseButton ?? null
            width: Math.min(Math.max(150, words.implicitWidth + emblem.width + 40), 330)
            height: view.height
            baseColor: Theme.card

            Picture {
                id: emblem
                anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                picture: banner.widget?.picture ?? ""
                width: picture ? height : 0
            }

            Caption {
                id: words
                anchors { left: emblem.right; right: cross.left; top: parent.top; bottom: parent.bottom }
                anchors { margins: 2; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
                text: banner.widget?.text ?? ""
            }

            Picture {
                id: cross
                anchors { right: parent.right; rightMargin: Theme.radius; verticalCenter: parent.verticalCenter }
                picture: "glyphs/close"
                size: 11
                tint: Theme.secondaryText
            }
        }
    }
}
