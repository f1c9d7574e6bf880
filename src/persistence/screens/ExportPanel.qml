import QtQuick
import Kit

SaveTextPanel {
    id: panel

    required property QtObject boxes

    picture: "glyphs/export"
    title: "Export your save"
    advice: "Keep the text safe, or take it to another device."
    input: boxes.exportValue
    placeholder: "Your save text will appear here."
    readOnly: true
    buttons: [
        PushButton { width: panel.buttonWidth; widget: panel.boxes.ExportButton; text: "Export"; picture: "glyphs/export"; pictureSize: 14; tint: Theme.accent },
        PushButton { width: panel.buttonWidth; widget: panel.boxes.CopyCodeButton; picture: "glyphs/copy"; pictureSize: 14 },
        PushButton { width: panel.buttonWidth; widget: panel.boxes.ClearExportButton; text: "Clear"; picture: "glyphs/trash"; pictureSize: 14 }
    ]
}
