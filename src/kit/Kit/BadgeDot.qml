import QtQuick
import Kit

// Tells, while its Group is shown, that something can be bought behind the control that it lies on.
Box {
    property QtObject widget: null
    // Is seen as a picture is: the tutorial's arrow keeps off it.
    readonly property bool landmark: true

    visible: widget?.shown ?? true
    width: 7
    height: width
    radius: width / 2
    color: Theme.good
}
