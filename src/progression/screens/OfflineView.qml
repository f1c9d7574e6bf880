import QtQuick
import Kit

PopUp {
    id: view

    required property QtObject screen

    readonly property real roomyHeight: 180

    shown: true
    panelWidth: 660
    closeButton: screen.CloseOfflineButton
    closeText: ""

    Item {
        implicitHeight: Math.max(230, gains.implicitHeight + note.height + Theme.gap)

        Item {
            id: greeting
            width: 160
            height: parent.height

            Item {
                id: night

                readonly property real side: Math.min(width, height)

                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: time.top }

                Glow { anchors.centerIn: parent; width: night.side; height: width; tint: Theme.info; opacity: 0.25 }
                Picture { anchors.centerIn: parent; size: night.side; picture: "offline/night" }

                Picture {
                    anchors { centerIn: parent; horizontalCenterOffset: 0.09 * night.side; verticalCenterOffset: -0.04 * night.side }
                    size: 0.48 * night.side
                    widget: view.screen.Sleeper
                }
            }

            Caption {
                id: time
                anchors { bottom: close.top; bottomMargin: Theme.smallGap }
                widget: view.screen.OfflineTimeText
                width: parent.width
                height: 48
                size: 16
                bold: true
                centered: true
            }

            PushButton {
                id: close
                anchors.bottom: parent.bottom
                widget: view.screen.CloseOfflineButton
                width: parent.width
                height: 36
                text: "Close"
                tint: Theme.good
                bold: true
            }
        }

        ScrollArea {
            id: gains
            anchors { left: greeting.right; right: parent.right; top: parent.top; bottom: note.top }
            anchors { leftMargin: 14; bottomMargin: Theme.gap }
            spacing: 12

            Repeater {
                model: view.screen.OfflineProgresText

                TileGrid {
                    id: group

                    required property QtObject row
                    // A short report is written large.
                    readonly property bool roomy: view.screen.OfflineProgresText.count === 1 && row.Lines.count <= 8
                    readonly property int lineRows: Math.ceil(row.Lines.count / Math.max(1, columns))

                    columns: Math.min(row.Lines.count, !roomy ? 3 : row.Lines.count > 4 ? 2 : 1)

                    Repeater {
                        model: group.row.Lines

                        Box {
                            id: gain

                            required property QtObject row

                            width: group.tileWidth
                            height: group.roomy ? (view.roomyHeight + group.spacing) / group.lineRows - group.spacing : 26
                            radius: Theme.radius
                            color: Theme.well

                            Caption {
                                anchors { fill: parent; margins: 2; leftMargin: Theme.smallGap; rightMargin: Theme.smallGap }
                                widget: gain.row.GainText
                                size: group.roomy ? Math.min(0.45 * gain.height, 30) : 12
                                bold: true
                                centered: true
                            }
                        }
                    }
                }
            }
        }

        Caption {
            id: note
            anchors { left: gains.left; right: parent.right; bottom: parent.bottom }
            widget: view.screen.Note
            height: 40
            size: Theme.smallSize
            color: Theme.mix(widget.color, Theme.secondaryText, 0.55)
        }
    }
}
