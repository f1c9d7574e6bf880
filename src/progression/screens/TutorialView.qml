import QtQuick
import Kit

// Lies over the whole canvas, but dims only the content area: the side bar and the banners stay in reach.
Item {
    id: view

    required property QtObject screen

    readonly property rect nowhere: Qt.rect(0, 0, 0, 0)
    readonly property rect room: content.places[0] ?? nowhere

    function arrange() {
        if (room.width > 0)
            screen.Arrange(Qt.size(width, height), room, wanted.places.concat(slide.places))
    }

    anchors.fill: parent

    onRoomChanged: arrange()

    Locator { id: content; names: ["content"] }
    Locator { id: target; names: view.screen.Slide; pointing: true; lanes: slide.lanes }
    Locator { id: wanted; names: view.screen.KeepClear.concat(["sideBarPanel", "banners"]); onPlacesChanged: view.arrange() }

    TutorialBackdrop {
        x: view.room.x
        y: view.room.y
        width: view.room.width
        // The banners reach a little way up into the content area.
        height: view.room.height - (view.room.height < view.height - 1 ? Theme.smallGap : 0)
        visible: view.screen.BlackScreen.shown
        opening: Qt.rect(slide.ring.x - x, slide.ring.y - y, slide.ring.width, slide.ring.height)
    }

    TutorialSlide {
        id: slide
        anchors.fill: parent
        target: target.places[0] ?? view.nowhere
        room: view.room
        finder: target
        onPlacesChanged: view.arrange()
    }

    TutorialPanel { screen: view.screen }
}
