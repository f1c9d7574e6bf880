import QtQuick
import Kit

// The window. It is moved by any part of it, and resized by its lower right corner.
Card {
    id: panel

    required property QtObject screen

    component Handle: MouseArea {
        property point last

        signal dragged(point movement)

        onPressed: mouse => last = mapToItem(panel.parent, mouse.x, mouse.y)
        onPositionChanged: mouse => {
            const now = mapToItem(panel.parent, mouse.x, mouse.y)
            dragged(Qt.point(now.x - last.x, now.y - last.y))
            last = now
        }
    }

    objectName: "TutorialPanel"
    x: screen.Panel.x
    y: screen.Panel.y
    width: screen.Panel.width
    height: screen.Panel.height
    radius: 10
    color: Theme.control
    bottomColor: Theme.card
    borderColor: Theme.info
    borderWidth: 1.5

    Handle {
        anchors.fill: parent
        onDragged: movement => panel.screen.Move(movement)
        onWheel: wheel => wheel.accepted = true
    }

    Caption {
        id: title
        anchors { left: parent.left; right: moveMark.left; top: parent.top; leftMargin: Theme.gap; topMargin: 3 }
        height: 20
        widget: panel.screen.TutorialTitleText
        baseColor: Theme.ice
        bold: true
    }

    Picture {
        id: moveMark
        anchors { right: parent.right; rightMargin: Theme.radius; verticalCenter: title.verticalCenter }
        picture: "tutorial/move"
        size: 14
        tint: Theme.secondaryText
    }

    Glow { anchors { fill: emblem; margins: -Theme.radius } tint: Theme.info; opacity: 0.3 }

    Picture {
        id: emblem
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: words.verticalCenter }
        widget: panel.screen.TutorialPicture
        size: Math.min(words.height - 6, panel.width / 7.5)
    }

    Caption {
        id: words
        anchors { left: emblem.right; right: parent.right; top: title.bottom; bottom: hint.top }
        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: 2 }
        widget: panel.screen.TutorialText
        // A larger window has larger letters.
        size: Math.max(Theme.bodySize, Math.min(panel.width / 26, panel.height / 12, 18))
    }

    Caption {
        id: hint
        anchors { left: parent.left; right: parent.right; bottom: ok.top; margins: Theme.gap; bottomMargin: 0 }
        height: text ? 0.2 * panel.height : 0
        widget: panel.screen.TutorialHint
        size: Theme.smallSize
        baseColor: Theme.gold
    }

    Bar {
        anchors { left: parent.left; right: ok.left; margins: Theme.gap; verticalCenter: ok.verticalCenter }
        height: 12
        widget: panel.screen.TutorialFill
        baseTint: Theme.accent
    }

    PushButton {
        id: ok
        anchors { right: grip.left; bottom: parent.bottom; bottomMargin: 6 }
        width: 72
        widget: panel.screen.TutorialOkButton
        tint: Theme.good
        size: Theme.figureSize
        bold: true
    }

    Handle {
        id: grip
        objectName: "TutorialGrip"
        anchors { right: parent.right; bottom: parent.bottom }
        width: Theme.controlHeight
        height: width
        cursorShape: Qt.SizeFDiagCursor
        onDragged: movement => panel.screen.Resize(movement)

        Picture {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
            picture: "tutorial/grip"
            size: 13
            tint: Theme.secondaryText
        }
    }
}
