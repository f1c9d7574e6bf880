import QtQuick
import Kit

// Room on the bench for something that is still to come.
Box {
    id: place

    property string picture: "glyphs/lock"
    property real pictureSize: 16

    radius: Theme.radius
    color: Theme.alpha(Theme.card, 0.3)
    borderColor: Theme.alpha(Theme.outline, 0.5)
    borderWidth: 1

    Picture { anchors.centerIn: parent; picture: place.picture; size: place.pictureSize; opacity: 0.08 }
}
