import QtQuick
import Kit

// An atom: a glossy ball in its widget's tint.
Picture {
    height: width
    picture: "atoms/ball"
    tint: Theme.vivid(widget.tint)

    Artwork { anchors.fill: parent; picture: "atoms/gloss" }
}
