import QtQuick
import Kit

// A crate of samples on its shelf, with the two boosts that it gives. The shelf is bare until the tier is reached.
Item {
    id: sector

    required property QtObject row

    readonly property bool wide: width > 5 * height
    readonly property bool tall: !wide && height > 120
    readonly property real gap: 3

    component Boost: Card {
        id: boost

        property QtObject title
        property QtObject stored
        property QtObject factor

        radius: 5

        Caption { x: 5; width: parent.width * 0.6 - 3; height: parent.height * 0.56; widget: boost.title; wrap: false }

        Caption {
            anchors { right: parent.right; rightMargin: 5 }
            width: parent.width * 0.4 - 10
            height: parent.height * 0.56
            widget: boost.factor
            size: Theme.figureSize
            bold: true
            wrap: false
            horizontalAlignment: Text.AlignRight
        }

        Caption {
            anchors { fill: parent; leftMargin: 5; rightMargin: 5; topMargin: parent.height * 0.5; bottomMargin: 1 }
            widget: boost.stored
            size: Theme.smallSize
            baseColor: Theme.mix(Theme.secondaryText, Theme.text, 0.5)
        }
    }

    Box {
        id: plank
        anchors.bottom: parent.bottom
        width: parent.width
        height: 5
        radius: 2
        color: "#a5713d"
        bottomColor: "#5c3d20"
    }

    Item {
        anchors { fill: parent; bottomMargin: plank.height + 1 }
        visible: sector.row.shown

        Item {
            id: crate
            x: sector.tall ? (parent.width - width) / 2 : 0
            y: sector.tall ? 0 : parent.height - height
            width: sector.tall ? parent.height - boosts.height : Math.min(parent.height, 54)
            height: width

            Glow { anchors { fill: parent; margins: -4 } tint: Theme.visibleOnPanel(sector.row.Background.tint); opacity: 0.3 }
            Picture { x: (crate.width - width) / 2; widget: sector.row.Icon; size: crate.width * 0.76 }
            Artwork { anchors.fill: parent; picture: "assembly/crate" }
        }

        Grid {
            id: boosts

            readonly property size cell: Qt.size((width + spacing) / columns - spacing, sector.wide ? height : (height - spacing) / 2)

            anchors { right: parent.right; bottom: parent.bottom }
            width: sector.tall ? parent.width : parent.width - crate.width - sector.gap
            height: sector.tall ? 72 : parent.height
            columns: sector.wide ? 2 : 1
            spacing: sector.gap

            Boost {
                width: boosts.cell.width
                height: boosts.cell.height
                widget: sector.row.Background
                title: sector.row.TitleSpeed
                stored: sector.row.Stored
                factor: sector.row.BoostSpeed
            }

            Boost {
                width: boosts.cell.width
                height: boosts.cell.height
                widget: sector.row.Background
                title: sector.row.TitleCount
                stored: sector.row.Stored
                factor: sector.row.BoostCount
            }
        }
    }
}
