import QtQuick
import Kit

// Stacks its children, which are to take `width: parent.width`, and scrolls them by finger and wheel.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property bool indicatorOnLeft: false
    // Kept free whether or not there is anything to scroll, so that the rows never change their width.
    property real indicatorRoom: 5

    implicitHeight: column.height
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    Column {
        id: column
        x: area.indicatorOnLeft ? area.indicatorRoom : 0
        width: area.width - area.indicatorRoom
        spacing: Theme.smallGap
    }

    Box {
        parent: area
        visible: area.contentHeight > area.height + 1
        x: area.indicatorOnLeft ? 0 : area.width - width
        y: (area.height - height) * area.contentY / Math.max(1, area.contentHeight - area.height)
        width: 2.5
        height: Math.max(20, area.height * area.height / Math.max(1, area.contentHeight))
        radius: width / 2
        color: Theme.alpha(Theme.secondaryText, area.moving ? 0.8 : 0.35)
    }

    // Flickable's own wheel handling is a flick, which crawls on a scaled canvas.
    WheelHandler {
        parent: area
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: wheel => {
            const wanted = area.contentY - Theme.wheelScroll(wheel.angleDelta.y)
            area.contentY = Math.max(0, Math.min(wanted, area.contentHeight - area.height))
        }
    }
}
