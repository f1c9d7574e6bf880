import QtQuick
import Kit

Item {
    id: view

    required property QtObject screen

    // The outline that a pile leaves on the felt.
    component Slot: Box {
        required property CardTableLayout layout
        required property int kind
        property int pile: 0
        property string mark: ""
        readonly property point place: layout.slot(kind, pile)

        x: place.x
        y: place.y
        width: layout.cardWidth
        height: layout.cardHeight
        radius: 0.08 * width
        color: Theme.alpha(Theme.well, 0.25)
        borderColor: Theme.alpha(Theme.text, 0.22)
        borderWidth: 1

        Picture {
            anchors.centerIn: parent
            size: parent.width / 2
            picture: parent.mark
            opacity: 0.3
        }
    }

    component Count: Caption {
        anchors.top: parent.bottom
        width: parent.width
        height: parent.layout.countHeight
        bold: true
        centered: true
    }

    anchors { fill: parent; leftMargin: Theme.sideBarWidth }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.feltTop }
            GradientStop { position: 1; color: Theme.feltBottom }
        }
    }

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 0.07 * parent.height }
        size: 0.5 * parent.height
        picture: "cardtable/emblem"
    }

    Item {
        id: table

        property point hand
        property real riffle: 0

        anchors { fill: parent; margins: Theme.gap }

        CardTableLayout { id: places; width: table.width; height: table.height }

        Slot {
            id: stock
            layout: places
            kind: CardTableLayout.Stock
            mark: "glyphs/repeat"

            Count { widget: view.screen.StockSize }

            Control {
                anchors.fill: parent
                widget: view.screen.DrawButton
                flat: true
                radius: stock.radius
            }
        }

        Slot {
            layout: places
            kind: CardTableLayout.Waste

            Count { widget: view.screen.WasteSize }
        }

        Repeater {
            model: places.suitCount

            Slot {
                required property int index

                objectName: "Foundation" + index
                layout: places
                kind: CardTableLayout.Foundation
                pile: index
                mark: "suits/" + index
            }
        }

        Repeater {
            model: places.columnCount

            Slot {
                required property int index

                objectName: "Column" + index
                layout: places
                kind: CardTableLayout.Column
                pile: index
                mark: "cardtable/crown"
            }
        }

        Repeater {
            model: view.screen.Cards

            PlayingCard {
                layout: places
                hand: table.hand
                riffle: table.riffle
                onCarried: place => table.hand = place
            }
        }

        SequentialAnimation {
            id: shuffle
            loops: 2
            NumberAnimation { target: table; property: "riffle"; to: 1; duration: 2 * Theme.quick; easing.type: Easing.OutQuad }
            NumberAnimation { target: table; property: "riffle"; to: 0; duration: Theme.quick; easing.type: Easing.InQuad }
        }

        Connections {
            target: view.screen.Shuffle
            function onPlayed() { shuffle.restart() }
        }
    }
}
