import QtQuick
import Kit

// A layer's island and its dark isle. It is placed at the chart's centre, which the drawing measures from too.
Item {
    id: place

    required property QtObject row
    // -1 west of the centre, 1 east of it.
    property int side
    // Seen from afar the plaques grow out over the sea, so that they stay readable.
    property real magnification: 1

    component Plaque: Surface {
        readonly property real shore: 175

        x: place.side < 0 ? -shore - width * zoom : shore
        width: 134
        zoom: place.magnification
    }

    // The x of something that wide whose middle is `distance` from the centre.
    function outward(distance: real, width: real): real {
        return side * distance - width / 2
    }

    Glow { anchors { fill: item; margins: -24 } tint: Theme.visibleOnPanel(place.row.Glow.tint) }
    Picture { id: item; x: place.outward(124, width); y: -108; widget: place.row.Icon; size: 76 }

    Plaque {
        id: plaque
        y: -10 - height * zoom
        height: 110

        Card {
            anchors.fill: parent
            color: Theme.alpha(Theme.sideBar, 0.88)
            borderColor: place.row.Here.shown ? Theme.gold : Theme.secondaryText

            Column {
                anchors { fill: parent; margins: Theme.smallGap }

                Caption { widget: place.row.Title; width: parent.width; height: 26; size: 19; bold: true; centered: true }
                Caption { widget: place.row.Stats; width: parent.width; height: 40; size: Theme.figureSize; centered: true }
            }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
                visible: place.row.Here.shown
                spacing: 2

                Picture { picture: "map/pin"; size: 22 }
                Caption { text: "You are here"; height: 22; size: Theme.figureSize; bold: true; baseColor: Theme.gold }
            }
        }
    }

    // The whole island takes the press, so that it is easy to hit from afar too.
    Pressable {
        id: journey
        objectName: place.row.GoButton.objectName
        x: Math.min(plaque.x, item.x)
        y: plaque.y
        width: Math.max(plaque.x + plaque.width * plaque.zoom, item.x + item.width) - x
        height: plaque.height * plaque.zoom
        visible: place.row.GoButton.shown
        onClicked: place.row.GoButton.Press()

        Surface {
            x: plaque.x - journey.x
            zoom: plaque.zoom

            Card {
                x: Theme.smallGap
                y: plaque.height - height - Theme.smallGap
                width: plaque.width - 2 * Theme.smallGap
                height: Theme.controlHeight
                tint: Theme.good
                color: Theme.mix(Theme.control, Theme.good, journey.pressed ? 0.5 : 0.2)

                Picture { id: ship; x: 4; y: 3; picture: "map/ship"; size: 24 }

                Caption {
                    anchors { fill: parent; leftMargin: ship.width + ship.x }
                    text: place.row.GoButton.text
                    size: 12
                    bold: true
                    centered: true
                }
            }
        }
    }

    Picture {
        x: place.outward(112, width)
        y: 66
        picture: place.row.DarkLocked.shown ? "glyphs/lock" : place.row.DarkButton.picture
        size: place.row.DarkLocked.shown ? 40 : 54
    }

    Plaque {
        y: 52
        height: 88

        Control {
            id: dark

            readonly property color violet: "#9a5cff"

            anchors.fill: parent
            widget: place.row.DarkButton
            baseColor: Theme.well
            tint: enabled ? violet : Theme.alpha(Theme.secondaryText, 0.3)
            opacity: 0.92

            Caption {
                id: darkTitle
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.smallGap }
                height: 22
                text: dark.widget.text
                size: 15
                bold: true
                centered: true
                baseColor: dark.enabled ? Theme.mix(dark.violet, Theme.text, 0.5) : Theme.secondaryText
            }

            Caption {
                anchors { left: darkTitle.left; right: darkTitle.right; top: darkTitle.bottom; bottom: parent.bottom; bottomMargin: 6 }
                widget: dark.enabled ? place.row.DarkStatsText : place.row.DarkLockedText
                size: Theme.figureSize
                centered: true
            }
        }
    }

    Card {
        x: place.outward(112, width)
        y: 120
        width: 38
        height: 20
        visible: dark.enabled
        tint: dark.violet

        Caption { anchors.fill: parent; widget: place.row.DarkTierText; size: Theme.figureSize; bold: true; centered: true }
    }
}
