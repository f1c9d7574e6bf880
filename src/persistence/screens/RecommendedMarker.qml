import QtQuick
import Kit

// Marks the save with the longer play time.
Card {
    width: 84
    height: 18
    radius: height / 2
    tint: Theme.gold

    Caption { anchors.fill: parent; text: "Recommended"; size: 9; centered: true; baseColor: Theme.gold }
}
