import QtQuick
import Kit

// A line from its parent's origin: straight up, unless it is given a `rotation`.
Box {
    x: -width / 2
    y: -height
    radius: 0
    transformOrigin: Item.Bottom
}
