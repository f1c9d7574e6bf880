import QtQuick

// Where the piles lie on a table of this size. A low table has the stock and the foundations beside the columns, which
// thereby get its whole height; a tall one has them in a row above, and larger cards.
QtObject {
    enum Kind { Stock, Waste, Foundation, Column }

    required property real width
    required property real height

    readonly property int columnCount: 7
    readonly property int suitCount: 4
    readonly property real cardShape: 1.4
    readonly property real gap: 4
    readonly property real countHeight: 16

    readonly property bool tall: height > 0.8 * width
    // In pitches: between the columns and the piles beside them.
    readonly property real aisle: 0.2
    readonly property real pitch: Math.min(width / (tall ? columnCount : columnCount + 2 + 2 * aisle), height / 4.5)
    readonly property real cardWidth: Math.min(0.91 * pitch, (height - (suitCount - 1) * gap) / suitCount / cardShape)
    readonly property real cardHeight: cardShape * cardWidth
    readonly property real columnsLeft: (width - columnCount * pitch + pitch - cardWidth) / 2
    readonly property real columnsTop: tall ? cardHeight + countHeight + gap : 0

    readonly property real faceDownStep: 0.085 * cardWidth
    readonly property real faceUpStep: 0.4 * cardWidth

    function columnX(column: real): real {
        return columnsLeft + column * pitch
    }

    function slot(kind: int, pile: int): point {
        switch (kind) {
        case CardTableLayout.Stock:
            return Qt.point(columnX(tall ? 0 : -1 - aisle), 0)
        case CardTableLayout.Waste:
            return tall ? Qt.point(columnX(1), 0) : Qt.point(columnX(-1 - aisle), cardHeight + countHeight + gap)
        case CardTableLayout.Foundation:
            return tall ? Qt.point(columnX(columnCount - suitCount + pile), 0)
                        : Qt.point(columnX(columnCount + aisle), pile * (cardHeight + gap))
        default:
            return Qt.point(columnX(pile), columnsTop)
        }
    }

    // Face-down cards have more room while their column is short; face-up ones close up when it would not fit.
    function depthInColumn(index: int, size: int, faceDown: int): real {
        const room = height - columnsTop - cardHeight
        const coveredFaces = Math.max(0, size - faceDown - 1)
        const spare = (room - coveredFaces * faceUpStep) / Math.max(1, faceDown)
        const downStep = Math.max(faceDownStep, Math.min(2 * faceDownStep, spare))
        const upStep = Math.min(faceUpStep, (room - faceDown * downStep) / Math.max(1, coveredFaces))
        return Math.min(index, faceDown) * downStep + Math.max(0, index - faceDown) * upStep
    }

    function placeOf(kind: int, pile: int, index: int, size: int, faceDown: int): point {
        const base = slot(kind, pile)
        return Qt.point(base.x, base.y + (kind === CardTableLayout.Column ? depthInColumn(index, size, faceDown) : 0))
    }

    // The piles of that kind which a card at `place` overlaps by more than its edges. A column reaches to the table's foot.
    function touched(kind: int, place: point): var {
        const isColumn = kind === CardTableLayout.Column
        const piles = []
        for (let pile = 0; pile < (isColumn ? columnCount : suitCount); ++pile) {
            const base = slot(kind, pile)
            const lower = place.y - base.y
            const level = (isColumn ? -lower : Math.abs(lower)) < 0.8 * cardHeight
            if (level && Math.abs(place.x - base.x) < 0.8 * cardWidth)
                piles.push(pile)
        }
        return piles
    }
}
