import QtQuick
import Kit

// A card that glides to wherever the rules have put it, turns over, and follows the finger.
Item {
    id: card

    required property QtObject row
    required property CardTableLayout layout
    // Where the lowest card of the player's hand lies.
    property point hand
    // How far the two halves of the deck have parted in the shuffle.
    property real riffle: 0

    signal carried(point place)

    readonly property int kind: row.Kind.value
    readonly property int depth: row.Index.value
    readonly property bool held: row.IndexInHand.value >= 0
    readonly property point home: layout.placeOf(kind, row.PileNumber.value, depth, row.PileSize.value, row.FaceDownInPile.value)
    readonly property point target: held ? Qt.point(hand.x, hand.y + row.IndexInHand.value * layout.faceUpStep) : home
    readonly property bool turnsUpwards: kind === CardTableLayout.Stock || kind === CardTableLayout.Waste
    // From -1, face down, through 0, edge on, to 1, face up.
    property real turn: row.FaceUp.shown ? 1 : -1

    objectName: row.objectName
    visible: row.shown
    width: layout.cardWidth
    height: layout.cardHeight
    z: depth + (held ? 200 : glide.running ? 100 : 0)

    function jump() {
        glide.stop()
        x = target.x
        y = target.y
    }

    Component.onCompleted: jump()
    onTargetChanged: {
        if (held || !visible) {
            jump()
        } else if (glide.running || x !== target.x || y !== target.y) {
            glideX.to = target.x
            glideY.to = target.y
            glide.restart()
        }
    }

    ParallelAnimation {
        id: glide
        NumberAnimation { id: glideX; target: card; property: "x"; duration: Theme.calm; easing.type: Easing.OutCubic }
        NumberAnimation { id: glideY; target: card; property: "y"; duration: Theme.calm; easing.type: Easing.OutCubic }
    }

    Behavior on turn { NumberAnimation { duration: 2 * Theme.quick; easing.type: Easing.InOutSine } }

    Box {
        x: 3
        y: 4
        width: card.width
        height: card.height
        visible: card.held
        radius: 0.08 * width
        color: Theme.alpha(Theme.well, 0.45)
    }

    Item {
        x: card.riffle * (card.depth % 2 ? 1 : -1) * card.width * 0.2 * card.depth / 52
        y: card.riffle * card.depth * card.height / 150
        width: card.width
        height: card.height
        transform: Scale {
            origin { x: card.width / 2; y: card.height / 2 }
            xScale: card.turnsUpwards ? 1 : Math.abs(card.turn)
            yScale: card.turnsUpwards ? Math.abs(card.turn) : 1
        }

        Artwork {
            anchors.fill: parent
            picture: card.turn < 0 ? "cards/back" : card.row.SimpleCard.shown ? card.row.SimpleCard.picture : card.row.Card.picture
        }

        Loader {
            anchors.fill: parent
            active: card.row.SimpleCard.shown && card.turn >= 0
            sourceComponent: SimpleCardFace { row: card.row }
        }
    }

    MouseArea {
        readonly property real leastDrag: 5
        property point grip
        property bool dragging: false

        anchors.fill: parent
        enabled: card.row.FaceUp.shown || pressed

        onPressed: mouse => {
            grip = Qt.point(mouse.x, mouse.y)
            dragging = false
        }
        onPositionChanged: mouse => {
            const moved = Qt.point(mouse.x - grip.x, mouse.y - grip.y)
            if (!dragging && Math.hypot(moved.x, moved.y) < leastDrag)
                return
            dragging = true
            card.carried(Qt.point(card.x + moved.x, card.y + moved.y))
            card.row.Drag()
        }
        onReleased: {
            if (dragging)
                card.row.Release(card.layout.touched(CardTableLayout.Foundation, card.hand),
                                 card.layout.touched(CardTableLayout.Column, card.hand))
            else
                card.row.Click()
        }
        onCanceled: card.row.Release([], [])
    }
}
