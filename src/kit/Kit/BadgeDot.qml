import QtQuick
import Kit

// Tells, while its Group is shown, that something can be bought behind the control that it lies on.
Box {
    property QtObject widget: null

    visible: widget?.shown ?? true
    width: 7
    height: width
    radius: width / 2
    color: Theme.good
}
