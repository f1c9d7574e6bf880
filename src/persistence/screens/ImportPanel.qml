import QtQuick
import Kit

SaveTextPanel {
    id: panel

    required property QtObject boxes

    picture: "glyphs/import"
    title: "Import a save"
    advice: "It replaces the progress on this device."
    input: boxes.importValue
    placeholder: "Put an exported save text here."
    buttons: [
        PushButton { width: panel.buttonWidth; widget: panel.boxes.PasteCodeButton; picture: "glyphs/paste"; pictureSize: 14 },
        PushButton { width: panel.buttonWidth; widget: panel.boxes.ImportButton; text: "Import"; picture: "glyphs/import"; pictureSize: 14; tint: Theme.accent },
        PushButton { width: panel.buttonWidth; widget: panel.boxes.ClearImportButton; text: "Clear"; picture: "glyphs/trash"; pictureSize: 14 }
    ]
}
