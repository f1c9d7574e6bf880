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
            if (count > shownCount) {
                followsNewest = true
                positionViewAtBeginning()
            }
            shownCount = count
        }
        onMovementStarted: followsNewest = false

        // The rows' texts move along when a banner arrives, so the newest one's width is known only after the list
        // has laid its rows out again.
        property bool followsNewest: true

        // Puts the far edge of the newest banner at the list's edge.
        function showNewest(newest) {
            if (followsNewest)
                contentX = layoutDirection === Qt.RightToLeft ? newest.x + newest.width - width : newest.x
        }

        // A banner is shown only whole; the list steps one banner at a time.
        snapMode: ListView.SnapToItem

        WheelHandler {
            parent: list
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: wheel => {
                const along = wheel.angleDelta.y + wheel.angleDelta.x < 0 ? 1 : -1
                const leading = list.indexAt(list.contentX + (list.layoutDirection === Qt.RightToLeft ? list.width - 1 : 1), 1)
                const next = Math.max(0, Math.min((leading < 0 ? 0 : leading) + along, list.count - 1))
                list.followsNewest = false
                list.positionViewAtIndex(next, ListView.Beginning)
            }
        }

        delegate: Item {
            id: place

            required property QtObject row
            required property int index

            // Settled after the list has laid out its rows, since a banner that shows may take another width.
            property bool whole: false
            readonly property bool fits: x >= list.contentX - 0.5 && x + width <= list.contentX + list.width + 0.5

            onFitsChanged: settling.restart()
            Component.onCompleted: settling.restart()

            Timer {
                id: settling
                interval: 0
                onTriggered: {
                    // The list moves its rows along only when it is next drawn.
                    list.forceLayout()
                    place.whole = place.fits
                }
            }

            width: banner.width
            height: view.height

            onWidthChanged: if (index === 0) list.showNewest(place)
            onXChanged: if (index === 0) list.showNewest(place)

            Control {
                id: banner

                // The list lets go of a closed banner only after its row is gone.
                widget: place.row?.CloseButton ?? null
                visible: place.whole && (widget?.shown ?? true)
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
}
