import QtQuick
import Kit

Item {
    id: panel

    required property QtObject backups

    PanelHeading {
        id: heading
        picture: "glyphs/backup"
        title: "Go back in time"
        advice: "A backup replaces your current progress. The newest is last."
    }

    Caption {
        anchors.fill: list
        visible: panel.backups.count === 0
        text: "No backups yet.\nOne is made every 100 seconds while you play."
        centered: true
        baseColor: Theme.secondaryText
    }

    ScrollArea {
        id: list
        anchors { fill: parent; topMargin: heading.height + Theme.gap }
        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
        onHeightChanged: contentY = Math.max(0, contentHeight - height)

        Repeater {
            model: panel.backups

            Control {
                id: backup

                required property QtObject row

                width: parent.width
                height: 58
                widget: row.LoadButton

                Row {
                    x: Theme.smallGap
                    y: 6
                    spacing: 3

                    Picture { size: 30; widget: backup.row.CurrentResearchFlask }
                    Caption { width: 88; height: 30; widget: backup.row.FlaskProgress }
                    Item { width: 30; height: 30; Picture { size: 30; widget: backup.row.CurrentResearchTube } }
                    Caption { width: 88; height: 30; widget: backup.row.TubeProgress; opacity: backup.row.CurrentResearchTube.shown ? 1 : 0.4 }
                }

                Caption {
                    anchors { fill: parent; margins: 4; rightMargin: Theme.radius }
                    wrap: false
                    widget: backup.row.Age
                    size: Theme.smallSize
                    baseColor: Theme.secondaryText
                    horizontalAlignment: Text.AlignRight
                }

                Caption {
                    x: Theme.gap
                    y: 39
                    width: 170
                    height: 14
                    widget: backup.row.ClickToLoad
                    size: Theme.smallSize
                    baseColor: backup.enabled ? Theme.accent : Theme.text
                }
            }
        }
    }
}
