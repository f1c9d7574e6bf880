import QtQuick
import Kit

// A tube, and what it wears.
Picture {
    property string gear: "arena/soldier"

    Picture { anchors.fill: parent; visible: parent.gear !== ""; picture: parent.gear }
}
