import QtQuick
import Kit

// The rank and the suit of a card in the simple style: small along the top, where a column leaves them in sight, and large.
Item {
    id: face

    required property QtObject row

    readonly property real unit: width / 100

    Caption {
        x: 8 * face.unit
        width: 50 * face.unit
        height: 34 * face.unit
        widget: face.row.BigNumber
        size: 27 * face.unit
        bold: true
        lightEdge: false
    }

    Picture {
        x: 67 * face.unit
        y: 4 * face.unit
        widget: face.row.SuitSymbol
        size: 26 * face.unit
    }

    Caption {
        y: 32 * face.unit
        width: face.width
        height: 64 * face.unit
        widget: face.row.BigNumber
        size: 52 * face.unit
        bold: true
        centered: true
        lightEdge: false
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94 * face.unit
        widget: face.row.SuitSymbol
        size: 38 * face.unit
    }
}
